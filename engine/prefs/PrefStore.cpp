/*
 * Keeps the preferences in a map and decides when they may be saved. Construction takes the folder
 * lock, then loads the file or moves an unusable one aside. Three counters link memory and disk:
 * changeCount_ grows with each change, queuedAt_ is its value at the last save, and savedAt_ is
 * the newest count a finished write reported. The writer thread only leaves outcomes behind;
 * collect picks them up and logs failures on the caller's thread.
 */
#include "engine/prefs/PrefStore.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/FolderLock.h"
#include "engine/prefs/PrefWriter.h"

namespace cradle {

namespace {

namespace fs = std::filesystem;

// Floats compare by bits so that -0 replaces 0 and NaN does not count as a change.
bool sameValue(const PrefValue& a, const PrefValue& b) {
  // The type counts as part of the value: int 1 and float 1 differ, so replacing one with the
  // other is a change.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file, Log& log, PrefAccess access)
    : file_(std::move(file)), log_(log), readOnly_(access == PrefAccess::ReadOnly) {
  if (!readOnly_) {
    lock_ = std::make_unique<FolderLock>(file_.parent_path());
    if (lock_->state() == FolderLock::State::Elsewhere) {
      readOnly_ = true;
      log_.warning("prefs: another running game is using " + file_.parent_path().string() +
                   "; this one reads the preferences but does not save them");
    } else if (lock_->state() == FolderLock::State::Held) {
      // Allowed only under the lock, because another game's temporary could be a write still in
      // progress.
      removeStaleTemporaries(file_);
    } else {
      log_.warning("prefs: " + lock_->problem() +
                   "; saving without knowing whether another game uses the folder");
    }
  }
  // Has to follow the locking, since moveAside checks readOnly_ before it renames anything.
  load();
}

PrefStore::~PrefStore() {
  // Waits for snapshots already handed over; changes made since the last save are not written
  // here.
  flush();
}

template <class T>
const T* PrefStore::find(std::string_view key) const {
  auto it = values_.find(key);
  // get_if gives null when the key holds another type, which is how the getters come to return
  // their fallback.
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PrefStore::getInt(std::string_view key, int fallback) const {
  const int* value = find<int>(key);
  return value ? *value : fallback;
}

float PrefStore::getFloat(std::string_view key, float fallback) const {
  const float* value = find<float>(key);
  return value ? *value : fallback;
}

std::string PrefStore::getString(std::string_view key, std::string fallback) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : fallback;
}

bool PrefStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefStore::set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
    changed();
  } else if (!sameValue(it->second, value)) {
    it->second = std::move(value);
    changed();
  }
  // Runs for an unchanged value as well, so the observer sees each set while changeCount_ does not
  // move.
  report(key, &it->second);
}

void PrefStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    report(key, nullptr);
    return;
  }
  // The extracted node keeps the key alive in case the caller's view points into it.
  auto node = values_.extract(it);
  changed();
  report(node.key(), nullptr);
}

void PrefStore::deleteAll() {
  // The map is emptied before the reports, so an observer already finds no keys, and `old` keeps
  // the reported names alive. The whole clear counts as one change.
  PrefValues old = std::exchange(values_, {});
  if (!old.empty()) changed();
  for (const auto& entry : old)
    report(entry.first, nullptr);
}

void PrefStore::report(std::string_view key, const PrefValue* value) const {
  if (observer_) observer_(key, value);
}

void PrefStore::save() {
  collect();
  // Set before the early returns, so that saveIfDirty stays quiet until the next change even when
  // nothing can be written.
  queuedAt_ = changeCount_;
  if (readOnly_) return;
  if (fileProtected_) {
    log_.error("prefs: could not save " + file_.string() +
               ": the unreadable file there could not be moved aside; keeping the values in "
               "memory");
    return;
  }
  if (!writer_) writer_ = std::make_unique<PrefWriter>(file_, reportSaves_ ? STDERR_FILENO : -1);
  // The map is copied into the snapshot, so the game can go on changing values_ while the writer
  // works.
  writer_->submit(changeCount_, values_);
}

void PrefStore::saveIfDirty() {
  collect();
  if (changeCount_ != queuedAt_) save();
}

void PrefStore::flush() {
  if (!writer_) return;
  // Waiting comes first; otherwise the outcome of the last write could be missed.
  writer_->waitIdle();
  collect();
}

void PrefStore::collect() {
  if (!writer_) return;
  for (const PrefWriter::Outcome& outcome : writer_->takeOutcomes()) {
    if (outcome.error.empty()) {
      // The count is the snapshot's, not the current one: with 5 saved and changeCount_ at 7,
      // dirty() stays true.
      savedAt_ = std::max(savedAt_, outcome.change);
    } else {
      log_.error("prefs: could not save " + file_.string() + ": " + outcome.error +
                 "; keeping the values in memory");
    }
  }
}

void PrefStore::load() {
  std::string text;
  std::string problem;
  switch (readPrefFile(file_, text, problem)) {
    case PrefRead::Missing:
      return;
    case PrefRead::Failed:
      moveAside(problem);
      return;
    case PrefRead::Read:
      break;
  }
  PrefValues loaded;
  problem = decodePrefs(text, loaded);
  if (!problem.empty()) {
    moveAside(problem);
    return;
  }
  values_ = std::move(loaded);
}

void PrefStore::moveAside(std::string_view problem) {
  const std::string head = "prefs: cannot use " + file_.string() + ": " + std::string(problem);
  if (readOnly_) {
    // The file belongs to the game that owns the folder (or to nobody, in a check).
    log_.error(head + "; leaving it in place; starting with no preferences");
    return;
  }
  fs::path aside;
  std::error_code ec;
  // Takes the first free number, so earlier copies survive: with .corrupt-1 present, .corrupt-2 is
  // used. symlink_status does not follow links, so a dangling link also counts as taken.
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(aside, ec))) break;
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    fileProtected_ = true;
    log_.error(head + "; could not move it aside to " + aside.string() + " (" + ec.message() +
               "), so it will not be saved over; starting with no preferences");
    return;
  }
  log_.error(head + "; moved it to " + aside.string() + "; starting with no preferences");
}

}  // namespace cradle
