// A small scene drawn by the software renderer with no display: sprites, a radial fill and labels in
// Latin, Arabic and Chinese, compared with its reference picture.
#include <cstring>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace engine {
namespace {

// Makes a sprite of one flat colour given as 0xRRGGBBAA. At 100 pixels per unit a texture 60
// pixels wide is 0.6 world units wide, which the camera size set in the test maps back to 60
// screen pixels.
std::shared_ptr<Sprite> SolidSprite(const std::string& name, int w, int h, std::uint32_t rgba) {
  auto texture = std::make_shared<Texture>(name, w, h);
  std::uint32_t* px = texture->pixels();
  // Split by shifts, the colour lies in memory in the order it is written, whatever the machine's
  // byte order: 0xb98a5cff is stored as b9 8a 5c ff. Copying the integer itself would reverse that
  // on a little-endian machine.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
  for (int i = 0; i < w * h; ++i) std::memcpy(&px[i], bytes, 4);
  return Sprite::FromTexture(texture, 100);
}

class ScreenshotTest : public testing::UiFixture {
 protected:
  // The screen size is static and outlives the test, so the size the UI fixture works with is put
  // back.
  ~ScreenshotTest() override { Screen::SetSize(540, 960); }

  Text& Label(const std::string& name, Vector2 position, Vector2 size, std::string text) {
    GameObject& go = runtime_.CreateObject(name, &canvas_->transform());
    auto& rt = EnsureRectTransform(go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    auto& label = go.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(20);
    label.SetColor(Color::FromBytes(30, 30, 60));
    return label;
  }
};

TEST_F(ScreenshotTest, LatinArabicAndChineseLabelsOverSprites) {
  Screen::SetSize(270, 480);
  auto backend = SdlRenderBackend::Offscreen(270, 480);
  ASSERT_TRUE(backend);
  // The backend is moved into the render system on the next line, so the plain pointer for the
  // final comparison has to be taken first. It does not own the backend.
  SdlRenderBackend* sdl = backend.get();
  render_->SetBackend(std::move(backend));
  canvas_->SetReferenceResolution({270, 480}, 0.5f);
  camera_->SetBackgroundColor(Color::FromBytes(250, 236, 210));
  // The size is half the height of the view, so 480 pixels show 4.8 units.
  camera_->SetOrthographicSize(2.4f);  // 100 pixels per unit

  GameObject& floor = runtime_.CreateObject("floor");
  // One unit tall and centred at -1.9, the floor spans -2.4 to -1.4 and rests on the bottom edge
  // of the view.
  floor.transform().SetPosition({0, -1.9f, 0});
  floor.AddComponent<SpriteRenderer>().SetSprite(SolidSprite("floor", 270, 100, 0xb98a5cff));
  GameObject& pet = runtime_.CreateObject("pet");
  pet.transform().SetPosition({0.6f, -1.2f, 0});
  pet.transform().SetLocalEulerAngles({0, 0, 20});
  auto& body = pet.AddComponent<SpriteRenderer>();
  body.SetSprite(SolidSprite("pet", 60, 60, 0xf06292ff));
  // The turned pet reaches below the floor's top edge at -1.4, so the higher order decides which
  // of the two covers the other.
  body.SetSortingOrder(1);

  auto& dial = *Element("dial", {-80, -120}, {60, 60}).GetComponent<Image>();
  dial.SetType(Image::Type::kFilled);
  dial.SetFillMethod(Image::FillMethod::kRadial360);
  dial.SetFillAmount(0.7f);
  dial.SetColor(Color::FromBytes(76, 175, 80));

  auto& bar = *Element("bar", {0, 200}, {200, 16}).GetComponent<Image>();
  bar.SetType(Image::Type::kFilled);
  bar.SetFillMethod(Image::FillMethod::kHorizontal);
  bar.SetFillAmount(0.4f);
  bar.SetColor(Color::FromBytes(33, 150, 243));

  Label("latin", {0, 150}, {250, 40}, "Hello, <color=#d81b60>pet</color>house!")
      .SetAlignment(TextAnchor::kMiddleCenter);
  Text& arabic =
      Label("arabic", {0, 60}, {180, 100},
            text::ShapeArabic("\u0627\u0644\u0644\u0639\u0628\u0629 \u062a\u0639\u0645\u0644 "
                              "\u062c\u0632\u0626\u064a\u0627 \u0639\u0644\u0649 \u0634\u0628\u0643\u0629 "
                              "\u0627\u0644\u0627\u0646\u062a\u0631\u0646\u062a"));
  arabic.SetAlignment(TextAnchor::kUpperRight);
  // Line spacing shows only between lines, so this setting needs a text that wraps. The 180 unit
  // box is there to force that, and the line count below checks it.
  arabic.SetLineSpacing(-1);
  Label("chinese", {0, -30}, {250, 40}, "\u4f60\u597d\uff0c\u6b22\u8fce\u6765\u5230\u5ba0\u7269\u5c4b")
      .SetAlignment(TextAnchor::kMiddleCenter);

  runtime_.Step();
  EXPECT_GE(arabic.lineCount(), 2);
  EXPECT_TRUE(testing::MatchesReference(*sdl, "ui_text_scene"));
}

}  // namespace
}  // namespace engine
