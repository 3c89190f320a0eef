// The shared helpers: DataValueRecord readers and their traps, network time, colours and layout.
#include "game/core/state/game_manager_helpers.h"

#include <gtest/gtest.h>

#include "engine/platform/local_clock.h"
#include "game/core/state/save_data_json.h"

namespace game {
namespace {

using namespace std::chrono;

// An empty optional means the key was not found, while an empty text means it was found with
// nothing after it, as in "Estado:" at the end of a record.
struct ReadCase {
  const char* data;
  const char* key;
  std::optional<std::string> value;
};

class GetDataValueTable : public ::testing::TestWithParam<ReadCase> {};

// The value runs from the end of the first match to the next bar or the end of the text. In
// "ItemID:3|ID:9" the key "ID:" first matches inside "ItemID:", so the answer is 3 and not 9.
// Callers that need a whole field name can put the bar in the key, as "|type:" does.
TEST_P(GetDataValueTable, ReadsTheValueAfterTheFirstOccurrence) {
  EXPECT_EQ(GetDataValue(std::string_view(GetParam().data), std::string_view(GetParam().key)),
            GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GetDataValueTable,
    ::testing::Values(ReadCase{"a:1|b:2", "b:", "2"}, ReadCase{"a:1|b:2", "a:", "1"},
                      ReadCase{"|type:customShirt|t:Tobble", "t:", "Tobble"},
                      ReadCase{"|type:customShirt|t:Tobble", "|type:", "customShirt"},
                      ReadCase{"ID:7|Estado:", "Estado:", ""},
                      // a key that ends another key matches inside it: the first occurrence wins
                      ReadCase{"|cn:na|n:5", "n:", "na"}, ReadCase{"ItemID:3|ID:9", "ID:", "3"},
                      // an absent key gives no value (it used to read ":1" from position 1)
                      ReadCase{"a:1|b:2", "x:", std::nullopt}, ReadCase{"a", "longkey:", std::nullopt},
                      ReadCase{"", "a:", std::nullopt}));

TEST(GetDataValue, NoTextInGivesNoTextOut) {
  // Either argument may be absent, and the result is then absent too instead of an empty text.
  EXPECT_EQ(GetDataValue(std::nullopt, "a:"), std::nullopt);
  EXPECT_EQ(GetDataValue("a:1", std::nullopt), std::nullopt);
}

TEST(GetDataValue, OtherReadersKeepTheRestOfTheText) {
  // This reader keeps bars inside the value and stops at "|gifts", or at the end when that mark is
  // not there.
  EXPECT_EQ(GetDataValueContainedGifts("content:x|y|giftsz", "content:"), "x|y");
  EXPECT_EQ(GetDataValueContainedGifts("content:x|y", "content:"), "x|y");
  // Nothing ends the value here, so a key that needs this reader has to come last in its record.
  EXPECT_EQ(GetDataValueWithoutRemoving("ID:4|Contenido:a|b:c", "Contenido:"), "a|b:c");
  EXPECT_EQ(GetDataValueContainedGifts("msg:hola", "content:"), std::nullopt);
  EXPECT_EQ(GetDataValueWithoutRemoving("msg:hola", "Contenido:"), std::nullopt);
}

TEST(GetNistTime, ReadsTheDateHeaderAsUniversalTimeAndGivesLocalTime) {
  // Pins the local zone six hours behind universal time, so the expected result does not depend on
  // the machine's zone.
  engine::LocalClock::Fix(sys_days{2020y / 1 / 1}, -6h);
  std::string asked;
  const DateHeaderFetcher fetch = [&asked](const std::string& url) -> std::optional<std::string> {
    asked = url;
    return "Tue, 05 Mar 2024 14:07:09 GMT";
  };
  // 14:07:09 in the header less six hours is 08:07:09 local time on the same day.
  EXPECT_EQ(GetNistTime(fetch, "http://127.0.0.1:8765/time"),
            engine::text::LocalTime{(sys_days{2024y / March / 5} + 8h + 7min + 9s).time_since_epoch()});
  EXPECT_EQ(asked, "http://127.0.0.1:8765/time");
  // The clock setting is shared by the whole process, so leaving it pinned would change the time
  // later tests see.
  engine::LocalClock::Reset();
}

TEST(GetNistTime, TransportFailuresAndOddHeadersRaise) {
  const auto replying = [](std::optional<std::string> header) {
    // The header is copied into the inner function, which is still called after the outer one has
    // returned.
    return [header](const std::string&) { return header; };
  };
  // No answer, a date in another format, an empty header and no fetcher at all end in the same
  // error type, so a caller needs only one catch.
  EXPECT_THROW(GetNistTime(replying(std::nullopt), "u"), NetworkTimeError);
  EXPECT_THROW(GetNistTime(replying("2024-03-05T14:07:09Z"), "u"), NetworkTimeError);
  EXPECT_THROW(GetNistTime(replying(""), "u"), NetworkTimeError);
  EXPECT_THROW(GetNistTime(nullptr, "u"), NetworkTimeError);
}

TEST(GetColor32, UnpacksRedGreenBlueAndIgnoresHighBits) {
  // The bytes FF, 80 and 40 become 255, 128 and 64. Alpha is not read from the number: it is 255
  // even when the top byte is 7F, as in the next check.
  EXPECT_EQ(getColor32(0xFF8040), (engine::text::Color32{255, 128, 64, 255}));
  EXPECT_EQ(getColor32(0x7F000001), (engine::text::Color32{0, 0, 1, 255}));
}

// The steps run in the order arabe, left, middle, and the last one that applies sets the
// alignment: with both left and middle set, middle wins. Line spacing follows arabe alone, so left
// and middle leave its -1 untouched.
TEST(InicializarTextoMultilinea, LaterStepsOverrideEarlierOnes) {
  struct Case {
    bool arabe, left, middle;
    TextAnchor alignment;
    float spacing;
  };
  const Case cases[] = {
      {false, false, false, TextAnchor::kLowerCenter, 1.0f},
      {true, false, false, TextAnchor::kUpperRight, -1.0f},
      {true, true, false, TextAnchor::kUpperLeft, -1.0f},
      {true, false, true, TextAnchor::kMiddleCenter, -1.0f},
      {false, true, true, TextAnchor::kMiddleCenter, 1.0f},
  };
  for (const Case& c : cases) {
    // The starting alignment is one that none of the steps sets, so the first row shows that it is
    // kept when no flag is given.
    const MultilineLayout layout =
        InicializarTextoMultilinea(TextAnchor::kLowerCenter, c.arabe, c.left, c.middle);
    EXPECT_EQ(layout.alignment, c.alignment);
    EXPECT_EQ(layout.lineSpacing, c.spacing);
  }
}

TEST(CuentaCaracteres, CountsEveryOccurrenceInTheWord) {
  EXPECT_EQ(CuentaCaracteres("aab", "a"), 2);
  EXPECT_EQ(CuentaCaracteres("", "abc"), 0);
  // The letter takes two bytes in UTF-8 and must count once, not once per byte.
  EXPECT_EQ(CuentaCaracteres("niño", "ñ"), 1);
  // An empty search text could be said to match at every position, so the answer 0 is a rule of
  // its own.
  EXPECT_EQ(CuentaCaracteres("abc", ""), 0);
}

TEST(JsonDataContainsKey, IsTrueOnlyForObjectsHoldingTheKey) {
  const auto record = engine::text::Json::parse(R"({"misItems":[],"n":null})");
  EXPECT_TRUE(JsonDataContainsKey(record, "misItems"));
  // A key whose value is null still counts as present.
  EXPECT_TRUE(JsonDataContainsKey(record, "n"));
  EXPECT_FALSE(JsonDataContainsKey(record, "room1Items"));
  EXPECT_FALSE(JsonDataContainsKey(nullptr, "misItems"));
  // A list or a plain text that merely holds the word has no keys, so both give false.
  EXPECT_FALSE(JsonDataContainsKey(engine::text::Json::parse(R"(["misItems"])"), "misItems"));
  EXPECT_FALSE(JsonDataContainsKey(engine::text::Json("misItems"), "misItems"));
}

// The save tree is tested for keys many times per start: it must be the document type itself, and a
// tree of another JSON type must not compile (it would be converted, a copy of all 655 keys per test).
template <class Tree>
concept KeyTestable = requires(const Tree& tree) {
  // The concept only asks whether these calls compile. The functions must turn a wrong type away
  // in their signatures: an error inside a body would stop the build instead of making the concept
  // false.
  JsonDataContainsKey(tree, "misItems");
  engine::text::JsonContainsKey(tree, "misItems");
};
// The call sits inside decltype and is never run, so the empty text is not parsed.
static_assert(std::is_same_v<decltype(ReadSaveTree("")), engine::text::Json>);
static_assert(KeyTestable<engine::text::Json>);
static_assert(!KeyTestable<nlohmann::json>);

TEST(UnitOperation, SubtractsWithoutOverflowing) {
  EXPECT_EQ(UnitOperation(100, 30), 70);
  EXPECT_EQ(UnitOperation(5, 30), -25);
  // The true result is one below the lowest int. Plain int subtraction would overflow, which is
  // undefined, so the result stops at the limit.
  EXPECT_EQ(UnitOperation(std::numeric_limits<int>::min(), 1), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace game
