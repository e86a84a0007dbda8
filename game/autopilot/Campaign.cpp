#include "game/autopilot/Campaign.h"

#include <array>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/LevelNumber.h"
#include "game/core/SceneNames.h"
#include "game/runtime/UIManage.h"
#include "game/tasks/PlayerController.h"

namespace cradle {

namespace {

// The buttons a player presses to get from the first screen into the first level, most
// pressing first: a prompt in the way is dismissed before anything behind it.
struct FrontEndButton {
  std::string_view op;
  std::string_view argument;  // empty: any
};
constexpr std::array kFrontEndButtons = {
    FrontEndButton{"ShareAndRate.AskLater", {}}, FrontEndButton{"ClosePanel.Close", {}},
    FrontEndButton{"LevelManager.play", {}},     FrontEndButton{"LevelManager.Level", "0"},
    FrontEndButton{"MenuManager.Play", {}},
};
constexpr const char* kNextOp = "UIManage.Next";

// A player's pace: a moment between two presses, and a look at the result before Next.
constexpr double kBetweenClicks = 0.5;
constexpr double kBeforeNext = 1;
// Nothing to press and no level for this long: the campaign cannot go on.
constexpr double kStuckSeconds = 30;
constexpr double kSettleSeconds = 1;

Button* shownButton(GameObject& object, const FrontEndButton& wanted) {
  if (!object.activeInHierarchy()) return nullptr;
  if (auto* button = object.getComponent<Button>();
      button && button->enabled() && button->interactable() && button->binding() == wanted.op &&
      (wanted.argument.empty() || button->argument() == wanted.argument))
    return button;
  for (const auto& child : object.children())
    if (Button* found = shownButton(*child, wanted)) return found;
  return nullptr;
}

Button* shownButton(Context& context, const FrontEndButton& wanted) {
  for (const auto& root : context.world().roots())
    if (Button* found = shownButton(*root, wanted)) return found;
  return nullptr;
}

}  // namespace

bool Campaign::complete() const {
  if (!survivalReached_ || static_cast<int>(results_.size()) != kLevelCount) return false;
  for (int level = kFirstLevel; level <= kSurvivalLevel; ++level)
    if (!results_[level].complete || results_[level].level != level) return false;
  return true;
}

int Campaign::exitStatus() const {
  return complete() ? 0 : kIncompleteStatus;
}

void Campaign::afterFrame(Context& context) {
  const double now = context.clock().realTime();
  if (finished_) {
    if (now >= finishedAt_ + kSettleSeconds) context.requestQuit();
    return;
  }
  if (context.scenes().current() == scene::kSurvivalMode) survivalReached_ = true;
  if (pilot_ && !levelUi_) {
    pilot_.reset();  // the level's scene is gone: Next is loading the following one
    recorded_ = false;
    nextPressed_ = false;
    progressAt_ = now;
  }
  if (UIManage::instance(context) && PlayerController::instance(context))
    playLevel(context);
  else
    frontEnd(context);
}

void Campaign::playLevel(Context& context) {
  const double now = context.clock().realTime();
  if (!pilot_) {
    pilot_ = std::make_unique<Autopilot>(out_, false, context.clock().gameTime());
    levelUi_ = UIManage::instance(context);
  }
  pilot_->afterFrame(context);
  progressAt_ = now;
  if (!pilot_->finished()) return;
  if (!recorded_) {
    recorded_ = true;
    resultAt_ = now;
    results_.push_back(pilot_->result());
    if (!pilot_->result().complete) return end(context, "a level not completed");
    // The survival level is the last: its completion panel has no Next.
    if (isSurvivalLevel(pilot_->result().level)) return end(context, "the survival level");
  }
  // Once pressed, the panel stays up while the next level loads; a second press would skip it.
  if (nextPressed_ || now - resultAt_ < kBeforeNext || now - lastClickAt_ < kBetweenClicks) return;
  if (Button* next = shownButton(context, {kNextOp, {}})) {
    nextPressed_ = next->click();
    lastClickAt_ = now;
  } else if (now - resultAt_ > kStuckSeconds) {
    end(context, "no Next on the completion panel");
  }
}

void Campaign::frontEnd(Context& context) {
  const double now = context.clock().realTime();
  if (now - progressAt_ > kStuckSeconds)
    return end(context, "nothing to press on the way to a level");
  if (now - lastClickAt_ < kBetweenClicks) return;
  for (const FrontEndButton& wanted : kFrontEndButtons)
    if (Button* button = shownButton(context, wanted)) {
      if (button->click()) {
        lastClickAt_ = now;
        progressAt_ = now;
      }
      return;
    }
}

void Campaign::end(Context& context, const char* why) {
  finished_ = true;
  finishedAt_ = context.clock().realTime();
  int completed = 0, stars = 0;
  double seconds = 0;
  for (const AutopilotResult& r : results_) {
    completed += r.complete ? 1 : 0;
    stars += r.stars;
    seconds += r.gameSeconds;
  }
  if (!complete())
    context.log().error("campaign: ended at " + std::string(why) + " in scene '" +
                        context.scenes().current() + "'");
  char played[32];
  std::snprintf(played, sizeof played, "%.1f", seconds);
  out_ << "{\"campaign\":\"" << (complete() ? "complete" : "failed")
       << "\",\"levels\":" << results_.size() << ",\"completed\":" << completed
       << ",\"stars\":" << stars << ",\"game_seconds\":" << played
       << ",\"survival\":" << (survivalReached_ ? "true" : "false") << "}" << std::endl;
}

std::function<void(Context&)> withCampaign(std::shared_ptr<Campaign> campaign,
                                           std::function<void(Context&)> hook) {
  return [campaign = std::move(campaign), hook = std::move(hook)](Context& context) {
    if (hook) hook(context);
    campaign->afterFrame(context);
  };
}

}  // namespace cradle
