// Pixels the software renderer draws: pictures on whole pixels, stretched pictures kept while their size
// holds, tints and transparency on both, and the static layer that shows the same as drawing everything.
#include "engine/render/sdl_render_backend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// One frame of a small room: walls, a pet that moves every frame between them and the toys, the toys
// (one turned, one mirrored, one over the pet), and what the player does at some frames.
struct RoomScript {
  std::shared_ptr<Texture> wall = Ramp(64, 32);
  std::shared_ptr<Texture> toy = Ramp(20, 20, 160);
  std::shared_ptr<Texture> pet = Ramp(30, 40, 200);

  Frame At(int frame) const {
    Frame f;
    f.width = f.height = kSize;
    f.clearColor = Color::FromBytes(20, 30, 40);
    auto quad = [&](const Texture* t, float left, float bottom, float w, float h, Color c = Color::White(),
                    bool mirrored = false, float turn = 0) {
      f.AddQuad(t,
                {Vector2{left + turn, bottom}, Vector2{left + w, bottom + turn},
                 Vector2{left + w - turn, bottom + h}, Vector2{left, bottom + h - turn}},
                {0, 0, 1, 1}, c, nullptr, "piece", mirrored);
    };
    quad(wall.get(), 0, 0, kSize, kSize);                                 // stretched, kept
    quad(nullptr, 0, 0, kSize, kSize, Color(1, 1, 1, 0.4f));              // a plain translucent wall
    quad(pet.get(), 40.0f + static_cast<float>(frame % 30), 30, 30, 40);  // the pet walks
    quad(toy.get(), 50, 40, 20, 20);                                      // over the pet's way
    const float dragged = frame >= 15 ? 30.0f : 0.0f;
    quad(toy.get(), 10 + dragged, 120, 20, 20, Color(1, 0.6f, 0.6f, 1), true);
    quad(toy.get(), 110, 110, 40, 40, Color::White(), false, 3);  // turned: drawn as triangles
    const float scaled = frame >= 32 ? 36.0f : 24.0f;
    quad(toy.get(), 104, 10, scaled, scaled);                                     // clear of the pet's way
    if (frame >= 25) quad(nullptr, 0, 0, kSize, kSize, Color(0, 0, 0.1f, 0.5f));  // the lights go off
    quad(toy.get(), 120, 60, 20, 20);                                             // a lamp over the dark
    return f;
  }
};

std::vector<std::uint8_t> PixelsOf(SdlRenderBackend& backend) {
  SDL_Surface* surface = backend.ReadPixels();
  std::vector<std::uint8_t> pixels;
  if (!surface) return pixels;
  pixels.assign(static_cast<const std::uint8_t*>(surface->pixels),
                static_cast<const std::uint8_t*>(surface->pixels) + surface->pitch * surface->h);
  SDL_FreeSurface(surface);
  return pixels;
}

TEST_F(SdlRenderBackendTest, TheStaticLayerShowsEveryFrameAsDrawingEverythingDoes) {
  Open();
  SdlDrawOptions everything;
  everything.keepStaticLayer = false;
  auto direct = SdlRenderBackend::Offscreen(kSize, kSize, everything);
  ASSERT_TRUE(direct);
  const RoomScript room;
  std::size_t mostKept = 0;
  std::vector<std::uint64_t> builds;
  for (int frame = 0; frame < 45; ++frame) {
    const Frame f = room.At(frame);
    backend_->Submit(f);
    direct->Submit(f);
    ASSERT_EQ(PixelsOf(*backend_), PixelsOf(*direct)) << "frame " << frame;
    mostKept = std::max(mostKept, backend_->staticLayerCommands());
    builds.push_back(backend_->staticLayerBuilds());
  }
  EXPECT_GE(mostKept, 5u) << "walls and the toys away from the pet";
  EXPECT_GT(builds[16], builds[14]) << "drawn anew after the drag";
  EXPECT_GT(builds[27], builds[24]) << "drawn anew when the lights went off";
  EXPECT_GT(builds[34], builds[31]) << "drawn anew for the rescaled toy";
  EXPECT_EQ(builds[44], builds[43]) << "and kept while nothing changes";
  EXPECT_EQ(direct->staticLayerBuilds(), 0u);
}

