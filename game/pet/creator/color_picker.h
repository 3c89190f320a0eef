// The stylist's colour picker: a colour pad sampled under the finger, red, green, blue and brightness
// sliders, a brightness strip painted by code, a swatch and the hex and channel texts. Each refresh
// paints the stylist's pet (body, or brows while the brow section is open) and writes the colour as a
// packed value into the record being restyled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/text/color_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
class Canvas;
}

namespace game {

class PetCustomizationStylist;

// The picker's arithmetic, on whole channel values 0 to 255.
namespace picker {

struct Channels {
  int r = 0, g = 0, b = 0;
  constexpr bool operator==(const Channels&) const = default;
};

// The same hue at middle lightness; a grey becomes (127, 127, 127).
Channels Normalize(Channels colour);
// The channel positions of the hue at brightness v (0 black, 127.5 the hue, 255 white).
Channels ApplyBrightness(Channels hue, float v);
// Pixel p of the 256-pixel strip: black (0), the hue (128), nearly white (255).
Channels StripPixel(Channels hue, int p);
// The packed PetColorValue: the pattern 0xFFRRGGBB read as a signed integer (white is -1).
std::int32_t Pack(Channels colour);
Channels Unpack(std::int32_t packed);
// "#" and the packed value in upper-case hex, as its 32-bit pattern, at least six digits.
std::string HexText(std::int32_t packed);

}  // namespace picker

class ColorPicker : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> redSlider, greenSlider, blueSlider, bwSlider;
  engine::Ref<engine::Text> hexText;
  engine::Ref<engine::Image> swatch, bwgradient, colorpad;
  engine::Ref<engine::Text> redText, greenText, blueText;
  std::shared_ptr<engine::Texture> texture;
  engine::Ref<PetCustomizationStylist> estilista;
  std::int32_t selectedColor = 0;
  engine::Ref<engine::GameObject> PanelCejas;
  engine::Ref<engine::Canvas> canvas;
  int lastBrightness = 0, lastRed = 0, lastGreen = 0, lastBlue = 0;
  int R = 0, G = 0, B = 0;
  std::function<void(engine::text::Color32)> callbackOK;
  std::function<void()> callbackCancel;

  // When the panel first shows: the strip, the canvas above, the stylist screen, the slider positions
  // as they stand, and the selected colour on show.
  void Start() override;

  void setupGraphics();
  void getCanvas(engine::GameObject& g);
  void normalize();
  void applyBrightness();
  // The swatch, texts and strip of the selected colour, then the pet and the record take it.
  void updateGUI();
  // The sliders at the colour's channels and the hue taken from them; nothing else changes.
  void setup(engine::text::Color32 color);
  // A press on the colour pad at a screen point (pixels, y from the bottom).
  void padDown(engine::Vector2 screen);
  void sliderUp();
  void OKButtonPressed();
  void CancelButtonPressed();
  static engine::text::Color32 getColor32(std::int32_t C);

 private:
  picker::Channels Hue() const { return {R, G, B}; }
  void SetHue(picker::Channels hue);
  void ShowColour();
  void PutChannelSliders(picker::Channels channels);
  picker::Channels ChannelPositions() const;
  int BrightnessPosition() const;
};

// The colour pad's press, on the pad image.
class ColourPadPress : public engine::Behaviour {
 public:
  engine::Ref<ColorPicker> picker;
  unsigned PointerEvents() const override { return engine::kPointerDown; }
  void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace game
