// The garment icon layout on a panel's ten images: the kind of each catalogue type, what each kind
// shows where, and the regular icon for an object that lacks its kind's measures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/scenes/ui_kit.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/wearables/garment_measures.h"
#include "game/shop/garment_icon_layout.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Each call makes a separate sprite, so comparing pointers tells which picture an image received.
std::shared_ptr<engine::Sprite> Picture() {
  return engine::Sprite::FromTexture(std::make_shared<engine::Texture>("square", 4, 4));
}

// Gives the layout ten images on a canvas, one for each role, and plain objects to which a test
// adds the measures of its garment kind. Reading the icon and laying it out are then checked
// through the images' state.
class GarmentIconLayoutTest : public ::testing::Test {
 protected:
  GarmentIconLayoutTest() {
    engine::Transform& canvas = ui::MakeCanvas(runtime.ActiveScene()).transform();
    // The loop index is the role's number, so images[kTopBody] is the image made in that step. All
    // start at 7, 9 with size 10 by 10, values that no garment here uses, so an image left unmoved
    // can be recognised.
    for (int role = 0; role < kIconRoles; ++role) {
      engine::Image& image =
          ui::MakeImage(canvas, "Icon" + std::to_string(role), ui::Place::At(0.5f, 0.5f, 10, 10, 7, 9));
      images[role] = &image;
    }
  }
  // The object has a shop picture and a purchase size but no garment measures, so it reads as a
  // regular item until a test adds them.
  GameObject& Garment(const char* name) {
    GameObject& object = runtime.CreateObject(name);
    auto& info = object.AddComponent<ObjetoInfo>();
    info.spriteItem = shopPicture;
    info.medidaIconoCompraX = 160, info.medidaIconoCompraY = 150;
    return object;
  }
  Vector2 Size(IconRole role) {
    return images[role]->gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
  }
  Vector2 Place(IconRole role) { return images[role]->transform().localPosition().xy(); }
  // Roles come out in ascending order, so the expected lists must follow the order of IconRole.
  std::vector<IconRole> Enabled() {
    std::vector<IconRole> on;
    for (int role = 0; role < kIconRoles; ++role)
      if (images[role]->enabled()) on.push_back(IconRole(role));
    return on;
  }

  // Owns the canvas and the images; the pointers below are valid while it lives.
  engine::Runtime runtime;
  GarmentIconImages images;
  std::shared_ptr<engine::Sprite> shopPicture = Picture(), sleevePicture = Picture();
};

TEST_F(GarmentIconLayoutTest, EachCatalogueTypeHasItsKind) {
  // The match is case-sensitive: "petTopObject" is a top, while "PetTopObject" falls back to the
  // regular kind.
  const std::pair<const char*, GarmentKind> cases[] = {
      {"petWingObject", GarmentKind::kWings},     {"petPantsObject", GarmentKind::kTrousers},
      {"petTopObject", GarmentKind::kTop},        {"petShirtObject", GarmentKind::kTop},
      {"petShoeObject", GarmentKind::kShoes},     {"PetTopObject", GarmentKind::kRegular},
      {"decorationObject", GarmentKind::kRegular}};
  for (const auto& [type, kind] : cases) EXPECT_EQ(GarmentKindOf(type), kind) << type;
}

TEST_F(GarmentIconLayoutTest, AShirtIsATopWithBothSleevesFromChildOne) {
  GameObject& shirt = Garment("Shirt");
  // Left and right values differ by one in size and height, so that a mix-up of the sleeves would
  // show.
  auto& m = shirt.AddComponent<MedidasCamisa>();
  m.TopWidth = 80, m.TopHeight = 90, m.TopPosX = 1, m.TopPosY = 2;
  m.MangaIzqWidth = 30, m.MangaIzqHeight = 50, m.MangaIzqPosX = -50, m.MangaIzqPosY = 10;
  m.MangaDerWidth = 31, m.MangaDerHeight = 51, m.MangaDerPosX = 50, m.MangaDerPosY = 11;
  // Creation order sets the child index: the print is child 0, the left arm child 1 and the right
  // arm child 2.
  runtime.CreateObject("Print", &shirt.transform());
  runtime.CreateObject("ArmLeft", &shirt.transform())
      .AddComponent<engine::SpriteRenderer>()
      .SetSprite(sleevePicture);
  runtime.CreateObject("ArmRight", &shirt.transform())
      .AddComponent<engine::SpriteRenderer>()
      .SetSprite(Picture());
  Item item;
  item.Type = "petShirtObject";
  LayOutGarmentIcon(images, ReadGarmentIcon(shirt, &item));
  EXPECT_EQ(Enabled(), (std::vector<IconRole>{kLeftSleeve, kRightSleeve, kTopBody}));
  EXPECT_EQ(images[kTopBody]->sprite(), shopPicture);
  EXPECT_EQ(images[kLeftSleeve]->sprite(), sleevePicture);
  // The right arm was given a picture of its own, so this equality shows that both sleeves take
  // child 1's sprite.
  EXPECT_EQ(images[kRightSleeve]->sprite(), sleevePicture);
  EXPECT_EQ(Size(kTopBody), (Vector2{80, 90}));
  EXPECT_EQ(Place(kTopBody), (Vector2{1, 2}));
  EXPECT_EQ(Size(kRightSleeve), (Vector2{31, 51}));
  EXPECT_EQ(Place(kRightSleeve), (Vector2{50, 11}));
  EXPECT_EQ(Place(kLeftSleeve), (Vector2{-50, 10}));
}

TEST_F(GarmentIconLayoutTest, BothWingsStandAtTheLeftWingsHeight) {
  GameObject& wings = Garment("Wings");
  auto& m = wings.AddComponent<MedidasAlas>();
  m.AlasWidth = 45, m.AlasHeight = 60, m.alaIzqPosX = -30, m.alaIzqPosY = 4, m.alaDerPosX = 30;
  // Set to 40 on purpose, unlike the left wing's 4: the expected place of the right wing shows
  // that this value is not used.
  m.alasDerPosY = 40;
  Item item;
  item.Type = "petWingObject";
  LayOutGarmentIcon(images, ReadGarmentIcon(wings, &item));
  EXPECT_EQ(Enabled(), (std::vector<IconRole>{kLeftWing, kRightWing}));
  EXPECT_EQ(Place(kLeftWing), (Vector2{-30, 4}));
  EXPECT_EQ(Place(kRightWing), (Vector2{30, 4}));
  EXPECT_EQ(Size(kRightWing), (Vector2{45, 60}));
}

// After a garment, a regular item shows alone, at its purchase size and where the panel put the icon.
TEST_F(GarmentIconLayoutTest, TheRegularIconKeepsItsPlaceAndAGarmentWithoutMeasuresIsRegular) {
  // The shoes go first so that their two images are on when the regular items follow; the layout
  // has to switch them off again.
  GameObject& shoes = Garment("Shoes");
  auto& m = shoes.AddComponent<MedidasZapatos>();
  m.ZapatosWidth = 40, m.ZapatosHeight = 26, m.zapatoIzqPosX = -22, m.zapatoDerPosX = 22;
  Item shoeItem;
  shoeItem.Type = "petShoeObject";
  LayOutGarmentIcon(images, ReadGarmentIcon(shoes, &shoeItem));
  EXPECT_EQ(Enabled(), (std::vector<IconRole>{kLeftShoe, kRightShoe}));
  // Three ways to end up regular: a type that is no garment, trousers whose object has no
  // measures, and an object read without its catalogue item.
  const struct {
    const char* type;
    bool withItem;
  } regular[] = {{"decorationObject", true}, {"petPantsObject", true}, {"petTopObject", false}};
  for (const auto& c : regular) {
    SCOPED_TRACE(c.type);
    GameObject& lamp = Garment("Plain");
    Item item;
    item.Type = c.type;
    LayOutGarmentIcon(images, ReadGarmentIcon(lamp, c.withItem ? &item : nullptr));
    EXPECT_EQ(Enabled(), (std::vector<IconRole>{kRegularIcon}));
    EXPECT_EQ(images[kRegularIcon]->sprite(), shopPicture);
    EXPECT_EQ(Size(kRegularIcon), (Vector2{160, 150}));
    // The layout changes the regular icon's size but not its position, which stays where the
    // constructor placed it.
    EXPECT_EQ(Place(kRegularIcon), (Vector2{7, 9}));
  }
  // A top whose child 1 draws nothing shows as the regular icon too.
  GameObject& top = Garment("BareTop");
  // The measures are there but the object has no children, so there is no sleeve picture to take
  // and the kind falls back.
  top.AddComponent<MedidasCamisa>();
  Item topItem;
  topItem.Type = "petTopObject";
  EXPECT_EQ(ReadGarmentIcon(top, &topItem).kind, GarmentKind::kRegular);
}

}  // namespace
}  // namespace game
