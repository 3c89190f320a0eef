// The save record's JSON form: key order, new-record values, older saves, round trips and corrupt texts.
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "tests/support/deep_json.h"

namespace game {
namespace {

// The type is one of the words the file uses: a list kind, "text", "bool" or "vec2". Anything else
// is treated as a number.
struct KeyType {
  std::string key;
  std::string type;
};

// The stored key order, kept in a text file apart from the code's own table.
std::vector<KeyType> ExpectedKeys() {
  // The path starts from the source folder given by the build, so the working directory does not
  // matter. If the file cannot be opened the list is empty, and the count check in the test
  // reports it.
  std::ifstream file(PETHOUSE_SOURCE_DIR "/tests/game/core/state/save_keys.txt");
  std::vector<KeyType> keys;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Each line is a key, a tab and a type. Without a tab, npos + 1 wraps to 0 and the whole line
    // becomes both key and type, which the key comparison then shows.
    const auto tab = line.find('\t');
    keys.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return keys;
}

// The three ways in: straight from the text, from the document tree read first, or in one pass with the
// keyed tree (the house scene's load).
struct RecordReader {
  const char* name;
  SAVEDATA (*read)(std::string_view json);
};
// The readers must agree on values, refusals and log lines, so most tests below loop over this
// table. A new way of loading a save belongs here too. The one known difference is how finely a
// tree can read float digits.
const RecordReader kReaders[] = {
    {"from text", [](std::string_view json) { return ReadSaveJson(json); }},
    {"from tree", [](std::string_view json) { return ReadSaveRecord(ReadSaveTree(json)); }},
    {"with the keyed tree", [](std::string_view json) { return ReadSaveWithTree(json).record; }},
};

// The ordered type keeps keys as they stand in the text. The plain json type sorts them, which
// would make an order check meaningless.
nlohmann::ordered_json Ordered(const std::string& json) {
  return nlohmann::ordered_json::parse(json);
}

// A record with something in every kind of field, including awkward floats and texts.
SAVEDATA FilledRecord() {
  SAVEDATA r;
  r.username = "ana_01";
  r.tutorialHecho = true;
  r.Cabeza = 3;
  r.colorCeja = 0xA0B0C0;
  r.Mascara = -1;
  r.AccesorioMano = 592008;
  *r.LightOn(35) = true;
  *r.LightOn(1) = true;
  r.Coins = 2147483647;
  // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
  // applied. With Coins it covers both ends of the 32-bit range.
  r.PremiumCoins = -2147483647 - 1;
  // 0.1 has no exact binary form, so it reads back equal only if the writer gives enough digits.
  r.Salud = 0.1f;
  r.Higiene = 99.99f;
  // A quote, a backslash, a line break and a tab need escaping in JSON, and the multi-byte
  // characters must pass through whole.
  r.PetName = "Mi\"ña\\ \xE5\xB0\x8F\xE7\x8C\xAB\n\t";
  r.Genero = true;
  *r.RewardClaimed('B', 500) = true;
  *r.RewardClaimed('H', 50) = true;
  r.FechaUltimoGuardado = "09/Sep/2020 03:12";
  // This list and the two after it line up by index: position 1 holds item 2, its count 5 and its
  // contained text. They must keep the same length.
  r.misItems = {1, 2, 592007};
  r.miCantidadItems = {1, 5, 1};
  r.containedInventory = {"", "|type:pony|a:1", ""};
  r.miRopa = {16};
  r.miCantidadRopa = {1};
  r.containedClothes = {"|type:customWig|c:#ff00ff"};
  r.miComida = {40};
  r.miCantidadComida = {3};
  r.containedFood = {""};
  // Room gives a null pointer for a number without a layout. 29 has one, so it can be dereferenced
  // here.
  RoomLists& room29 = *r.Room(29);
  room29.Items = {100, 101};
  // Covers a tiny value that needs an exponent and one close to the largest float.
  room29.Positions = {{1.25f, -3.5f}, {1e-7f, 3.4e38f}};
  room29.Capas = {2, -4};
  room29.Escalas = {{-1, 1}, {0.333333343f, 2}};
  room29.Containable = {"", "|type:fishTank|f:1,2"};
  room29.Rotaciones = {{0, 0, 0.70710677f, 0.70710677f}, {0, 0, 0, 1}};
  room29.Rigidbody = {true, false};
  *r.Wallpaper(35) = 97;
  *r.Floor(1) = 85;
  PlotRecord& plot = *r.Plot(55);
  plot.TreeID = 7001;
  plot.Status = true;
  plot.Tiempo = "10/09/2020 03:12:39";
  plot.frutas = {true, false, true, true, false};
  r.amis = {"friend1|1", "friend2|0"};
  r.petPos = {-2.5f, 0.75f};
  r.Jardin7 = true;
  r.mainRoom = 35;
  r.FechaUltimoGiroRuleta = "10/09/2020 03:12:39";
  r.itemsBought = {{5, "", "normal"}, {6, "|type:bunny|x", "bunny"}};
  r.itemsCompradosT = 2;
  r.xpearned = 40;
  r.mountableID = 39880;
  r.savedInCloud = true;
  return r;
}

// Compares position by position with the stored order, so inserting, moving or renaming a key
// fails here. A key added on purpose has to be added to save_keys.txt at the same place, and the
// count below raised.
TEST(SaveRecordText, NewRecordHasEveryKeyInStoredOrderWithNewValues) {
  const std::string text = WriteSaveJson(SAVEDATA{});
  // A new record holds no text with spaces, so white space could only come from formatting.
  EXPECT_EQ(text.find_first_of(" \n\r\t"), std::string::npos) << "the text must be compact";

  const auto tree = Ordered(text);
  const auto expected = ExpectedKeys();
  // These two checks stop the test on a mismatch. The loop below then cannot index past the end of
  // the expected list.
  ASSERT_EQ(expected.size(), 655u);
  ASSERT_EQ(tree.size(), expected.size());
  std::size_t i = 0;
  for (const auto& [key, value] : tree.items()) {
    const KeyType& want = expected[i++];
    ASSERT_EQ(key, want.key) << "at position " << i - 1;
    if (want.type.starts_with("list")) {
      EXPECT_EQ(value, nlohmann::ordered_json::array()) << key;
    } else if (want.type == "text") {
      EXPECT_EQ(value, "") << key;
    } else if (want.type == "bool") {
      EXPECT_EQ(value, false) << key;
    } else if (want.type == "vec2") {
      EXPECT_EQ(value.dump(), R"({"x":0,"y":0})") << key;
    } else {
      // Whatever is left is a number. It is read as a double so that whole numbers and floats
      // share one check, and mainRoom is the only one that starts at 1 instead of 0.
      ASSERT_TRUE(value.is_number()) << key;
      EXPECT_EQ(value.get<double>(), key == "mainRoom" ? 1 : 0) << key;
    }
  }
}

// Rooms and plots are reached by number, while the keys spell that number out. Each value is built
// from its own number, so an entry stored under another room's key is visible: room 35 must show
// wallpaper 1035 and floor 2035.
TEST(SaveRecordText, RunsLandUnderTheKeysOfTheirRoomAndPlotNumbers) {
  SAVEDATA record;
  for (int room : kLayoutRooms) record.Room(room)->Items = {room};
  for (int room : kDecoratedRooms) {
    *record.Wallpaper(room) = 1000 + room;
    *record.Floor(room) = 2000 + room;
  }
  // A flag cannot hold the room number, so odd rooms are lit and even ones dark. A slip to the
  // next room number flips the value.
  for (int room : kLightRooms) *record.LightOn(room) = room % 2 == 1;
  for (int plot : kPlotNumbers) record.Plot(plot)->TreeID = plot;
  *record.RewardClaimed('K', 150) = true;
  *record.RewardClaimed('B', 500) = true;

  // Key order plays no part here, so the plain sorted type is enough.
  const auto tree = nlohmann::json::parse(WriteSaveJson(record));
  for (int room : kLayoutRooms) EXPECT_EQ(tree["room" + std::to_string(room) + "Items"][0], room);
  for (int room : kDecoratedRooms) {
    EXPECT_EQ(tree["Room" + std::to_string(room) + "WallpaperID"], 1000 + room);
    EXPECT_EQ(tree["Room" + std::to_string(room) + "FloorID"], 2000 + room);
  }
  for (int room : kLightRooms) EXPECT_EQ(tree["lucesRoom" + std::to_string(room)], room % 2 == 1);
  for (int plot : kPlotNumbers) EXPECT_EQ(tree["DirtPlot" + std::to_string(plot) + "TreeID"], plot);
  for (const char* reward : {"ReclamoK150", "ReclamoB500"}) EXPECT_EQ(tree[reward], true) << reward;
  // Claiming K150 must not also mark another amount under the same letter.
  EXPECT_EQ(tree["ReclamoK50"], false);
  // An unknown letter, or a known letter with an amount it does not have, gives null. The const
  // form has to behave like the other one.
  EXPECT_EQ(std::as_const(record).RewardClaimed('X', 50), nullptr);
  EXPECT_EQ(std::as_const(record).RewardClaimed('H', 100), nullptr);
  // Each accessor has its own set of valid numbers, and a number outside it gives null. Callers
  // must check before dereferencing when the number is not fixed in the code.
  EXPECT_EQ(record.Room(36), nullptr);
  EXPECT_EQ(record.Wallpaper(20), nullptr);
  EXPECT_EQ(record.LightOn(22), nullptr);
  EXPECT_EQ(record.Plot(26), nullptr);
}

// Runs the full path of a save: record to JSON, JSON to encrypted hex text, and back again through
// each reader.
TEST(SaveRecordText, RoundTripThroughSaveTextGivesTheSameRecord) {
  const std::string key = "0123456789abcdef";
  const SAVEDATA original = FilledRecord();
  const std::string saveText = game::EncryptToHexText(WriteSaveJson(original), key);

  const std::string json = game::DecryptFromHexText(saveText, key);
  for (const auto& reader : kReaders) EXPECT_EQ(reader.read(json), original) << reader.name;

  const auto tree = ReadSaveTree(json);
  // A tree holds numbers as doubles, so code that reads floats from it asks for a float before
  // comparing.
  EXPECT_EQ(tree["Salud"].get<float>(), original.Salud);
  EXPECT_EQ(tree["room29Positions"][1]["y"].get<float>(), 3.4e38f);
  EXPECT_EQ(tree["PetName"], original.PetName);
  EXPECT_EQ(tree["itemsBought"][1]["type"], "bunny");
}

// Unchanged data gives the same bytes, both when written twice and after being read and written
// again. Anything in the writer that varied from call to call would break this.
TEST(SaveRecordText, TwoWritesWithoutChangesGiveTheSameText) {
  const SAVEDATA record = FilledRecord();
  const std::string first = WriteSaveJson(record);
  EXPECT_EQ(WriteSaveJson(record), first);
  EXPECT_EQ(WriteSaveJson(ReadSaveJson(first)), first);
}

TEST(SaveRecordText, FloatsReadBackEqualThroughBothReaders) {
  // A constant seed gives the same sequence on each run, so a failing value can be found again.
  std::mt19937 random(20200910);
  SAVEDATA record;
  auto& positions = record.Room(1)->Positions;
  for (int i = 0; i < 50000; ++i) {
    // Random bits reach signs, exponents and subnormals that a uniform range would hardly ever
    // produce. The second number covers ordinary coordinates.
    float a = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    float b = std::uniform_real_distribution<float>(-2000.0f, 2000.0f)(random);
    // Bit patterns with the highest exponent are infinity or NaN. The writer stores those as zero,
    // so they could not read back equal.
    if (!std::isfinite(a)) a = 0;
    positions.push_back({a, b});
  }
  // The smallest subnormal and the largest finite float, the two ends of what must survive.
  positions.push_back({std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()});
  positions.push_back({std::numeric_limits<float>::min(), -0.0f});
  positions.push_back({7.038531e-26f, -7.038531e-26f});  // shortest digits that round wrongly via a double
  const std::string json = WriteSaveJson(record);

  for (const auto& reader : kReaders) {
    EXPECT_EQ(reader.read(json).Room(1)->Positions, positions) << reader.name;
  }
  // The tree is checked apart from the record because game code may read positions from it
  // directly. The digits written must therefore also survive the step through a double.
  const auto tree = ReadSaveTree(json);
  const auto& stored = tree["room1Positions"];
  // Stops on a size mismatch so that the loop below indexes only entries that exist.
  ASSERT_EQ(stored.size(), positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Stops at the first difference, so one rounding error does not print thousands of failures.
    ASSERT_EQ(stored[i]["x"].get<float>(), positions[i].x) << stored[i].dump();
    ASSERT_EQ(stored[i]["y"].get<float>(), positions[i].y) << stored[i].dump();
  }
}

// Digits an older writer or a hand edit may leave: a hair off the middle between two floats, where a
// reading through a double rounds twice and can land on the wrong neighbour. The readers that see the
// digits take the nearest float (a tree keeps only the double).
TEST(SaveRecordText, DigitsNextToTheMiddleOfTwoFloatsReadAsTheNearestFloat) {
  const float one = 1.0f;
  // The next float after 1 is 2^-23 higher, so the middle between them is 1 + 2^-24, which is
  // exactly 1.000000059604644775390625. The first two cases lie one unit to either side in the
  // 25th decimal.
  const float aboveOne = std::nextafter(one, 2.0f);
  const struct {
    const char* digits;
    float expected;
  } cases[] = {
      {"1.0000000596046447753906251", aboveOne},  // just above the middle: the upper float
      {"1.0000000596046447753906249", one},       // just below it: the lower float
      {"1.000000059604644775390625", one},        // the middle itself: the even float
      {"-1.0000000596046447753906251", -aboveOne}, {"0.1", 0.1f}, {"123456.789", 123456.789f},
  };
  for (const auto& reader : kReaders) {
    // Both near-middle texts become the same double, the middle itself, which then rounds to the
    // even float 1. The tree reader cannot give the upper float that the first case expects.
    if (std::string_view(reader.name) == "from tree") continue;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(reader.name) + ": " + c.digits);
      const SAVEDATA read = reader.read(std::string(R"({"Salud":)") + c.digits + "}");
      // Compares bit patterns, so being one float off fails and no tolerance can hide it.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read.Salud), std::bit_cast<std::uint32_t>(c.expected));
    }
  }
}

