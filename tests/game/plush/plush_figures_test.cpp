// The pictures a plush text shows, part by part, for the edge values of both kinds.
#include "game/plush/plush_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace game {
namespace {

// The tuples let two picture sets be compared with one ==. A field left out here would go
// unchecked, so a new picture field has to be added to the list.
auto Tie(const PonyPictures& p) {
  return std::make_tuple(p.body, p.head, p.ears, p.leftHair, p.topHair, p.rightHair, p.eyes, p.tail,
                         p.accessory);
}
auto Tie(const BunnyPictures& p) {
  return std::make_tuple(p.body, p.eyes, p.headAccessory, p.mouth, p.handAccessory, p.midBodyAccessory);
}

TEST(PlushFigures, PonyTextsShowTheirPicturesAndOffMapValuesTheFirst) {
  struct Case {
    std::string text;
    PonyPictures shows;  // 0 is the transparent picture
    bool hairBehind;
  };
  // Off-map values fall back to 1: hl:79 and eyes:9 both give 1, and so does b:07, because the
  // leading zero keeps it from matching 7. A part missing from a pony text, such as hl in the
  // sixth case, also gives 1. Some values are remapped: ac:22 gives 21, while ac:21 and hr:19 give
  // 0.
  const std::vector<Case> cases = {
      {"|type:pony|b:7|h:7|ea:7|hl:78|hu:78|hr:39|eyes:8|ta:78|ac:22",
       {7, 7, 7, 78, 78, 39, 8, 78, 21},
       true},
      {"|type:pony|b:3|h:3|ea:3|hl:9|hu:7|hr:5|eyes:4|ta:12|ac:21", {3, 3, 3, 9, 7, 5, 4, 12, 0}, false},
      {"|type:pony|b:1|h:1|ea:1|hl:17|hu:1|hr:19|eyes:1|ta:1|ac:23", {1, 1, 1, 17, 1, 0, 1, 1, 1}, true},
      {"|type:pony|b:07|h:2|ea:2|hl:18|hu:2|hr:18|eyes:2|ta:2|ac:20", {1, 2, 2, 18, 2, 18, 2, 2, 20}, false},
      {"|type:pony|b:2|h:2|ea:2|hl:79|hu:0|hr:20|eyes:9|ta:2|ac:2", {2, 2, 2, 1, 1, 20, 1, 2, 2}, false},
      {"|type:pony|b:2|h:2|ea:2|hu:2|hr:2|eyes:2|ta:2|ac:2", {2, 2, 2, 1, 2, 2, 2, 2, 2}, false},
      {"", {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tie(PonyPicturesOf(c.text)), Tie(c.shows)) << c.text;
    EXPECT_EQ(LeftHairBehind(c.text), c.hairBehind) << c.text;
  }
}

TEST(PlushFigures, BunnyHandAccessoryIsReadInsideTheHeadAccessoryField) {
  struct Case {
    std::string text;
    BunnyPictures shows;
  };
  // The fifth number expected is the hand accessory, and it follows ha, not a. In the second case
  // ha:4 gives 4 for both head and hand although a is 9; in the third ha:6 gives hand 0. The last
  // number is remapped as well: ma:9 gives 8 and ma:7 gives 0.
  const std::vector<Case> cases = {
      {"|type:bunny|b:12|o:3|ha:8|m:5|a:2|ma:9", {12, 3, 0, 5, 1, 8}},
      {"|type:bunny|b:1|o:1|ha:4|m:8|a:9|ma:7", {1, 1, 4, 8, 4, 0}},
      {"|type:bunny|b:36|o:7|ha:6|m:9|a:1|ma:12", {36, 7, 6, 9, 0, 11}},
      {"|type:bunny|b:05|o:2|ha:19|m:10|a:1|ma:15", {1, 2, 0, 1, 1, 1}},
      {"|type:bunny|b:37|o:2|ha:12|m:2|a:1|ma:0", {1, 2, 12, 2, 1, 1}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tie(BunnyPicturesOf(c.text)), Tie(c.shows)) << c.text;
}

TEST(PlushFigures, PicturePathsAndTheSharedTransparentPicture) {
  EXPECT_EQ(PonyPicturePath("ponyTail", 78), "CustomItems/Pony/ponyTail78");
  EXPECT_EQ(BunnyPicturePath("midBodyAccessory", 7), "CustomItems/Bunny/midBodyAccessory7");
  // Number 0 ignores the part name, and bunnies take the transparent picture from the Pony folder.
  EXPECT_EQ(BunnyPicturePath("bunnyEyes", 0), "CustomItems/Pony/alpha");
}

}  // namespace
}  // namespace game
