// Pixels the software renderer draws: pictures on whole pixels, stretched pictures kept while their size
// holds, and tints and transparency on both.
#include "engine/render/sdl_render_backend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kSize = 160;

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// Every column and row of the picture has its own colour, so a lost or doubled one shows.
std::shared_ptr<Texture> Ramp(int width, int height, std::uint8_t alpha = 255) {
  auto texture = std::make_shared<Texture>("ramp", width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 3), 200,
                                    alpha};
      std::memcpy(&texture->pixels()[y * width + x], rgba, 4);
    }
  }
  return texture;
}

class SdlRenderBackendTest : public ::testing::Test {
 protected:
  void Open(SdlDrawOptions options = {}) {
    backend_ = SdlRenderBackend::Offscreen(kSize, kSize, options);
    ASSERT_TRUE(backend_);
  }
  // A picture on a box given from the top left, as the screen reads.
  void Draw(const Texture* texture, float left, float top, float width, float height,
            Color color = Color::White(), bool mirrored = false) {
    const float bottom = kSize - top - height, upper = kSize - top;
    frame_.AddQuad(texture,
                   {Vector2{left, bottom}, Vector2{left + width, bottom}, Vector2{left + width, upper},
                    Vector2{left, upper}},
                   {0, 0, 1, 1}, color, nullptr, "picture", mirrored);
  }
  // The same picture turned a little, so it goes through triangles.
  void DrawTurned(const Texture* texture, float left, float top, float size, Color color) {
    const float bottom = kSize - top - size, upper = kSize - top;
    frame_.AddQuad(texture,
                   {Vector2{left + 1, bottom}, Vector2{left + size, bottom + 1},
                    Vector2{left + size - 1, upper}, Vector2{left, upper - 1}},
                   {0, 0, 1, 1}, color, nullptr, "turned");
  }
  // Submits the frame and keeps what it showed.
  void Show() {
    frame_.width = frame_.height = kSize;
    frame_.clearColor = Color::Black();
    backend_->Submit(frame_);
    SDL_Surface* surface = backend_->ReadPixels();
    ASSERT_TRUE(surface);
    shown_.assign(static_cast<const std::uint8_t*>(surface->pixels),
                  static_cast<const std::uint8_t*>(surface->pixels) + surface->pitch * surface->h);
    pitch_ = surface->pitch;
    SDL_FreeSurface(surface);
  }
  Rgba At(int x, int y) const {
    const std::uint8_t* p = &shown_[y * pitch_ + x * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  std::vector<std::uint8_t> Region(int left, int top, int width, int height) const {
    std::vector<std::uint8_t> out;
    for (int y = top; y < top + height; ++y)
      out.insert(out.end(), &shown_[y * pitch_ + left * 4], &shown_[y * pitch_ + (left + width) * 4]);
    return out;
  }

  std::unique_ptr<SdlRenderBackend> backend_;
  Frame frame_;
  std::vector<std::uint8_t> shown_;
  int pitch_ = 0;
};

TEST_F(SdlRenderBackendTest, PicturesWithFloatNoiseOnTheirEdgesAreCopiedPixelForPixel) {
  Open();
  auto ramp = Ramp(64, 32);
  struct Case {
    float left, top, width, height;
  };
  // Sizes a hair under or over the picture's own, as camera and canvas arithmetic gives them.
  for (const Case c : {Case{10.00003f, 20, 63.99997f, 32}, Case{9.99998f, 19.99999f, 64.00002f, 31.99996f},
                       Case{40, 100.00001f, 63.9999f, 32.00004f}}) {
    frame_.Clear();
    Draw(ramp.get(), c.left, c.top, c.width, c.height);
    Show();
    const int left = static_cast<int>(c.left + 0.5f), top = static_cast<int>(c.top + 0.5f);
    for (int x = 0; x < 64; ++x) {
      ASSERT_EQ(At(left + x, top), (Rgba{x * 3, 0, 200, 255})) << "column " << x << " at " << c.left;
      ASSERT_EQ(At(left + x, top + 31), (Rgba{x * 3, 93, 200, 255})) << "column " << x << " at " << c.left;
    }
    EXPECT_EQ(At(left + 64, top), (Rgba{0, 0, 0, 255})) << "nothing past the right edge";
    EXPECT_EQ(At(left - 1, top), (Rgba{0, 0, 0, 255})) << "nothing before the left edge";
  }
}

TEST_F(SdlRenderBackendTest, StretchedPictureIsKeptWhileItsSizeHoldsAndShowsTheSame) {
  Open();
  auto ramp = Ramp(40, 20);
  Draw(ramp.get(), 10, 10, 120, 60);
  Show();
  const auto stretchedEachFrame = Region(10, 10, 120, 60);
  EXPECT_EQ(backend_->scaledPictureCount(), 0u) << "one frame says nothing about the size holding";
  Show();
  Show();
  EXPECT_EQ(backend_->scaledPictureCount(), 1u);
  EXPECT_EQ(Region(10, 10, 120, 60), stretchedEachFrame);

  frame_.Clear();
  Draw(ramp.get(), 10, 10, 80, 40);
  Show();
  EXPECT_EQ(At(89, 49), (Rgba{117, 57, 200, 255})) << "the new size, not the kept picture";
  EXPECT_EQ(At(100, 60), (Rgba{0, 0, 0, 255}));

  ramp->pixels()[0] = 0xff0000ffu;  // R 255 in memory order, opaque
  ramp->MarkChanged();
  Show();
  Show();
  EXPECT_EQ(At(10, 10), (Rgba{255, 0, 0, 255})) << "changed pixels are stretched anew";
}

TEST_F(SdlRenderBackendTest, SizeThatChangesEveryFrameKeepsNothing) {
  Open();
  auto ramp = Ramp(40, 20);
  for (int i = 0; i < 10; ++i) {
    frame_.Clear();
    Draw(ramp.get(), 10, 10, 60.0f + i * 5, 30);
    Show();
  }
  EXPECT_EQ(backend_->scaledPictureCount(), 0u);
}

TEST_F(SdlRenderBackendTest, TintAndTransparencyApplyToPlainKeptMirroredAndTurnedPictures) {
  enum class Way { kPlain, kStretched, kMirrored, kTurned };
  for (const Way way : {Way::kPlain, Way::kStretched, Way::kMirrored, Way::kTurned}) {
    Open();
    auto white = std::make_shared<Texture>("white", 20, 20);
    std::memset(white->pixels(), 0xff, 20 * 20 * 4);
    frame_.Clear();
    Draw(nullptr, 0, 0, kSize, kSize, Color::FromBytes(0, 0, 255));
    Draw(white.get(), 100, 100, 20, 20);  // the same picture opaque first, so it was last copied plainly
    const Color halfRed(1, 0, 0, 0.5f);
    if (way == Way::kTurned) {
      DrawTurned(white.get(), 10, 10, 40, halfRed);
    } else {
      const float size = way == Way::kStretched ? 60 : 20;
      Draw(white.get(), 10, 10, size, size, halfRed, way == Way::kMirrored);
    }
    Show();
    Show();
    const Rgba mixed = At(15, 15);
    EXPECT_NEAR(mixed.r, 128, 2) << static_cast<int>(way);
    EXPECT_EQ(mixed.g, 0) << static_cast<int>(way);
    EXPECT_NEAR(mixed.b, 127, 2) << static_cast<int>(way)
                                 << ": an opaque picture made half transparent blends";
    EXPECT_EQ(At(105, 105), (Rgba{255, 255, 255, 255}));
  }
}

TEST_F(SdlRenderBackendTest, MirroredPictureShowsItsColumnsTheOtherWayRound) {
  Open();
  auto ramp = Ramp(64, 32);
  Draw(ramp.get(), 10.00002f, 20, 63.99998f, 32, Color::White(), true);
  Show();
  for (int x = 0; x < 64; ++x) ASSERT_EQ(At(10 + x, 20), (Rgba{(63 - x) * 3, 0, 200, 255})) << x;
}

TEST_F(SdlRenderBackendTest, FloatEdgedDrawingStaysAvailableToMeasureAgainst) {
  SdlDrawOptions floatEdges;
  floatEdges.wholePixelEdges = false;
  Open(floatEdges);
  auto ramp = Ramp(64, 32);
  Draw(ramp.get(), 10, 20, 64, 32);
  Show();
  Show();
  EXPECT_EQ(At(10, 20), (Rgba{0, 0, 200, 255}));
  EXPECT_EQ(At(73, 51), (Rgba{189, 93, 200, 255}));
  EXPECT_EQ(backend_->scaledPictureCount(), 0u);
}

}  // namespace
}  // namespace engine
