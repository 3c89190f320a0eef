// The data file encrypter: record layout, shop layout record, file names, keys and write failures.
#include "tools/encrypter/encriptacion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/crypto/hex_text.h"

namespace game::tools {
namespace {

// Runs the encrypter on a temporary folder and compares the files it writes with known plain text,
// decrypting them with the engine's own hex text routine. The fixture gives each test a fresh tool
// with two keys and a folder of its own; a test fills in the tool's fields, starts a mode and then
// reads the results back. The label and floor parsers are tested directly, without the tool.
const std::string kKey = "0123456789abcdef";
// Differs from the other key, so a file written under the wrong one does not decrypt to its text.
const std::string kVolcanoKey = "fedcba9876543210";

// A missing file reads as an empty string, which then fails the comparison. Binary mode keeps the
// bytes as they were written.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class EncriptacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests running at the same time do not share files.
    folder_ =
        std::filesystem::path(::testing::TempDir()) /
        (std::string("encriptacion_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left by an earlier run would satisfy the existence checks. The folder is not made
    // again here, so the tool has to create what it needs.
    std::filesystem::remove_all(folder_);
    tool_.key = kKey;
    tool_.keyVolc = kVolcanoKey;
    tool_.persistentDataPath = folder_;
    tool_.echoLog = false;
  }
  std::filesystem::path folder_;
  Encriptacion tool_;
};

TEST_F(EncriptacionTest, RecordHasTheTwentyNinePairsInOrder) {
  tool_.ApplySettings(R"({"Status":"1","City":"2","Database":"7","nubes":"False","NumItemsForReward":"4"})");
  const std::string record = tool_.BuildBundleVersion();
  // rfind with position 0 matches only at the start, so this checks the prefix. Clothes was not
  // set and still appears, with an empty value.
  EXPECT_EQ(record.rfind("gameversion:18|status:1|city:2|clothes:|data:7|", 0), 0u) << record;
  // The last 12 characters are the whole final pair with its separator.
  EXPECT_EQ(record.substr(record.size() - 12), "|nubes:False");
  // 29 pairs have 28 separators between them and none at the end.
  EXPECT_EQ(std::count(record.begin(), record.end(), '|'), 28);
  EXPECT_NE(record.find("|numItemsForReward:4|"), std::string::npos);
  EXPECT_EQ(record.find("diprc0:"), std::string::npos);
}

// In turn: a misspelt name, a number where a string is expected, and a list in place of an object.
TEST_F(EncriptacionTest, SettingsWithUnknownNamesOrWrongTypesAreRefused) {
  EXPECT_THROW(tool_.ApplySettings(R"({"Statuss":"1"})"), std::runtime_error);
  EXPECT_THROW(tool_.ApplySettings(R"({"Status":1})"), std::runtime_error);
  EXPECT_THROW(tool_.ApplySettings("[1]"), std::runtime_error);
}

TEST_F(EncriptacionTest, DataFilesModeWritesEveryFileUnderItsKey) {
  tool_.itemsJ = R"([{"id":1}])";
  tool_.peces2 = "37563;259";
  tool_.volcano = "37594;37595";
  tool_.Start();
  const auto dir = folder_ / "Encriptado2";
  const std::vector<std::string> names = {"Items",
                                          "fishing",
                                          "rwItemX",
                                          "rwItemXE",
                                          "Poop",
                                          "lostForest",
                                          "lostForestToCheck",
                                          "ancientEgypt",
                                          "ancientEgyptToCheck",
                                          "deepOcean",
                                          "deepOceanToCheck",
                                          "cloudLand",
                                          "cloudLandToCheck",
                                          "volcano",
                                          "volcanoToCheck",
                                          "bundleversioniOS",
                                          "bundleversionAndroid"};
  for (const std::string& name : names) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  // The test never sets this text, so it checks the tool's own value.
  EXPECT_EQ(engine::crypto::DecryptHexText(kKey, ReadFile(dir / "rwItemX")), "591225,592008");
  EXPECT_EQ(engine::crypto::DecryptHexText(kKey, ReadFile(dir / "Items")), tool_.itemsJ);
  EXPECT_EQ(engine::crypto::DecryptHexText(kVolcanoKey, ReadFile(dir / "volcano")), "37594;37595");
  // Proves that the volcano file is not under the common key, which the check above alone would
  // not show if both keys were equal.
  EXPECT_NE(engine::crypto::DecryptHexText(kKey, ReadFile(dir / "volcano")), "37594;37595");
  EXPECT_EQ(ReadFile(dir / "bundleversioniOS"), ReadFile(dir / "bundleversionAndroid"));
  // An assertion that ends the test, because back() on an empty list is undefined.
  ASSERT_FALSE(tool_.log.empty());
  EXPECT_EQ(tool_.log.back(), "Se ha encriptado la Base de datos de objetos");
}

TEST_F(EncriptacionTest, ShopModeInTheShopSceneLeavesTheStartIdle) {
  tool_.ES_TIENDA = true;
  tool_.Start();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Encriptado2"));
}

TEST_F(EncriptacionTest, ShopLayoutIsTheFloorAsARecordAndPressingAgainOverwrites) {
  // The second label is a seven and a letter O, not a number, so its price becomes 0; having no
  // starCoin, its type is false. The scene Toys2nd gives the lower-case file name toys2nd_shop,
  // and the DES file holds the same record unencrypted.
  tool_.floor = ParseShopFloor(R"({"scene":"Toys2nd","limiteCamDerecha":12.5,"limiteCamIzquierda":-1.25,
    "items":[{"id":200,"x":-3.6,"y":-1.3}],"priceTags":[{"text":"70","x":-3.6,"y":-2.35,"starCoin":true},
    {"text":"7O","x":0,"y":0}]})");
  tool_.GuardaYEncriptaTienda();
  const auto dir = folder_ / "TiendasEncriptadas";
  const std::string plain = ReadFile(dir / "toys2nd_shopDES");
  EXPECT_EQ(
      plain,
      R"({"itemsID":[200],"itemsPosition":[{"x":-3.6,"y":-1.3}],"tagsPrices":[70,0],)"
      R"("tagsPosition":[{"x":-3.6,"y":-2.35},{"x":0.0,"y":0.0}],"tagsType":[true,false],"limXDer":12.5,)"
      R"("limXIzq":-1.25})");
  EXPECT_EQ(engine::crypto::DecryptHexText(kKey, ReadFile(dir / "toys2nd_shop")), plain);

