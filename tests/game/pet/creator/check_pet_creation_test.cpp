// A downloaded save replaces the device's only when it is a save of the signed-in account.
#include "game/pet/creator/check_pet_creation.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Feeds downloaded texts to Guardar and checks both its answer and the stored preference. SetUp
// signs in as Ann and stores a marker as the device's save; a refused text must leave that marker
// alone, and an accepted one must replace it with the downloaded text, still encrypted.
class CheckPetCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAsNewProcess();
    // The process id keeps test runs going on side by side out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("pethouse-checkpet-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    StartServices(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")), root_);
    GameManager::Current().username = "Ann";
    GameServices::Prefs().SetString(kSaveDataPreference, "device save");
  }
  void TearDown() override {
    // The services work in this folder, so they are stopped before it is deleted.
    StopServices();
    std::filesystem::remove_all(root_);
    ResetAsNewProcess();
  }
  static std::string Save(const std::string& json) { return EncryptToHexText(json, GameSettings::DataKey()); }
  std::filesystem::path root_;
};

TEST_F(CheckPetCreationTest, OnlyASaveOfThisAccountIsStored) {
  // A text is stored only if it decrypts to a JSON object with both a pet name and the account's
  // user name. "ann" is accepted for the signed-in "Ann", so case does not count, while the right
  // name without a pet is refused.
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {"not hex at all", false},
      {Save("not json"), false},
      {Save(R"([1,2])"), false},
      {Save(R"({"PetName":"Pip"})"), false},
      {Save(R"({"username":"bob"})"), false},
      {Save(R"({"username":"Ann"})"), false},
      {Save(R"({"username":"ann","PetName":"Pip"})"), true},
  };
  for (const auto& [text, stored] : cases) {
    CheckPetCreation check;
    check.petDataDownloaded = text;
    EXPECT_EQ(check.Guardar(), stored) << text;
    EXPECT_EQ(GameServices::Prefs().GetString(kSaveDataPreference), stored ? text : "device save") << text;
    GameServices::Prefs().SetString(kSaveDataPreference, "device save");
  }
}

}  // namespace
}  // namespace game
