// The house fixture pointed at the fake server; every address is read when the scene is built.
#include "tests/game/online/account/account_house_fixture.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "engine/ui/input_field.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/online/account/account_log_out.h"
#include "game/online/social/friend_lists.h"
#include "tests/support/source_files.h"

namespace game {

// Supplies the steps the account tests share: it points the game at the fake server, opens a room
// for "ann", works the panels and waits for replies. This pass phrase is read while the fixture is
// being constructed, because the fake server member needs it before SetUp runs. SetUp must come
// before OpenRoom, and the waiting helpers need a started runtime.
std::string AccountHouseTest::ConfiguredPassPhrase() {
  return nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"))["replyPassPhrase"];
}

void AccountHouseTest::SetUp() {
  HouseFixture::SetUp();
  pets.Reset();
  nlohmann::json settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
  // Just the server address is replaced; the rest of the configuration, pass phrase included,
  // stays as the game has it.
  settings["webServer"] = pets.Url();
  GameSettings::Set(engine::Settings::FromJson(settings.dump()));
  // This preference and the file below are markers: they let a test tell a full wipe from the loss
  // of the save alone.
  GameServices::Prefs().SetString("otherPreference", "kept too");
  GameServices::Data().WriteText("/Data/GameUserPrefs.json", "prefs");
}

void AccountHouseTest::OpenRoom() {
  // The follow list came in earlier in this run, so the friend panel asks nothing of the server here.
  FriendLists::Current().seguidosTemp.emplace();
  GameManager::Current().username = "ann";
  GameManager::Current().canLogOut = true;
  Open("Room1");
}

bool AccountHouseTest::WaitFor(const std::function<bool()>& condition) {
  for (int i = 0; i < 2000; ++i) {
    // Tested before stepping, so a condition that already holds costs no frame.
    if (condition()) return true;
    runtime->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

bool AccountHouseTest::WaitForWithin(const std::function<bool()>& condition, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The pause gives a slow reply real time without adding a frame to the count.
    if (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    runtime->Step();
  }
  return condition();
}

void AccountHouseTest::Settle() {
  // At least 40 x 5 ms = 200 ms, with no condition to end it early, which suits checks that
  // nothing more happens.
  for (int i = 0; i < 40; ++i) {
    runtime->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void AccountHouseTest::TypeInto(std::string_view panel, const std::string& text) {
  engine::GameObject* root = FindAny(panel);
  // A failed ASSERT leaves this helper alone; the calling test carries on.
  ASSERT_NE(root, nullptr);
  engine::Transform* field = root->transform().Find("PasswordField");
  ASSERT_NE(field, nullptr);
  auto* entry = field->gameObject().GetComponent<engine::InputField>();
  entry->SetText(text);
  // Fires the end-of-edit event by hand, as no keyboard focus is involved here.
  entry->onEndEdit().Invoke(text);
}

void AccountHouseTest::LogOutWith(const std::string* password) {
  Tap("SettingsButton");
  Tap("CerrarSesionButton");
  if (password) TypeInto("PanelLogOut", *password);
  Tap("BotonLogOut");
}

bool AccountHouseTest::IsShownNamed(std::string_view name) const {
  engine::GameObject* object = FindAny(name);
  // An object that does not exist counts as not shown.
  return object && object->activeInHierarchy();
}

std::string AccountHouseTest::StoredSave() const {
  return GameServices::Prefs().GetString("SaveData");
}

AccountLogOut& AccountHouseTest::Steps() const {
  auto* steps = runtime->FindObjectOfType<AccountLogOut>();
  EXPECT_NE(steps, nullptr);
  return *steps;
}

}  // namespace game