// JSON has no way to write NaN or infinity. Writing them raw would make the whole save unreadable,
// so the writer replaces them with 0.
TEST(SaveRecordText, NonFiniteFloatsAreStoredAsZero) {
  SAVEDATA record;
  record.Salud = std::numeric_limits<float>::quiet_NaN();
  record.Higiene = -std::numeric_limits<float>::infinity();
  const SAVEDATA back = ReadSaveJson(WriteSaveJson(record));
  EXPECT_EQ(back.Salud, 0);
  EXPECT_EQ(back.Higiene, 0);
}

TEST(SaveRecordText, TextsThatAreNotUtf8StillGiveAReadableSave) {
  SAVEDATA record;
  // Holds a byte that is never valid, a lead byte followed by a bracket, and a three-byte
  // character cut off after two bytes.
  record.PetName = "ok\xFF\xC3(\xE5\xB0";
  // The first text encodes a surrogate, which UTF-8 forbids. The second is a valid character and
  // must stay as it is.
  record.amis = {"\xED\xA0\x80", "\xC3\xB1"};
  const std::string json = WriteSaveJson(record);
  const SAVEDATA back = ReadSaveJson(json);
  // Each of the four bad bytes becomes one replacement character, EF BF BD, and the bracket
  // between them is kept.
  EXPECT_EQ(back.PetName, "ok\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(back.amis[1], "\xC3\xB1");
  EXPECT_NO_THROW(ReadSaveTree(json));
}

// Saves written before a key existed have to load. An absent key leaves the field as a new record
// has it, not blindly zero: mainRoom goes from 35 to 1.
TEST(SaveRecordReading, OlderSaveWithoutSomeKeysKeepsNewRecordValuesForThem) {
  const SAVEDATA full = FilledRecord();
  auto tree = Ordered(WriteSaveJson(full));
  const std::vector<std::string> missing = {
      "Jardin7",         "isragun",      "mainRoom",    "palas", "FechaUltimoGiroRuleta",
      "room29Positions", "frutasPlot55", "itemsBought", "petPos"};
  for (const auto& key : missing) tree.erase(key);
  SAVEDATA expected = full;
  expected.Jardin7 = false;
  expected.isragun = false;
  expected.mainRoom = 1;
  expected.palas = 0;
  expected.FechaUltimoGiroRuleta.clear();
  expected.Room(29)->Positions.clear();
  expected.Plot(55)->frutas.clear();
  expected.itemsBought.clear();
  expected.petPos = {};

  for (const auto& reader : kReaders) EXPECT_EQ(reader.read(tree.dump()), expected) << reader.name;
  // The tree is not filled in with defaults, so code can still ask it whether the save really held
  // a key.
  EXPECT_FALSE(ReadSaveTree(tree.dump()).contains("mainRoom"));
}

TEST(SaveRecordReading, UnknownKeysNullsAndRepeatedKeys) {
  // Mixes the tolerated oddities in one text. Unknown keys are skipped together with their nested
  // content, null counts as absent, and known keys placed between unknown ones show that reading
  // resumes at the right spot.
  const std::string text =
      R"({"future":{"a":[1,{"b":null}],"c":"d"},"Coins":5,"PetName":null,"amis":null,)"
      R"("misItems":[1,2],"misItems":[3],"itemsBought":[{"id":4,"type":"food","extra":[1]}],)"
      R"("room1Rotaciones":[{"w":1}],"petPos":{"y":2,"z":9},"later":7})";
  for (const auto& reader : kReaders) {
    SCOPED_TRACE(reader.name);
    const SAVEDATA record = reader.read(text);
    EXPECT_EQ(record.Coins, 5);
    EXPECT_EQ(record.PetName, "");
    EXPECT_TRUE(record.amis.empty());
    // With a repeated key the last one wins and replaces the list. Appending would give 1, 2, 3.
    EXPECT_EQ(record.misItems, std::vector<std::int32_t>{3});
    EXPECT_EQ(record.itemsBought, (std::vector<BuyQueue>{{4, "", "food"}}));
    // Members left out of an element take their defaults: only w was given, so x, y and z are 0.
    EXPECT_EQ(record.Room(1)->Rotaciones, (std::vector<engine::Quaternion>{{0, 0, 0, 1}}));
    // The unknown z is ignored and the absent x is 0.
    EXPECT_EQ(record.petPos, (engine::Vector2{0, 2}));
    EXPECT_EQ(record.mainRoom, 1);
  }
}

struct CorruptCase {
  const char* name;
  std::string text;
  // Part of the expected message, enough to tell whether the syntax, the outer type or the nesting
  // was refused.
  const char* messagePart;
};

TEST(SaveRecordReading, TextsThatAreNotARecordAreRefusedWithAClearMessage) {
  // The broken cases are cut from or added to a good save, so only the damage can cause the
  // refusal.
  const std::string good = WriteSaveJson(FilledRecord());
  // "0f3a9c" begins with a valid number, so it fails only at what follows. A value of the wrong
  // type is normally tolerated, but in a text that is also cut off the broken syntax decides, and
  // the whole text is refused.
  const std::vector<CorruptCase> cases = {
      {"empty", "", "not valid JSON"},
      {"garbage", "f3a90c", "not valid JSON"},
      {"number then garbage", "0f3a9c", "save text"},
      {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
      {"trailing", good + "}", "not valid JSON"},
      {"list", "[1,2]", "object"},
      {"number", "42", "object"},
      {"odd value, then cut off", R"({"Coins":"many","Nivel":)", "not valid JSON"},
      {"nested 400 000 levels deep", engine::testing::DeeplyNestedSave(400'000), "nests deeper"},
      {"nested one level past the limit", engine::testing::DeeplyNestedSave(engine::text::kMaxJsonDepth + 1),
       "nests deeper"},
  };
  for (const auto& reader : kReaders) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(reader.name) + ": " + c.name);
      // Only SaveFormatError is caught. Another exception type escapes and fails the test, so
      // callers can rely on that single type.
      try {
        (void)reader.read(c.text);
        ADD_FAILURE() << "accepted";
      } catch (const SaveFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos) << error.what();
      }
    }
  }
}

