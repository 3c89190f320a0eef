// The title controller on a small scene: start-up reset, language buttons, sound switch, notices.
#include "game/core/scenes/main_title_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/random_source.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/main_title_state.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/world/sonidos.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/visited_home.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Runs MainTitleScript on a hand-built scene, with its services on a temporary folder. The fixture
// sets the shared state (settings, services, game state, language table) and registers a Title
// scene whose builder wires the script's fields. A test first seeds static state if it needs to,
// then calls Open, which loads that scene and runs two frames so that the script's start has
// happened. After that it calls the script or changes GameManager and steps the runtime to see the
// reaction. Pictures are small named sprites, made anew at each call, so comparing sprites tells
// which one is on show.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(name, 4, 4));
  sprite->SetName(name);
  return sprite;
}

// The script is owned by its scene, and script_ only points at it. Build sets the pointer again at
// every load, so a pointer copied before a second Open must not be used after it.
class TitleControllerTest : public ::testing::Test {
 protected:
  TitleControllerTest() {
    folder_ = std::filesystem::temp_directory_path() / ("pethouse-title-" + std::to_string(::getpid()));
    // The folder name depends only on the process id, so tests in one process share it and each
    // must begin by emptying it.
    std::filesystem::remove_all(folder_);
    // Nothing listens there: the start-up requests fail quietly.
    GameSettings::Set(engine::Settings::FromJson(R"({"webServer":"http://127.0.0.1:9"})"));
    GameServices::Start(folder_);
    ResetRunState();
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    // The language is static state, so it is set here to keep one test's choice from reaching the
    // next.
    Lenguajes::lenguaje() = "English";
    runtime_.RegisterScene("Title", [this](engine::Scene& scene) { Build(scene); });
  }
  ~TitleControllerTest() override {
    GameServices::Stop();
    ResetRunState();
    std::filesystem::remove_all(folder_);
  }

  void Build(engine::Scene& scene) {
    auto& go = scene.CreateObject("MainTitle");
    script_ = &go.AddComponent<MainTitleScript>();
    // Each flag's image goes into the script field named by the member pointer, so the tests can
    // walk the same table instead of naming eight fields.
    for (auto [member, name] : Flags()) {
      auto& image = scene.CreateObject(name).AddComponent<engine::Image>();
      image.SetSprite(Picture(name));
      script_->*member = image;
    }
    script_->imgMainLen = scene.CreateObject("opener").AddComponent<engine::Image>();
    script_->newGameButtonLabel = scene.CreateObject("newGame").AddComponent<engine::Text>();
    script_->jugarComoInvitadoDescription =
        scene.CreateObject("guestDescription").AddComponent<engine::Text>();
    auto& ban = scene.CreateObject("ban");
    // Both notice panels start hidden, so a panel found active later was switched on by the
    // script.
    ban.SetActive(false);
    script_->panelAlertaBaneoDispositivo = ban;
    auto& update = scene.CreateObject("update");
    update.SetActive(false);
    script_->panelActualizacion = update;
    // The description sits on the panel object itself, so showing the panel shows the text too.
    script_->updateAvailableDesc = update.AddComponent<engine::Text>();
    auto& sound = scene.CreateObject("sound");
    // The sound picture is looked up on the button's own object, so the Image and the Button must
    // share it.
    sound.AddComponent<engine::Image>();
    script_->sonidoButton = sound.AddComponent<engine::Button>();
    script_->botonSonidoAct = Picture("on");
    script_->botonSonidoDesac = Picture("off");
  }

  // Pairs each flag field with its language. The string serves as object name, sprite name and
  // argument of CambiaLenguaje, so it must be spelled as the script expects. Go by the pairs and
  // not by the field names: imgRU stands for SimplifiedChinese and imgJAP for French.
  static std::vector<std::pair<UiImage MainTitleScript::*, std::string>> Flags() {
    return {{&MainTitleScript::imgES, "Spanish"},
            {&MainTitleScript::imgEN, "English"},
            {&MainTitleScript::imgCH, "TraditionalChinese"},
            {&MainTitleScript::imgRU, "SimplifiedChinese"},
            {&MainTitleScript::imgJAP, "French"},
            {&MainTitleScript::imgAR, "Arabic"},
            {&MainTitleScript::imgIND, "Indonesian"},
            {&MainTitleScript::imgIT, "Italiano"}};
  }

  void Open() {
    runtime_.LoadScene("Title");
    runtime_.RunFrames(2);
    ASSERT_NE(script_, nullptr);
  }

  std::filesystem::path folder_;
  engine::Runtime runtime_;
  MainTitleScript* script_ = nullptr;
};

// Every value seeded before Open differs from the one expected after it, so a field the start-up
// forgets to clear fails here. The state reference stays usable across Open because the start
// resets the object's fields in place.
TEST_F(TitleControllerTest, StartClearsThePreviousPlayerButKeepsWhatOutlivesAccounts) {
  GameManager& state = GameManager::Current();
  state.username = "bob";
  state.playerData = "abcd";
  state.banStatus = state.necesitaActualizar = state.multipleDeviceDetected = true;
  state.inDoor = state.estaSentado = state.enMystery = state.tieneRegalosEnBandeja = true;
  state.isRoom34Unlocked = state.isGarden7Unlocked = state.canSendCustomizableItems = true;
  state.itemsBought.push_back({12, "", "normal"});
  state.inventarioCargado = state.nuevoIngreso = state.enJuego = true;
  // The reset value of this field is 15 and not zero, so the 3 seeded here must come back as 15,
  // while itemCounter goes from 4 to 0.
  state.insertion.fishOverFishAreaID = 3;
  state.insertion.itemCounter = 4;
  state.dispositivoBaneado = state.primeraVezJugando = state.callFriendActivado = true;
  state.isRainbowUnlocked = state.isRainbowGardenUnlocked = true;
  // The save text, coins, inventory lists and visitor data live outside GameManager, so resetting
  // that object alone would leave them behind.
  OnlineSavedata::Current().SaveDataOnline = "x";
  // The run's other player parts: the coin balance, the three inventory lists, a visited save.
  DataInicialization::coins() = 500;
  Inventario::nuevaListaItems().resize(3);
  Inventario::nuevaListaClothes().resize(2);
  Inventario::nuevaListaFood().resize(1);
  // An empty JSON object still makes a non-null pointer, so the later check proves that the
  // pointer itself was dropped.
  DataVisitorInitialization::itemData() = std::make_shared<nlohmann::json>(nlohmann::json::object());

  Open();

  EXPECT_EQ(state.username, "");
  EXPECT_EQ(state.playerData, "");
  EXPECT_EQ(state.password, "");
  EXPECT_FALSE(state.banStatus || state.necesitaActualizar || state.multipleDeviceDetected);
  EXPECT_FALSE(state.inDoor || state.estaSentado || state.enMystery || state.tieneRegalosEnBandeja);
  EXPECT_FALSE(state.isRoom34Unlocked || state.isGarden7Unlocked || state.canSendCustomizableItems);
  EXPECT_TRUE(state.itemsBought.empty());
  EXPECT_FALSE(state.inventarioCargado || state.nuevoIngreso || state.enJuego);
  EXPECT_EQ(state.insertion.fishOverFishAreaID, 15);
  EXPECT_EQ(state.insertion.itemCounter, 0);
  EXPECT_EQ(state.insertion.typeOfInsertion, "");
  EXPECT_EQ(OnlineSavedata::Current().SaveDataOnline, "");
  EXPECT_EQ(DataInicialization::coins(), 0);
  EXPECT_TRUE(Inventario::nuevaListaItems().empty());
  EXPECT_TRUE(Inventario::nuevaListaClothes().empty());
  EXPECT_TRUE(Inventario::nuevaListaFood().empty());
  EXPECT_FALSE(DataVisitorInitialization::itemData());
  // These five flags were set before the same start and must survive it: they are not tied to the
  // player who was signed in.
  EXPECT_TRUE(state.dispositivoBaneado && state.primeraVezJugando && state.callFriendActivado);
  EXPECT_TRUE(state.isRainbowUnlocked && state.isRainbowGardenUnlocked);
}

TEST_F(TitleControllerTest, EveryStartMakesANewRunIdentifier) {
  Open();
  const std::string first = GameManager::Current().gameSession.value_or("");
  EXPECT_GE(first.size(), 5u);
  EXPECT_LE(first.size(), 14u);
  // No position found means that the identifier holds lower-case letters and digits only.
  EXPECT_EQ(first.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
  // Loading Title again runs the start a second time, which must replace the identifier and not
  // keep the first.
  Open();
  EXPECT_NE(GameManager::Current().gameSession.value_or(""), first);
}

TEST(RunIdentifier, LengthsCoverFiveToFourteen) {
  engine::text::RandomSource random(7);
  std::set<std::size_t> lengths;
  // With ten possible lengths, 2000 draws make it very unlikely that one is missed.
  for (int i = 0; i < 2000; ++i) lengths.insert(NewRunIdentifier(random).size());
  EXPECT_EQ(*lengths.begin(), 5u);
  EXPECT_EQ(*lengths.rbegin(), 14u);
  // The set is sorted, so its ends are the shortest and longest length. Between 5 and 14 there are
  // 14 - 5 + 1 = 10 whole numbers, so ten entries mean that no length is skipped.
  EXPECT_EQ(lengths.size(), 10u);
}

// Goes through all eight languages in one scene, so each choice must also dim the button lit by
// the one before. With eight buttons checked per choice, that makes 64 colour checks.
TEST_F(TitleControllerTest, ChosenLanguageLightsItsButtonAndDimsTheOthers) {
  Open();
  for (auto [member, name] : Flags()) {
    script_->CambiaLenguaje(name);
    EXPECT_EQ(Lenguajes::lenguaje(), name);
    EXPECT_EQ(CurrentLanguage::Get(), name);
    EXPECT_EQ(script_->imgMainLen->sprite(), (script_->*member)->sprite()) << name;
    for (auto [other, otherName] : Flags()) {
      // Member pointers are compared, so exactly one button per round is expected in the active
      // colour.
      const engine::Color expected = other == member ? script_->colorActivo : script_->colorInactivo;
      EXPECT_EQ((script_->*other)->color(), expected) << name << " / " << otherName;
    }
    // The label is compared with the table after the change, so the visible text must follow the
    // language without a reload of the scene.
    EXPECT_EQ(script_->newGameButtonLabel->text(), CurrentLanguage::Table().getString("label_new_game"));
  }
}

TEST_F(TitleControllerTest, UnknownLanguageLeavesTheButtonsAsTheyWere) {
  Open();
  script_->CambiaLenguaje("Italiano");
  // German has no button. The call must leave Italiano lit and its flag on the opener, and not dim
  // everything.
  script_->CambiaLenguaje("German");
  EXPECT_EQ(script_->imgIT->color(), script_->colorActivo);
  EXPECT_EQ(script_->imgMainLen->sprite(), script_->imgIT->sprite());
}

TEST_F(TitleControllerTest, SoundSwitchTurnsMusicAndEffectsTogether) {
  // Both switches start on, so the picture shown after Open has to be the "on" one.
  Lenguajes::sonido() = Lenguajes::efectos() = true;
  engine::GameObject& database = runtime_.CreateObject("Database");
  // Open replaces the active scene. Without this the sound manager would go with it, and the
  // sounds reference used below would dangle.
  runtime_.DontDestroyOnLoad(database);
  Sonidos& sounds = AddSoundManager(runtime_.ActiveScene(), database);
  Open();
  auto* picture = script_->sonidoButton->gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(picture->sprite(), script_->botonSonidoAct);
  script_->SwitchSonido();
  EXPECT_FALSE(Lenguajes::sonido() || Lenguajes::efectos());
  EXPECT_EQ(picture->sprite(), script_->botonSonidoDesac);
  // The "or" inside EXPECT_FALSE demands that both speakers are off; one left enabled fails the
  // check.
  EXPECT_FALSE(sounds.bocinaSonido->enabled() || sounds.bocinaEfectos->enabled());  // both speakers
  script_->SwitchSonido();
  EXPECT_TRUE(Lenguajes::sonido() && Lenguajes::efectos());
  EXPECT_EQ(picture->sprite(), script_->botonSonidoAct);
  EXPECT_TRUE(sounds.bocinaSonido->enabled() && sounds.bocinaEfectos->enabled());
}

TEST_F(TitleControllerTest, DeviceLockedNoticeComesBackWhileTheDeviceIsBanned) {
  Open();
  EXPECT_FALSE(script_->panelAlertaBaneoDispositivo->activeSelf());
  // The flag is raised only after the start has run, so the notice has to come from a check made
  // in later frames.
  GameManager::Current().dispositivoBaneado = true;  // a late answer
  runtime_.Step();
  EXPECT_TRUE(script_->panelAlertaBaneoDispositivo->activeSelf());
  // Hiding the panel does not settle the matter: while the flag stays true, the next frame shows
  // it again.
  script_->panelAlertaBaneoDispositivo->SetActive(false);
  runtime_.Step();
  EXPECT_TRUE(script_->panelAlertaBaneoDispositivo->activeSelf());
}

TEST_F(TitleControllerTest, UpdateNoticeIsLaidOutForArabic) {
  Open();
  // Arabic is chosen before the notice is raised, so the panel has to take its layout from the
  // current language when it opens.
  script_->CambiaLenguaje("Arabic");
  GameManager::Current().necesitaActualizar = true;
  runtime_.Step();
  ASSERT_TRUE(script_->panelActualizacion->activeSelf());
  EXPECT_EQ(script_->updateAvailableDesc->alignment(), engine::TextAnchor::kUpperRight);
  EXPECT_EQ(script_->updateAvailableDesc->lineSpacing(), -1);
  EXPECT_EQ(script_->updateAvailableDesc->text(),
            CurrentLanguage::Table().getString("label_update_available_desc"));
}

}  // namespace
}  // namespace game
