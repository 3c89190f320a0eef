// The catalogue reader: the twelve values of each entry, the faults of an entry, and one answer whatever
// form the JSON text takes.
#include "game/items/catalogue/catalogue_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace game {
namespace {

// A sound entry; `extra` adds key-value pairs after its own, so a repeated key replaces its value.
std::string Entry(int id, const std::string& extra = "") {
  // The number goes in unquoted, and `extra` lands just before the closing brace, so it must start
  // with a comma. `Entry(1, R"(, "cost": 7)")` yields one object with "cost" twice, first 40 and
  // then 7.
  return R"({"id": )" + std::to_string(id) +
         R"(, "name": "Lamp", "cost": 40, "type": "decorationObject", "canBeSold": true,)"
         R"( "canBeGifted": false, "stackable": true, "icon": "LampIcon", "reference": "Lamp",)"
         R"( "referenceMaterial": "", "inventory": "decoration2", "sType": 2)" +
         extra + "}";
}

// A byte-order mark in front: the same text, read by the JSON library instead of the plain pass.
std::string ThroughTheLibrary(const std::string& text) {
  // The three bytes are the UTF-8 form of the mark. They change nothing in the JSON value, so any
  // difference between the two readings comes from the roads and not from the text.
  return "\xEF\xBB\xBF" + text;
}

// Number and fault must match for every pair, in order. The other eleven values are compared only
// for entries without a fault, so it does not matter how much of a faulty entry each road had
// filled in before giving up.
bool SameEntries(const std::vector<CatalogueEntry>& a, const std::vector<CatalogueEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const CatalogueEntry &x = a[i], &y = b[i];
    if (x.id != y.id || x.fault != y.fault) return false;
    if (x.fault.empty() &&
        (x.name != y.name || x.cost != y.cost || x.type != y.type || x.canBeSold != y.canBeSold ||
         x.canBeGifted != y.canBeGifted || x.stackable != y.stackable || x.icon != y.icon ||
         x.reference != y.reference || x.referenceMaterial != y.referenceMaterial ||
         x.inventory != y.inventory || x.sType != y.sType))
      return false;
  }
  return true;
}

// Only `canBeGifted` is false among the three switches, and the three numbers 5, 40 and 2 all
// differ, so a value stored in a neighbouring field of its kind would mostly show up here.
TEST(CatalogueReaderTest, ReadsTheTwelveValues) {
  const auto entries = ReadCatalogue("[" + Entry(5) + "]");
  ASSERT_EQ(entries.size(), 1u);
  const CatalogueEntry& lamp = entries[0];
  EXPECT_EQ(lamp.fault, "");
  EXPECT_EQ(lamp.id, 5);
  EXPECT_EQ(lamp.name, "Lamp");
  EXPECT_EQ(lamp.cost, 40);
  EXPECT_EQ(lamp.type, "decorationObject");
  EXPECT_TRUE(lamp.canBeSold);
  EXPECT_FALSE(lamp.canBeGifted);
  EXPECT_TRUE(lamp.stackable);
  EXPECT_EQ(lamp.icon, "LampIcon");
  EXPECT_EQ(lamp.reference, "Lamp");
  EXPECT_EQ(lamp.referenceMaterial, "");
  EXPECT_EQ(lamp.inventory, "decoration2");
  EXPECT_EQ(lamp.sType, 2);
}

