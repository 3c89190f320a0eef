// Text labels: laid out at the pixel scale they are drawn at, rasterised only by back ends with pixels.
#include "engine/ui/text.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Lays out a label at its on-screen pixel size and hands the frame one textured quad for it. Emit
// finds the pixel scale, LayoutAt returns the cached layout or builds a new one, and the picture
// is redrawn when the layout or the colour changed. Setters need not invalidate anything, since
// LayoutAt compares the current inputs with those of the last layout; a setting left out of this
// comparison would not trigger a new layout.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
  return a.fontSize == b.fontSize && a.alignment == b.alignment && a.lineSpacing == b.lineSpacing &&
         a.richText == b.richText && a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize &&
         a.maxSize == b.maxSize;
}

// The index is cast straight to the enum, so the names must keep the order of TextAnchor's values;
// "MiddleCenter" is 4.
std::optional<TextAnchor> AnchorFromName(const std::string& name) {
  static const char* kNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                 "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  for (int i = 0; i < 9; ++i)
    if (name == kNames[i]) return static_cast<TextAnchor>(i);
  return std::nullopt;
}

}  // namespace

Text::Text() {
  SetColor(Color::FromBytes(50, 50, 50));
}

const TextLayout& Text::LayoutAt(float pixelScale) {
  const RectTransform* rt = rectTransform();
  const Vector2 size = rt ? rt->size() : Vector2{};
  if (hasLayout_ && laidText_ == text_ && SameSettings(laidSettings_, settings_) && laidSize_ == size &&
      std::fabs(laidScale_ - pixelScale) < 1e-4f)
    return layout_;
  TextSettings scaled = settings_;
  // Sizes are whole pixels and at least 1: size 14 at scale 1.5 gives 21, while a tiny scale
  // cannot round it to 0.
  scaled.fontSize = std::max(1, static_cast<int>(std::lround(settings_.fontSize * pixelScale)));
  scaled.minSize = std::max(1, static_cast<int>(std::lround(settings_.minSize * pixelScale)));
  scaled.maxSize = std::max(1, static_cast<int>(std::lround(settings_.maxSize * pixelScale)));
  layout_ = LayoutText(text_, scaled, size.x * pixelScale, size.y * pixelScale);
  laidText_ = text_;
  // The unscaled settings are stored, because the cache check compares against settings_.
  laidSettings_ = settings_;
  laidSize_ = size;
  laidScale_ = pixelScale;
  hasLayout_ = true;
  // The picture was drawn from the replaced layout, so Emit must rasterise again.
  pictureValid_ = false;
  return layout_;
}

const TextLayout& Text::layout() {
  // Asking at the last used scale keeps the cached layout and picture; a fixed scale of 1 would
  // discard them between draws.
  return LayoutAt(hasLayout_ ? laidScale_ : 1.0f);
}

void Text::Emit(const CanvasPass& pass, Frame& frame) {
  const RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  const Color color = DrawColor();
  if (color.a <= 0) return;
  const float scale = pass.PixelScale(transform());
  if (scale <= 0) return;
  const TextLayout& laid = LayoutAt(scale);
  const Rect local = rt->rect();
  const Transform& t = transform();
  const std::array<Vector2, 4> corners{
      pass.ToScreen(t.TransformPoint({local.x, local.y, 0})),
      pass.ToScreen(t.TransformPoint({local.x + local.width, local.y, 0})),
      pass.ToScreen(t.TransformPoint({local.x + local.width, local.y + local.height, 0})),
      pass.ToScreen(t.TransformPoint({local.x, local.y + local.height, 0}))};
  // Alpha is left out of the picture and put on the quad instead, so fading a label does not
  // rasterise it again.
  const Color rgb(color.r, color.g, color.b, 1);
  if (!pass.drawsPixels) {
    frame.AddQuad(nullptr, corners, {0, 0, 1, 1}, color, this, text_);
    return;
  }
  if (!pictureValid_ || !(pictureColor_ == rgb) || !picture_) {
    picture_ = RasterizeText(laid, rgb);
    pictureColor_ = rgb;
    pictureValid_ = true;
  }
  frame.AddQuad(picture_.get(), corners, {0, 0, 1, 1}, Color(1, 1, 1, color.a), this, text_);
}

void Text::VisitFields(FieldVisitor& visit) {
  Graphic::VisitFields(visit);
  visit("text", text_);
  visit("fontSize", settings_.fontSize);
  // A value that is not a string, or not a known name, leaves the alignment as it was and returns
  // false.
  visit("alignment", [this](const nlohmann::json& value) {
    const auto anchor = value.is_string() ? AnchorFromName(value.get<std::string>()) : std::nullopt;
    if (anchor) settings_.alignment = *anchor;
    return anchor.has_value();
  });
  visit("lineSpacing", settings_.lineSpacing);
  visit("richText", settings_.richText);
  visit("wrap", settings_.wrap);
  visit("bestFit", settings_.bestFit);
  visit("minSize", settings_.minSize);
  visit("maxSize", settings_.maxSize);
}

}  // namespace engine