TEST_F(SdlRenderBackendTest, SwitchingTheStaticLayerOffAndOnShowsTheSame) {
  Open();
  SdlDrawOptions everything;
  everything.keepStaticLayer = false;
  auto direct = SdlRenderBackend::Offscreen(kSize, kSize, everything);
  ASSERT_TRUE(direct);
  const RoomScript room;
  for (int frame = 0; frame < 20; ++frame) {
    backend_->SetKeepStaticLayer((frame / 5) % 2 == 0);
    backend_->Submit(room.At(frame));
    direct->Submit(room.At(frame));
    ASSERT_EQ(PixelsOf(*backend_), PixelsOf(*direct)) << "frame " << frame;
  }
}

// A tint is drawn from a copy of the picture with the tint in its pixels, through plain blending: the same
// picture in its first frame as in every later one, and as tinting while drawing to two levels of rounding,
// for every way a picture is drawn; a fade keeps only the step on show.
TEST_F(SdlRenderBackendTest, KeptTintShowsWhatTintingEveryFrameShows) {
  enum class Way { kPlain, kStretched, kMirrored, kTurned, kPastTheScreen };
  auto ramp = Ramp(40, 40, 180);
  auto opaque = Ramp(40, 40);
  const auto drawAll = [&](SdlRenderBackend& backend, Way way, Color tint) {
    Frame frame;
    frame.width = frame.height = kSize;
    frame.clearColor = Color::FromBytes(30, 90, 150);
    const auto quad = [&](const Texture* t, float left, float bottom, float size, float turn, bool mirrored) {
      frame.AddQuad(t,
                    {Vector2{left + turn, bottom}, Vector2{left + size, bottom + turn},
                     Vector2{left + size - turn, bottom + size}, Vector2{left, bottom + size - turn}},
                    {0, 0, 1, 1}, tint, nullptr, "tinted", mirrored);
    };
    const float size = way == Way::kStretched ? 100 : way == Way::kPastTheScreen ? 300 : 40;
    const float left = way == Way::kPastTheScreen ? -70 : 10;
    const float turn = way == Way::kTurned ? 3 : 0;
    quad(opaque.get(), left, left, size, turn, way == Way::kMirrored);
    quad(ramp.get(), left + 20, left + 20, size, turn, way == Way::kMirrored);
    backend.Submit(frame);
    return PixelsOf(backend);
  };
  SdlDrawOptions tintEveryFrame;
  tintEveryFrame.keepTintedPictures = false;
  for (const Way way : {Way::kPlain, Way::kStretched, Way::kMirrored, Way::kTurned, Way::kPastTheScreen}) {
    for (const Color tint : {Color(1, 0.8f, 0.6f, 1), Color(0, 0, 0, 0.45f), Color(1, 1, 1, 0.35f)}) {
      Open();
      auto reference = SdlRenderBackend::Offscreen(kSize, kSize, tintEveryFrame);
      ASSERT_TRUE(reference);
      std::vector<std::uint8_t> first;
      for (int i = 0; i < 3; ++i) {
        const auto kept = drawAll(*backend_, way, tint);
        if (i == 0) first = kept;
        EXPECT_EQ(kept, first) << "way " << static_cast<int>(way) << ", frame " << i << ", alpha " << tint.a;
        const auto tinted = drawAll(*reference, way, tint);
        ASSERT_EQ(kept.size(), tinted.size());
        int largest = 0;
        for (std::size_t k = 0; k < kept.size(); ++k)
          largest = std::max(largest, std::abs(kept[k] - tinted[k]));
        EXPECT_LE(largest, 2) << "way " << static_cast<int>(way) << ", frame " << i << ", alpha " << tint.a;
      }
      EXPECT_EQ(backend_->tintedPictureCount(), 2u) << static_cast<int>(way);
      EXPECT_EQ(reference->tintedPictureCount(), 0u);
    }
  }
  Open();
  for (int i = 0; i < 10; ++i)
    drawAll(*backend_, Way::kPlain, Color(1, 1, 1, 0.5f + 0.04f * static_cast<float>(i)));
  EXPECT_EQ(backend_->tintedPictureCount(), 2u) << "the two pictures of the step on show";
  // A small picture stretched over the screen, fading.
  auto stripes = Ramp(4, 4);
  for (int i = 0; i < 3; ++i) {
    frame_.Clear();
    Draw(stripes.get(), 0, 0, kSize, kSize, Color(1, 1, 1, 0.2f + 0.1f * static_cast<float>(i)));
    Show();
  }
  EXPECT_EQ(backend_->tintedPictureCount(), 1u);
}

