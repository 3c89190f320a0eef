// The colour picker: its numbers against the cases the design gives, and the panel used as a player does
// on the stylist, body and brows.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/pet/creator/color_picker.h"
#include "game/pet/look/pet_figure.h"
#include "tests/game/pet/creator/stylist_fixture.h"

namespace game {
namespace {

using picker::Channels;

// Checks the picker's arithmetic on plain numbers first, then the panel as it works inside the
// stylist. Moving sliders and calling sliderUp is what applies a colour: it updates the selected
// colour, the figure and the progress record together. Colours travel as three channels or packed
// into one signed number, and the tests convert between the two with the picker's own functions.
TEST(ColorPickerNumbers, NormalizeBrightnessStripPackingAndHexText) {
  // The expected hue has a largest and smallest channel that add up to 255: 200 + 50 is 250, and
  // 255/250 turns 200, 100, 50 into 204, 102, 51. Grey 90 comes to 127.5 and is cut to 127.
  const Channels pad{200, 100, 50}, hue{204, 102, 51};
  EXPECT_EQ(picker::Normalize(pad), hue);
  EXPECT_EQ(picker::Normalize({90, 90, 90}), (Channels{127, 127, 127}));
  // Below the middle the channels shrink by v/127.5, fractions dropped: 204 at 127 gives 203.
  // Above it they move towards 255: at 200, 72.5/127.5 of the missing 51 is 29, so 204 becomes
  // 233.
  const std::pair<float, Channels> brightness[] = {
      {64, {102, 51, 25}}, {127, {203, 101, 50}}, {128, {204, 102, 51}}, {200, {233, 189, 167}}};
  for (const auto& [v, expected] : brightness) EXPECT_EQ(picker::ApplyBrightness(hue, v), expected) << v;
  EXPECT_EQ(picker::ApplyBrightness({127, 127, 127}, 40), (Channels{40, 40, 40}));
  // The strip splits at 128, not 127.5: at 192 half of the remaining distance is added, so 102
  // becomes 178. The last pixel, 255, therefore stops just short of white.
  const std::pair<int, Channels> strip[] = {{0, {0, 0, 0}},
                                            {64, {102, 51, 25}},
                                            {128, {204, 102, 51}},
                                            {192, {229, 178, 153}},
                                            {255, {254, 253, 253}}};
  for (const auto& [p, expected] : strip) EXPECT_EQ(picker::StripPixel(hue, p), expected) << p;
  // Alpha 255 fills the top byte, which makes opaque colours negative: white has every bit set and
  // reads -1, and black is FF000000, or -16777216.
  const std::pair<Channels, std::int32_t> packed[] = {
      {{255, 255, 255}, -1}, {{0, 0, 0}, -16777216}, {{204, 102, 51}, picker::Pack({204, 102, 51})}};
  for (const auto& [colour, value] : packed) {
    EXPECT_EQ(picker::Pack(colour), value);
    EXPECT_EQ(picker::Unpack(value), colour);
  }
  // With an empty top byte the text is padded to six digits, so 3 gives #000003; opaque colours
  // show eight.
  const std::pair<std::int32_t, const char*> hex[] = {
      {-271426, "#FFFBDBBE"},           {0, "#000000"}, {-1, "#FFFFFFFF"}, {-16777216, "#FF000000"},
      {picker::Pack(hue), "#FFCC6633"}, {3, "#000003"}};
  for (const auto& [value, text] : hex) EXPECT_EQ(picker::HexText(value), text) << value;
  EXPECT_EQ(ColorPicker::getColor32(-271426), (engine::text::Color32{251, 219, 190, 255}));
}

class ColorPickerPanel : public testing::StylistFixture {
 protected:
  void SetUp() override {
    StylistFixture::SetUp();
    // The save is stored before the stylist opens, so the picker starts from its colour.
    StoreSave(BasicSave());
    Open(100);
    Press("ColorPickerButton");
  }
  engine::Slider& Slider(const char* name) { return *Find(name)->GetComponent<engine::Slider>(); }
  // Sets the sliders as the fingers leave them, then lets go of the last one.
  void Release(Channels channels) {
    Slider("RedSlider").SetValue(static_cast<float>(channels.r));
    Slider("GreenSlider").SetValue(static_cast<float>(channels.g));
    Slider("BlueSlider").SetValue(static_cast<float>(channels.b));
    picker().sliderUp();
  }
  engine::Color BodyColour() { return FigureRenderer(Figure(), "PetHead")->color(); }
  engine::Color BrowColour() { return FigureRenderer(Figure(), "PetFace/PetEyebrowIzq")->color(); }
};

TEST_F(ColorPickerPanel, ItOpensOnTheSavedPaletteColourAndAChannelReleasePaintsAndStoresIt) {
  // Colour 3 of the palette (light pink), not the near-black packed reading of the number 3.
  EXPECT_EQ((Channels{static_cast<int>(Slider("RedSlider").value()),
                      static_cast<int>(Slider("GreenSlider").value()),
                      static_cast<int>(Slider("BlueSlider").value())}),
            (Channels{255, 206, 206}));
  EXPECT_EQ(picker().selectedColor, picker::Pack({255, 206, 206}));
  EXPECT_EQ(TextOf("HexText"), "#FFFFCECE");
  EXPECT_EQ(loader().Progreso.Color, 3) << "opening the picker stores nothing";

  Release({204, 102, 51});
  EXPECT_EQ(picker().selectedColor, picker::Pack({204, 102, 51}));
  EXPECT_EQ(TextOf("HexText"), "#FFCC6633");
  EXPECT_EQ(TextOf("RedText"), "Red: 204");
  // A channel release puts the brightness back in the middle, so the released channels count as
  // the full colour.
  EXPECT_EQ(Slider("BrightnessSlider").value(), 127);
  // The same field held palette number 3 until now; after a release it holds a packed colour, so
  // readers must tell the two apart.
  EXPECT_EQ(loader().Progreso.Color, picker::Pack({204, 102, 51}));
  EXPECT_EQ(BodyColour(), (engine::text::Color32{204, 102, 51, 255}.ToColor()));
  EXPECT_EQ(stylist().totalCosto, 0) << "colours are free";
}

TEST_F(ColorPickerPanel, ABrightnessReleaseAppliesTheColourItLeavesOnTheChannels) {
  Release({204, 102, 51});
  // Half brightness turns 204, 102, 51 into 102, 51, 25, and the red slider has to follow to 102.
  Slider("BrightnessSlider").SetValue(64);
  picker().sliderUp();
  EXPECT_EQ(static_cast<int>(Slider("RedSlider").value()), 102);
  EXPECT_EQ(picker().selectedColor, picker::Pack({102, 51, 25}));
  EXPECT_EQ(BodyColour(), (engine::text::Color32{102, 51, 25, 255}.ToColor()));
}

TEST_F(ColorPickerPanel, WithTheBrowSectionShownTheColourGoesToTheBrows) {
  const engine::Color body = BodyColour();
  // The picker is closed first and opened again from the brow section, which then receives the
  // colour; the body must keep both its look and its stored 3.
  stylist().StatusColorPicker(false);
  Press("TabBrows");
  Press("ColorPickerButton");
  Release({40, 90, 200});
  EXPECT_EQ(loader().Progreso.colorCeja, picker::Pack({40, 90, 200}));
  EXPECT_EQ(loader().Progreso.Color, 3);
  EXPECT_EQ(BrowColour(), (engine::text::Color32{40, 90, 200, 255}.ToColor()));
  EXPECT_EQ(BodyColour(), body);
}

TEST_F(ColorPickerPanel, APadPressAtTheFarCornerReadsTheLastPixelAndMovesTheChannels) {
  engine::Image& pad = *Find("ColorPad")->GetComponent<engine::Image>();
  const auto corners = pad.gameObject().GetComponent<engine::RectTransform>()->WorldCorners();
  // The press lands exactly on the pad's edge, so the position has to be held to the last column
  // instead of reading one past it.
  picker().padDown({corners[2].x, corners[2].y});
  const engine::Texture& texture = *pad.sprite()->texture();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(texture.pixels());
  const std::size_t last = static_cast<std::size_t>(texture.width() - 1) * 4;  // top row, last column
  const Channels hue = picker::Normalize({bytes[last], bytes[last + 1], bytes[last + 2]});
  EXPECT_EQ((Channels{picker().R, picker().G, picker().B}), hue);
  EXPECT_EQ(static_cast<int>(Slider("RedSlider").value()), picker::ApplyBrightness(hue, 127.5f).r);
  // The press alone keeps the selected colour; the next release applies the picked one.
  EXPECT_EQ(picker().selectedColor, picker::Pack({255, 206, 206}));
  picker().sliderUp();
  EXPECT_EQ(picker().selectedColor, picker::Pack(picker::ApplyBrightness(hue, 127.5f)));
}

TEST_F(ColorPickerPanel, OkAndCancelCallOnlyWhatIsSet) {
  // Neither callback is set yet, so these two calls must pass without trying to call one.
  picker().OKButtonPressed();
  picker().CancelButtonPressed();
  engine::text::Color32 chosen;
  int cancels = 0;
  picker().callbackOK = [&](engine::text::Color32 c) { chosen = c; };
  picker().callbackCancel = [&] { ++cancels; };
  picker().OKButtonPressed();
  picker().CancelButtonPressed();
  // No slider was released, so OK hands over the saved palette colour the picker opened with.
  EXPECT_EQ(chosen, (engine::text::Color32{255, 206, 206, 255}));
  EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace game