// Older writers and hand-edited copies put numbers where the record has flags, 50.0 for 50, and worse.
struct OddValueCase {
  const char* value;  // the JSON object the odd value sits in, beside good neighbours
  bool (*read)(const SAVEDATA&);
  bool kept;  // the key kept its new-record value and was named in the log
};

// A value converts only when nothing is lost: 50.0 gives 50 and -3e2 gives -300, and a flag takes
// 0 or 1 but not 2. 1.5, 2147483648 (one past the int limit) and 1e300 for a float are refused.
// One bad element drops its whole list, so [1,"2",3] reads as empty and not as 1, 3, which would
// shift the later indexes.
TEST(SaveRecordReading, ValuesOfAnotherTypeReadExactlyOrKeepTheKeysNewRecordValue) {
  const std::vector<OddValueCase> cases = {
      {R"("Coins":50.0)", [](const SAVEDATA& r) { return r.Coins == 50; }, false},
      {R"("Coins":-3e2)", [](const SAVEDATA& r) { return r.Coins == -300; }, false},
      {R"("Genero":1)", [](const SAVEDATA& r) { return r.Genero; }, false},
      {R"("tutorialHecho":1.0)", [](const SAVEDATA& r) { return r.tutorialHecho; }, false},
      {R"("Genero":0)", [](const SAVEDATA& r) { return !r.Genero; }, false},
      {R"("misItems":[1,2.0,3])",
       [](const SAVEDATA& r) {
         // The conversion also applies inside lists: 2.0 is accepted as the whole number 2.
         return r.misItems == std::vector{1, 2, 3};
       },
       false},
      {R"("room1Rigidbody":[1,0,true])",
       [](const SAVEDATA& r) {
         // Numbers and real flags may be mixed in one list, each converted on its own.
         return r.Room(1)->Rigidbody == std::vector{true, false, true};
       },
       false},
      {R"("itemsBought":[{"id":7.0,"type":"food"}])",
       [](const SAVEDATA& r) {
         return r.itemsBought == std::vector<BuyQueue>{{7, "", "food"}};
       },
       false},
      {R"("Salud":40)", [](const SAVEDATA& r) { return r.Salud == 40.0f; }, false},
      {R"("Coins":"many")", [](const SAVEDATA& r) { return r.Coins == 0; }, true},
      {R"("Coins":1.5)", [](const SAVEDATA& r) { return r.Coins == 0; }, true},
      {R"("Coins":2147483648)", [](const SAVEDATA& r) { return r.Coins == 0; }, true},
      {R"("Coins":true)", [](const SAVEDATA& r) { return r.Coins == 0; }, true},
      {R"("Nivel":18446744073709551615)", [](const SAVEDATA& r) { return r.Nivel == 0; }, true},
      {R"("Salud":1e300)", [](const SAVEDATA& r) { return r.Salud == 0.0f; }, true},
      {R"("Genero":2)", [](const SAVEDATA& r) { return !r.Genero; }, true},
      {R"("Genero":"true")", [](const SAVEDATA& r) { return !r.Genero; }, true},
      {R"("mainRoom":{"room":4})", [](const SAVEDATA& r) { return r.mainRoom == 1; }, true},
      {R"("PetName":["a"])", [](const SAVEDATA& r) { return r.PetName.empty(); }, true},
      {R"("PetName":7)", [](const SAVEDATA& r) { return r.PetName.empty(); }, true},
      {R"("misItems":"1,2")", [](const SAVEDATA& r) { return r.misItems.empty(); }, true},
      {R"("misItems":[1,"2",3])", [](const SAVEDATA& r) { return r.misItems.empty(); }, true},
      {R"("amis":[["x"],"y"])", [](const SAVEDATA& r) { return r.amis.empty(); }, true},
      {R"("petPos":5)", [](const SAVEDATA& r) { return r.petPos == engine::Vector2{}; }, true},
      {R"("petPos":{"x":{"v":1},"y":2})", [](const SAVEDATA& r) { return r.petPos == engine::Vector2{}; },
       true},
      {R"("room1Positions":[{"x":"left"},{"x":1,"y":1}])",
       [](const SAVEDATA& r) { return r.Room(1)->Positions.empty(); }, true},
      {R"("room1Rotaciones":[1])", [](const SAVEDATA& r) { return r.Room(1)->Rotaciones.empty(); }, true},
      {R"("itemsBought":[{"id":"5"},{"id":6}])", [](const SAVEDATA& r) { return r.itemsBought.empty(); },
       true},
  };
  for (const auto& reader : kReaders) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(reader.name) + ": " + c.value);
      // The odd value sits between good keys, so the checks on Top and FechaUltimoGuardado fail if
      // the reader loses its place after refusing it.
      const std::string text =
          std::string(R"({"Cabeza":3,)") + c.value + R"(,"Top":9,"FechaUltimoGuardado":"Lupe"})";
      engine::LogCapture log;
      SAVEDATA record;
      ASSERT_NO_THROW(record = reader.read(text));
      EXPECT_TRUE(c.read(record));
      EXPECT_EQ(record.Cabeza, 3);
      EXPECT_EQ(record.Top, 9);
      EXPECT_EQ(record.FechaUltimoGuardado, "Lupe");
      // Cuts the key out of the case text, from after the first quote to the second. For
      // "Coins":50.0 the second quote is at index 6, so five characters are taken: Coins.
      const std::string key = std::string(c.value).substr(1, std::string(c.value).find('"', 1) - 1);
      // Checked in both directions: a refused key must be named in the log, and a value that
      // converted must not be.
      EXPECT_EQ(log.Contains("kept their new-record values: " + key), c.kept)
          << ::testing::PrintToString(log.Lines());
    }
  }
}

