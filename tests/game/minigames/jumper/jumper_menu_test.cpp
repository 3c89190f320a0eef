// The jumper's menu as the player uses it: browsing the characters with the locked ones faded and the
// tokens they still need, the count of unlocked characters, the sound switch and the start label.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform_kind.h"
#include "engine/store/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/state/game_services.h"
#include "game/minigames/jumper/jumper_scenes.h"
#include "game/minigames/jumper/zlp_menus.h"
#include "tests/game/minigames/jumper/jumper_fixture.h"

namespace game {
namespace {

using namespace Zintaloop;

class JumperMenu : public JumperFixture {
 protected:
  engine::PreferenceStore& Prefs() { return GameServices::Prefs(); }
  // The character picture on show.
  std::string Shown() const {
    // Gives the first active picture in this order, or an empty name when none is active, which no
    // step expects.
    for (const char* name : {"IconBunny", "IconKitty", "IconPuppy", "IconChick"})
      if (FindAny(name)->activeSelf()) return name;
    return "";
  }
  // Fading is done through the picture's alpha, so the locked state can be read from its colour.
  float Opacity(std::string_view icon) const {
    return FindAny(icon)->GetComponent<engine::Image>()->color().a;
  }
};

TEST_F(JumperMenu, TheSelectionWrapsAndShowsLockedCharactersFadedWithTheTokensMissing) {
  Prefs().SetFloat("Tokens", 3.5f);  // Kitty (3) is open, Puppy (5) and Chick (10) are not
  OpenMenu();
  EXPECT_EQ(Prefs().GetInt("CharactersUnlocked"), 2);
  EXPECT_EQ(Shown(), "IconBunny");
  struct Step {
    const char* button;
    const char* shown;
    bool locked;
    const char* missing;
    int stored;
  };
  // Going back from the first character wraps to the last. The tokens still needed are the price
  // less 3.5: 5 - 3.5 = 1.5 for Puppy and 10 - 3.5 = 6.5 for Chick. Looking at a locked character
  // leaves the stored choice as it was, so it stays 1 while Puppy and Chick are shown.
  const Step steps[] = {
      {"ButtonPrevious", "IconChick", true, "6.5", 0}, {"ButtonNext", "IconBunny", false, "", 0},
      {"ButtonNext", "IconKitty", false, "", 1},       {"ButtonNext", "IconPuppy", true, "1.5", 1},
      {"ButtonNext", "IconChick", true, "6.5", 1},     {"ButtonNext", "IconBunny", false, "", 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shown);
    Tap(step.button);
    EXPECT_EQ(Shown(), step.shown);
    EXPECT_FLOAT_EQ(Opacity(step.shown), step.locked ? 0.3f : 1.0f);
    EXPECT_EQ(FindAny("TokenIcon")->activeSelf(), step.locked);
    // The token label is hidden for an open character, so its text is compared only for locked
    // ones.
    if (step.locked) {
      EXPECT_EQ(
          FindAny("TokenIcon")->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text(),
          step.missing);
    }
    EXPECT_EQ(Prefs().GetInt("CurrentPlayer"), step.stored);
    // Browsing must not change the count: only Bunny and Kitty are open with these tokens.
    EXPECT_EQ(Prefs().GetInt("CharactersUnlocked"), 2);
  }
  // The game starts with the last unlocked character shown.
  Tap("ButtonNext");
  Tap("ButtonPlay");
  ASSERT_TRUE(ReachScene(kGameScene, 60));
  EXPECT_TRUE(FindAny("Kitty")->activeSelf());
  EXPECT_FALSE(FindAny("Bunny")->activeSelf());
}

TEST_F(JumperMenu, TheSoundSwitchStartsFromTheSourceAndStoresEachToggle) {
  OpenMenu();
  auto* music = runtime->FindWithTag("GameController")->GetComponent<engine::AudioSource>();
  // The default of -1 is no real volume, so this passes only if opening the menu has stored the
  // source's own volume.
  EXPECT_FLOAT_EQ(Prefs().GetFloat("SoundVolume", -1), music->volume());
  const float first = music->volume();
  // Each tap turns the volume v into 1 - v: starting from 1 it goes to 0 and then back to 1, with
  // the button half faded at 0.
  for (float expected : {1 - first, first}) {
    Tap("ButtonSound");
    EXPECT_FLOAT_EQ(Prefs().GetFloat("SoundVolume", -1), expected);
    EXPECT_FLOAT_EQ(music->volume(), expected);
    EXPECT_FLOAT_EQ(Opacity("ButtonSound"), expected == 1 ? 1.0f : 0.5f);
  }
  // Off, the next visit starts silent.
  Tap("ButtonSound");
  OpenMenu();
  // The audio source is looked up again because the menu was loaded anew; the silence must come
  // from the stored setting.
  EXPECT_FLOAT_EQ(runtime->FindWithTag("GameController")->GetComponent<engine::AudioSource>()->volume(), 0);
}

TEST_F(JumperMenu, TheStartLabelNamesThePlatformsControl) {
  const std::pair<engine::PlatformKind, const char*> kinds[] = {
      {engine::PlatformKind::kComputer, "CLICK TO START"},
      {engine::PlatformKind::kMobile, "TAP TO START"},
      {engine::PlatformKind::kConsole, "PRESS 'A' TO START"}};
  for (const auto& [kind, text] : kinds) {
    SCOPED_TRACE(text);
    // Set before the menu opens, as the label is expected to match once the scene has started.
    engine::OverridePlatformKind(kind);
    OpenMenu();
    EXPECT_EQ(TextOf("TextStart")->text(), text);
  }
  // The override is not tied to the fixture, so it is lifted here to keep it from reaching later
  // tests.
  engine::OverridePlatformKind(std::nullopt);
}

TEST_F(JumperMenu, TheStatisticsScreenShowsTheStoredRecords) {
  Prefs().SetInt("LongestDistance", 12);
  Prefs().SetInt("LongestStreak", 4);
  // These tokens also decide the last row: 2.5 is below Kitty's price of 3, so only one character
  // counts as unlocked. The half shows that the total keeps its decimals.
  Prefs().SetFloat("Tokens", 2.5f);
  Prefs().SetInt("TotalPowerups", 7);
  Prefs().SetInt("LongestPowerup", 2);
  OpenMenu();
  Tap("ButtonStatistics");
  const std::pair<const char*, const char*> rows[] = {
      {"TextDistance", "LONGEST DISTANCE: 12"},    {"TextStreak", "LONGEST STREAK: 4"},
      {"TextTokens", "TOTAL TOKENS: 2.5"},         {"TextPowerups", "TOTAL POWERUPS: 7"},
      {"TextPowerupStreak", "LONGEST POWERUP: 2"}, {"TextCharacters", "CHARACTERS UNLOCKED: 1"}};
  for (const auto& [label, text] : rows) EXPECT_EQ(TextOf(label)->text(), text);
}

}  // namespace
}  // namespace game
