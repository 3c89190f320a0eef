// The custom chest's content text and the custom bag slot's rules as tables: writing and reading a chest
// (the example chest, round trips, gifts from other players that are huge, broken or hostile), the
// chest's name as typed, the fish tank and plush limits and the gift rules of custom items.
#include <gtest/gtest.h>

#include <string>

#include "game/house/editor/chest_content.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_slot_drag.h"

namespace game {
namespace {

// A custom item's text with bars and colons of its own, the same marks the chest uses around it.
// Placed inside a chest, it shows whether the reader can tell the item's fields from the chest's.
constexpr const char* kPony = "|type:pony|b:3|h:3|ea:3|hl:7|hu:9|hr:4|eyes:2|ta:8|ac:5";

// Stands in for the catalogue and accepts any number, so an entry that goes missing in these tests
// was dropped because of its text or the limit on entries.
bool AnyItem(int) {
  return true;
}

TEST(ChestContent, TheToysChestIsWrittenAsStoredAndReadBackTheSame) {
  // The three lists run in parallel: item number, content and units of one entry share an index.
  // The last field, the box name, stays empty because the writer takes the name as its own
  // argument.
  const ChestEntries toys{{17, 400000}, {"n", kPony}, {2, 1}, {}};
  const std::string text = WriteChestContent(toys, "Toys");
  EXPECT_EQ(text, std::string("|type:customLootBox|name:Toys|i:17|c:n|q:2/i:400000|c:") + kPony + "|q:1/");
  const ChestEntries read = ReadChestContent(text, AnyItem);
  EXPECT_EQ(read.ids, toys.ids);
  EXPECT_EQ(read.contained, toys.contained);
  EXPECT_EQ(read.quantity, toys.quantity);
  EXPECT_EQ(read.boxName, "Toys");
  // Writing the result again catches a loss that the comparisons of single fields could miss.
  EXPECT_EQ(WriteChestContent(read, read.boxName), text);
}

TEST(ChestContent, EntriesAreWrittenByTheirKind) {
  // Content that isn't a custom text becomes "n", and quantity records at the end are taken off,
  // even two in a row, since the chest writes its own. Double spaces are replaced in one pass: the
  // two after "Hi" become one, but the three before "you" become two, because the shortened result
  // isn't looked at again.
  struct Case {
    const char* contained;
    const char* written;
  } cases[] = {
      {"", "n"},
      {"n", "n"},
      {"|q:3|x:1", "n"},  // a stray quantity record is no custom text
      {"|type:pony|b:3|q:1", "|type:pony|b:3"},
      {"|type:customShirt|t:Hi  there   you|q:1", "|type:customShirt|t:Hi there  you"},
      {"|TYPE:FISHTANK|pez:300|q:1|q:1", "|TYPE:FISHTANK|pez:300"},
      {"|type:customSnowglobe|idE:na|cn:na", "|type:customSnowglobe|idE:na|cn:na"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChestEntryContent(c.contained), c.written) << c.contained;
}

// The two defaults differ: an empty name is written as "Custom chest", but a text with no name
// field reads as "CustomChest". Code that compares names must expect both.
TEST(ChestContent, AnEmptyChestAndAnUnnamedOneKeepTheirForms) {
  EXPECT_EQ(WriteChestContent({}, ""), "|type:customLootBox|name:Custom chest|");
  EXPECT_EQ(WriteChestContent({}, "Box"), "|type:customLootBox|name:Box|");
  EXPECT_EQ(ReadChestContent("|type:customLootBox|i:15|c:n|q:1/", AnyItem).boxName, "CustomChest");
  EXPECT_EQ(ReadChestContent("|type:customLootBox|name:Custom chest|", AnyItem).boxName, "Custom chest");
  EXPECT_TRUE(ReadChestContent("|type:customLootBox|name:Box|", AnyItem).ids.empty());
}

TEST(ChestContent, GiftedTextsAreReadWithCare) {
  // Refuses a single number, so the row with 999 shows that an unknown item is left out while its
  // neighbour 17 stays.
  const auto known = [](int id) { return id != 999; };
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> ids, quantity;
  } cases[] = {
      {"no entries at all", "", {}, {}},
      {"no slash", "|type:customLootBox|name:A|i:17|c:n|q:2", {}, {}},
      {"an item the catalogue lacks", "|type:customLootBox|name:A|i:999|c:n|q:1/i:17|c:n|q:1/", {17}, {1}},
      {"no item number", "|type:customLootBox|name:A|i:na|c:n|q:1/i:|c:n|q:1/c:n|q:1/", {}, {}},
      {"numbers that are no numbers",
       "|name:A|i:1x|c:n|q:1/i:17|c:n|q:two/i:17|c:n|q:-3/i:17|c:n|q:0/",
       {},
       {}},
      {"numbers beyond int32", "|name:A|i:99999999999|c:n|q:1/i:17|c:n|q:4294967297/", {}, {}},
      {"slashes only", "////////", {}, {}},
      {"a piece of garbage between", "|name:A|i:17|c:n|q:2/%%%|||:::/i:30|c:n|q:1/", {17, 30}, {2, 1}},
  };
  // A bad entry is dropped whole and the reading goes on at the next slash, which is why 30
  // survives the garbage before it. An entry without its closing slash doesn't count. Numbers must
  // be valid to the last character, so "1x" is not 1, and units must be above zero. 4294967297 is
  // 2^32 + 1 and would turn into 1 if it were cut to 32 bits, so it has to be refused instead.
  for (const Case& c : cases) {
    const ChestEntries read = ReadChestContent(c.text, known);
    EXPECT_EQ(read.ids, c.ids) << c.name;
    EXPECT_EQ(read.quantity, c.quantity) << c.name;
    // The lists must stay equally long even when entries are dropped, or a later index would pair
    // an item with another's content.
    EXPECT_EQ(read.contained.size(), read.ids.size()) << c.name;
    EXPECT_FALSE(read.boxName.empty()) << c.name;
  }
}

TEST(ChestContent, AHugeGiftGivesTheFirstFortyFiveEntries) {
  std::string text = "|type:customLootBox|name:Hoard|";
  // The numbers rise from 100, so the last one kept, 144, proves that the first forty-five were
  // taken in order and none was skipped.
  for (int i = 0; i < 500; ++i) text += "i:" + std::to_string(100 + i) + "|c:n|q:7/";
  const ChestEntries read = ReadChestContent(text, AnyItem);
  ASSERT_EQ(read.ids.size(), 45u);
  EXPECT_EQ(read.ids.front(), 100);
  EXPECT_EQ(read.ids.back(), 144);

  // A single enormous entry, an enormous name: something sane, no crash.
  const std::string shirt = "|type:customLootBox|name:" + std::string(100000, 'N') +
                            "|i:38332|c:|type:customShirt|t:" + std::string(1 << 20, 'x') + "|q:1/";
  const ChestEntries big = ReadChestContent(shirt, AnyItem);
  ASSERT_EQ(big.ids.size(), 1u);
  // The name is cut to 64 bytes, but the shirt's text of 1,048,576 letters comes through whole:
  // the limit on the name doesn't apply to the contents.
  EXPECT_EQ(big.boxName.size(), 64u);
  EXPECT_EQ(big.contained[0].size(), std::string("|type:customShirt|t:").size() + (1 << 20));
}

// The keys of an entry ("i:", "c:", "q:") and of the header written inside a player's texts are only
// text: every entry comes back with its number, units and words, however many the chest holds.
TEST(ChestContent, KeysInsidePlayersTextsAndEmptyFieldsRoundTrip) {
  const std::string shirt = "|type:customShirt|t:";
  struct Case {
    const char* name;
    std::string boxName;
    std::vector<int> ids;
    std::vector<std::string> contained;
    std::vector<int> quantity;
  } cases[] = {
      {"units key in a shirt", "Toys", {38332, 17}, {shirt + "q:5", "n"}, {1, 3}},
      {"item key in a shirt", "Toys", {38332}, {shirt + "hi: i:17 ok"}, {1}},
      {"content key in a shirt", "Toys", {17, 38332}, {"n", shirt + "abc: c:n"}, {2, 1}},
      {"all keys and a header key", "Toys", {38332}, {shirt + "|name:x i:1 c:2 q:3 type:pony"}, {1}},
      {"a shirt of keys only", "Toys", {38332, 38332}, {shirt + "q:", shirt + "i:c:q:"}, {1, 1}},
      {"an empty shirt text", "Toys", {38332}, {shirt}, {1}},
      {"keys in the chest's name", "Hi: q:1 c:", {17}, {"n"}, {4}},
      {"a name that is a key", "i:", {17, 30}, {"n", "n"}, {1, 1}},
      {"a wig and a pony beside",
       "c:",
       {37000, 400000},
       {"|type:customWig|c1:#ff0000|c2:#00ff00", kPony},
       {1, 1}},
      {"no entries", "q:", {}, {}, {}},
  };
  // Take the first row: the shirt is written as "|c:|type:customShirt|t:q:5|q:1/", and the reader
  // must take 1 as the units and leave "q:5" in the shirt's words. A reader that stopped at the
  // first "q:" would return five shirts with no text.
  for (const Case& c : cases) {
    const ChestEntries entries{c.ids, c.contained, c.quantity, {}};
    const std::string text = WriteChestContent(entries, c.boxName);
    const ChestEntries read = ReadChestContent(text, AnyItem);
    EXPECT_EQ(read.ids, c.ids) << c.name;
    EXPECT_EQ(read.contained, c.contained) << c.name;
    EXPECT_EQ(read.quantity, c.quantity) << c.name;
    EXPECT_EQ(read.boxName, c.boxName) << c.name;
    EXPECT_EQ(WriteChestContent(read, read.boxName), text) << c.name;
  }

  // More entries than a chest holds, each a shirt whose words are keys: the first forty-five.
  ChestEntries many;
  // Each shirt carries its own index in its words, so the comparison below also notices entries
  // that changed places, although their item numbers are all the same.
  for (int i = 0; i < 50; ++i) {
    many.ids.push_back(38332);
    many.contained.push_back(shirt + "q:" + std::to_string(i) + " i:" + std::to_string(i));
    many.quantity.push_back(1);
  }
  const ChestEntries read = ReadChestContent(WriteChestContent(many, "Hoard"), AnyItem);
  ASSERT_EQ(read.ids.size(), 45u);
  for (std::size_t k = 0; k < read.ids.size(); ++k) EXPECT_EQ(read.contained[k], many.contained[k]) << k;
}

// A text normalised on the way in (the chest's own marks and double spaces) stays as written after
// further trips.
TEST(ChestContent, ANormalisedTextIsStableOverTrips) {
  // The "q:1" after a space belongs to the player's words and stays, while the "|q:1" at the end
  // is a quantity record and goes. The double space becomes single on the first writing, which
  // leaves nothing for the second to change.
  const ChestEntries entries{{38332}, {"|type:customShirt|t:two  spaces q:1|q:1"}, {1}, {}};
  const std::string once = WriteChestContent(entries, "Box");
  const ChestEntries read = ReadChestContent(once, AnyItem);
  ASSERT_EQ(read.contained.size(), 1u);
  EXPECT_EQ(read.contained[0], "|type:customShirt|t:two spaces q:1");
  EXPECT_EQ(WriteChestContent(read, read.boxName), once);
}

// The bar and the slash separate the chest's fields and entries, so a typed name can't contain
// them; control characters go too. The limit counts letters, not bytes: each "Å" takes two bytes
// in UTF-8, and eleven of the thirteen are kept, 22 bytes in all.
TEST(ChestContent, ANameAsTypedKeepsOutTheFormatsMarksAndStopsAtElevenLetters) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Toys", "Toys"},
      {"To|ys", "Toys"},
      {"a/b", "ab"},
      {"Tab\there", "Tabhere"},
      {"\x01\x7f", ""},
      {"Twelve chars", "Twelve char"},
      {"Ñandú y más", "Ñandú y más"},
      {"ÅÅÅÅÅÅÅÅÅÅÅÅÅ", "ÅÅÅÅÅÅÅÅÅÅÅ"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChestNameFromInput(c.typed), c.kept) << c.typed;
}

TEST(CustomBagSlot, AFifthFishTankAndPlushOverTheLimitsGoBack) {
  // A null refusal means the item may be placed. The rows sit on both sides of each limit: four
  // tanks pass and five don't, in room 3 200 items pass and 201 don't, in room 21 400 still pass,
  // and in room 27 401 are too many. The tank limit concerns only tanks, so a pony is placed
  // beside five of them. Chests, displays and globes pass the item limits by, as the rows with 201
  // and 900 items show.
  struct Case {
    const char* kind;
    int fishTanks, room, items, animated;
    const char* refusal;
  } cases[] = {
      {"fishTank", 4, 3, 10, 0, nullptr},
      {"fishTank", 5, 3, 10, 0, "label_max_fishtanks"},
      {"fishTank", 1, 3, 900, 40, nullptr},  // the room limits pass fish tanks by
      {"pony", 5, 3, 200, 0, nullptr},
      {"pony", 0, 3, 201, 0, "label_max_items"},
      {"bunny", 0, 21, 400, 0, nullptr},
      {"bunny", 0, 27, 401, 0, "label_max_items"},
      {"pony", 0, 3, 10, 31, "label_max_items_animated"},
      {"customLootBox", 0, 3, 201, 31, nullptr},
      {"customDisplay", 0, 3, 900, 0, nullptr},
      {"customSnowglobe", 0, 3, 900, 0, nullptr},
  };
  for (const Case& c : cases) {
    const auto refusal = CustomRoomRefusal(c.kind, c.fishTanks, c.room, c.items, c.animated);
    SCOPED_TRACE(testing::Message() << c.kind << " tanks " << c.fishTanks << " items " << c.items);
    if (c.refusal)
      EXPECT_EQ(refusal.value_or(""), c.refusal);
    else
      EXPECT_FALSE(refusal);
  }
}

TEST(CustomBagSlot, CustomItemsAreGivenOnlyWithTheTicketAndGlobesOnlyWithCommonItems) {
  ContainableCustomItem globe, tank;
  globe.typeOf = "customSnowglobe";
  tank.typeOf = "fishTank";
  // The order of the checks matters: without the ticket the answer is kTicketNeeded even for the
  // globe whose 590000 would be refused with it. For a globe the number after "idE:" decides, with
  // 589999 the last one offered here; "na" and "lots" are no numbers and don't stand in the way.
  // With no item on the template the gift is ignored rather than refused.
  struct Case {
    bool ticket;
    const ContainableCustomItem* onTemplate;
    const char* contained;
    bool giftable;
    CustomGift gift;
  } cases[] = {
      {false, &tank, "|type:fishTank", true, CustomGift::kTicketNeeded},
      {true, &tank, "|type:fishTank", true, CustomGift::kOffered},
      {true, &tank, "|type:fishTank", false, CustomGift::kRefused},
      {true, nullptr, "|type:fishTank", true, CustomGift::kIgnored},
      {true, &globe, "|type:customSnowglobe|idE:589999|cn:na", true, CustomGift::kOffered},
      {true, &globe, "|type:customSnowglobe|idE:590000|cn:na", true, CustomGift::kRefused},
      {true, &globe, "|type:customSnowglobe|idE:na|cn:na", true, CustomGift::kOffered},
      {true, &globe, "|type:customSnowglobe|idE:lots|cn:na", true, CustomGift::kOffered},
      {false, &globe, "|type:customSnowglobe|idE:590000|cn:na", true, CustomGift::kTicketNeeded},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CustomGiftRule(c.ticket, c.onTemplate, c.contained, c.giftable), c.gift) << c.contained;
}

}  // namespace
}  // namespace game
