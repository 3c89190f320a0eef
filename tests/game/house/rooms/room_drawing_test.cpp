// The room drawn with its unchanging part kept between frames shows what the player does at once: a
// dragged item, the light switch and a rescaled item each draw that kept part anew, the pixels change
// where the item went, and every frame is the very picture of the whole frame drawn anew.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/house/inventory/inventory_modes.h"
#include "tests/game/house/rooms/furnished_room.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

constexpr std::int32_t kCandySofa = 100, kMintTable = 142;
constexpr std::int32_t kStarLightSwitch = 30303, kNightLightLamp = 30304;

// Pixels of a drawn frame, RGBA rows from the top.
struct Picture {
  std::vector<std::uint8_t> pixels;
  // The pitch is the length of a row in bytes and may be more than width * 4, so a pixel is found
  // at row * pitch + col * 4.
  int width = 0, height = 0, pitch = 0;

  static Picture Of(engine::SdlRenderBackend& backend) {
    Picture picture;
    SDL_Surface* surface = backend.ReadPixels();
    // A failed read gives an empty picture of size zero. Its Brightness is then 0 and its
    // SameAround is true, as neither has a pixel to visit.
    if (!surface) return picture;
    picture.width = surface->w, picture.height = surface->h, picture.pitch = surface->pitch;
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    // The bytes are copied because the surface is freed on the next line; the picture then stays
    // as it was while later frames are drawn.
    picture.pixels.assign(bytes, bytes + surface->pitch * surface->h);
    SDL_FreeSurface(surface);
    return picture;
  }
  // The summed brightness of a square of `half` pixels each way around a point (y from the top).
  long Brightness(int x, int y, int half = 6) const {
    // The square is cut off at the picture's edges. Away from them, half 6 covers 12 by 12 pixels,
    // so the sum of red, green and blue is at most 144 * 3 * 255 = 110160. Alpha is left out.
    long sum = 0;
    for (int row = std::max(0, y - half); row < std::min(height, y + half); ++row)
      for (int col = std::max(0, x - half); col < std::min(width, x + half); ++col)
        for (int c = 0; c < 3; ++c) sum += pixels[static_cast<std::size_t>(row * pitch + col * 4 + c)];
    return sum;
  }
  bool SameAround(const Picture& other, int x, int y, int half = 6) const {
    for (int row = std::max(0, y - half); row < std::min(height, y + half); ++row)
      for (int col = std::max(0, x - half); col < std::min(width, x + half); ++col)
        for (int c = 0; c < 4; ++c) {
          // One offset serves both pictures, so they must have the same size and pitch, as two
          // frames of one backend do. All four channels count here, and the first difference ends
          // the search.
          const auto at = static_cast<std::size_t>(row * pitch + col * 4 + c);
          if (pixels[at] != other.pixels[at]) return false;
        }
    return true;
  }
};

