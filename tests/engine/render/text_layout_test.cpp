// Text layout: fallback fonts per script, alignment, wrapping, upward line stacking, best fit, colours.
#include "engine/render/text_layout.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// Lays out short texts in boxes of known size and checks the resulting lines, runs and font sizes,
// and checks the rich text parser by itself through the spans it returns. This helper supplies the
// starting settings, and tests change single fields such as wrap, lineSpacing or bestFit before
// calling LayoutText. Expected positions are worked out from the measured width and height, so
// they do not depend on exact glyph sizes. The font file test swaps the face list shared by the
// whole library, so it puts the default faces back at its end.
TextSettings Settings(TextAnchor alignment = TextAnchor::kUpperLeft, int size = 20) {
  TextSettings s;
  s.fontSize = size;
  s.alignment = alignment;
  return s;
}

TEST(TextLayoutTest, EachScriptGetsAFontThatHasItsGlyphs) {
  const TextLayout layout =
      LayoutText("Hola \xef\xbb\xb7\xef\xba\x8e \xe4\xbd\xa0\xe5\xa5\xbd", Settings(), 1000, 100);
  ASSERT_EQ(layout.lines.size(), 1u);
  std::vector<std::pair<std::string, int>> runs;
  for (const auto& run : layout.lines[0].runs) runs.emplace_back(run.utf8, run.font);
  // Latin in Noto Sans, Arabic presentation forms in Noto Sans Arabic, Chinese in Noto Sans CJK.
  ASSERT_GE(runs.size(), 3u);
  // A run's font is an index into the fallback chain, and 0 is the first face tried.
  EXPECT_EQ(runs.front().second, 0);
  // Both start false, so a script that is missing from the runs fails just as one in the wrong
  // font does.
  bool arabic = false, chinese = false;
  for (const auto& [text, font] : runs) {
    if (text.find("\xef\xbb\xb7") != std::string::npos) arabic = font == 1;
    if (text.find("\xe4\xbd\xa0") != std::string::npos) chinese = font == 2;
  }
  EXPECT_TRUE(arabic);
  EXPECT_TRUE(chinese);
}

// Column and row count halves of the free space, so 0, 1 and 2 place the text at none, half or all
// of it.
struct AlignCase {
  TextAnchor anchor;
  int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PlacesTheBlockInTheRectangle) {
  const AlignCase& c = GetParam();
  const TextLayout layout = LayoutText("Hi", Settings(c.anchor), 200, 100);
  ASSERT_EQ(layout.lines.size(), 1u);
  const TextLine& line = layout.lines[0];
  // Across, the free space is what this line leaves of 200; down, it is what the whole block
  // leaves of 100.
  const float freeX = 200 - line.width, freeY = 100 - layout.preferredSize.y;
  EXPECT_NEAR(line.runs[0].x, c.column * freeX / 2, 1.0);
  EXPECT_NEAR(line.top, c.row * freeY / 2, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Nine, TextAlignment,
    ::testing::Values(AlignCase{TextAnchor::kUpperLeft, 0, 0}, AlignCase{TextAnchor::kUpperCenter, 1, 0},
                      AlignCase{TextAnchor::kUpperRight, 2, 0}, AlignCase{TextAnchor::kMiddleLeft, 0, 1},
                      AlignCase{TextAnchor::kMiddleCenter, 1, 1}, AlignCase{TextAnchor::kMiddleRight, 2, 1},
                      AlignCase{TextAnchor::kLowerLeft, 0, 2}, AlignCase{TextAnchor::kLowerCenter, 1, 2},
                      AlignCase{TextAnchor::kLowerRight, 2, 2}));

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharacters) {
  const TextLayout latin = LayoutText("one two three four five six", Settings(), 90, 400);
  EXPECT_GT(latin.lines.size(), 2u);
  for (const auto& line : latin.lines) EXPECT_LE(line.width, 90.5f);
  // A break inside "three" would show up as a newline between its letters in the joined text.
  EXPECT_EQ(latin.PlainText().find("thr\nee"), std::string::npos);  // words stay whole

  const TextLayout chinese = LayoutText(
      "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xbd\xa0\xe5\xa5\xbd", Settings(), 50, 400);
  // Six characters about 20 wide each in a width of 50 go two to a line, which makes three lines.
  EXPECT_EQ(chinese.lines.size(), 3u);

  TextSettings noWrap = Settings();
  noWrap.wrap = false;
  EXPECT_EQ(LayoutText("one two three four five six", noWrap, 90, 400).lines.size(), 1u);
  // Turning wrap off stops breaks made for width, while a newline in the text still starts a line.
  EXPECT_EQ(LayoutText("a\nb", noWrap, 90, 400).lines.size(), 2u);
}

