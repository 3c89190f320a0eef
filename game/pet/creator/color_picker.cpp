// The colour picker's steps. Truncation is toward zero; the channels stay within 0 to 255.
#include "game/pet/creator/color_picker.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/pet/creator/pet_customization_stylist.h"
#include "game/pet/loaders/leer_mascota_stylist.h"

namespace game {

namespace picker {
namespace {

// Turns slider releases and presses on the colour pad into a hue, channel positions and one packed
// colour. The hue in R, G and B is kept at middle lightness, apart from the sliders, so brightness
// can go down to black and back without losing it. Slider releases enter through sliderUp and pad
// presses through padDown; both end in updateGUI, which refreshes the panel and then passes the
// colour to the stylist. The last* fields hold the positions already dealt with, and sliderUp
// compares against them to tell which slider moved.
int Clamp(int v) {
  return std::clamp(v, 0, 255);
}

int ClampTrunc(float v) {
  return Clamp(static_cast<int>(std::clamp(v, 0.0f, 255.0f)));
}

}  // namespace

// Scales the channels so that half the sum of the largest and smallest comes to about 127.5. Dark
// colours are stretched away from black, light ones away from white: (102, 51, 0) and (255, 204,
// 153) both use a factor of 2.5 and both give (255, 127, 0).
Channels Normalize(Channels c) {
  // Greys have to leave here: black would divide by zero in the first scaling below, and white in
  // the second.
  if (c.r == c.g && c.g == c.b) return {127, 127, 127};
  const float light = static_cast<float>(std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) * 0.5f;
  if (light < 127.5f) {
    const float f = 127.5f / light;
    auto up = [f](int v) { return Clamp(static_cast<int>(static_cast<float>(v) * f)); };
    return {up(c.r), up(c.g), up(c.b)};
  }
  const float f = 127.5f / (255.0f - light);
  auto down = [f](int v) { return Clamp(static_cast<int>((1.0f - f) * 255.0f + static_cast<float>(v) * f)); };
  return {down(c.r), down(c.g), down(c.b)};
}

Channels ApplyBrightness(Channels hue, float v) {
  // A grey takes v directly. Scaling the stored 127 instead would lose a step to truncation: v =
  // 51 would give 50.
  if (std::max({hue.r, hue.g, hue.b}) == std::min({hue.r, hue.g, hue.b}))
    return {ClampTrunc(v), ClampTrunc(v), ClampTrunc(v)};
  // Below the middle the hue is mixed with black, above it with white. For (255, 127, 0), v = 51
  // gives k = 0.4 and (102, 50, 0), while v = 204 gives k = 0.6 and (255, 203, 153).
  if (v <= 127.5f) {
    const double k = 2.0 * v / 255.0;
    auto dim = [k](int c) { return ClampTrunc(static_cast<float>(k * c)); };
    return {dim(hue.r), dim(hue.g), dim(hue.b)};
  }
  const double k = (2.0 * v - 255.0) / 255.0;
  auto lift = [k](int c) { return ClampTrunc(static_cast<float>(k * 255.0 + (1.0 - k) * c)); };
  return {lift(hue.r), lift(hue.g), lift(hue.b)};
}

Channels StripPixel(Channels hue, int p) {
  if (p < 128) return {hue.r * p / 128, hue.g * p / 128, hue.b * p / 128};
  const int k = p - 128;
  // At p = 128 k is 0 and the hue comes out unchanged, so the halves meet without a jump. At p =
  // 255 a channel of 0 reaches 32385 / 128 = 253.
  auto toWhite = [k](int c) { return (c * (128 - k) + 255 * k) / 128; };
  return {toWhite(hue.r), toWhite(hue.g), toWhite(hue.b)};
}

std::int32_t Pack(Channels c) {
  // Channels must already lie within 0 to 255, or their bits spill into the neighbouring channel.
  // Red (255, 0, 0) packs to 0xFFFF0000, which is -65536 when signed.
  return static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(c.r) << 16 |
                                   static_cast<std::uint32_t>(c.g) << 8 | static_cast<std::uint32_t>(c.b));
}

Channels Unpack(std::int32_t packed) {
  // Working on the unsigned pattern keeps the sign bit out of the shifts; the top byte is dropped.
  const auto bits = static_cast<std::uint32_t>(packed);
  return {static_cast<int>(bits >> 16 & 0xFF), static_cast<int>(bits >> 8 & 0xFF),
          static_cast<int>(bits & 0xFF)};
}

std::string HexText(std::int32_t packed) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "#%06X", static_cast<std::uint32_t>(packed));
  return digits;
}

}  // namespace picker

using picker::Channels;