// A picture all of one colour, stretched and tinted, is a fill: exactly the pixels of tinting while drawing.
TEST_F(SdlRenderBackendTest, PictureOfOneColourShowsAsATintedCopyOfItDoes) {
  SdlDrawOptions tintEveryFrame;
  tintEveryFrame.keepTintedPictures = false;
  tintEveryFrame.keepScaledPictures = false;
  auto reference = SdlRenderBackend::Offscreen(kSize, kSize, tintEveryFrame);
  ASSERT_TRUE(reference);
  Open();
  auto white = std::make_shared<Texture>("white", 4, 4);
  std::memset(white->pixels(), 0xff, 4 * 4 * 4);
  auto brown = std::make_shared<Texture>("brown", 8, 8);
  for (int i = 0; i < 64; ++i) brown->pixels()[i] = 0xff3060a0u;
  auto ground = Ramp(kSize, kSize);
  for (const Color tint : {Color(0, 0, 0, 0.45f), Color(1, 0.8f, 0.6f, 1), Color(0.5f, 1, 1, 0.7f)}) {
    for (int i = 0; i < 3; ++i) {
      frame_.Clear();
      Draw(ground.get(), 0, 0, kSize, kSize);
      Draw(white.get(), -20, 10, kSize + 40, 100, tint);
      Draw(brown.get(), 30, 30, 77.5f, 90, tint);
      Show();
      const std::vector<std::uint8_t> filled = shown_;
      frame_.width = frame_.height = kSize;
      frame_.clearColor = Color::Black();
      reference->Submit(frame_);
      EXPECT_EQ(PixelsOf(*reference), filled) << "alpha " << tint.a << ", frame " << i;
    }
  }
  EXPECT_EQ(backend_->tintedPictureCount(), 0u);
  EXPECT_EQ(backend_->scaledPictureCount(), 0u);
}

// A picture all of one translucent colour (a night's shade) shows as the same picture with one column of
// another colour does where that column does not reach: the blending of its kept tinted copy, exactly.
TEST_F(SdlRenderBackendTest, PictureOfOneTranslucentColourShowsAsItsKeptTintedCopyDoes) {
  const auto shade = [](bool oneColour) {
    auto picture = std::make_shared<Texture>(oneColour ? "shade" : "striped shade", 8, 8);
    for (int i = 0; i < 64; ++i) picture->pixels()[i] = oneColour || i % 8 != 7 ? 0x8c37141au : 0xff0000ffu;
    return picture;
  };
  auto plain = shade(true), striped = shade(false);
  auto ground = Ramp(kSize, kSize);
  Open();
  for (const Color tint : {Color(1, 1, 1, 0.35f), Color(0.5f, 1, 0.8f, 0.9f), Color(1, 1, 1, 1)}) {
    for (int i = 0; i < 3; ++i) {
      frame_.Clear();
      Draw(ground.get(), 0, 0, kSize, kSize);
      Draw(plain.get(), -20, 10, 160, 120, tint);
      Show();
      const std::vector<std::uint8_t> filled = Region(0, 10, 110, 120);
      frame_.Clear();
      Draw(ground.get(), 0, 0, kSize, kSize);
      Draw(striped.get(), -20, 10, 160, 120, tint);
      Show();
      EXPECT_EQ(Region(0, 10, 110, 120), filled) << "alpha " << tint.a << ", frame " << i;
    }
  }
}

