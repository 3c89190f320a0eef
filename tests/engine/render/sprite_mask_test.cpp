// Sprite masks: the outline follows the mask picture's opaque pixels, masked sprites are clipped to it
// (headless and in pixels), a sprite without a mask in reach shows nothing, and the others are untouched.
#include "engine/render/sprite_mask.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Builds small scenes from generated pictures and checks masking at three depths: the outline a
// mask computes, the draw commands of the last frame, and the pixels an offscreen SDL backend
// holds. The fixture sets up a camera so that world units turn into known pixel positions. Globe
// hangs a masked sprite under a mask, and Drawn steps the runtime and looks up the resulting
// command by object name.
constexpr int kScreen = 200;

// A picture made in code: one colour, opaque inside a circle of the given radius or everywhere.
std::shared_ptr<Texture> Disc(int size, float radius, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto texture = std::make_shared<Texture>("disc", size, size);
  const float centre = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distances are taken from pixel centres, so the disc is symmetrical: at size 100, columns
      // 49 and 50 lie at -0.5 and +0.5.
      const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
      // A radius of zero or less makes the whole square opaque.
      const bool inside = radius <= 0 || dx * dx + dy * dy <= radius * radius;
      // Clear pixels keep the colour and differ in alpha alone.
      const std::uint8_t rgba[4] = {r, g, b, static_cast<std::uint8_t>(inside ? 255 : 0)};
      std::memcpy(&texture->pixels()[y * size + x], rgba, 4);
    }
  }
  return texture;
}

class SpriteMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(kScreen, kScreen);
    render_ = &runtime_.AddSystem<RenderSystem>();
    GameObject& cam = runtime_.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.SetOrthographicSize(1);  // 100 pixels a unit
    camera.SetBackgroundColor(Color::Black());
  }

  // A globe: a round mask one unit across, and a square red picture two units across inside it.
  SpriteRenderer& Globe(Vector3 at = {}) {
    GameObject& globe = runtime_.CreateObject("globe");
    globe.transform().SetPosition(at);
    GameObject& glass = runtime_.CreateObject("glass", &globe.transform());
    glass.AddComponent<SpriteMask>().SetSprite(Sprite::FromTexture(Disc(100, 50, 255, 255, 255)));
    GameObject& inner = runtime_.CreateObject("inner", &glass.transform());
    auto& sprite = inner.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::FromTexture(Disc(200, 0, 255, 0, 0)));
    sprite.SetMaskInteraction(MaskInteraction::kVisibleInsideMask);
    return sprite;
  }

  // Steps one frame, then returns the first command whose source has this name, or null when the
  // object drew nothing. The pointer leads into the last frame, so read it before stepping again.
  const DrawCommand* Drawn(const std::string& object) {
    runtime_.Step();
    for (const auto& c : render_->lastFrame().commands)
      if (c.source && c.source->name() == object) return &c;
    return nullptr;
  }

  Runtime runtime_;
  RenderSystem* render_ = nullptr;
};

TEST_F(SpriteMaskTest, OutlineFollowsTheOpaquePixelsOfTheMaskPicture) {
  GameObject& glass = runtime_.CreateObject("glass");
  auto& mask = glass.AddComponent<SpriteMask>();
  mask.SetSprite(Sprite::FromTexture(Disc(100, 40, 255, 255, 255)));
  const std::vector<Vector3> outline = mask.WorldOutline();
  ASSERT_GT(outline.size(), 8u);
  for (const Vector3& p : outline) {
    const float distance = std::sqrt(p.x * p.x + p.y * p.y);
    // A 40 pixel radius at 100 pixels a unit is 0.40 units; a corner of the picture's square would
    // lie about 0.71 away.
    EXPECT_NEAR(distance, 0.40f, 0.02f) << p.x << ", " << p.y;  // on the circle, not the square
  }
  mask.SetSprite(Sprite::FromTexture(std::make_shared<Texture>("clear", 8, 8)));
  EXPECT_TRUE(mask.WorldOutline().empty()) << "a fully clear picture masks everything away";
}

TEST_F(SpriteMaskTest, MaskedSpriteIsClippedToTheMaskAndFollowsIt) {
  Globe({0.3f, 0, 0});
  const DrawCommand* inner = Drawn("inner");
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->shape, DrawCommand::Shape::kTriangles);
  // The screen centre is (100, 100); the glass is 100 pixels across, 30 pixels to the right.
  EXPECT_NEAR(inner->bounds.x, 80, 1.5);
  // The glass centre lands at (130, 100) and its radius is 50, so the bounds start at 130 - 50 =
  // 80 and 100 - 50 = 50. Unclipped, the picture would start at x = 30 and be 200 wide.
  EXPECT_NEAR(inner->bounds.y, 50, 1.5);
  EXPECT_NEAR(inner->bounds.width, 100, 1.5);
  EXPECT_NEAR(inner->bounds.height, 100, 1.5);
}

TEST_F(SpriteMaskTest, WithoutMaskInReachTheSpriteShowsNothingAndOthersShowWhole) {
  SpriteRenderer& inner = Globe();
  // With no parent, the sprite has no mask among its ancestors.
  inner.gameObject().transform().SetParent(nullptr, true);
  EXPECT_FALSE(Drawn("inner")) << "visible only inside a mask, and no mask above it";
  inner.SetMaskInteraction(MaskInteraction::kNone);
  const DrawCommand* whole = Drawn("inner");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->shape, DrawCommand::Shape::kQuad);
  EXPECT_NEAR(whole->bounds.width, 200, 0.5);
}

TEST_F(SpriteMaskTest, SwitchedOffMaskHidesWhatItClipped) {
  SpriteRenderer& inner = Globe();
  // A disabled mask counts as no mask at all, so the sprite vanishes and is not shown whole.
  inner.transform().parent()->gameObject().GetComponent<SpriteMask>()->SetEnabled(false);
  EXPECT_FALSE(Drawn("inner"));
}

TEST_F(SpriteMaskTest, PixelsOutsideTheRoundMaskStayBackground) {
  auto backend = SdlRenderBackend::Offscreen(kScreen, kScreen);
  ASSERT_TRUE(backend);
  // The raw pointer is taken before the move, which leaves the local unique pointer empty.
  SdlRenderBackend* sdl = backend.get();
  render_->SetBackend(std::move(backend));
  Globe();
  runtime_.Step();
  SDL_Surface* surface = sdl->ReadPixels();
  ASSERT_TRUE(surface);
  auto at = [&](int x, int y) {
    // Rows are stepped by pitch, which counts bytes and may exceed the width times 4.
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(100, 100), (std::array<int, 3>{255, 0, 0})) << "the centre shows the inner picture";
  EXPECT_EQ(at(140, 100), (std::array<int, 3>{255, 0, 0})) << "inside the glass, near its edge";
  // (60, 60) is about 56.6 pixels from the centre, beyond the radius of 50 yet within the square
  // from 50 to 150.
  EXPECT_EQ(at(60, 60), (std::array<int, 3>{0, 0, 0})) << "the corner of the glass's square is outside";
  EXPECT_EQ(at(20, 100), (std::array<int, 3>{0, 0, 0})) << "the picture reaches here, the glass does not";
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
