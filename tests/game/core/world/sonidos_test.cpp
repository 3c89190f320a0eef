// The sound manager on the silent back end: the night rule's hours, place ambience, effects and their
// switches, and what plays as a player goes from the launch through the title into a room and out.
#include "game/core/world/sonidos.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/system_locale.h"
#include "engine/render/render_backend.h"
#include "engine/ui/button.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/world/night_rule.h"
#include "game/core/world/place_table.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Puts the device clock at the given local hour and minute.
void ClockAt(int hour, int minute = 0) {
  // The day is the same in each call, so going from 12 to 7 moves the clock back within that day
  // instead of on to the next morning.
  engine::LocalClock::Fix(sys_days{2026y / 3 / 14} + hours{hour} + minutes{minute});
}

// The table holds both sides of the two edges: 7 is night and 8 is day, 18 is day and 19 is night.
// Midnight, noon and 23 cover the middle of each stretch.
TEST(NightRuleTest, HoursOfTheDeviceClock) {
  struct Case {
    int hour;
    bool night;
  };
  const Case cases[] = {{0, true}, {7, true}, {8, false}, {12, false}, {18, false}, {19, true}, {23, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    EXPECT_EQ(EsDeNoche(c.hour), c.night);
    // The last minute of the hour shows that minutes do not count: 7:59 is still night and 18:59
    // is still day, so the hour is cut down and not rounded up.
    ClockAt(c.hour, 59);
    EXPECT_EQ(HoraDelDispositivo(), c.hour);
    EXPECT_EQ(EsDeNocheAhora(), c.night);
  }
  // The fixed time is shared by the whole process, so it is released here or the next test would
  // start at 23:59.
  engine::LocalClock::Reset();
}

// Gives an empty text for a null speaker, for one with no clip and for one that has a clip but is
// not playing. A match with a clip's name therefore also proves that it is playing, and a missing
// speaker fails a comparison instead of crashing.
std::string ClipName(const engine::AudioSource* speaker) {
  return speaker && speaker->clip() && speaker->isPlaying() ? speaker->clip()->name() : "";
}

// The manager alone, with its real clips, on a kept object.
class SonidosTest : public ::testing::Test {
 protected:
  // The manual clock makes a frame last 0.1 seconds, the step that Seconds counts with. A change
  // to one needs the same change to the other.
  SonidosTest() : runtime(std::make_unique<engine::ManualClock>(0.1)) {
    ResetAsNewProcess();
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    // The silent back end goes in before the manager is added, so the speakers do not depend on
    // the machine's sound device.
    engine::AudioSystem::Install(runtime).SetBackend(std::make_unique<engine::SilentAudioBackend>());
    auto& database = runtime.CreateObject("Database");
    runtime.DontDestroyOnLoad(database);
    sonidos = &AddSoundManager(runtime.ActiveScene(), database);
    // Both switches are static and outlive a manager. They are turned on before the speakers are
    // set up so that a test does not begin with what an earlier one left.
    Lenguajes::sonido() = Lenguajes::efectos() = true;
    sonidos->InicializaBocinas();
    ClockAt(12);
  }
  // The body of a destructor runs before the members go, so the process state is reset while the
  // runtime still exists.
  ~SonidosTest() override { ResetAsNewProcess(); }
  // Speaker 0 carries the title music and the ambience, speaker 1 the effects.
  engine::AudioSource* music() { return sonidos->bocinas[0].Get(); }
  engine::AudioSource* effects() { return sonidos->bocinas[1].Get(); }
  // Adding 0.5 before the cut to int rounds to the nearest frame, so a quotient a hair under 10
  // still gives 10. Seconds(1) runs 10 frames and Seconds(10) runs 100.
  void Seconds(float s) { runtime.RunFrames(static_cast<int>(s / 0.1f + 0.5f)); }

  engine::Runtime runtime;
  Sonidos* sonidos = nullptr;
};

TEST_F(SonidosTest, EveryClipIsThereAndTheManagerIsFoundOnTheDatabase) {
  EXPECT_EQ(Sonidos::Find(), sonidos);
  for (const Sonidos::Clip* clip :
       {&sonidos->pantallaInicialTitulo, &sonidos->inDoorSound, &sonidos->nocheOutDoor,
        &sonidos->burbujasBanando, &sonidos->coin, &sonidos->lightSwitch})
    EXPECT_TRUE(*clip);
}

// One manager goes through the whole table without a reset, so a case also shows that the new
// place replaces the one before it. Inside, shopping and mystery keep their clip at any listed
// hour, while outdoors, garden and fishing share the one night clip.
TEST_F(SonidosTest, EachPlaceFlagPlaysItsAmbienceByTheNightRule) {
  struct Case {
    void (GameManager::*place)();
    int hour;
    const char* clip;
  };
  const Case cases[] = {
      {&GameManager::SonidoInterior, 12, "inDoorSound"},  {&GameManager::SonidoInterior, 22, "inDoorSound"},
      {&GameManager::SonidoExterior, 7, "nocheOutDoor"},  {&GameManager::SonidoExterior, 8, "outDoorSound"},
      {&GameManager::SonidoExterior, 18, "outDoorSound"}, {&GameManager::SonidoExterior, 19, "nocheOutDoor"},
      {&GameManager::SonidoEnJardin, 10, "enJardin"},     {&GameManager::SonidoEnJardin, 2, "nocheOutDoor"},
      {&GameManager::SonidoEnPesca, 10, "outDoorSound"},  {&GameManager::SonidoEnPesca, 20, "nocheOutDoor"},
      {&GameManager::SonidoDeCompras, 23, "deCompras"},   {&GameManager::SonidoMystery, 9, "enMystery"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip + std::string(" at ") + std::to_string(c.hour));
    // The hour is set before the frame runs, because the clip is chosen from the place and the
    // hour during that frame.
    ClockAt(c.hour);
    (GameManager::Current().*c.place)();
    runtime.Step();
    EXPECT_EQ(ClipName(music()), c.clip);
  }
}

// The place is set once and then only the clock moves, from 7:59 to 8:00. The change of clip shows
// that the manager reads the hour again while the player stays where they are.
TEST_F(SonidosTest, NightEndsAtEightOnTheNextFrame) {
  GameManager::Current().SonidoExterior();
  ClockAt(7, 59);
  runtime.Step();
  EXPECT_EQ(ClipName(music()), "nocheOutDoor");
  engine::LocalClock::Advance(60s);
  runtime.Step();
  EXPECT_EQ(ClipName(music()), "outDoorSound");
}

// No place has been set, so for 100 frames nothing may replace the title music with an ambience.
TEST_F(SonidosTest, WithNoPlaceTheMusicKeepsWhatItPlays) {
  sonidos->ReproducePantallaInicialTitulo();
  Seconds(10);
  EXPECT_EQ(ClipName(music()), "pantallaInicialTitulo");
}

TEST_F(SonidosTest, EffectsOffDropsOneShotsForGood) {
  sonidos->CambiaEfectos(false);
  EXPECT_FALSE(Lenguajes::efectos());
  // Asks for both kinds of effect, the coin as a one-shot and eating as a loop, since either could
  // slip past the switch in its own way.
  sonidos->ReproduceSonidoCoin();
  sonidos->ReproduceSonidoComiendo();
  EXPECT_FALSE(effects()->isPlaying());
  sonidos->CambiaEfectos(true);
  // Ten frames pass with effects on again, time enough for a request that had been held back to
  // start.
  Seconds(1);
  EXPECT_FALSE(effects()->isPlaying()) << "nothing asked for while off sounds later";
  sonidos->ReproduceSonidoCoin();
  EXPECT_TRUE(effects()->isPlaying());
}

TEST_F(SonidosTest, EffectsSwitchAlsoSwitchesTheRoomItemsOwnSpeakers) {
  auto& items = runtime.CreateObject("Items");
  // The manager is given no reference to this object; the tag is what leads the switch to the
  // room's items.
  items.SetTag("RoomItemContainer");
  auto& piano = runtime.CreateObject("Piano", &items.transform()).AddComponent<engine::AudioSource>();
  // An item without a speaker, which the switch has to pass over without failing.
  runtime.CreateObject("Sofa", &items.transform());
  sonidos->CambiaEfectos(false);
  EXPECT_FALSE(piano.enabled());
  EXPECT_FALSE(effects()->enabled());
  sonidos->CambiaEfectos(true);
  EXPECT_TRUE(piano.enabled());
  EXPECT_TRUE(music()->enabled()) << "the music speaker has its own switch";
}

TEST_F(SonidosTest, MusicOffSilencesTheAmbienceAndKeepsEffects) {
  GameManager::Current().SonidoInterior();
  runtime.Step();
  EXPECT_EQ(ClipName(music()), "inDoorSound");
  sonidos->CambiaMusica(false);
  EXPECT_FALSE(Lenguajes::sonido());
  // The place is still set, so this frame would start the ambience again if the music switch were
  // not respected.
  runtime.Step();
  EXPECT_FALSE(music()->isPlaying());
  sonidos->ReproduceSonidoReward();
  EXPECT_TRUE(effects()->isPlaying());
  // SonidoInterior is not called again: the place outlasts the switch, and the next frame finds it
  // and starts its clip.
  sonidos->CambiaMusica(true);
  runtime.Step();
  EXPECT_EQ(ClipName(music()), "inDoorSound") << "the place's ambience comes back on the next frame";
}

TEST_F(SonidosTest, OneShotsOverlap) {
  // Installing on a runtime that already has the audio system hands back that system, so this
  // reaches the back end the fixture put in.
  auto* silent = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioSystem::Install(runtime).backend());
  ASSERT_TRUE(silent);
  sonidos->ReproduceSonidoCoin();
  sonidos->ReproduceSonidoCoin();
  runtime.Step();
  // Voices are numbered from 1 in the order they start, and a negative volume means there is no
  // such voice. Two coins must therefore answer as voices 1 and 2 after the same frame.
  EXPECT_GE(silent->VolumeOf(1), 0);
  EXPECT_GE(silent->VolumeOf(2), 0) << "the second coin does not cut the first";
}

