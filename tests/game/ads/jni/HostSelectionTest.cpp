// `--host` chooses the desktop host or the Java host; the Java host's settings and a Java
// VM that cannot start are reported as one clear line.

#include <gtest/gtest.h>

#include <string>

#include "engine/session/RunOptions.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/HostSettings.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// An empty list is valid input, not an error. Naming the desktop binding together with one of its
// own settings gives the same binding.
TEST(HostSelection, TheDesktopHostIsTheDefault) {
  HostSettingsResult parsed = parseHostSettings({});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.binding, HostBinding::Desktop);
  EXPECT_EQ(parseHostSettings({{"binding", "desktop"}, {"ads", "off"}}).binding,
            HostBinding::Desktop);
}

// Runs both parsing stages: parseRunOptions gathers the repeated --host pairs into hostSettings,
// then parseHostSettings turns that list into typed fields. The colon inside the class path must
// survive both.
TEST(HostSelection, JniSettingsComeFromTheCommandLine) {
  const char* argv[] = {"cradle",
                        "--host",
                        "binding=jni",
                        "--host",
                        "classpath=a:b.jar",
                        "--host",
                        "jvm=/opt/libjvm.so",
                        "--host",
                        "player=org.P",
                        "--host",
                        "publisher=Pub"};
  ParseResult run = parseRunOptions(static_cast<int>(std::size(argv)), argv);
  ASSERT_TRUE(run.ok()) << run.error;
  HostSettingsResult parsed = parseHostSettings(run.options.hostSettings);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.binding, HostBinding::Jni);
  EXPECT_EQ(parsed.jni.classPath, "a:b.jar");
  EXPECT_EQ(parsed.jni.jvmLibrary, "/opt/libjvm.so");
  EXPECT_EQ(parsed.jni.playerClass, "org.P");
  EXPECT_EQ(parsed.jni.publisherObject, "Pub");
}

// The key counts by its presence, with an empty value. No player is given, so playerClass must
// hold its default.
TEST(HostSelection, TheKeyJniAloneMeansBindingJni) {
  HostSettingsResult parsed = parseHostSettings({{"jni", ""}, {"classpath", "x"}});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.binding, HostBinding::Jni);
  EXPECT_EQ(parsed.jni.playerClass, "com.cradle.player.CradlePlayer");
}

TEST(HostSelection, SettingsOfTheOtherHostAreErrors) {
  struct Bad {
    HostSettingList list;
    std::string error;
  };
  // A setting is checked against the binding that the whole list selects, wherever it stands:
  // player and video come before the binding key here and are still refused. A class path alone
  // fails because the binding is then the default, desktop.
  const Bad cases[] = {
      {{{"binding", "android"}}, "--host binding expects desktop or jni, got 'android'"},
      {{{"jni", "yes"}}, "--host jni expects no value, got 'yes'"},
      {{{"classpath", "x"}}, "--host classpath needs binding=jni"},
      {{{"player", "org.P"}, {"binding", "desktop"}}, "--host player needs binding=jni"},
      {{{"video", "fail"}, {"binding", "jni"}},
       "--host video is a desktop host setting; the Java host (binding=jni) takes classpath, "
       "jvm, player and publisher"},
      {{{"binding", "jni"}, {"classpath", ""}},
       "--host classpath expects directories or jars separated by ':', got ''"},
  };
  for (const Bad& c : cases)
    EXPECT_EQ(parseHostSettings(c.list).error, c.error);
}

TEST(HostSelection, AJavaVmThatCannotStartIsOneErrorLineAndNoHost) {
  TestContext ctx;
  // The jvm path names no library, so the start fails. The failure comes back as the returned
  // text, and the context must be left without a host.
  const std::string error = prepareDesktopHost(
      *ctx, {{"binding", "jni"}, {"jvm", "/nonexistent/libjvm.so"}, {"classpath", "x"}});
  // Comparing the prefix alone leaves the rest of the wording open; the next check still holds it
  // to one line.
  EXPECT_TRUE(error.starts_with("--host binding=jni: ")) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(hostOf(*ctx), nullptr);
}

}  // namespace
}  // namespace cradle::test