// The same rules on a full save. Only Coins is refused, while 12.0 and 0 convert without a word,
// and the other fields must equal the original.
TEST(SaveRecordReading, AnOddValueLeavesTheRestOfAFullSaveIntact) {
  const SAVEDATA full = FilledRecord();
  auto tree = Ordered(WriteSaveJson(full));
  tree["Coins"] = "lots";
  tree["Nivel"] = 12.0;
  tree["Genero"] = 0;
  SAVEDATA expected = full;
  expected.Coins = 0;
  expected.Nivel = 12;
  expected.Genero = false;
  for (const auto& reader : kReaders) {
    engine::LogCapture log;
    EXPECT_EQ(reader.read(tree.dump()), expected) << reader.name;
    // A save gives one summary line for its refused keys, not one line per key.
    EXPECT_EQ(log.Count("save keys"), 1);
    EXPECT_TRUE(log.Contains(": Coins"));
    EXPECT_FALSE(log.Contains("lots"));  // the player's values stay out of the log
  }
}

TEST(SaveRecordReading, CorruptTextLeavesTheCallersRecordAlone) {
  SAVEDATA live = FilledRecord();
  const SAVEDATA before = live;
  // The text is cut off after Coins was already readable. The reader builds its own record and
  // returns it only on success, so the assignment never happens and no half-read state reaches the
  // live record.
  EXPECT_THROW(live = ReadSaveJson(R"({"Coins":7,"Nivel":"x")"), SaveFormatError);
  EXPECT_EQ(live, before);
}

