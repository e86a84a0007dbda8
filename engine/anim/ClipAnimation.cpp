/*
 * Plays one named clip at a time by counting game time against its length; no pose is produced.
 * onCreate() turns the parallel scene fields into clips_, and play(), stop() and update() then
 * work on playing_, an index into that list, and time_. An index of -1 means that nothing plays,
 * and time_ is then 0.
 */
#include "engine/anim/ClipAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace cradle {

namespace {
// Gives clipName() something to refer to when nothing plays.
const std::string kNone;
}  // namespace

const ComponentType& ClipAnimation::staticType() {
  static const ComponentType type = describe<ClipAnimation>("ClipAnimation")
                                        .field("clips", &ClipAnimation::clipNames_)
                                        .field("lengths", &ClipAnimation::lengths_)
                                        .field("looping", &ClipAnimation::looping_)
                                        .field("autoPlay", &ClipAnimation::autoPlay_)
                                        .op("Play", &ClipAnimation::playOp)
                                        .op("Stop", &ClipAnimation::stop)
                                        .build();
  return type;
}

void ClipAnimation::onCreate() {
  const std::string where = "clip animation on '" + object().path() + "'";
  if (clipNames_.size() != lengths_.size())
    context().log().error(where + ": " + std::to_string(clipNames_.size()) + " clips but " +
                          std::to_string(lengths_.size()) +
                          " lengths; clips without a length are left out");
  // Stops at the shorter list, so each clip taken has a length. Bad entries are logged and
  // skipped, and the others still load.
  for (size_t i = 0; i < std::min(clipNames_.size(), lengths_.size()); ++i) {
    const bool loop = std::find(looping_.begin(), looping_.end(), clipNames_[i]) != looping_.end();
    // A zero-length loop has no end to wrap at.
    if (!std::isfinite(lengths_[i]) || lengths_[i] < 0 || (loop && lengths_[i] == 0)) {
      context().log().error(where + ": clip '" + clipNames_[i] + "' has length " +
                            std::to_string(lengths_[i]) + "; left out");
      continue;
    }
    addClip(clipNames_[i], lengths_[i], loop);
  }
  // Checked against the names as written, not clips_, so a clip left out for its length is not
  // reported again here.
  for (const auto& name : looping_)
    if (std::find(clipNames_.begin(), clipNames_.end(), name) == clipNames_.end())
      context().log().error(where + ": \"looping\" names '" + name + "', which is not a clip");
  // Comes last because play() looks the name up in clips_.
  if (!autoPlay_.empty()) play(autoPlay_);
}

// Replacing happens in place, so playing_ stays valid and a clip being played goes on with its new
// length. A loop of length 0 is stored as not looping, since fmod by 0 gives no usable time.
void ClipAnimation::addClip(std::string name, double length, bool loop) {
  const int existing = indexOf(name);
  Clip clip{std::move(name), std::max(0.0, length), loop && length > 0};
  if (existing >= 0)
    clips_[existing] = std::move(clip);
  else
    clips_.push_back(std::move(clip));
}

int ClipAnimation::indexOf(std::string_view clip) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == clip) return static_cast<int>(i);
  return -1;
}

void ClipAnimation::emit(const char* op, const std::string& clip) {
  Trace& trace = context().trace();
  if (!trace.on()) return;
  trace.emit("anim",
             {{"path", object().path()}, {"op", std::string(op)}, {"name", clip}, {"value", clip}});
}

bool ClipAnimation::play(std::string_view clip) {
  const int index = indexOf(clip);
  if (index < 0) {
    context().log().error("clip animation on '" + object().path() + "': no clip '" +
                          std::string(clip) + "'");
    return false;
  }
  playing_ = index;
  time_ = 0;
  emit("clip", clips_[index].name);
  return true;
}

void ClipAnimation::stop() {
  if (playing_ < 0) return;
  // Traced before playing_ is cleared, as the name is read through it.
  emit("stop", clips_[playing_].name);
  playing_ = -1;
  time_ = 0;
}

bool ClipAnimation::isPlaying(std::string_view clip) const {
  return playing_ >= 0 && clips_[playing_].name == clip;
}

const std::string& ClipAnimation::clipName() const {
  return playing_ >= 0 ? clips_[playing_].name : kNone;
}

void ClipAnimation::update() {
  if (playing_ < 0) return;
  const Clip& clip = clips_[playing_];
  time_ += context().clock().deltaTime();
  // A zero-length clip fails this test at once and ends on its first update, even at time scale 0.
  if (time_ < clip.length) return;
  if (clip.loop) {
    // Keeps the overshoot, also over several laps: 7.5 s into a 3.0 s clip becomes 1.5 s.
    time_ = std::fmod(time_, clip.length);
  } else {
    playing_ = -1;
    time_ = 0;
  }
}

}  // namespace cradle
