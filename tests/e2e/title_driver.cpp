// The title driver: one server and one game run per test, the run's shared state reset around it.
#include "tests/e2e/title_driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/md5_sum.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/creator/pet_customization.h"
#include "game/progress/guided_tour.h"
#include "game/registry/game_start.h"
#include "server/lib/accounts.h"
#include "server/lib/saves.h"
#include "tests/support/source_files.h"

namespace e2e {

// Plays the game for a test by finding objects by name and pressing, typing into or tapping them,
// stepping frames so the effects show. Runs after the first are built by NewRun, which ends the
// old run before clearing the process-wide state it used. Open, Launch and Relaunch bring a scene
// in and set `holder_`, so one of them has to come before holder() is read. Accounts and saves go
// straight into the server's stores through context(), while log-ins go over HTTP. A failed ASSERT
// in a helper ends that helper, not the test that called it.
engine::GameObject* FindChild(engine::GameObject& root, std::string_view name) {
  engine::GameObject* found = nullptr;
  root.VisitTree(true, [&](const engine::GameObject& object) {
    if (object.name() == name) found = const_cast<engine::GameObject*>(&object);
    return found == nullptr;
  });
  return found;
}

// Members initialise in declaration order, so the folders exist before the server that uses them,
// and `serverUrl_` can be read from the server. Destruction runs in reverse and takes the server
// down before its folder is removed.
TitleDriver::TitleDriver(const std::string& label, server::Clock serverClock)
    : serverData_(std::make_unique<TempFolder>(label + "-server")),
      ownedAppData_(std::make_unique<TempFolder>(label + "-app")),
      appData_(ownedAppData_->path()),
      server_(std::make_unique<ReferenceServer>(serverData_->path(), std::move(serverClock))),
      serverUrl_(server_->url()),
      serverDataDir_(serverData_->path()) {
  engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
  game_ = std::make_unique<GameRun>(appData_, serverUrl_);
  game::CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
  game::Lenguajes::lenguaje() = "English";
}

// `server_` stays null here, which is what makes context() turn to `stores_`. The app data folder
// belongs to the caller and is not removed with the driver.
TitleDriver::TitleDriver(const ServerElsewhere& server, std::filesystem::path appData)
    : appData_(std::move(appData)),
      stores_(std::make_unique<ServerStores>(server)),
      serverUrl_(server.url),
      serverDataDir_(server.dataDir) {
  std::filesystem::create_directories(appData_);
  engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
  game_ = std::make_unique<GameRun>(appData_, serverUrl_);
  game::CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
  game::Lenguajes::lenguaje() = "English";
}

// The run goes first, while the state its objects use is still there. The reset matters because
// that state is static and would reach the next test in the same process.
TitleDriver::~TitleDriver() {
  game_.reset();
  game::ResetRunState();
  engine::Pictures::ClearCache();
}

// Going straight to the title skips the set-up scene, so the holder that Launch would find has to
// be made by hand. DontDestroyOnLoad keeps it, and so `holder_`, alive when a later scene replaces
// the title.
void TitleDriver::Open() {
  game_->Start("MainTitle");
  engine::Runtime& runtime = game_->runtime();
  engine::GameObject& kept = runtime.CreateObject("Database");
  holder_ = &kept.AddComponent<game::NextScene>();
  runtime.DontDestroyOnLoad(kept);
  ASSERT_TRUE(game_->RunUntil([] { return game::GameManager::Current().gameSession.has_value(); }, 2));
}

void TitleDriver::OpenOnNewDevice() {
  StartOnNewDevice();
  Open();
}

bool TitleDriver::LaunchOnNewDevice(float seconds) {
  StartOnNewDevice();
  return Launch(seconds);
}

// The old run ends before `otherAppData_` is replaced, since a second call removes the folder that
// run was using. `appData_` is left alone, so a later Relaunch goes back to the first device's
// folder.
void TitleDriver::StartOnNewDevice() {
  game_.reset();
  otherAppData_ = std::make_unique<TempFolder>("second-device");
  NewRun(otherAppData_->path());
  game::Lenguajes::lenguaje() = "English";
}

void TitleDriver::NewRun(const std::filesystem::path& appData) {
  game_.reset();
  game::ResetRunState();
  engine::Pictures::ClearCache();
  game_ = std::make_unique<GameRun>(appData, serverUrl_);
  // Seed and clock belong to a GameRun, so a new one needs them again, before its first scene
  // starts.
  if (repeatable_) game_->Repeatable(repeatable_->first, repeatable_->second);
  game::CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
}

void TitleDriver::MakeRunsRepeatable(std::uint64_t seed, const std::string& clock) {
  repeatable_.emplace(seed, clock);
  game_->Repeatable(seed, clock);
}

bool TitleDriver::Launch(float seconds) {
  game_->Start(std::string(game::scenes::kEscenaCero));
  if (!WaitForScene("MainTitle", seconds)) return false;
  holder_ = game::NextScene::Find();
  game_->RunFor(0.1f);  // the title's start-up runs in the frames after its scene came in
  return holder_ != nullptr;
}

// The scene is a parameter because a device with stored data need not land on the title. The
// language is not set again here, unlike on a new device.
bool TitleDriver::Relaunch(const std::string& scene, float seconds) {
  NewRun(appData_);
  game_->Start(std::string(game::scenes::kEscenaCero));
  if (!WaitForScene(scene, seconds)) return false;
  holder_ = game::NextScene::Find();
  return true;
}

void TitleDriver::Tap(std::string_view element, engine::GameObject* root) {
  // A house scene's opening fade takes every tap until it goes; the finger waits for it.
  game_->RunUntil(
      [&] {
        engine::GameObject* canvas = game_->runtime().Find("Canvas");
        engine::GameObject* fade = canvas ? FindChild(*canvas, "FadeImg") : nullptr;
        // A scene without a canvas or a fade counts as ready at once. The result of the wait is
        // not checked: after 2 seconds the tap goes ahead anyway.
        return !fade || !fade->activeInHierarchy();
      },
      2);
  if (!root) root = game_->runtime().Find("Canvas");
  ASSERT_NE(root, nullptr);
  engine::GameObject* object = FindChild(*root, element);
  ASSERT_NE(object, nullptr) << element;
  ASSERT_TRUE(object->activeInHierarchy()) << element << " is not shown";
  game_->runtime().Step();  // laid out and drawn once
  const auto corners = object->GetComponent<engine::RectTransform>()->WorldCorners();
  // Corners 0 and 2 are opposite, so their average is the centre: (100, 200) and (300, 260) give
  // (200, 230).
  const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // Press and release are injected in separate frames, so the game sees a finger that is down for
  // one frame and then lifts.
  game_->input().Inject([middle](engine::InputState& state) { state.PointerDown(0, middle); });
  game_->runtime().Step();
  game_->input().Inject([middle](engine::InputState& state) { state.PointerUp(0, middle); });
  game_->runtime().Step();
}

// Looked up on each call, because a reloaded scene has a new script; a reference kept across a
// scene change would point at the old one.
game::MainTitleScript& TitleDriver::title() {
  auto* script = game_->runtime().FindObjectOfType<game::MainTitleScript>();
  EXPECT_NE(script, nullptr);
  return *script;
}

game::Login& TitleDriver::login() {
  return *game_->runtime().FindObjectOfType<game::Login>();
}
game::SignUp& TitleDriver::signUp() {
  return *game_->runtime().FindObjectOfType<game::SignUp>();
}

// The click is handed to the button itself with no screen position, so something drawn over it
// does not stop it as it could a Tap. That is why IsInteractable is checked here.
void TitleDriver::Press(std::string_view button, engine::GameObject* root) {
  if (!root) root = game_->runtime().Find("Canvas");
  ASSERT_NE(root, nullptr);
  engine::GameObject* object = FindChild(*root, button);
  ASSERT_NE(object, nullptr) << button;
  auto* control = object->GetComponent<engine::Button>();
  ASSERT_NE(control, nullptr) << button;
  ASSERT_TRUE(control->IsInteractable()) << button << " cannot be pressed";
  control->OnPointerClick(engine::PointerEventData{});
  game_->runtime().Step();
}

void TitleDriver::Type(engine::GameObject& root, std::string_view field, std::string_view text) {
  engine::GameObject* object = FindChild(root, field);
  ASSERT_NE(object, nullptr) << field;
  auto* entry = object->GetComponent<engine::InputField>();
  ASSERT_TRUE(entry && entry->IsInteractable()) << field;
  entry->ActivateInputField();
  // Clearing first makes a second try replace what was typed before. The newline added below acts
  // as the Enter key.
  entry->SetText("");
  entry->ProcessTyping(std::string(text) + "\n");
  entry->DeactivateInputField();
}

// A null object or one without a label gives an empty string, so a comparison fails with a
// readable message instead of a crash.
std::string TitleDriver::TextOf(const engine::Ref<engine::GameObject>& object) {
  if (!object) return "";
  auto* label = object->GetComponentInChildren<engine::Text>(true);
  return label ? label->text() : "";
}

std::string TitleDriver::Label(std::string_view key) {
  return game::CurrentLanguage::Table().getString(key);
}

// Fields not named here keep the caller's values: a save passed in with 500 coins still has 500,
// but its pet name becomes "Pip".
game::SAVEDATA TitleDriver::ReturningPlayerSave(const std::string& owner, game::SAVEDATA save) {
  save.username = owner;
  save.PetName = "Pip";
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  save.tutorialHecho = true;
  return save;
}

// The same owner and pet name must give the same text each time: tests compare this result with
// what the game stored after a log-in.
std::string TitleDriver::SaveText(const std::string& owner, const std::string& petName) {
  game::SAVEDATA record;
  record.username = owner;
  record.PetName = petName;
  return game::EncryptToHexText(game::WriteSaveJson(record), context().secrets.dataKey);
}

void TitleDriver::StoreSave(const std::string& owner, const game::SAVEDATA& save,
                            const std::string& gameVersion) {
  server::StoredSave stored;
  stored.text = game::EncryptToHexText(game::WriteSaveJson(save), context().secrets.dataKey);
  stored.gameVersion = gameVersion;
  // Stamped with the server's clock, so a test that supplies its own clock also decides the age of
  // the save.
  stored.uploadedAt = context().Now();
  stored.road = "test";
  context().saves.Store(owner, stored);
}

void TitleDriver::LogInAtTitle(const std::string& name, const std::string& password) {
  Press("ContinueButton");
  // Both panels have a "UsernameField" and a "PasswordField", so the search has to start at the
  // panel and not at the canvas.
  Type(*title().LoginPanel, "UsernameField", name);
  Type(*title().LoginPanel, "PasswordField", password);
  Press("LoginButton", title().LoginPanel.Get());
}

void TitleDriver::LogInToTheHouse(const std::string& name, const std::string& password) {
  LogInAtTitle(name, password);
  ASSERT_TRUE(WaitForScene("Room1"));
  game().RunFor(5.5f);  // past the greeting and the saving tip
  // Tap fails if the tip is not on the screen, so the wait above must also be long enough for it
  // to have opened.
  Tap("CerrarTip");
}

void TitleDriver::SignUp(const std::string& name, const std::string& password) {
  Press("NewGameButton");
  Type(*title().SignUpPanel, "UsernameField", name);
  Type(*title().SignUpPanel, "MailField", name + "@mail.com");
  Type(*title().SignUpPanel, "PasswordField", password);
  Press("SignUpButton", title().SignUpPanel.Get());
  ASSERT_TRUE(WaitForScene("PetCreator"));
  game().RunFor(0.2f);
}

void TitleDriver::MakePet(const std::string& name) {
  Press("head7");
  Press("TabEyes");
  Press("eyes12");
  Press("green");
  Press("GeneroFemenino");
  Type(*game().runtime().Find("Canvas"), "InputNombreMascota", name);
  Press("BotonCrear");
  auto* creator = game().runtime().FindObjectOfType<game::PetCustomization>();
  ASSERT_NE(creator, nullptr);
  // The create button only asks for confirmation; checking the panel here tells a refused pet
  // apart from a confirm button that does nothing.
  ASSERT_TRUE(game::IsShown(creator->panelMascotaConfirmacion));
  Press("BotonConfirmar");
}

void TitleDriver::WalkTheTour() {
  auto* tour = game().runtime().FindObjectOfType<game::TutorialTobble>();
  ASSERT_NE(tour, nullptr);
  ASSERT_TRUE(tour->enabled());
  const auto tapUntil = [&](int step) {
    // The cap turns a stuck tour into a failed check below instead of an endless loop: at most 50
    // taps, or 80 seconds of passed time.
    for (int taps = 0; tour->tutorialIndex < step && taps < 50; ++taps) {
      game().PassTime(1.6f);
      Tap("PetName");
    }
  };
  tapUntil(game::kTourSkipStep);
  // Equality also catches a tour that ran past the skip step, where the continue button is the way
  // on.
  ASSERT_EQ(tour->tutorialIndex, game::kTourSkipStep);
  Press("BotonContinuar");
  tapUntil(game::kTourEnd);
  ASSERT_EQ(tour->tutorialIndex, game::kTourEnd);
}

void TitleDriver::LogOut(const std::string& password, const std::function<void()>& onSettings) {
  Press("SettingsButton");
  if (onSettings) onSettings();
  Press("CerrarSesionButton");
  engine::GameObject* panel = game().runtime().Find("Canvas/PanelLogOut");
  ASSERT_NE(panel, nullptr);
  // Returns without waiting for the server's answer; the caller waits for the scene or state it
  // expects.
  Type(*panel, "PasswordField", password);
  Press("BotonLogOut", panel);
}

void TitleDriver::LogInOnDevice(const std::string& name, const std::string& password) {
  bool answered = false;
  game::GameServices::Http().Send(
      engine::HttpRequest::Post(serverUrl_ + "/pets/loginv2", {{"usernamePost", name},
                                                               {"passwordPost", game::Md5Sum(password)},
                                                               {"uid", game::GameServices::DeviceId()}}),
      [&answered](const engine::HttpReply&) { answered = true; });
  ASSERT_TRUE(game().RunUntil([&] { return answered; }, 10));
}

void TitleDriver::AddAccount(const std::string& name, const std::string& password,
                             std::optional<std::string> petName, const std::string& gameVersion) {
  server::NewAccount account;
  account.name = name;
  account.displayName = name;
  account.passwordDigest = game::Md5Sum(password);
  account.email = name + "@mail.com";
  account.device = "seed-device";
  account.dateText = "today";
  // A name that is already taken fails here, before a save could be stored over the existing
  // account's.
  ASSERT_EQ(context().accounts.Create(account, context().Now()), server::CreateResult::kCreated);
  // Without a pet name the account has no save at all, which is what sends its log-in to the pet
  // creator.
  if (!petName) return;
  server::StoredSave save;
  save.text = SaveText(name, *petName);
  save.gameVersion = gameVersion;
  save.uploadedAt = context().Now();
  save.road = "test";
  context().saves.Store(name, save);
}

bool TitleDriver::WaitForScene(const std::string& scene, float seconds) {
  return game_->RunUntil([&] { return game_->ActiveScene() == scene; }, seconds);
}

bool TitleDriver::WaitForAnswer(float seconds) {
  // The request needs a few frames to go out; checked at once, an empty queue would pass for an
  // answer.
  game_->RunFor(0.1f);
  return game_->RunUntil(
      [&] {
        auto* script = game_->runtime().FindObjectOfType<game::MainTitleScript>();
        // A missing title script keeps this false, so a log-in that leaves the title would time
        // out here; WaitForScene is the wait for those.
        return game::GameServices::Http().InFlight() == 0 && script && !game::IsShown(script->LoadingScreen);
      },
      seconds);
}

}  // namespace e2e
