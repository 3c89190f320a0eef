// The three panels as the player sees them, custom slots painted, against reference pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/game/items/inventory/inventory_stage.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Each test fills one inventory list from the real catalogue, lets an offscreen renderer draw the
// opened panel and compares a strip of the frame with a stored picture. The fixture prepares
// global state first: screen size, resource folder, icon package and catalogue. Shows then builds
// the stage, runs the test's fill function, opens the panel and reads the pixels back. Since
// resources, picture cache and catalogue are shared by the whole process, TearDown clears them.
constexpr int kStripHeight = 280;

class InventoryScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a video driver that is already set in the environment; otherwise the dummy
    // one lets SDL run without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(540, 960);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    // The icons of the items whose pictures come with the content packages.
    icons_ = std::make_shared<engine::assets::Package>(
        "icons", 1,
        engine::assets::PackageArchive::FromFile(std::string(PETHOUSE_BINARY_DIR) +
                                                 "/storage/Android33/icons"));
    engine::assets::Resources::AddProvider(icons_);
    std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    // The catalogue is emptied and given its asset source before the items load, so entries from
    // an earlier test cannot mix with the real ones.
    ItemDB::Catalogue().Clear();
    ItemDB::Catalogue().SetAssetSource(std::make_shared<testing::IconsOnly>(true));
    ItemDB::Catalogue().Load(text.str());
  }
  void TearDown() override {
    testing::ForgetCatalogue();
    engine::assets::Resources::Reset();
    engine::Pictures::ClearCache();
    engine::Screen::SetSize(540, 960);
  }
  std::shared_ptr<engine::assets::Package> icons_;
  // The shop picture comes from the item's template, which this stage leaves out: the icon stands in.
  static void ShopPictureIsIcon(std::initializer_list<int> ids) {
    for (int id : ids) {
      Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
      item->SpriteItem = item->Sprite;
    }
  }
  ::testing::AssertionResult Shows(InventoryKind kind, const std::function<void(Inventario&)>& fill,
                                   const std::string& reference) {
    auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
    // The stage takes ownership of the renderer below, so the raw pointer is kept first. It is
    // valid as long as the stage lives, which covers ReadPixels.
    engine::SdlRenderBackend* sdl = backend.get();
    testing::InventoryStage stage(std::move(backend));
    fill(stage.inventory());
    stage.Open(kind);
    stage.Step(2);
    SDL_Surface* frame = sdl->ReadPixels();
    // The panels stand along the bottom: the strip they cover is what is compared.
    SDL_Rect strip{0, frame->h - kStripHeight, frame->w, kStripHeight};
    // The copy uses the frame's own pixel format, so the blit changes no colours before the
    // comparison.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, strip.w, strip.h, 32, frame->format->format);
    SDL_BlitSurface(frame, &strip, pixels, nullptr);
    auto result = engine::testing::MatchesReference(pixels, reference);
    // Both surfaces belong to this function and are freed after the comparison, which still needs
    // the cropped pixels.
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(frame);
    return result;
  }
};

TEST_F(InventoryScreenshot, TheBagWithAFishTankAChestAndASnowGlobe) {
  // 30334 is the globe and 97 the item inside it; the globe paints that item's shop picture, so
  // both need one.
  ShopPictureIsIcon({30334, 97});
  EXPECT_TRUE(Shows(
      InventoryKind::kBag,
      [](Inventario& inv) {
        for (int id : {200, 29, 97}) inv.AgregaNuevoSlotItemInventory(id);
        inv.AddItemCustomFishTank(30332, "|type:fishTank|pez:33101|pez:33102", "fishTank", false);
        inv.AddItemCustomFishTank(30333, "|type:fishTank", "fishTank", false);
        inv.AddItemCustomLootBox(30330, "|type:customLootBox|name:Toys|i:200", "customLootBox", false);
        inv.AddItemCustomSnowglobe(30334, "|type:customSnowglobe|idE:97", "customSnowglobe", false);
        // This is the eighth slot, so it falls on page 2 and the picture shows the seven before
        // it.
        inv.AgregaNuevoSlotItemInventory(202);
        // Slots added before the panel opens keep their order, so index 0 is item 200 and its
        // label reads 12.
        Inventario::nuevaListaItems()[0].quantity = 12;
      },
      "inventory_bag_custom_slots"));
}

TEST_F(InventoryScreenshot, TheClosetWithAShirtAWigAndASnowGlobeHat) {
  ShopPictureIsIcon({30335, 400});
  EXPECT_TRUE(Shows(
      InventoryKind::kCloset,
      [](Inventario& inv) {
        for (int id : {16, 86}) inv.AgregaNuevoSlotClothInventory(id);
        inv.AddItemCustomShirt(38332, "|type:customShirt|t:Hi!", "customShirt", false);
        inv.AddItemCustomShirt(50019, "|type:customShirt|t:Hey", "customShirt", false);
        inv.AddItemCustomWig(35346, "|type:customWig|c1:#ffffff|c2:#f28aa5", "customWig", false);
        // The globe must be sorted into the closet by its name to appear here. With it the list
        // has seven slots, exactly one page.
        inv.AddItemCustomSnowglobe(30335, "|type:customSnowglobe|idE:400", "customSnowglobe", false);
        inv.AgregaNuevoSlotClothInventory(409);
      },
      "inventory_closet_custom_slots"));
}

TEST_F(InventoryScreenshot, ThePantryWithStacks) {
  EXPECT_TRUE(Shows(
      InventoryKind::kPantry,
      [](Inventario& inv) {
        // AddItemFood stacks where the item allows it. With the three 15s in one slot the list is
        // five long, exactly one pantry page.
        for (int id : {15, 15, 15, 300, 301, 302, 303}) inv.AddItemFood(id);
      },
      "inventory_pantry_stacks"));
}

}  // namespace
}  // namespace game
