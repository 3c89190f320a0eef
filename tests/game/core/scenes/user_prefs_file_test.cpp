// The user-preferences file: exact JSON form, round trip, damaged files read as none.
#include "game/core/scenes/user_prefs_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/state/blowfish_hex_text.h"

namespace game {
namespace {

// Writes and reads the preferences file in a temporary folder, checking the exact JSON, the
// encrypted round trip and the refusal of bad content. The key is sixteen bytes long, the only
// length the Blowfish text functions accept.
const std::string kKey = "0123456789abcdef";

class UserPrefsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("pethouse-prefs-" + std::to_string(::getpid()));
  // Members are initialised in order of declaration, so root must stay above folder, which is
  // built from it.
  engine::AppDataFolder folder{root};
  void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(UserPrefsFileTest, WritesTheFiveKeysInOrderWithoutBlanks) {
  SaveDataUserPrefs prefs{"Italiano", true, false, "ana", "dev1"};
  EXPECT_EQ(UserPrefsFile::ToJson(prefs),
            R"({"lenguaje":"Italiano","sonido":true,"efectos":false,"uname":"ana","identifier":"dev1"})");
  ASSERT_TRUE(UserPrefsFile::Write(folder, prefs, kKey));
  EXPECT_EQ(UserPrefsFile::Read(folder, kKey), prefs);
  // Decrypting the raw file shows that exactly the JSON text was stored, which the round trip
  // alone would not prove.
  EXPECT_EQ(DecryptFromHexText(*folder.ReadText(UserPrefsFile::kPath), kKey), UserPrefsFile::ToJson(prefs));
}

TEST_F(UserPrefsFileTest, DamagedOrMissingFilesReadAsNone) {
  EXPECT_FALSE(UserPrefsFile::Read(folder, kKey));
  // Each case fails at a different stage: no content, text that is not hex, decrypted text that is
  // not JSON, a number where the language name belongs, and an array in place of an object.
  const std::string cases[] = {"", "zz", EncryptToHexText("not json", kKey),
                               EncryptToHexText(R"({"lenguaje":1,"sonido":true,"efectos":true})", kKey),
                               EncryptToHexText(R"([1,2])", kKey)};
  for (const auto& text : cases) {
    folder.CreateFolder("/Data");
    folder.WriteText(UserPrefsFile::kPath, text);
    EXPECT_FALSE(UserPrefsFile::Read(folder, kKey)) << text;
  }
}

}  // namespace
}  // namespace game