TEST(SaveRecordReading, TheOnePassTreeHoldsTheWholeTextKeyedAndDeepSavesAtTheLimitStillRead) {
  // Converts to the plain keyed type, the kind of tree the one-pass reader is compared with below.
  nlohmann::json text = Ordered(WriteSaveJson(FilledRecord()));
  // A nested value under a key the record does not know: the record skips it, but the tree must
  // keep it whole.
  text["unknownKey"] = {{"kept", {1, 2, {{"deep", nullptr}}}}};
  text["Coins"] = "many";  // a value the record cannot take stays in the tree as it was written
  const SaveReading read = ReadSaveWithTree(text.dump());
  EXPECT_EQ(read.tree, nlohmann::json::parse(text.dump()));
  EXPECT_EQ(read.record, ReadSaveJson(text.dump()));
  // Tree and record may differ on a refused value: the tree still says "many" while the record has
  // its new-record value.
  EXPECT_EQ(read.record.Coins, SAVEDATA().Coins);
  // The counterpart of the refusal one level past the limit: exactly at the limit the one-pass
  // reader still gives both results.
  EXPECT_EQ(ReadSaveWithTree(engine::testing::DeeplyNestedSave(engine::text::kMaxJsonDepth)).record.username,
            "x");
}

TEST(SaveRecordReading, TreeReaderRefusesWhatIsNotAnObject) {
  // Valid JSON that is not an object raises the same error type as a text that is cut off.
  EXPECT_THROW(ReadSaveTree("[]"), SaveFormatError);
  EXPECT_THROW(ReadSaveTree("{\"a\":"), SaveFormatError);
  EXPECT_EQ(ReadSaveTree(R"({"Coins":3})")["Coins"], 3);
}

}  // namespace
}  // namespace game