  // This record is shorter than the first, so bytes left over from the old file would show. Absent
  // lists become empty arrays, and whole limits are written as 3.0 and 0.0.
  tool_.floor = ParseShopFloor(R"({"scene":"Toys2nd","limiteCamDerecha":3,"limiteCamIzquierda":0})");
  tool_.GuardaYEncriptaTienda();
  EXPECT_EQ(
      ReadFile(dir / "toys2nd_shopDES"),
      R"({"itemsID":[],"itemsPosition":[],"tagsPrices":[],"tagsPosition":[],"tagsType":[],"limXDer":3.0,"limXIzq":0.0})");
}

// A minus sign is accepted but a plus sign, a space, a comma or a trailing letter makes the whole
// label 0. 99999999999 is above 2147483647, the largest 32-bit int, and gives 0 rather than a
// cut-off number.
TEST(PriceFromLabelTest, OnlyWholeDecimalNumbersCount) {
  const std::vector<std::pair<const char*, int>> cases = {{"120", 120}, {"0", 0},           {"-5", -5},
                                                          {"", 0},      {"12a", 0},         {" 12", 0},
                                                          {"1,200", 0}, {"99999999999", 0}, {"+3", 0}};
  for (const auto& [text, price] : cases) EXPECT_EQ(PriceFromLabel(text), price) << text;
}

TEST_F(EncriptacionTest, AFolderThatCannotBeMadeEndsTheModeWithAnError) {
  std::filesystem::create_directories(folder_);
  // The temporary stream closes at the end of the statement, so the file is in place before the
  // tool tries to make a folder of that name.
  std::ofstream(folder_ / "Encriptado2") << "a file where the folder should be";
  tool_.itemsJ = "[]";
  EXPECT_THROW(tool_.EncriptaDB(), std::runtime_error);
}

// In turn: a list in place of an object, no scene, no right camera limit, an item without an id,
// and a price label that is a number instead of a string.
TEST(ShopFloorTest, BrokenFloorDescriptionsAreRefused) {
  for (
      const char* text :
      {"[]", R"({"limiteCamDerecha":1,"limiteCamIzquierda":0})", R"({"scene":"Food","limiteCamIzquierda":0})",
       R"({"scene":"Food","limiteCamDerecha":1,"limiteCamIzquierda":0,"items":[{"x":1,"y":1}]})",
       R"({"scene":"Food","limiteCamDerecha":1,"limiteCamIzquierda":0,"priceTags":[{"text":5,"x":1,"y":1}]})"})
    EXPECT_THROW(ParseShopFloor(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace game::tools