// Blending done by the back end itself shows SDL's very pixels: one colour filled over the screen, and
// translucent pictures copied 1:1 (plain, past the screen's edge, kept stretched, with a kept tint), over
// a ground of every colour, for every frame of their settling.
TEST_F(SdlRenderBackendTest, OwnBlendingShowsWhatSdlsBlendingShows) {
  SdlDrawOptions sdlBlends;
  sdlBlends.ownBlending = false;
  auto reference = SdlRenderBackend::Offscreen(kSize, kSize, sdlBlends);
  ASSERT_TRUE(reference);
  Open();
  auto ground = Ramp(kSize, kSize);
  auto glass = Ramp(50, 40, 130);
  auto edged = std::make_shared<Texture>("edged", 32, 32);  // every alpha from clear to solid
  for (int i = 0; i < 32 * 32; ++i)
    edged->pixels()[i] = static_cast<std::uint32_t>(i % 256) << 24 | 0x4080c0u;
  auto white = std::make_shared<Texture>("white", 4, 4);
  std::memset(white->pixels(), 0xff, 4 * 4 * 4);
  for (int frame = 0; frame < 4; ++frame) {
    frame_.Clear();
    Draw(ground.get(), 0, 0, kSize, kSize);
    Draw(glass.get(), 10, 10, 50, 40);
    Draw(edged.get(), -10, 120, 32, 32);
    Draw(edged.get(), 140, 70, 32, 32);
    Draw(glass.get(), 30, 60, 90, 70);
    Draw(edged.get(), 70, 20, 64, 48, Color(1, 0.7f, 0.5f, 0.8f));
    Draw(white.get(), 0, 100, kSize, 60, Color(0, 0, 0.2f, 0.45f));
    Show();
    frame_.width = frame_.height = kSize;
    frame_.clearColor = Color::Black();
    reference->Submit(frame_);
    EXPECT_EQ(PixelsOf(*reference), shown_) << "frame " << frame;
  }
}

// Large turned pictures copied through our own triangles show SDL's very pixels: turned both ways, by a
// little and by a lot, stretched and shrunk, mirrored, past the screen's edges, on fractions of pixels,
// translucent, with a kept tint and with a tint applied as they are drawn, over one another.
TEST_F(SdlRenderBackendTest, OwnTurnedPicturesShowWhatSdlsTrianglesShow) {
  SdlDrawOptions sdlTriangles;
  sdlTriangles.ownTurnedPictures = false;
  auto reference = SdlRenderBackend::Offscreen(kSize, kSize, sdlTriangles);
  ASSERT_TRUE(reference);
  Open();
  ASSERT_TRUE(backend_->copiesTurnedPictures()) << "SDL's triangles no longer give the pixels ours do";
  auto ground = Ramp(kSize, kSize);
  auto glass = Ramp(70, 50, 160);
  auto edged = std::make_shared<Texture>("edged", 64, 48);  // every alpha from clear to solid
  for (int i = 0; i < 64 * 48; ++i)
    edged->pixels()[i] =
        static_cast<std::uint32_t>(i * 7 % 256) << 24 | static_cast<std::uint32_t>(i * 40503u);
  struct Turned {
    const Texture* picture;
    float x, y, halfWidth, halfHeight, turn;
    Color tint;
    bool mirrored;
  };
  const std::vector<Turned> cases = {
      {edged.get(), 50.3f, 60.6f, 40, 30, 0.3f, Color::White(), false},
      {glass.get(), 100.25f, 90.75f, 50, 35, -0.9f, Color::White(), true},
      {edged.get(), 10.5f, 150.2f, 45, 20, 2.4f, Color(1, 0.95f, 0.8f, 1), false},  // past two edges
      {glass.get(), 150.1f, 20.9f, 30, 60, -2.8f, Color(1, 1, 1, 0.6f), false},
      {edged.get(), 80, 80, 90, 70, 0.02f, Color::White(), true},  // stretched over the whole screen
      {glass.get(), 40.7f, 110.4f, 20, 14, 1.2f, Color(0.5f, 1, 0.3f, 0.8f), false},
  };
  for (int frame = 0; frame < 3; ++frame) {
    frame_.Clear();
    Draw(ground.get(), 0, 0, kSize, kSize);
    for (const Turned& t : cases) {
      const float c = std::cos(t.turn + 0.01f * frame), s = std::sin(t.turn + 0.01f * frame);
      std::array<Vector2, 4> corners;
      const std::array<Vector2, 4> unit = {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}};
      for (std::size_t k = 0; k < 4; ++k) {
        const float x = unit[k].x * t.halfWidth, y = unit[k].y * t.halfHeight;
        corners[k] = {t.x + x * c - y * s, kSize - t.y + x * s + y * c};
      }
      frame_.AddQuad(t.picture, corners, {0, 0, 1, 1}, t.tint, nullptr, "turned", t.mirrored);
    }
    Show();
    frame_.width = frame_.height = kSize;
    frame_.clearColor = Color::Black();
    reference->Submit(frame_);
    EXPECT_EQ(PixelsOf(*reference), shown_) << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine
