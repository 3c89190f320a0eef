// Drawing order, sorting groups, cameras and overlays as the headless back end records them.
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Builds small scenes of sprites in a runtime with one tagged camera, steps it, and reads back the
// draw commands the render system recorded for the last frame. Most checks compare the order of
// names in that list; others look at a command's bounds or colour, or at the frame's clear colour.
// Changes to the scene show only after another step, so a test changes something first and then
// calls DrawnObjects. The sorting layers and the screen size are set through static calls shared
// by the whole process, so SetUp sets both anew for each test.
class RenderSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    // The place in this list decides the drawing order: the first layer is drawn first and so lies
    // at the back.
    SortingLayers::Set({"Background", "Default", "RenderInFront"});
    render_ = &runtime_.AddSystem<RenderSystem>();
    GameObject& cam = runtime_.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    // The camera looks towards positive z from here, so a sprite with a larger z is farther away
    // and is drawn earlier among equals.
    cam.transform().SetPosition({0, 0, -10});
    camera_ = &cam.AddComponent<Camera>();
    texture_ = std::make_shared<Texture>("atlas", 64, 64);
  }
  void TearDown() override { SortingLayers::Set({"Default"}); }

  // Adds a renderer showing the whole 64 by 64 texture. The z is local to the parent, if one is
  // given. Sprites with equal layer, order and depth are drawn as created, so the order of these
  // calls matters.
  SpriteRenderer& AddSprite(const std::string& name, const std::string& layer, int order,
                            Transform* parent = nullptr, float z = 0) {
    GameObject& go = runtime_.CreateObject(name, parent);
    go.transform().SetLocalPosition({0, 0, z});
    auto& r = go.AddComponent<SpriteRenderer>();
    r.SetSprite(Sprite::FromTexture(texture_));
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
    return r;
  }

  // Advances the runtime by one frame, then lists what was drawn from back to front. A command
  // with no source object, such as an overlay, goes by its label. Each call is a new frame, so
  // calling it twice also tests what lasts from one frame to the next.
  std::vector<std::string> DrawnObjects() {
    runtime_.Step();
    std::vector<std::string> names;
    for (const auto& c : render_->lastFrame().commands)
      names.push_back(c.source ? c.source->name() : c.label);
    return names;
  }

  Runtime runtime_;
  RenderSystem* render_ = nullptr;
  Camera* camera_ = nullptr;
  std::shared_ptr<Texture> texture_;
};

// The layer outweighs the order: 1000 in Background is still drawn first and -100 in RenderInFront
// last. The four sprites of order 1 then go by depth, z 2, 0, 0, -1, and the two at z 0 by
// creation.
TEST_F(RenderSystemTest, LayerThenOrderThenDepthThenCreation) {
  AddSprite("front layer", "RenderInFront", -100);
  AddSprite("default 5", "Default", 5);
  AddSprite("background", "Background", 1000);
  AddSprite("default 1 near", "Default", 1, nullptr, -1);
  AddSprite("default 1 far", "Default", 1, nullptr, 2);
  AddSprite("default 1 first", "Default", 1);
  AddSprite("default 1 second", "Default", 1);
  EXPECT_EQ(DrawnObjects(),
            (std::vector<std::string>{"background", "default 1 far", "default 1 first", "default 1 second",
                                      "default 1 near", "default 5", "front layer"}));
}

TEST_F(RenderSystemTest, SortingGroupDrawsItsTreeAsOneUnit) {
  GameObject& pet = runtime_.CreateObject("pet");
  auto& group = pet.AddComponent<SortingGroup>();
  group.SetSortingOrder(10);
  AddSprite("pet body", "Default", 50, &pet.transform());
  AddSprite("pet eyes", "Default", 60, &pet.transform());
  AddSprite("pet shadow", "Background", 99, &pet.transform());
  AddSprite("table", "Default", 20);
  AddSprite("lamp", "Default", 5);
  // Inside the group its own layers and orders apply; outside, the group sits at order 10.
  EXPECT_EQ(DrawnObjects(),
            (std::vector<std::string>{"lamp", "pet shadow", "pet body", "pet eyes", "table"}));
  // Without the group each sprite sorts by its own values again: the shadow falls back to the
  // Background layer, and body 50 and eyes 60 move past the table at 20.
  group.SetEnabled(false);
  EXPECT_EQ(DrawnObjects(),
            (std::vector<std::string>{"pet shadow", "lamp", "table", "pet body", "pet eyes"}));
}

