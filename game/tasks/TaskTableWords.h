#pragma once
// Short names the per-level task tables share, so each row stays one short line of data.

#include "game/core/ItemSlots.h"
#include "game/tasks/TaskTable.h"

namespace cradle::task {

inline constexpr int kEmptyFeeder = slot::kEmptyFeeder;
inline constexpr int kReadyFeeder = slot::kReadyFeeder;
inline constexpr int kDirtyPacifier = slot::kDirtyPacifier;
inline constexpr int kCleanPacifier = slot::kCleanPacifier;

inline const TaskAction kExcited = baby(BabyState::kExcited);
inline const TaskAction kSittingClap = baby(BabyState::kSittingClap);

}  // namespace cradle::task
