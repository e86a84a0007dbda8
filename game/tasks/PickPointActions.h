#pragma once
// The actions of the task scripts as a table of small handlers. A pick point gathers what
// they act on once per step (StepScope) and runs each action of the step through its row.

#include <string>

#include "game/tasks/TaskAction.h"

namespace cradle {

class Animator;
class AudioSource;
class BabyAnimationController;
class FinishPointScript;
class GameManager;
class GameObject;
class Log;
class PickPointScript;
class PlayerController;

// What one step's actions act on; null where the scene lacks it (the action then warns).
struct StepScope {
  PickPointScript& point;
  Log& log;
  GameManager* runtime;
  PlayerController* mother;   // the entering mother's controller, else the single one
  GameObject* player;         // the object that entered the point
  Animator* gestureAnimator;  // on `player`: the throw and powder gestures
  AudioSource* pickSource;    // "picksound"
  BabyAnimationController* baby;
  FinishPointScript* finish;
  GameObject* placed;
  GameObject* cleanPacifier;
  GameObject* dirtyPacifier;
  GameObject* choosni;
  bool myscript;
  const std::string& pickSound;
  const std::string& babyLaugh;
};

void runAction(const StepScope& scope, const TaskAction& action);

}  // namespace cradle