// Keeping a loop alive means asking for it on each frame, so a request during play must change
// nothing, and one after the clip's end must start it afresh.
TEST_F(SonidosTest, LoopedEffectAskedEveryFrameNeverRestarts) {
  const float length = sonidos->eatingSound->length();
  // The clip has to last several frames, or a wrong restart could not be told from a normal
  // repeat.
  ASSERT_GT(length, 0.5f);
  auto* silent = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioSystem::Install(runtime).backend());
  int voicesStarted = 0;
  // Three clip lengths in frames, rounded. A clip of 1 second gives 30 frames and 60 requests,
  // which must start just 3 voices.
  const int frames = static_cast<int>(3 * length / 0.1f + 0.5f);
  for (int frame = 0; frame < frames; ++frame) {
    sonidos->ReproduceSonidoComiendo();
    sonidos->ReproduceSonidoComiendo();  // asked twice in one frame: still one clip
    runtime.Step();
    while (silent->VolumeOf(voicesStarted + 1) >= 0) ++voicesStarted;
  }
  EXPECT_EQ(voicesStarted, 3) << "three seconds of a one-second clip: three plays back to back";
}

// The table answers with the GameManager method to call for a scene, or with null when it has no
// entry, so a caller must test the result before using it.
TEST(PlaceTableTest, ShopsCityAndFishingAreNamedRoomsAreLeftToTheHouse) {
  EXPECT_EQ(PlaceOfScene("City"), &GameManager::SonidoExterior);
  EXPECT_EQ(PlaceOfScene("Furniture"), &GameManager::SonidoDeCompras);
  EXPECT_EQ(PlaceOfScene("Magic"), &GameManager::SonidoMystery);
  EXPECT_EQ(PlaceOfScene("Fishing"), &GameManager::SonidoEnPesca);
  EXPECT_EQ(PlaceOfScene("Room1"), nullptr);
  EXPECT_EQ(PlaceOfScene("TreasureMap"), nullptr);
}