// The order and the groups are kept from frame to frame; each change below must show in the next frame.
TEST_F(RenderSystemTest, TheDrawingOrderFollowsEveryChangeFromOneFrameToTheNext) {
  // The basket has no renderer of its own, so it never shows in the lists below; it only carries
  // the group.
  GameObject& basket = runtime_.CreateObject("basket");
  SpriteRenderer& kitten = AddSprite("kitten", "Default", 50, &basket.transform());
  SpriteRenderer& lamp = AddSprite("lamp", "Default", 5);
  SpriteRenderer& table = AddSprite("table", "Default", 20);
  EXPECT_EQ(DrawnObjects(), (std::vector<std::string>{"lamp", "table", "kitten"}));
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> drawn;
  };
  // The cases run in sequence on one scene and each starts from what the last one left, so moving
  // or dropping a case changes the lists expected after it.
  const Case cases[] = {
      {"a group added above the kitten",
       [&] { basket.AddComponent<SortingGroup>().SetSortingOrder(10); },
       {"lamp", "kitten", "table"}},
      {"an order changed", [&] { lamp.SetSortingOrder(30); }, {"kitten", "table", "lamp"}},
      {"a layer changed", [&] { table.SetSortingLayerName("Background"); }, {"table", "kitten", "lamp"}},
      {"the kitten taken out of its group",
       [&] { kitten.transform().SetParent(nullptr); },
       {"table", "lamp", "kitten"}},
      {"the kitten put back",
       [&] { kitten.transform().SetParent(&basket.transform()); },
       {"table", "kitten", "lamp"}},
      {"the group switched off",
       [&] { basket.GetComponent<SortingGroup>()->SetEnabled(false); },
       {"table", "lamp", "kitten"}},
      {"the group switched on",
       [&] { basket.GetComponent<SortingGroup>()->SetEnabled(true); },
       {"table", "kitten", "lamp"}},
      {"the group removed",
       [&] {
         runtime_.Destroy(*basket.GetComponent<SortingGroup>());
         // With the step in DrawnObjects, the list is read in the second frame after the removal.
         runtime_.Step();
       },
       {"table", "lamp", "kitten"}},
      {"a renderer hidden", [&] { lamp.gameObject().SetActive(false); }, {"table", "kitten"}},
      {"and shown again", [&] { lamp.gameObject().SetActive(true); }, {"table", "lamp", "kitten"}},
      {"a new renderer", [&] { AddSprite("rug", "Background", 0); }, {"rug", "table", "lamp", "kitten"}},
      {"the layers renamed",
       [&] {
         // Renderers stay with their layer's name while its place changes: Default now comes first
         // with lamp 30 and kitten 50, then Background with rug 0 and table 20.
         SortingLayers::Set({"Default", "Background", "RenderInFront"});
       },
       {"lamp", "kitten", "rug", "table"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    EXPECT_EQ(DrawnObjects(), c.drawn);
  }
}

TEST_F(RenderSystemTest, HiddenDisabledAndDestroyedRenderersAreNotDrawn) {
  auto& hidden = AddSprite("hidden", "Default", 0);
  auto& off = AddSprite("off", "Default", 0);
  auto& gone = AddSprite("gone", "Default", 0);
  AddSprite("shown", "Default", 0);
  auto& transparent = AddSprite("transparent", "Default", 0);
  hidden.gameObject().SetActive(false);
  off.SetEnabled(false);
  // An alpha of 0 leaves no command at all, though the renderer is active and enabled.
  transparent.SetColor(Color(1, 1, 1, 0));
  runtime_.Destroy(gone.gameObject());
  EXPECT_EQ(DrawnObjects(), (std::vector<std::string>{"shown"}));
  EXPECT_EQ(DrawnObjects(), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderSystemTest, SpriteQuadFollowsCameraAndPixelsPerUnit) {
  // The size is half the visible height: 960 / (2 * 4.8) = 100.
  camera_->SetOrthographicSize(4.8f);  // 100 screen pixels per unit at 960 high
  auto& r = AddSprite("box", "Default", 0);
  r.transform().SetPosition({1, 2, 0});
  DrawnObjects();
  const Rect bounds = render_->lastFrame().commands.at(0).bounds;
  // The screen's middle is at 270, one unit adds 100, and half the 64 pixel width comes off to
  // reach the left edge: 338. Likewise 480 + 200 - 32 = 648 in y, which grows upwards.
  EXPECT_NEAR(bounds.x, 270 + 100 - 32, 0.01);
  EXPECT_NEAR(bounds.y, 480 + 200 - 32, 0.01);
  EXPECT_NEAR(bounds.width, 64, 0.01);
  // With the camera moved onto the sprite, the sprite's centre falls on the middle of the screen.
  camera_->transform().SetPosition({1, 2, -10});
  DrawnObjects();
  EXPECT_NEAR(render_->lastFrame().commands.at(0).bounds.Center().x, 270, 0.01);
  EXPECT_NEAR(render_->lastFrame().commands.at(0).bounds.Center().y, 480, 0.01);
}

TEST_F(RenderSystemTest, MaterialColourWriteChangesOnlyThatRenderer) {
  auto shared = std::make_shared<Material>("wall", Color(1, 1, 1, 1));
  auto& a = AddSprite("a", "Default", 0);
  auto& b = AddSprite("b", "Default", 1);
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  a.SetColor(Color(1, 0.5f, 1, 1));
  // material() gives this renderer a material of its own, so the write reaches neither the shared
  // one nor b.
  a.material()->SetColor(Color(0.5f, 1, 1, 1));
  DrawnObjects();
  const auto& commands = render_->lastFrame().commands;
  // Renderer and material colours multiply by channel: red 1 * 0.5, green 0.5 * 1.
  EXPECT_EQ(commands.at(0).color, Color(0.5f, 0.5f, 1, 1));
  EXPECT_EQ(commands.at(1).color, Color(1, 1, 1, 1));
  EXPECT_EQ(shared->color(), Color(1, 1, 1, 1));
  EXPECT_EQ(b.sharedMaterial(), shared);
}

TEST_F(RenderSystemTest, OverlaysDrawAboveEverythingLowestDepthOnTop) {
  AddSprite("world", "RenderInFront", 32000);
  // An overlay without a texture is listed as "overlay", one with a texture by the texture's name.
  // Depth 0 is drawn after depth 5 and so covers it.
  render_->DrawOverlay(nullptr, Color(0, 0, 0, 0.5f), 0);
  render_->DrawOverlay(std::make_shared<Texture>("fade", 1, 1), Color::White(), 5);
  auto names = DrawnObjects();
  EXPECT_EQ(names, (std::vector<std::string>{"world", "fade", "overlay"}));
  EXPECT_EQ(render_->lastFrame().commands.back().bounds, (Rect{0, 0, 540, 960}));
  // Immediate mode: gone the next frame unless drawn again.
  EXPECT_EQ(DrawnObjects(), (std::vector<std::string>{"world"}));
}

TEST_F(RenderSystemTest, BackgroundOfLowestDepthCameraClears) {
  camera_->SetBackgroundColor(Color(0.2f, 0.3f, 0.4f));
  GameObject& second = runtime_.CreateObject("ui camera");
  // The second camera is created later and lies at a higher depth, so its white must not replace
  // the first camera's colour; it has no MainCamera tag either, so main() stays with the first.
  second.AddComponent<Camera>().SetDepth(5);
  second.GetComponent<Camera>()->SetBackgroundColor(Color::White());
  DrawnObjects();
  EXPECT_EQ(render_->lastFrame().clearColor, Color(0.2f, 0.3f, 0.4f));
  EXPECT_EQ(Camera::main(), camera_);
}

}  // namespace
}  // namespace engine
