/*
 * Drives the context's services through one frame in a fixed order.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/context/Context.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pictures/PictureService.h"
#include "engine/scene/SceneManager.h"

namespace cradle {

void FrameLoop::runFrame(double realDt) {
  Clock& clock = context_.clock();
  World& world = context_.world();
  clock.beginFrame(realDt);
  world.runStarts();
  // Without an input source the facade keeps what others wrote to it.
  if (input_) input_->poll();
  context_.messages().deliver(world, context_.log());
  context_.pictures().deliverCompleted();
  // May run several times or not at all in a frame.
  while (clock.takeFixedStep()) {
    world.runFixedUpdate();
    context_.physics().step(Clock::kFixedStep);
  }
  world.runUpdate();
  context_.scheduler().runDue();
  world.runLateUpdate();
  world.flushDestroyed();
  context_.scenes().applyPending();
  context_.prefs().saveIfDirty();
  // Comes last so that every step above sees the same edges.
  context_.input().endFrame();
}

}  // namespace cradle