// The whole game: launch, title, then a room and the city, by day and by night.
class SoundJourneyTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("pethouse-sound-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would hold its saved preferences, and
    // the launch would no longer be a first one.
    std::filesystem::remove_all(root_);
    StartServices(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")), root_);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    engine::OverrideSystemLanguage(engine::SystemLanguage::kEnglish);
    ClockAt(GetParam());
    runtime_ = std::make_unique<engine::Runtime>();
    engine::AudioSystem::Install(*runtime_).SetBackend(std::make_unique<engine::SilentAudioBackend>());
    InstallGame(*runtime_, nullptr);
    // An empty scene is enough for the city: its ambience has to follow from the scene's name, not
    // from anything placed in it.
    runtime_->RegisterScene("City", [](engine::Scene&) {});
    // The set-up scene's kept object without the package download: what routes and what sounds.
    runtime_->RegisterScene("EscenaCero", [this](engine::Scene& scene) {
      auto& database = scene.CreateObject("Database");
      database.AddComponent<NextScene>();
      auto& prefs = database.AddComponent<UserPreferences>();
      Sonidos& sonidos = AddSoundManager(scene, database);
      // The callback is stored in the preferences and outlives this builder, so it holds its own
      // Ref to the manager.
      engine::Ref<Sonidos> ref = &sonidos;
      prefs.aplicarSonido = [ref] { ref->InicializaBocinas(); };
      runtime_->DontDestroyOnLoad(database);
    });
  }
  void TearDown() override {
    // The runtime goes first, while the services its objects may use are still up. The folder goes
    // last, once the services are stopped.
    runtime_.reset();
    StopServices();
    ResetRunState();
    engine::LocalClock::Reset();
    engine::OverrideSystemLanguage(std::nullopt);
    engine::assets::Resources::Reset();
    std::filesystem::remove_all(root_);
  }
  bool RunUntilScene(const std::string& name) {
    // Gives false when the scene has not come within the limit of 600, so callers assert on the
    // result.
    return runtime_->RunUntil([&] { return runtime_->ActiveScene().name() == name; }, 600);
  }
  std::string Music() { return ClipName(Sonidos::Find()->bocinas[0].Get()); }
  // The loader scene change, as the title's sign-in and the doors use it.
  void GoThroughLoader(const std::string& scene) {
    // The target has to be written before the loader scene is loaded, as the loader goes on to the
    // scene named here. A failed assertion below leaves this helper but not the test that called
    // it.
    NextScene::Find()->nextScene = scene;
    runtime_->LoadScene("SceneLoader", engine::LoadSceneMode::kAdditive);
    ASSERT_TRUE(RunUntilScene(scene));
    runtime_->RunFrames(3);
  }

  std::filesystem::path root_;
  std::unique_ptr<engine::Runtime> runtime_;
};