// Every text is read twice, once by each road; both must give the same entries or both refuse it.
TEST(CatalogueReaderTest, EveryFormGivesTheSameEntriesAndFaults) {
  // `entries` counts the elements kept, not those written: an element without an integer "id" is
  // dropped silently, while one with an "id" and a bad value is kept and carries a fault.
  // `firstFault` belongs to the first kept entry and is empty when that entry is sound.
  const struct {
    const char* what;
    std::string text;
    std::size_t entries;
    std::string firstFault;
  } cases[] = {
      {"plain", "[" + Entry(1) + ", " + Entry(2) + "]", 2, ""},
      {"no blanks and other blanks", "\t[\r\n" + Entry(1) + "\n,\n" + Entry(2) + " ]\n", 2, ""},
      {"empty", "[]", 0, ""},
      {"escaped texts", "[" + Entry(1, R"(, "name": "Caf\u00e9 \"Bar\"\n")") + "]", 1, ""},
      {"text beyond ASCII", "[" + Entry(1, R"(, "name": "Café ☕")") + "]", 1, ""},
      {"unknown keys of any kind",
       "[" + Entry(1, R"(, "look": {"a": [1, -2.5e3, {"b": null}], "c": "x"}, "n": null)") + "]", 1, ""},
      {"a later key wins", "[" + Entry(1, R"(, "cost": 7)") + "]", 1, ""},
      {"a later wrong key faults", "[" + Entry(1, R"(, "cost": "7")") + "]", 1,
       R"("cost" is missing or not a 32-bit integer)"},
      {"a fraction is no integer", "[" + Entry(1, R"(, "cost": 5.0)") + "]", 1,
       R"("cost" is missing or not a 32-bit integer)"},
      {"an exponent is no integer", "[" + Entry(1, R"(, "sType": 1e0)") + "]", 1,
       R"("sType" is missing or not a 32-bit integer)"},
      {"beyond 32 bits", "[" + Entry(1, R"(, "cost": 2147483648)") + "]", 1,
       R"("cost" is missing or not a 32-bit integer)"},
      {"far beyond 64 bits", "[" + Entry(1, R"(, "cost": -99999999999999999999999)") + "]", 1,
       R"("cost" is missing or not a 32-bit integer)"},
      {"the lowest 32-bit integer", "[" + Entry(1, R"(, "cost": -2147483648)") + "]", 1, ""},
      {"a number for a switch", "[" + Entry(1, R"(, "canBeSold": 1)") + "]", 1,
       R"("canBeSold" is missing or not true or false)"},
      {"null for a text", "[" + Entry(1, R"(, "icon": null)") + "]", 1,
       R"("icon" is missing or not a string)"},
      {"an object for a text", "[" + Entry(1, R"(, "name": {"en": "Lamp"})") + "]", 1,
       R"("name" is missing or not a string)"},
      {"a missing value", R"([{"id": 3, "name": "x"}])", 1, R"("cost" is missing or not a 32-bit integer)"},
      {"no number: left out", R"([{"name": "x"}, {"id": "4"}, {"id": 4.0}, {"id": null}])", 0, ""},
      {"other elements: left out", "[1, \"x\", null, [], {}, " + Entry(9) + ", true]", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both vectors are declared outside the macros because ASSERT_NO_THROW runs its statement in a
    // block of its own, and the results are needed after it.
    std::vector<CatalogueEntry> plain, library;
    ASSERT_NO_THROW(plain = ReadCatalogue(c.text));
    ASSERT_NO_THROW(library = ReadCatalogue(ThroughTheLibrary(c.text)));
    // Only the plain result is held against the expected count; the library's result is tied to it
    // through SameEntries, which refuses lists of different length.
    ASSERT_EQ(plain.size(), c.entries);
    EXPECT_TRUE(SameEntries(plain, library));
    // Rows that expect no entries have no front element to look at.
    if (!plain.empty()) {
      EXPECT_EQ(plain.front().fault, c.firstFault);
    }
  }
  EXPECT_EQ(ReadCatalogue("[" + Entry(1, R"(, "name": "Caf\u00e9 \"Bar\"\n")") + "]")[0].name,
            "Caf\xC3\xA9 \"Bar\"\n");
}

// Two kinds of refusal are mixed here. "{}" and "\"[]\"" are valid JSON whose top value is no
// array; the others break the grammar, such as the leading zero in "[01]", the text after the
// array in "[1] x", a raw control character inside a string, or the byte FF, which never occurs in
// UTF-8.
TEST(CatalogueReaderTest, ATextThatIsNoJsonArrayIsRefused) {
  const char* const texts[] = {"",           "{}",         "[1,",           "[1] x", "[01]",
                               "[tru]",      "[\"a]",      "[{\"id\":1,}]", "[-]",   "[1.]",
                               "[\"\x01\"]", "[\"\xff\"]", "\"[]\""};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The exception type is part of the contract: callers can catch std::runtime_error whichever
    // road met the bad text.
    EXPECT_THROW(ReadCatalogue(text), std::runtime_error);
  }
}

}  // namespace
}  // namespace game
