// The friend record as its three writers make it and its readers read it back: the visit writer from a
// full and a sparse save, the nested wig and shirt, the placeholder, and entries from other players that
// miss keys or carry separators.
#include "game/online/social/friend_entry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"

namespace game::friends {
namespace {

// Checks a friend's record, a text of key:value fields joined by '|', from the writing and the
// reading side. CompleteEntry builds it from a visited player's save and PlaceholderEntry from a
// typed name; the readers take single values, a tile's look or a called pet's look back out and
// fall back to defaults. RewriteVisitedFriend joins both sides on a list of entries. The wig text
// here has separators of its own, so it shows that a nested value survives the trip.
constexpr const char* kWig =
    "|type:customWig|b1:#111111|b2:#222222|b3:#333333|b4:#444444|c1:#AAAAAA|c2:#BBBBBB|c3:#CCCCCC|"
    "c4:#DDDDDD|c5:#EEEEEE";

// Goes through the game's own save writer and is parsed again, so the keys are those a real save
// has and not ones made up for the test.
nlohmann::json FullSave() {
  SAVEDATA save;
  save.username = "bea";
  save.PetName = "Mochi";
  // False is written as genero:F; the sparse save has true and gives genero:T.
  save.Genero = false;
  save.Color = 7, save.Cabeza = 3, save.Orejas = 12, save.Cejas = 28, save.Ojos = 54, save.Nariz = 31;
  save.Boca = 12, save.Patron = 4, save.colorCeja = -16777216;
  save.Sombrero = 36460, save.Lentes = 2, save.Mascara = 3, save.Peluca = 4, save.Top = 5, save.Pants = 6;
  save.Zapatos = 7, save.AccesorioMano = 8, save.Alas = 9, save.Tail = 10;
  save.configPetWig = kWig;
  save.configPetShirt = "|type:customShirt|t:Hello";
  // Anatomy2 becomes Anatomy:True and SLMUKOjos becomes makeUp:True. The mouth and nose make-up
  // are left unset and so are written as False.
  save.Anatomy2 = true;
  save.SLMUKOjos = true;
  return nlohmann::json::parse(WriteSaveJson(save));
}

// Holds only the body's look and the pet's name. That is enough for a complete entry; clothes,
// brow colour and make-up are missing on purpose, so that the writer has to fill them in.
nlohmann::json SparseSave() {
  return {{"Genero", true}, {"Color", 1}, {"Cabeza", 2}, {"Orejas", 3}, {"Cejas", 4},
          {"Ojos", 5},      {"Nariz", 6}, {"Boca", 7},   {"Patron", 8}, {"PetName", "Pip"}};
}

TEST(FriendEntry, TheVisitWriterGivesTheThirtyOneKeysInOrderAndTheReadersGetThemBack) {
  const std::optional<std::string> full = CompleteEntry(FullSave(), "77", "bea");
  // Stops the test when there is no entry, since the optional is dereferenced on the next line.
  ASSERT_TRUE(full);
  // Compared as one text, so the order of the keys counts too. No save here sets pestanas, yet 21
  // is written in both entries.
  EXPECT_EQ(*full, std::string(
                       "ID:77|Siguiendo:bea|genero:F|color:7|cabeza:3|orejas:12|cejas:28|pestanas:21|ojos:54|"
                       "nariz:31|boca:12|patron:4|nombre:Mochi|visitado:0|colorCeja:-16777216|sombrero:36460|"
                       "lentes:2|mascara:3|peluca:4|top:5|pants:6|zapatos:7|handAcc:8|wings:9|tail:10|"
                       "configPetWig:") +
                       kWig +
                       "|configPetShirt:|type:customShirt|t:Hello|Anatomy:True|makeUp:True|makeUpBoca:False|"
                       "makeUpNariz:False");
  const std::optional<std::string> sparse = CompleteEntry(SparseSave(), "5", "pip");
  ASSERT_TRUE(sparse);
  // Missing numbers are written as 0 and missing switches as False, but a missing brow colour
  // becomes -271426. The wig and shirt keys stay, with nothing after them.
  EXPECT_EQ(*sparse,
            "ID:5|Siguiendo:pip|genero:T|color:1|cabeza:2|orejas:3|cejas:4|pestanas:21|ojos:5|nariz:6|boca:7|"
            "patron:8|nombre:Pip|visitado:0|colorCeja:-271426|sombrero:0|lentes:0|mascara:0|peluca:0|top:0|"
            "pants:0|zapatos:0|handAcc:0|wings:0|tail:0|configPetWig:|configPetShirt:|Anatomy:False|"
            "makeUp:False|makeUpBoca:False|makeUpNariz:False");

  struct Case {
    std::string entry;
    CalledFriendLook want;
  };
  // Built by hand from the numbers in FullSave, so a writer and a reader that are wrong in the
  // same way cannot agree unnoticed.
  CalledFriendLook fullLook;
  fullLook.color = 7, fullLook.cabeza = 3, fullLook.orejas = 12, fullLook.cejas = 28, fullLook.pestanas = 21;
  fullLook.ojos = 54, fullLook.nariz = 31, fullLook.boca = 12, fullLook.patron = 4, fullLook.nombre = "Mochi";
  fullLook.colorCeja = -16777216, fullLook.sombrero = 36460, fullLook.lentes = 2, fullLook.mascara = 3;
  fullLook.peluca = 4, fullLook.top = 5, fullLook.pants = 6, fullLook.zapatos = 7, fullLook.accesorio = 8;
  fullLook.alas = 9, fullLook.tail = 10;
  // All nine colours under their own keys, b4 included, in the readers' order and without the type.
  fullLook.configPetWig =
      "|c1:#AAAAAA|c2:#BBBBBB|c3:#CCCCCC|c4:#DDDDDD|b1:#111111|b2:#222222|b3:#333333|"
      "b4:#444444|c5:#EEEEEE";
  // The leading type field is dropped on reading, while the '|' before the next key stays.
  fullLook.configPetShirt = "|t:Hello";
  fullLook.anatomy = "True", fullLook.makeup = "True", fullLook.makeupBoca = "False",
  fullLook.makeupNariz = "False";
  // Clothes, wig and shirt are not set, so they have to come back equal to the struct's own
  // defaults.
  CalledFriendLook sparseLook;
  sparseLook.color = 1, sparseLook.cabeza = 2, sparseLook.orejas = 3, sparseLook.cejas = 4;
  sparseLook.pestanas = 21, sparseLook.ojos = 5, sparseLook.nariz = 6, sparseLook.boca = 7;
  sparseLook.patron = 8, sparseLook.nombre = "Pip", sparseLook.colorCeja = -271426;
  sparseLook.anatomy = sparseLook.makeup = sparseLook.makeupBoca = sparseLook.makeupNariz = "False";
  for (const Case& c : {Case{*full, fullLook}, Case{*sparse, sparseLook}}) {
    EXPECT_TRUE(IsComplete(c.entry));
    // A new look for each entry, so a field the reader skips shows its default and not the value
    // of the entry before.
    CalledFriendLook read;
    ReadCalledFriend(c.entry, read);
    EXPECT_EQ(read.color, c.want.color);
    EXPECT_EQ(read.cabeza, c.want.cabeza);
    EXPECT_EQ(read.cejas, c.want.cejas);
    EXPECT_EQ(read.pestanas, c.want.pestanas);
    EXPECT_EQ(read.ojos, c.want.ojos);
    EXPECT_EQ(read.boca, c.want.boca);
    EXPECT_EQ(read.patron, c.want.patron);
    EXPECT_EQ(read.nombre, c.want.nombre);
    EXPECT_EQ(read.colorCeja, c.want.colorCeja);
    EXPECT_EQ(read.sombrero, c.want.sombrero);
    EXPECT_EQ(read.top, c.want.top);
    EXPECT_EQ(read.accesorio, c.want.accesorio);
    EXPECT_EQ(read.alas, c.want.alas);
    EXPECT_EQ(read.tail, c.want.tail);
    EXPECT_EQ(read.configPetWig, c.want.configPetWig);
    EXPECT_EQ(read.configPetShirt, c.want.configPetShirt);
    EXPECT_EQ(read.configPetHat, std::nullopt) << "no writer puts a hat into an entry";
    EXPECT_EQ(read.anatomy, c.want.anatomy);
    EXPECT_EQ(read.makeup, c.want.makeup);
    EXPECT_EQ(read.makeupNariz, c.want.makeupNariz);
  }
}

TEST(FriendEntry, ThePlaceholderIsExactAndDrawsTheFixedLook) {
  struct Case {
    std::string typed, user;
  };
  // Capitals are lowered, '|' and ';' are taken out, and an empty name still gives a whole
  // placeholder with an empty user.
  for (const Case& c : {Case{"Bea", "bea"}, Case{"b|e;a", "bea"}, Case{"", ""}}) {
    const std::string entry = PlaceholderEntry(c.typed);
    EXPECT_EQ(entry,
              "ID:5|Siguiendo:" + c.user +
                  "|genero:R|color:-271426|cabeza:1|orejas:9|cejas:0|pestanas:2|ojos:3|nariz:0|boca:29|"
                  "patron:0|nombre:cute pet|visitado:0|colorCeja:0");
    EXPECT_EQ(UserOf(entry), c.user);
    // The placeholder stops at colorCeja, so the clothes, wig, shirt and make-up keys of a full
    // entry are not there.
    EXPECT_FALSE(IsComplete(entry)) << "a placeholder never dresses a called pet";
    // The tile's look is fifteen texts in an order of its own, starting with cabeza 1, orejas 9,
    // ojos 3 and the colour. Every key in the placeholder has a value, so the empty texts stand
    // for keys it does not have.
    EXPECT_EQ(TileLook(entry), (std::array<std::string, 15>{"1", "9", "3", "-271426", "0", "R", "2", "0",
                                                            "29", "0", "0", "", "", "0", ""}));
    EXPECT_FALSE(IsMutual(entry));
  }
}

// Another player's entry or the server's: whatever it holds, every read gives a value and none throws.
TEST(FriendEntry, EntriesMissingKeysOrHoldingJunkReadAsTheirDefaults) {
  struct Case {
    const char* entry;
    int cabeza, color;
    const char* user;
    bool mutual;
  };
  // Junk after a key reads as 0: x7 is no number and 99999999999 does not fit an int. A value runs
  // to the next '|', so the user "a top:b" keeps its space and colon, and -5 keeps its sign.
  const Case cases[] = {
      {"", 0, 0, "", false},
      {"ID:12345671|Siguiendo:ann", 0, 0, "ann", false},  // no mutual mark from a shifted read
      {"ID:3|Siguiendo:ann|cabeza:x7|color:99999999999|mutualidad:1", 0, 0, "ann", true},
      {"Siguiendo:a top:b|cabeza:|color:-5|nombre:|x", 0, -5, "a top:b", false},
      {"|||;;;:::", 0, 0, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryNumber(c.entry, "cabeza:"), c.cabeza) << c.entry;
    EXPECT_EQ(EntryNumber(c.entry, "color:"), c.color) << c.entry;
    EXPECT_EQ(UserOf(c.entry), c.user) << c.entry;
    EXPECT_EQ(IsMutual(c.entry), c.mutual) << c.entry;
    CalledFriendLook look;
    ReadCalledFriend(c.entry, look);
    // Even an empty entry gives the text False here, not an empty one.
    EXPECT_EQ(look.anatomy, "False");
    (void)TileLook(c.entry);
  }
}

TEST(FriendEntry, TheRewriteReplacesOnlyTheVisitedFriendsFirstEntryAndKeepsItsNumber) {
  // Holds "ann" twice without being her entry, at the start of the user name and as the whole pet
  // name, so a plain text search would pick the wrong friend.
  const std::string annabel = "ID:1|Siguiendo:annabel|nombre:ann|cabeza:2";
  const std::string ann = PlaceholderEntry("ann");
  const std::string otherAnn = "ID:9|Siguiendo:ann|cabeza:4";
  struct Case {
    std::vector<std::string> list;
    std::string visited;
    nlohmann::json save;
    int rewritten;  // -1: nothing changes
  };
  // The first case finds ann at index 1 although ANN was asked for, and leaves the second ann at
  // index 2 alone. The last two have a friend but no usable look in the save, so the old entry is
  // kept.
  const Case cases[] = {
      {{annabel, ann, otherAnn}, "ANN", FullSave(), 1},  // a name inside an earlier name; two entries
      {{annabel}, "ann", FullSave(), -1},                // a stranger
      {{ann}, "ann", nlohmann::json{{"Genero", true}, {"PetName", "x"}}, -1},  // no look: kept
      {{ann}, "ann", nlohmann::json::array(), -1},
  };
  for (const Case& c : cases) {
    // A copy, so that c.list still holds the old texts for the comparison.
    std::vector<std::string> list = c.list;
    // The result tells whether an entry was replaced, so it has to be false wherever the list
    // stays as it was.
    EXPECT_EQ(RewriteVisitedFriend(list, c.visited, c.save), c.rewritten >= 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (static_cast<int>(i) != c.rewritten) {
        EXPECT_EQ(list[i], c.list[i]);
        continue;
      }
      EXPECT_TRUE(IsComplete(list[i]));
      EXPECT_EQ(EntryValue(list[i], "ID:"), "5") << "the placeholder's number stays";
      EXPECT_EQ(EntryValue(list[i], "nombre:"), "Mochi");
    }
  }
  EXPECT_EQ(FindFriend({annabel, ann}, "Ann", false), std::nullopt) << "removal compares exactly";
  // Index 1 and not 0: annabel begins with ann but is another user.
  EXPECT_EQ(FindFriend({annabel, ann}, "ann", false), 1u);
}

TEST(FriendEntry, APetNameWithSeparatorsCannotShiftTheFieldsAfterIt) {
  nlohmann::json save = SparseSave();
  // Without the clean-up the '|' would end the name and start a false top field. Only '|' and ';'
  // are removed, so "Bo|top:99;x" becomes "Botop:99x" and the ':' stays.
  save["PetName"] = "Bo|top:99;x";
  const std::optional<std::string> entry = CompleteEntry(save, "2", "b|ea");
  ASSERT_TRUE(entry);
  EXPECT_EQ(UserOf(*entry), "bea");
  EXPECT_EQ(EntryValue(*entry, "nombre:"), "Botop:99x");
  // The field right after the name, which would be the first to shift.
  EXPECT_EQ(EntryValue(*entry, "visitado:"), "0");
}

}  // namespace
}  // namespace game::friends

namespace game {
namespace {

// A save whose friend list is not a list of texts reads as no friends, with the other keys kept.
TEST(FriendListInTheSave, AFriendListOfAnotherShapeReadsAsEmpty) {
  // A number, a text, an object, a list with one number in it, a nested list and null. A single
  // wrong item empties the whole list: "bea" is not kept beside the 3.
  for (const char* amis : {"5", "\"bea\"", "{\"a\":1}", "[\"bea\",3]", "[[\"bea\"]]", "null"}) {
    const SAVEDATA save = ReadSaveJson(std::string(R"({"PetName":"Mo","amis":)") + amis + "}");
    EXPECT_TRUE(save.amis.empty()) << amis;
    EXPECT_EQ(save.PetName, "Mo") << amis;
  }
  // The counterpart with a proper list, so a reader that always gave an empty one would fail.
  EXPECT_EQ(ReadSaveJson(R"({"amis":["ID:5|Siguiendo:bea"]})").amis,
            (std::vector<std::string>{"ID:5|Siguiendo:bea"}));
}

}  // namespace
}  // namespace game