TEST_P(SoundJourneyTest, TitleMusicThenTheRoomThenTheCityByTheHour) {
  // The expected clip comes from the rule itself, whose edges NightRuleTest checks separately.
  const bool night = EsDeNoche(GetParam());
  runtime_->LoadScene("EscenaCero");
  ASSERT_TRUE(RunUntilScene("MainTitle")) << "a first launch goes to the title";
  runtime_->RunFrames(3);
  ASSERT_TRUE(Lenguajes::sonido() && Lenguajes::efectos()) << "a first launch has sound on";
  EXPECT_EQ(Music(), "pantallaInicialTitulo");

  // The title's sound button turns both speakers off, then on again.
  auto* title = runtime_->FindObjectOfType<MainTitleScript>();
  ASSERT_NE(title, nullptr);
  // No frame runs between the switch and the checks, so the speakers must obey at once.
  title->SwitchSonido();
  EXPECT_EQ(Music(), "");
  EXPECT_FALSE(Sonidos::Find()->bocinas[1]->isActiveAndEnabled());
  title->SwitchSonido();
  EXPECT_TRUE(Sonidos::Find()->bocinas[1]->isActiveAndEnabled());

  // A signed-in player's save; the room starts from it.
  GameServices::Prefs().SetString("SaveData",
                                  EncryptToHexText(WriteSaveJson(SAVEDATA{}), GameSettings::DataKey()));
  GoThroughLoader("Room1");
  EXPECT_TRUE(GameManager::Current().inDoor);
  EXPECT_EQ(Music(), "inDoorSound") << "a room sounds the same by day and by night";

  GoThroughLoader("City");
  EXPECT_TRUE(GameManager::Current().outDoor);
  EXPECT_EQ(Music(), night ? "nocheOutDoor" : "outDoorSound");
}

// One hour well inside the day and one well inside the night, giving outDoorSound and nocheOutDoor
// in the city.
INSTANTIATE_TEST_SUITE_P(DayAndNight, SoundJourneyTest, ::testing::Values(10, 21));

}  // namespace
}  // namespace game
