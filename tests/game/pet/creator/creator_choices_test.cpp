// The creator's setters take exactly their style names; the palette names map to their numbers; a pet
// name is one word of any script without the characters that break labels or the server's lists.
#include "game/pet/creator/creator_choices.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Table-driven checks of the name rules behind the creator's choices. A row pairs an input with
// the wanted result, and a loop hands the rows to the function under test. Style names go through
// CreatorStyleNumber with their part, and the names listed by CreatorStyleNames are fed back into
// it, so the list on offer and the parser have to agree. No scene, save or runtime is needed.
struct StyleCase {
  const CreatorPart* part;
  const char* text;
  // Empty means the name must be refused. Zero can't play that role, since patron0 is a real style
  // with number 0.
  std::optional<int> number;
};

// Rows sit at the edges of the accepted numbers and inside their gaps: eyes 25 and 38 are refused
// although 30 and 54 pass, and mouth 21 is refused although 23 passes. The last row gives a valid
// head name to the eyes, so the prefix has to belong to the part asked.
const StyleCase kStyleCases[] = {
    {&kCreatorHead, "head1", 1},        {&kCreatorHead, "head20", 20},
    {&kCreatorHead, "head21", {}},      {&kCreatorHead, "Head3", {}},
    {&kCreatorHead, "head03", {}},      {&kCreatorHead, "head 3", {}},
    {&kCreatorHead, "head", {}},        {&kCreatorHead, "head+3", {}},
    {&kCreatorEar, "ear20", 20},        {&kCreatorEar, "ear0", {}},
    {&kCreatorEyes, "eyes2", 2},        {&kCreatorEyes, "eyes25", {}},
    {&kCreatorEyes, "eyes30", 30},      {&kCreatorEyes, "eyes38", {}},
    {&kCreatorEyes, "eyes54", 54},      {&kCreatorEyes, "eyes55", {}},
    {&kCreatorBrow, "eyebrow25", 25},   {&kCreatorBrow, "eyebrow0", {}},
    {&kCreatorBrow, "eyebrow26", {}},   {&kCreatorNose, "nose30", 30},
    {&kCreatorNose, "nose0", {}},       {&kCreatorMouth, "petMouth20", 20},
    {&kCreatorMouth, "petMouth21", {}}, {&kCreatorMouth, "petMouth23", 23},
    {&kCreatorMouth, "petMouth50", 50}, {&kCreatorMouth, "petMouth51", {}},
    {&kCreatorMouth, "mouth3", {}},     {&kCreatorPattern, "patron0", 0},
    {&kCreatorPattern, "patron20", 20}, {&kCreatorPattern, "patron21", {}},
    {&kCreatorPattern, "patron00", {}}, {&kCreatorEyes, "head3", {}},
};

TEST(CreatorChoicesTest, SettersTakeExactlyTheirStyleNames) {
  for (const StyleCase& c : kStyleCases) EXPECT_EQ(CreatorStyleNumber(*c.part, c.text), c.number) << c.text;
}

TEST(CreatorChoicesTest, EveryOfferedStyleNameIsAcceptedAndTheCountsAreThoseOfTheScreen) {
  // The count can be lower than the highest number because of the gaps: eyes reach 54 with 43
  // names, mouths 50 with 39. Patterns run from 0 to 20, which makes 21.
  const std::pair<const CreatorPart*, std::size_t> counts[] = {
      {&kCreatorHead, 20}, {&kCreatorEar, 20},   {&kCreatorEyes, 43},   {&kCreatorBrow, 25},
      {&kCreatorNose, 30}, {&kCreatorMouth, 39}, {&kCreatorPattern, 21}};
  for (const auto& [part, count] : counts) {
    const std::vector<std::string> names = CreatorStyleNames(*part);
    EXPECT_EQ(names.size(), count) << part->prefix;
    for (const std::string& name : names) EXPECT_TRUE(CreatorStyleNumber(*part, name)) << name;
  }
}

TEST(CreatorChoicesTest, PaletteNamesGiveTheirPositions) {
  EXPECT_EQ(PaletteNumber("black"), 1);
  EXPECT_EQ(PaletteNumber("lightPink"), 3);
  EXPECT_EQ(PaletteNumber("lightGreen"), 11);
  EXPECT_EQ(PaletteNumber("brightRed"), 25);
  EXPECT_EQ(PaletteNumber("LightPink"), std::nullopt);
  EXPECT_EQ(PaletteNumber("black1"), std::nullopt);
}

TEST(CreatorChoicesTest, NameRules) {
  // The length limit lies between 24 and 25. Both of those rows use ASCII letters, so they do not
  // tell whether bytes or characters are counted. The byte 0xff can't occur in UTF-8, which makes
  // that row a test of broken text.
  const std::pair<std::string, bool> cases[] = {
      {"Bolt", true},
      {"Пушок", true},
      {"小猫", true},
      {"قطة", true},
      {"Café", true},
      {"<b>Bolt</b>", true},  // shown as typed: the labels take no markup
      {"", false},
      {" ", false},
      {"   ", false},
      {"Bolt Two", false},
      {"Bolt\t", false},
      {"\u3000", false},
      {"Bo|lt", false},
      {"Bo;lt", false},
      {"Bo\nlt", false},
      {std::string("Bo\x01lt"), false},
      {std::string("Bo\xff"), false},
      {std::string(24, 'a'), true},
      {std::string(25, 'a'), false},
  };
  for (const auto& [name, accepted] : cases) EXPECT_EQ(IsAcceptablePetName(name), accepted) << name;
}

}  // namespace
}  // namespace game
