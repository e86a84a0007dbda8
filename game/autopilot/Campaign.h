#pragma once
// The whole story from a fresh start, as a player goes through it: from the first scene
// through the menu and the level selection into level 0, each level played by the
// autopilot, Next pressed on every completion panel, on to the survival scene that follows
// the last story level. One result line per level, one summary line at the end.
//
// Front-end screens are passed by pressing the buttons they show, in the order of a table;
// a level is recognised by its interface and mother, whatever scene holds it.

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotResult.h"

namespace cradle {

class Context;
class UIManage;

class Campaign {
 public:
  explicit Campaign(std::ostream& out) : out_(out) {}

  void afterFrame(Context& context);
  bool finished() const { return finished_; }
  // Every story level completed, then the survival level in its own scene.
  bool complete() const;
  // The exit status of the run: 0 when complete, kIncompleteStatus otherwise.
  int exitStatus() const;

  static constexpr int kIncompleteStatus = 3;

 private:
  void playLevel(Context& context);
  void frontEnd(Context& context);
  void end(Context& context, const char* why);

  std::ostream& out_;
  std::unique_ptr<Autopilot> pilot_;
  Ref<UIManage> levelUi_;  // the interface of the level the pilot plays
  bool recorded_ = false;
  bool nextPressed_ = false;
  double resultAt_ = 0;
  std::vector<AutopilotResult> results_;
  bool survivalReached_ = false;
  double lastClickAt_ = 0;
  double progressAt_ = 0;  // real time of the last thing that moved the campaign on
  bool finished_ = false;
  double finishedAt_ = 0;
};

// The between-frames hook of a campaign run: `hook` first, then the campaign.
std::function<void(Context&)> withCampaign(std::shared_ptr<Campaign> campaign,
                                           std::function<void(Context&)> hook);

}  // namespace cradle