engine::text::Color32 ColorPicker::getColor32(std::int32_t C) {
  // The qualifier is needed: a plain getColor32 would find this member and call itself.
  return game::getColor32(C);
}

void ColorPicker::Start() {
  setupGraphics();
  getCanvas(gameObject());
  estilista = runtime()->FindObjectOfType<PetCustomizationStylist>();
  // Slider positions as the panel opens count as seen, so a first channel release is not undone by a
  // brightness step the player never made.
  const Channels at = ChannelPositions();
  lastRed = at.r, lastGreen = at.g, lastBlue = at.b;
  lastBrightness = BrightnessPosition();
  // The panel shows the colour it starts on; nothing is painted or stored until it is used.
  ShowColour();
}

void ColorPicker::setupGraphics() {
  // The strip is made once. ShowColour calls this too, so painting does not depend on Start having
  // run.
  if (texture) return;
  texture = std::make_shared<engine::Texture>("ColorPickerStrip", 256, 1);
  auto strip = engine::Sprite::Create(texture, {0, 0, 256, 1}, {0, 0});
  strip->SetName("ColorPickerStrip");
  if (engine::Image* image = bwgradient.Get()) image->SetSprite(std::move(strip));
}

void ColorPicker::getCanvas(engine::GameObject& g) {
  // The search starts at the object itself and the nearest canvas wins. With none found, canvas
  // keeps its earlier value.
  for (engine::Transform* t = &g.transform(); t; t = t->parent())
    if (auto* found = t->gameObject().GetComponent<engine::Canvas>()) {
      canvas = found;
      return;
    }
}

void ColorPicker::SetHue(Channels hue) {
  R = hue.r, G = hue.g, B = hue.b;
}

void ColorPicker::normalize() {
  SetHue(picker::Normalize(Hue()));
}

void ColorPicker::PutChannelSliders(Channels c) {
  if (engine::Slider* s = redSlider.Get()) s->SetValue(static_cast<float>(c.r));
  if (engine::Slider* s = greenSlider.Get()) s->SetValue(static_cast<float>(c.g));
  if (engine::Slider* s = blueSlider.Get()) s->SetValue(static_cast<float>(c.b));
}

Channels ColorPicker::ChannelPositions() const {
  // Positions are cut to whole numbers, so a move within the same whole number does not count as a
  // change. A missing slider reads as 0.
  auto at = [](const engine::Ref<engine::Slider>& s) { return s ? static_cast<int>(s->value()) : 0; };
  return {at(redSlider), at(greenSlider), at(blueSlider)};
}

int ColorPicker::BrightnessPosition() const {
  return bwSlider ? static_cast<int>(bwSlider->value()) : 0;
}

void ColorPicker::applyBrightness() {
  const Channels c = picker::ApplyBrightness(Hue(), bwSlider ? bwSlider->value() : 0);
  // Records the positions this step sets itself, so that they do not pass for a channel move by
  // the player. At brightness 0 the sliders all stand at 0, and taking the hue from them would
  // turn it grey.
  lastRed = c.r, lastGreen = c.g, lastBlue = c.b;
  PutChannelSliders(c);
}

void ColorPicker::updateGUI() {
  ShowColour();
  const engine::text::Color32 colour = getColor32(selectedColor);
  PetCustomizationStylist* stylist = estilista.Get();
  LeerMascotaStylist* loader = stylist ? stylist->leerMascota.Get() : nullptr;
  if (!stylist) return;
  // One choice decides both the part painted and the record field written, so the figure and the
  // record stay in step.
  if (PanelCejas && PanelCejas->activeInHierarchy()) {
    stylist->AsignarColorCeja(colour.ToColor());
    if (loader) loader->Progreso.colorCeja = selectedColor;
  } else {
    stylist->AsignarColorCuerpo(colour.ToColor());
    if (loader) loader->Progreso.Color = selectedColor;
  }
}

void ColorPicker::ShowColour() {
  const engine::text::Color32 colour = getColor32(selectedColor);
  if (engine::Image* s = swatch.Get()) s->SetColor(colour.ToColor());
  if (engine::Text* t = hexText.Get()) t->SetText(picker::HexText(selectedColor));
  if (engine::Text* t = redText.Get()) t->SetText("Red: " + std::to_string(colour.r));
  if (engine::Text* t = greenText.Get()) t->SetText("Green: " + std::to_string(colour.g));
  if (engine::Text* t = blueText.Get()) t->SetText("Blue: " + std::to_string(colour.b));
  setupGraphics();
  auto* bytes = reinterpret_cast<std::uint8_t*>(texture->pixels());
  for (int p = 0; p < 256; ++p) {
    // The strip is painted from the hue, not from selectedColor, so it runs from black to near
    // white whatever the brightness.
    const Channels c = picker::StripPixel(Hue(), p);
    bytes[p * 4 + 0] = static_cast<std::uint8_t>(c.r);
    bytes[p * 4 + 1] = static_cast<std::uint8_t>(c.g);
    bytes[p * 4 + 2] = static_cast<std::uint8_t>(c.b);
    bytes[p * 4 + 3] = 255;
  }
  texture->MarkChanged();
}

