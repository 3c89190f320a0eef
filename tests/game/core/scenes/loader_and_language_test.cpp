// The loader's progress text, the device-language table and the two-callers rule of the scene change.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/platform/system_locale.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/scenes/user_preferences.h"
#include "tests/support/scoped_hooks.h"

namespace game {
namespace {

// Checks three pieces of the scene flow separately: two tables of cases go straight through plain
// functions, and the last test drives a real Runtime. There, a kept NextScene object receives two
// GoToScene calls, and the frames run afterwards carry the change through the loader scene to its
// target. The builders of the loader and of both rooms append to one list, which is the record of
// what was built and in which order.
TEST(SceneLoaderTest, ProgressShowsTheFractionTimesAHundredPlusTen) {
  // For 0.45 the text is 45 + 10 = 55. The sum is not capped, so a full fraction of 1.0 reads 110
  // %.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "10 %"}, {0.45f, "55 %"}, {0.9f, "100 %"}, {1.0f, "110 %"}};
  for (auto [fraction, text] : cases) EXPECT_EQ(SceneLoader::ProgressText(fraction), text) << fraction;
}

TEST(DeviceLanguageTest, EachDeviceLanguageGivesItsLanguageName) {
  using L = engine::SystemLanguage;
  const std::pair<L, const char*> cases[] = {
      {L::kChineseTraditional, "TraditionalChinese"},
      {L::kSpanish, "Spanish"},
      {L::kEnglish, "English"},
      {L::kChineseSimplified, "SimplifiedChinese"},
      {L::kFrench, "French"},
      {L::kArabic, "Arabic"},
      {L::kIndonesian, "Indonesian"},
      {L::kItalian, "Italiano"},
      {L::kGerman, "English"},
      {L::kUnknown, "English"},  // Chinese without a script counts as any other language
  };
  // One override serves the whole table: Set replaces the starting value before the first lookup.
  engine::testing::ScopedSystemLanguage device(L::kUnknown);
  for (auto [language, name] : cases) {
    device.Set(language);
    EXPECT_EQ(LanguageNameForDevice(), name);
  }
}

TEST(SceneChangeTest, TwoCallersInOneFrameGiveOneLoaderAndTheLastTargetWins) {
  engine::Runtime runtime;
  std::vector<std::string> built;
  runtime.RegisterScene("Home",
                        [](engine::Scene& scene) { scene.CreateObject("Holder").AddComponent<NextScene>(); });
  runtime.RegisterScene("SceneLoader", [&](engine::Scene& scene) {
    built.push_back("SceneLoader");
    scene.CreateObject("Loader").AddComponent<SceneLoader>();
  });
  for (const char* name : {"Room2", "Room3"}) {
    runtime.RegisterScene(name, [&built, name](engine::Scene&) { built.push_back(name); });
  }
  runtime.LoadScene("Home");
  runtime.Step();
  // Home is replaced during the change, so the holder must be kept beyond it. The Step before lets
  // the load take effect, without which Find would have no object to return.
  runtime.DontDestroyOnLoad(*runtime.Find("Holder"));
  GoToScene("Room2");
  GoToScene("Room3");
  runtime.RunFrames(10);
  // A single loader entry shows that the second call started no second loader, and Room2 is
  // missing because its target was overwritten before anything was built for it.
  EXPECT_EQ(built, (std::vector<std::string>{"SceneLoader", "Room3"}));
  EXPECT_EQ(runtime.ActiveScene().name(), "Room3");
  EXPECT_EQ(runtime.LoadedScenes().size(), 1u);  // the target replaced the loader and the caller's scene
}

}  // namespace
}  // namespace game