class RoomDrawing : public engine::testing::OnSmallScreen<testing::FurnishedRoom<>> {
 protected:
  void Open(const std::vector<testing::PlacedItem>& placed) {
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    // Start takes the backend over below, so its address is kept first for reading pixels and
    // counters.
    drawn_ = backend.get();
    ASSERT_NE(drawn_, nullptr);
    engine::SdlDrawOptions everything;
    // This second backend redraws everything on each frame and serves as the yardstick for the one
    // that keeps a layer.
    everything.keepStaticLayer = false;
    anew_ = engine::SdlRenderBackend::Offscreen(kWidth, kHeight, everything);
    ASSERT_NE(anew_, nullptr);
    Start(std::move(backend));
    OpenFurnished(placed);
    // The room gets a second to come to rest. The check after it makes sure a layer really is
    // kept, or the later comparisons would prove nothing about keeping one.
    RunSeconds(1);
    ASSERT_GT(drawn_->staticLayerCommands(), 0u) << "the resting room is kept";
  }
  // The last frame drawn again from nothing gives the very pixels the kept layer gave.
  void ExpectTheWholeFrameDrawnAnewLooksTheSame() {
    // The second backend gets the very frame the first one drew last, with no step in between, so
    // a difference can come only from the way of drawing.
    anew_->Submit(runtime->GetSystem<engine::RenderSystem>()->lastFrame());
    const Picture kept = Picture::Of(*drawn_), whole = Picture::Of(*anew_);
    // Equal sizes keep the shared index below within both pictures.
    ASSERT_EQ(kept.pixels.size(), whole.pixels.size());
    long differing = 0;
    // Each turn moves on four bytes, one pixel, so a pixel that differs in several channels is
    // counted once.
    for (std::size_t i = 0; i < kept.pixels.size(); i += 4)
      differing += !std::equal(&kept.pixels[i], &kept.pixels[i] + 4, &whole.pixels[i]);
    EXPECT_EQ(differing, 0) << "pixels differ from the frame drawn whole";
  }
  // Screen pixels of a world point, rows from the top.
  static std::pair<int, int> PixelOf(engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    // Screen points count y from the bottom and picture rows count from the top, so y is turned
    // over: with a height of 480, y 100 becomes row 380.
    return {static_cast<int>(s.x), kHeight - static_cast<int>(s.y)};
  }
  void Press(engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    // Press, DragTo and Lift each inject one event and run one frame, so the game meets the touch
    // as separate moments. They belong in that order and all use pointer 0.
    input->Inject([s](engine::InputState& state) { state.PointerDown(0, {s.x, s.y}); });
    runtime->Step();
  }
  void DragTo(engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    input->Inject([s](engine::InputState& state) { state.PointerMove(0, {s.x, s.y}); });
    runtime->Step();
  }
  void Lift(engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    input->Inject([s](engine::InputState& state) { state.PointerUp(0, {s.x, s.y}); });
    runtime->Step();
  }
  static engine::Vector2 At(const engine::GameObject& item) {
    const engine::Vector3 p = item.transform().position();
    return {p.x, p.y};
  }

  // Not owned: it points into the backend given to Start and is set by Open.
  engine::SdlRenderBackend* drawn_ = nullptr;
  std::unique_ptr<engine::SdlRenderBackend> anew_;
};

TEST_F(RoomDrawing, AnItemDraggedInTheEditModeLeavesItsPlaceAndShowsWhereTheFingerLeftIt) {
  Open({{kCandySofa, {-1.5f, 0.8f}}});
  engine::GameObject* sofa = RoomItem(kCandySofa);
  ASSERT_NE(sofa, nullptr);
  Tap("BagButton");
  ASSERT_EQ(runtime->FindObjectOfType<InventoryModes>()->OpenMode(), InventoryMode::kEdit);
  RunSeconds(0.5f);
  const engine::Vector2 from = At(*sofa), to{from.x + 2.2f, from.y + 0.4f};
  // The picture and the build count are both taken with the edit mode already open, so the changes
  // found later come from the drag and not from the mode's own panels.
  const Picture before = Picture::Of(*drawn_);
  const std::uint64_t builds = drawn_->staticLayerBuilds();
  Press(from);
  // The finger travels in six equal steps; the third puts it halfway, 1.1 to the right and 0.2 up.
  for (int i = 1; i <= 6; ++i) DragTo(from + (to - from) * (static_cast<float>(i) / 6));
  Lift(to);
  RunSeconds(0.5f);
  ASSERT_NEAR(At(*sofa).x, to.x, 0.05f) << "the sofa followed the finger";
  // The sofa belongs to the kept part, so moving it must have that part built again.
  EXPECT_GT(drawn_->staticLayerBuilds(), builds);
  const Picture after = Picture::Of(*drawn_);
  const auto [oldX, oldY] = PixelOf(from);
  const auto [newX, newY] = PixelOf(to);
  EXPECT_FALSE(after.SameAround(before, oldX, oldY)) << "the sofa's old place shows the wall again";
  EXPECT_FALSE(after.SameAround(before, newX, newY)) << "the sofa shows at its new place";
  ExpectTheWholeFrameDrawnAnewLooksTheSame();
}

