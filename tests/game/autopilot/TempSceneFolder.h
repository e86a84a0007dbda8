/*
 * Gives each test a folder of its own, with a scenes subfolder, for as long as the object lives.
 */
#pragma once
// A temporary asset folder that the autopilot tests write their scenes into.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace cradle::test {

class TempSceneFolder {
 public:
  TempSceneFolder() {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, the counter several folders
    // within one.
    dir_ = std::filesystem::temp_directory_path() /
           ("cradle-autopilot-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir_ / "scenes");
  }
  ~TempSceneFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // A copy would delete the same folder twice.
  TempSceneFolder(const TempSceneFolder&) = delete;
  TempSceneFolder& operator=(const TempSceneFolder&) = delete;

  void writeScene(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / "scenes" / (name + ".json")) << text;
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace cradle::test