void ColorPicker::setup(engine::text::Color32 color) {
  setupGraphics();
  SetHue({color.r, color.g, color.b});
  // The sliders must be set before normalize, while Hue() still holds the colour as given. For
  // (102, 51, 0) they show those numbers and the hue becomes (255, 127, 0).
  PutChannelSliders(Hue());
  normalize();
}

void ColorPicker::padDown(engine::Vector2 screen) {
  engine::Image* pad = colorpad.Get();
  const std::shared_ptr<engine::Sprite> picture = pad ? pad->sprite() : nullptr;
  const auto* rect = pad ? pad->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!picture || !picture->texture() || !rect) return;
  const engine::Texture& pixels = *picture->texture();
  const bool overlay = canvas && canvas->renderMode() == engine::RenderMode::kScreenSpaceOverlay;
  engine::Vector2 local;
  // An overlay canvas is drawn straight in screen space, so the conversion takes no camera;
  // otherwise the main camera is used.
  if (!engine::ScreenPointToLocalPointInRectangle(*rect, screen, overlay ? nullptr : engine::Camera::main(),
                                                  local))
    return;
  const engine::Rect area = rect->rect();
  // An empty rectangle would make the divisions below divide by zero.
  if (area.width <= 0 || area.height <= 0) return;
  // The far edges read the last column and row, not one past them.
  const int x =
      std::clamp(static_cast<int>((local.x - area.x) * static_cast<float>(pixels.width()) / area.width), 0,
                 pixels.width() - 1);
  const int y =
      std::clamp(static_cast<int>((local.y - area.y) * static_cast<float>(pixels.height()) / area.height), 0,
                 pixels.height() - 1);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.pixels());
  // Rows are read as stored from the top while y counts from the bottom, hence the flip: in a
  // picture 100 pixels high, y = 0 reads row 99. A pixel takes four bytes, and the fourth is
  // ignored.
  const std::size_t at = (static_cast<std::size_t>(pixels.height() - 1 - y) * pixels.width() + x) * 4;
  SetHue({bytes[at], bytes[at + 1], bytes[at + 2]});
  normalize();
  applyBrightness();
  updateGUI();
}

void ColorPicker::sliderUp() {
  const int brightness = BrightnessPosition();
  const Channels moved = ChannelPositions();
  // Brightness is tested first, so if both kinds of slider differ, the channels are rebuilt from
  // the hue and their own move is dropped.
  if (brightness != lastBrightness) {
    lastBrightness = brightness;
    applyBrightness();
  } else if (moved != Channels{lastRed, lastGreen, lastBlue}) {
    lastRed = moved.r, lastGreen = moved.g, lastBlue = moved.b;
    SetHue(moved);
    normalize();
    // The brightness slider follows the channels: (200, 100, 0) puts it at 100. The channel
    // sliders stay where the player left them.
    lastBrightness = std::clamp(
        (std::max({moved.r, moved.g, moved.b}) + std::min({moved.r, moved.g, moved.b})) / 2, 0, 255);
    if (engine::Slider* s = bwSlider.Get()) s->SetValue(static_cast<float>(lastBrightness));
  }
  // The colour is read once the brightness step has moved the channels.
  const Channels now = ChannelPositions();
  selectedColor = picker::Pack(now);
  lastRed = now.r, lastGreen = now.g, lastBlue = now.b;
  // Read back from the slider instead of keeping the computed value: with no brightness slider
  // this is 0, and the next release does not look like a brightness move.
  lastBrightness = BrightnessPosition();
  updateGUI();
}

void ColorPicker::OKButtonPressed() {
  // Calling an empty std::function throws, so an unset callback is skipped.
  if (callbackOK) callbackOK(getColor32(selectedColor));
}

void ColorPicker::CancelButtonPressed() {
  // Nothing is rolled back here; what updateGUI has already given the pet and the record stays.
  if (callbackCancel) callbackCancel();
}

void ColourPadPress::OnPointerDown(const engine::PointerEventData& data) {
  if (ColorPicker* p = picker.Get()) p->padDown(data.position);
}

}  // namespace game