TEST(TextLayoutTest, NegativeLineSpacingStacksWrappedLinesUpward) {
  TextSettings up = Settings(TextAnchor::kUpperRight);
  up.lineSpacing = -1;
  const TextLayout layout = LayoutText("first second third", up, 70, 300);
  ASSERT_EQ(layout.lines.size(), 3u);
  // Lines keep their reading order in the list; just their tops run the other way, so the first
  // line is the lowest.
  EXPECT_GT(layout.lines[0].top, layout.lines[1].top);
  EXPECT_GT(layout.lines[1].top, layout.lines[2].top);
  EXPECT_NEAR(layout.lines[2].top, 0, 0.5);  // the block still starts at the top
  EXPECT_EQ(layout.lines[0].runs[0].utf8.rfind("first", 0), 0u);
}

TEST(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
  TextSettings fit = Settings(TextAnchor::kUpperLeft, 40);
  fit.bestFit = true;
  fit.minSize = 8;
  fit.maxSize = 40;
  const TextLayout small = LayoutText("a fairly long label that must fit", fit, 120, 40);
  EXPECT_LT(small.fontSize, 40);
  EXPECT_LE(small.preferredSize.y, 40.5f);
  // Text with room to spare takes maxSize, so shrinking happens only when the box demands it.
  EXPECT_EQ(LayoutText("ok", fit, 200, 200).fontSize, 40);
}

TEST(TextLayoutTest, RichTextColourTagsNestAndAreLiteralWhenOff) {
  const auto spans = ParseRichText("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e<size=3>", true);
  // The spans are a, b, c, d and the rest: a closing tag returns to the enclosing colour, so d is
  // red again, and the unknown size tag stays in the last span as letters.
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_FALSE(spans[0].color);
  EXPECT_EQ(spans[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(*spans[2].color, Color::FromBytes(0, 255, 0, 128));
  EXPECT_EQ(spans[3].color, Color(1, 0, 0, 1));
  EXPECT_EQ(spans[4].text, U"e<size=3>");
  EXPECT_EQ(ParseRichText("<color=#ff0000>x</color>", false).at(0).text, U"<color=#ff0000>x</color>");
  // A colour value the parser does not take leaves the tag in the text.
  EXPECT_EQ(ParseRichText("<color=red>x", true).at(0).text, U"<color=red>x");
}

// A plain run keeps its tags as letters, in the colour around it; an unended run goes to the end.
TEST(TextLayoutTest, NoParseRunsHoldTagsAsLetters) {
  const auto spans = ParseRichText("<color=#ff0000>I <noparse><b>x</color></noparse>!</color> ok", true);
  // The closing colour tag inside the plain run does not end the red, so the text before, within
  // and after that run forms one span and only " ok" follows it.
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].text, U"I <b>x</color>!");
  EXPECT_EQ(spans[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(spans[1].text, U" ok");
  EXPECT_EQ(ParseRichText("a<noparse><i>b", true).at(0).text, U"a<i>b");
  EXPECT_EQ(ParseRichText("<noparse>x</noparse>", false).at(0).text, U"<noparse>x</noparse>");
}

// Font files are read from memory: an empty file, one that is no font and one that is missing are each
// passed over with a warning, and the text still takes the next font of the chain, at every size.
TEST(TextLayoutTest, UnreadableFontFilesArePassedOverAtEverySize) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "pethouse-bad-fonts";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "empty.ttf").close();
  // The temporary stream closes at the end of this statement, so all 4096 bytes are on disk before
  // a font is loaded.
  std::ofstream(folder / "garbage.ttf") << std::string(4096, 'x');
  const std::vector<FontFace> good = FontLibrary::DefaultFaces();
  // Measured with the default faces, before the swap, as the width to compare with at size 23.
  const TextLayout before = LayoutText("Sample 123", Settings(TextAnchor::kUpperLeft, 23), 400, 60);
  // Capturing starts before the bad faces are set, so that no warning about them is missed.
  LogCapture log;
  std::vector<FontFace> faces = {{(folder / "empty.ttf").string(), 0},
                                 {(folder / "garbage.ttf").string(), 0},
                                 {(folder / "missing.ttf").string(), 0}};
  // The bad faces go first, so the search meets all three before it reaches one that works.
  faces.insert(faces.end(), good.begin(), good.end());
  FontLibrary::SetFaces(faces);
  for (int size : {11, 23, 37}) {
    const TextLayout layout = LayoutText("Sample 123", Settings(TextAnchor::kUpperLeft, size), 400, 60);
    ASSERT_TRUE(layout.fonts) << size;
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_GT(layout.lines[0].width, 0) << size;
    if (size == 23) {
      // An equal width shows that the bad files ahead in the chain did not change the measured
      // text.
      EXPECT_EQ(layout.lines[0].width, before.lines[0].width);
    }
  }
  FontLibrary::SetFaces(good);
  // Three sizes were laid out, yet each file is warned about once, not once a size.
  for (const char* name : {"empty.ttf", "garbage.ttf", "missing.ttf"})
    EXPECT_EQ(log.Count(std::string("font not available: ") + (folder / name).string()), 1) << name;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
