/*
 * Builds a level scene in memory and drives it in frames of 0.05 s. start() stores the level, has
 * build() create and connect the objects, and runs the first frame; tests that must change values
 * before the scene start call prepare() and begin() instead. A level's start leaves the time scale
 * at 0, so play() has to come before runUntil() for game time to pass. Tests then read the scene
 * through the fixture's pointers.
 */
#pragma once
// A gameplay scene built in code: the level runtime, the in-level interface, the three
// meters, the clock text, a finish point, one content root, spawn and text per level, and
// every cue object. Scene files for the scenes the interface loads sit in a temporary
// asset folder, so a load can be observed through the "scene" trace event.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LevelNumber.h"
#include "game/core/PrefKeys.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/GameManager.h"
#include "game/runtime/LevelSetupTable.h"
#include "game/runtime/UIManage.h"
#include "tests/support/TestContext.h"

namespace cradle::test {

// Owns one temporary folder for the length of a test, creating it on construction and deleting it
// on destruction.
class SceneFolder {
 public:
  SceneFolder() {
    // The process id keeps parallel test runs apart, and the counter keeps apart the fixtures
    // created within one run.
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("cradle-g1-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir_ / "scenes");
    // Each file holds an empty object list, which is enough for a load by that name to find a
    // scene.
    for (const char* name : {"GamePlay 3", "SurvivalMode", "Menu", "LevelSelection"})
      std::ofstream(dir_ / "scenes" / (std::string(name) + ".json")) << R"({"objects":[]})";
  }
  ~SceneFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor; the folder
    // is then simply left behind.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

class LevelScene : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;

  // Must stay above ctx. Members are built in order and destroyed in reverse, so the folder exists
  // before the context receives its path and outlasts it at the end.
  SceneFolder folder;
  TestContext ctx{folder.dir()};
  // The pointers from here on are null until build() has run, so a test must call start() or
  // prepare() before using them.
  GameManager* gm = nullptr;
  UIManage* ui = nullptr;
  FinishPointScript* finish = nullptr;
  Slider* hunger = nullptr;
  Slider* toilet = nullptr;
  Slider* coffee = nullptr;
  Text* clock = nullptr;
  Text* fillbarText = nullptr;
  GameObject* textPanel = nullptr;
  GameObject* failedPanel = nullptr;
  GameObject* completePanel = nullptr;
  GameObject* pausedPanel = nullptr;
  GameObject* reviveBtn = nullptr;
  GameObject* fillbarPopup = nullptr;
  GameObject* lightPanel = nullptr;
  GameObject* mom = nullptr;
  std::vector<GameObject*> levelRoots, levelTexts, stars;
  std::map<std::string, GameObject*> cues;  // by GameManager field name
  // Game time just after the first frame; runUntil() measures from here.
  double startTime = 0;

  // Creates the object and then switches it off, so a test that later finds it active knows that
  // the code under test showed it.
  GameObject* hidden(const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = world().createObject(name, parent);
    o->setActive(false);
    return o;
  }
  World& world() { return ctx.world(); }

  // Builds the scene for a stored level and runs the first frame (the scene start).
  void start(int level) {
    prepare(level);
    begin();
  }
  // The two halves of start(), for tests that change the scene's values in between.
  void prepare(int level) {
    // The level has to be stored before the first frame, because the scene start reads it from the
    // preferences.
    ctx->prefs().setInt(prefkey::kLevel, level);
    build();
  }
  void begin() {
    ctx.frames(1, kFrame);
    startTime = ctx->clock().gameTime();
  }

  void build() {
    World& w = world();
    // Components are added before their references are set, so all wiring belongs between
    // beginBuild() and endBuild(). Add new connections before the closing call.
    w.beginBuild();
    // The sliders are not assigned to any GameManager field below, so the tags given here must
    // keep their exact spelling.
    auto meter = [&](const char* name, const char* tag) {
      GameObject* o = w.createObject(name);
      o->setTag(tag);
      return o->addComponent<Slider>();
    };
    hunger = meter("Hunger", "hungerSlider");
    toilet = meter("Toilet", "toiletSlider");
    coffee = meter("Coffee", "coffeeSlider");

    GameObject* canvas = w.createObject("Canvas");
    clock = w.createObject("Clock", canvas)->addComponent<Text>();
    fillbarText = w.createObject("FillbarText", canvas)->addComponent<Text>();
    textPanel = hidden("TextPanel", canvas);
    failedPanel = hidden("FailedPanel", canvas);
    completePanel = hidden("CompletePanel", canvas);
    pausedPanel = hidden("PausedPanel", canvas);
    // Starts visible, unlike the panels around it, so that a test can see ok() close it.
    fillbarPopup = w.createObject("FillbarPopup", canvas);
    // A child of the failure panel, but tests read activeSelf(), which reports its own switch and
    // not the parent's.
    reviveBtn = hidden("ReviveBtn", failedPanel);
    for (int i = 0; i < 3; ++i)
      stars.push_back(hidden("Star" + std::to_string(i), completePanel));
    for (int i = 0; i < kLevelCount; ++i)
      levelTexts.push_back(hidden("Text" + std::to_string(i), textPanel));

    GameObject* house = w.createObject("House");
    mom = w.createObject("Mom", house);
    mom->setTag("Player");
    GameObject* finishObject = w.createObject("Finish", house);
    finish = finishObject->addComponent<FinishPointScript>();
    lightPanel = hidden("LightPanel", house);
    std::vector<ObjectRef> roots, spawns, finishSpawns;
    // Fills three lists with one entry per level, so index i means level i in each of them. Spawn
    // i stands at x = i, which lets a test tell from a position which entry was used.
    for (int i = 0; i < kLevelCount; ++i) {
      GameObject* root = hidden("Level" + std::to_string(i), house);
      levelRoots.push_back(root);
      roots.push_back(root);
      GameObject* spawn = w.createObject("Spawn" + std::to_string(i), house);
      spawn->transform().setPosition({static_cast<float>(i), 0, 1});
      spawns.push_back(spawn);
      GameObject* finishSpawn = w.createObject("FinishSpawn" + std::to_string(i), house);
      finishSpawn->transform().setPosition({static_cast<float>(i), 0, 2});
      finishSpawns.push_back(finishSpawn);
    }

    GameObject* runtime = w.createObject("GameManager");
    // Added before GameManager on the same object. Nothing here sets gm->audioSource, yet the
    // audio settings test expects it to be filled after the start.
    runtime->addComponent<AudioSource>()->setPlayOnAwake(false);
    gm = runtime->addComponent<GameManager>();
    GameObject* interface = w.createObject("UIManage", canvas);
    ui = interface->addComponent<UIManage>();

    // The names are the field names and also the keys of the map, so a failed check can report
    // which cue was wrong.
    for (const char* name :
         {"cloudPanel", "feedercloud", "diapercloud", "pacifiercloud", "purpleDuckToy",
          "YellowDuckToycloud", "yellowBallCloud", "purpleBallCloud", "elephantcloud", "couchCloud",
          "vacuumCloud", "swing", "throwbutton", "basket", "babycry"})
      cues[name] = hidden(name, house);
    // A new cue needs both a name in the list above and a line here. A misspelt key does not fail:
    // the map's [] operator adds a null entry and the field stays empty.
    gm->cloudPanel = cues["cloudPanel"];
    gm->feedercloud = cues["feedercloud"];
    gm->diapercloud = cues["diapercloud"];
    gm->pacifiercloud = cues["pacifiercloud"];
    gm->purpleDuckToy = cues["purpleDuckToy"];
    gm->YellowDuckToycloud = cues["YellowDuckToycloud"];
    gm->yellowBallCloud = cues["yellowBallCloud"];
    gm->purpleBallCloud = cues["purpleBallCloud"];
    gm->elephantcloud = cues["elephantcloud"];
    gm->couchCloud = cues["couchCloud"];
    gm->vacuumCloud = cues["vacuumCloud"];
    gm->swing = cues["swing"];
    gm->throwbutton = cues["throwbutton"];
    gm->basket = cues["basket"];
    gm->babycry = cues["babycry"];
    gm->levels = roots;
    gm->momSpawner = spawns;
    gm->FinishPointSpawner = finishSpawns;
    gm->momPlayer = mom;
    gm->finishPoint = finish;
    gm->timeText = clock;
    gm->uiManage = ui;
    gm->lightpanel = lightPanel;

    // The manager and the interface point at each other, and the finish point below refers to
    // both.
    ui->gamemanager = gm;
    ui->TextPanel = textPanel;
    ui->failedPanel = failedPanel;
    ui->completePanel = completePanel;
    ui->pausedPanel = pausedPanel;
    ui->reviveBtn = reviveBtn;
    ui->fillbarPopup = fillbarPopup;
    ui->fillbarText = fillbarText;
    // Pushed in index order, so level text i and star i match the fixture's own lists.
    for (GameObject* t : levelTexts)
      ui->levelText.push_back(t);
    for (GameObject* s : stars)
      ui->levelStars.push_back(s);

    finish->gamemanager = gm;
    finish->uiManage = ui;
    w.endBuild();
  }

  // Runs frames until `seconds` of game time have passed since the scene start, or until
  // the game freezes (time scale 0) on the way.
  void runUntil(double seconds) {
    // Ends on the first frame at or past the target, so it can be up to one frame late. Tests
    // therefore check a little before and after an expected moment. If time is already stopped, it
    // returns without running a frame.
    while (ctx->clock().gameTime() < startTime + seconds && ctx->clock().timeScale() > 0)
      ctx.frames(1, kFrame);
  }

  // Dismisses the level text, as the player pressing OK.
  void play() { ui->TextOK(); }

  // Cuts the fixed prefix off each trace line and returns the scene names in the order they were
  // traced.
  std::vector<std::string> scenesLoaded() const {
    std::vector<std::string> names;
    for (const auto& line : ctx.trace.linesOf("scene"))
      names.push_back(line.substr(std::string("scene name=").size()));
    return names;
  }
};

}  // namespace cradle::test