TEST_F(RoomDrawing, TheLightSwitchDarkensTheKeptRoomAndASecondTapLightsItAgain) {
  Open({{kStarLightSwitch, {1.3f, 0.6f}}, {kNightLightLamp, {-1.5f, -2.3f}}, {kCandySofa, {0.9f, -2.6f}}});
  // A spot of bare wall away from the three placed items, so its brightness changes with the light
  // alone.
  const engine::Vector2 wall{-0.8f, 1.6f};
  const auto [x, y] = PixelOf(wall);
  const long lit = Picture::Of(*drawn_).Brightness(x, y);
  const std::uint64_t builds = drawn_->staticLayerBuilds();
  TapWorld({1.3f, 0.6f});
  RunSeconds(0.5f);
  ASSERT_TRUE(runtime->FindObjectOfType<DataInicialization>()->luz->activeSelf()) << "the lights went off";
  EXPECT_GT(drawn_->staticLayerBuilds(), builds);
  // The limit is three quarters of the lit sum: a lit 40000 must fall below 30000, which leaves
  // out slight changes of shade.
  EXPECT_LT(Picture::Of(*drawn_).Brightness(x, y), lit * 3 / 4) << "the wall lies in the dark";
  ExpectTheWholeFrameDrawnAnewLooksTheSame();
  TapWorld({1.3f, 0.6f});
  RunSeconds(0.5f);
  // The sums must be exactly equal, so no trace of the darkness may remain in the rebuilt layer.
  EXPECT_EQ(Picture::Of(*drawn_).Brightness(x, y), lit) << "lit as before";
  ExpectTheWholeFrameDrawnAnewLooksTheSame();
}

TEST_F(RoomDrawing, AnItemScaledUpOnThePropertiesPanelIsDrawnAtItsNewSize) {
  Open({{kMintTable, {-1.3f, 1.2f}}});
  engine::GameObject* table = RoomItem(kMintTable);
  ASSERT_NE(table, nullptr);
  Tap("BagButton");
  RunSeconds(0.5f);
  // The tap selects the table, which the properties panel needs before its scale button can act on
  // it.
  TapWorld(At(*table));
  Tap("PropertiesScaleButton");
  RunSeconds(0.3f);
  const engine::Vector3 scale = table->transform().localScale();
  // The old corners are read before the scaling. With the centre at 1.2 and the foot at 0.8, the
  // point lies at 0.8 - 0.4 * 0.5 = 0.6, while a table doubled about its centre reaches down to
  // 0.4 and covers it.
  const auto corners = table->GetComponent<engine::SpriteRenderer>()->WorldCorners();
  // Under the table's foot as it stood, on its stem once it is twice as large.
  const engine::Vector2 centre = At(*table), under{centre.x, corners[0].y - (centre.y - corners[0].y) * 0.5f};
  const auto [x, y] = PixelOf(under);
  // The scale panel is already open in this picture, so opening it cannot pass for a change in the
  // table.
  const Picture before = Picture::Of(*drawn_);
  const std::uint64_t builds = drawn_->staticLayerBuilds();
  Tap("ScaleX2");
  RunSeconds(0.5f);
  ASSERT_GT(table->transform().localScale().x, scale.x * 1.5f) << "the table grew";
  EXPECT_GT(drawn_->staticLayerBuilds(), builds);
  // The half size of 3 keeps the square to 6 by 6 pixels, close around the point on the narrow
  // stem.
  EXPECT_FALSE(Picture::Of(*drawn_).SameAround(before, x, y, 3))
      << "the grown table stands over the wall below its old foot";
  ExpectTheWholeFrameDrawnAnewLooksTheSame();
}

}  // namespace
}  // namespace game
