// The closet as a player uses it in the dressing mode: garments pulled up out of the bar into the room and
// back, sold at the closet's register with a picture made for their kind, given at its gift box, and a
// worn garment picked off the pet with its sleeves, legs or shoes.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/package_archive.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/closet_slot_drags.h"
#include "game/house/editor/custom_layer.h"
#include "game/items/catalogue/item_catalogue.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/friends.h"
#include "game/online/social/gifting.h"
#include "game/pet/wearables/drag_drop_clothes_script.h"
#include "game/pet/wearables/wearable_placement.h"
#include "game/shop/selling.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {
namespace {

// Plays the closet through drags that start on its slots, or on the pet, and checks the closet's
// list, the room's children and the sell or gift panels after them. ClosetTest swaps the
// catalogue's asset source for one that reads the clothes and item packages, and puts a plain one
// back afterwards. A test builds its save with Dressed() or OpenClosetWith, which store it before
// the room and the closet open. CarryUp leaves the finger down, so its caller decides where the
// garment is released.
constexpr int kHoodie = 16, kDenim = 82, kRedShoes = 93, kCrown = 36460, kFlameWings = 34863;
constexpr int kTobbleShirt = 38332, kMagicHatGlobe = 30335, kFlowerDress = 86, kGoldenHat = 37983;
constexpr int kBlondWig = 34901;
constexpr const char* kShirtText = "|type:customShirt|t:Hi";

// The garments of the "2" inventories come from the built clothes package, as after a download; the
// custom ones carry their content text's component as custom item templates do.
class ClothesPackageSource : public ItemAssetSource {
 public:
  // Serves two inventories from the packages and leaves the others to the base class. The
  // template's JSON is changed in memory before the object is built; a name the package lacks
  // gives null.
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string& inventory,
                                                   const std::string& name) const override {
    if (inventory != "clothes2" && inventory != "decoration2")
      return ItemAssetSource::Template(inventory, name);
    const engine::assets::PackageArchive& package = inventory == "clothes2" ? clothes_ : decoration_;
    const std::optional<std::string> text = package.Read(name, engine::assets::AssetKind::kTemplate);
    if (!text) return nullptr;
    nlohmann::json tree = nlohmann::json::parse(*text);
    // The globe's painter data is not needed here.
    auto& components = tree["components"];
    // erase returns the element after the removed one, so the iterator moves on by hand only when
    // nothing was erased.
    for (auto it = components.begin(); it != components.end();)
      it = (*it)["type"] == "SphereData" ? components.erase(it) : it + 1;
    const char* kind = name == "ILoveTobbleShirt"    ? "customShirt"
                       : name == "MagicHatSnowGlobe" ? "customSnowglobe"
                                                     : nullptr;
    // Just the two custom garments get this component. Its text starts empty; the garment's own
    // text comes from the closet slot.
    if (kind)
      tree["components"].push_back({{"type", "ContainableCustomItem"}, {"typeOf", kind}, {"contained", ""}});
    return engine::ObjectTemplate::FromJson(tree);
  }

 private:
  static engine::assets::PackageArchive Built(const char* name) {
    return engine::assets::PackageArchive::FromFile(std::string(PETHOUSE_BINARY_DIR) + "/storage/Android33/" +
                                                    name);
  }
  engine::assets::PackageArchive clothes_ = Built("clothes"), decoration_ = Built("items");
};

class ClosetTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // Set after the base SetUp and replaced in TearDown, because the catalogue is reached through
    // ItemDB and would otherwise keep this source for later tests.
    ItemDB::Catalogue().SetAssetSource(std::make_shared<ClothesPackageSource>());
  }
  void TearDown() override {
    EditorFixture::TearDown();
    ItemDB::Catalogue().SetAssetSource(std::make_shared<ItemAssetSource>());
  }
  static SAVEDATA Dressed() {
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    // The three lists below belong together by index: the shirt is fourth in each, so its text
    // must be the fourth string. A garment added to one list needs an element in the others.
    save.miRopa = {kHoodie, kCrown, kFlameWings, kTobbleShirt, kDenim, kFlowerDress, kGoldenHat};
    save.miCantidadRopa = {2, 1, 1, 1, 1, 1, 1};
    save.containedClothes = {"", "", "", kShirtText, "", "", ""};
    return save;
  }
  void OpenCloset(const SAVEDATA& save) {
    StoreSave(save);
    OpenRoom("Room1");
    Tap("ClosetButton");
    runtime->RunFrames(3);
  }
  // The closet of Dressed() with one more custom garment, first, so that the page on show holds it.
  void OpenClosetWith(int id, const char* contained) {
    SAVEDATA save = Dressed();
    // Inserted at the front of all three lists, which moves the garments of Dressed() by one place
    // and keeps each with its own quantity and text.
    save.miRopa.insert(save.miRopa.begin(), id);
    save.miCantidadRopa.insert(save.miCantidadRopa.begin(), 1);
    save.containedClothes.insert(save.containedClothes.begin(), contained);
    OpenCloset(save);
  }
  DragDropClothesScript& Clothes() const { return *SceneRegistry()->dragDropClothesScript.Get(); }
  Selling& Sale() const { return *SceneRegistry()->selling.Get(); }
  int InCloset(int id) const { return Quantity(Inventario::nuevaListaClothes(), id); }
  // EXPECT and a zero point are used here because an ASSERT cannot leave a function that returns a
  // value; a missing slot is still reported with its id.
  engine::Vector2 SlotOf(int id) {
    engine::GameObject* handle = SlotHandleOf("Slot Clothes Panel", id);
    EXPECT_NE(handle, nullptr) << id;
    return handle ? ScreenOfElement(*handle) : engine::Vector2{};
  }
  engine::Vector2 RoomPoint() const { return {ScreenW() / 2 + 150, ScreenH() * 0.55f}; }
  // Presses a slot and carries it up out of the bar to `to`, still held.
  void CarryUp(int id, engine::Vector2 to) {
    // The first short step starts the drag, the next one crosses the bar line, which is where the
    // garment is made in the room, and the last one carries it to the target.
    const engine::Vector2 slot = SlotOf(id);
    Press(slot);
    MoveTo({slot.x, slot.y + 15});
    MoveTo({slot.x, BarLine() + 80});
    MoveTo(to);
  }
  // A garment just made in the room is its last child; an empty room gives null.
  engine::GameObject* LastInRoom() const {
    const int n = RoomItems().childCount();
    return n > 0 ? &RoomItems().GetChild(n - 1)->gameObject() : nullptr;
  }
  // The path must exist on the pet, as the result of Find is used without a check.
  engine::GameObject& PetPart(std::string_view path) const {
    return runtime->FindWithTag("Mascota")->transform().Find(path)->gameObject();
  }
};

// A shirt's typed text (maybe another player's, in a gift) shows in its closet slot as the shirt in the
// room shows it: a blocked word turns the whole print into the fixed name, markup shows as typed.
TEST_F(ClosetTest, AShirtsTypedTextShowsInItsSlotAsTheShirtInTheRoomShowsIt) {
  struct Case {
    const char* typed;
    const char* shows;
  } cases[] = {{"<b>Hi</b> <color=red>you</color>", "<b>Hi</b> <color=red>you</color>"},
               {"you IDIOT", "Morvel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Done in each round, so that the garments of the case before do not mix with those of the
    // save stored next.
    EmptyInventories();
    // Placed first, ahead of the shirt that Dressed() already holds with another text.
    OpenClosetWith(kTobbleShirt, ("|type:customShirt|t:" + std::string(c.typed)).c_str());
    engine::GameObject* handle = SlotHandleOf("Slot Clothes Panel", kTobbleShirt);
    ASSERT_NE(handle, nullptr);
    const auto* label =
        handle->transform().GetChild(2)->GetChild(1)->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.shows);
    EXPECT_FALSE(label->supportRichText());
    // Ends this round's scene before the next round opens its own.
    runtime.reset();
  }
}

TEST_F(ClosetTest, AGarmentPulledUpOutOfTheBarIsCarriedInTheRoomAndGoesBackIntoTheClosetOnce) {
  OpenCloset(Dressed());
  ASSERT_TRUE(Clothes().enabled());
  ASSERT_EQ(InCloset(kHoodie), 2);

  const int before = RoomItems().childCount();
  CarryUp(kHoodie, RoomPoint());
  // The garment is already in the room while the finger is still down, and its unit has left the
  // closet: 2 becomes 1. Units in the room and in the closet together must stay the same.
  ASSERT_EQ(RoomItems().childCount(), before + 1);
  engine::GameObject* hoodie = LastInRoom();
  EXPECT_EQ(hoodie->GetComponent<ObjetoInfo>()->ID, kHoodie);
  EXPECT_EQ(InCloset(kHoodie), 1);
  EXPECT_TRUE(Clothes().isMouseDragging);
  EXPECT_EQ(Clothes().getTarget.Get(), hoodie);
  EXPECT_TRUE(hoodie->GetComponent<PetWearable>()->enabled());  // the pet can put it on
  EXPECT_NEAR(ScreenOfWorld(hoodie->transform().position()).x, RoomPoint().x, 2);
  engine::GameObject* slot = SlotHandleOf("Slot Clothes Panel", kHoodie);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->transform().Find("Stack Amount")->gameObject().GetComponent<engine::Text>()->text(), "1");

  // Back down into the bar while the slot is still held: the unit returns exactly once.
  MoveTo({RoomPoint().x, BarLine() / 2}, 4);
  Release({RoomPoint().x, BarLine() / 2});
  runtime->RunFrames(2);
  // Back to 2 and not 3: the step into the bar and the release after it must not both return the
  // unit.
  EXPECT_EQ(InCloset(kHoodie), 2);
  EXPECT_EQ(RoomItems().childCount(), before);
  EXPECT_FALSE(Clothes().isMouseDragging);

  // The last unit of a slot: the slot goes, the garment is let go in the room, picked up there again
  // and pulled down into the bar.
  CarryUp(kCrown, RoomPoint());
  Release(RoomPoint());
  runtime->RunFrames(3);
  EXPECT_EQ(InCloset(kCrown), 0);
  EXPECT_EQ(SlotHandleOf("Slot Clothes Panel", kCrown), nullptr);
  engine::GameObject* crown = LastInRoom();
  ASSERT_EQ(crown->GetComponent<ObjetoInfo>()->ID, kCrown);
  // This reference turns empty when the object is destroyed, which a plain pointer cannot show; it
  // is checked at the end of the test.
  const engine::Ref<engine::GameObject> crownRef(crown);
  // Letting go must clear the target, so later movement does not carry the crown along.
  EXPECT_FALSE(Clothes().getTarget);
  EXPECT_EQ(crown->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 5);  // lying hat order

  const engine::Vector2 at = ScreenOfWorld(crown->transform().position());
  Press(at);
  MoveTo({at.x + 10, at.y});
  EXPECT_TRUE(Clothes().isMouseDragging);
  // While carried, the crown is drawn at order 110; lying in the room it had order 5.
  EXPECT_EQ(crown->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 110);
  MoveTo({at.x + 10, BarLine() / 2});
  Release({at.x + 10, BarLine() / 2});
  runtime->RunFrames(2);
  EXPECT_EQ(InCloset(kCrown), 1);
  EXPECT_FALSE(crownRef);
}

TEST_F(ClosetTest, ADragBegunOnAClosetSlotClosesThePropertiesTools) {
  OpenCloset(Dressed());
  CustomLayer& tools = *SceneRegistry()->customLayer.Get();
  // The tools have to close in both states, so an open chest panel must not keep the drag from
  // doing it.
  for (const bool chestOpen : {false, true}) {
    SCOPED_TRACE(chestOpen ? "chest panel open" : "no chest panel");
    tools.panelRotation->SetActive(true);
    GameManager::Current().insertion.lootBoxOpened = chestOpen;
    const engine::Vector2 slot = SlotOf(kHoodie);
    Press(slot);
    MoveTo({slot.x + 20, slot.y});
    // Checked while the finger is still down: the start of the drag closes the tools, not its end.
    EXPECT_FALSE(tools.panelRotation->activeSelf());
    Release({slot.x + 20, slot.y});
    runtime->RunFrames(2);
    EXPECT_EQ(InCloset(kHoodie), 2);
  }
  // The flag lives in the shared game state, so it is cleared before the test ends.
  GameManager::Current().insertion.lootBoxOpened = false;
}

TEST_F(ClosetTest, AStepExactlyOnTheBarLineMakesNoGarment) {
  OpenCloset(Dressed());
  const int before = RoomItems().childCount();
  const engine::Vector2 slot = SlotOf(kHoodie);
  Press(slot);
  MoveTo({slot.x, slot.y + 15});
  // A garment is made only above the line; a step that ends exactly on it still counts as inside
  // the bar.
  MoveTo({slot.x, BarLine()});
  EXPECT_EQ(RoomItems().childCount(), before);
  Release({slot.x, BarLine()});
  runtime->RunFrames(2);
  EXPECT_EQ(InCloset(kHoodie), 2);
}

TEST_F(ClosetTest, TheRegisterOffersEveryGarmentWithAPictureMadeForItsKind) {
  OpenCloset(Dressed());
  // The hoodie: its top picture with the two sleeves; a third of 120.
  const engine::Vector2 register_{ScreenW() / 32, BarLine() / 2};
  const engine::Vector2 hoodieSlot = SlotOf(kHoodie);
  Drag({hoodieSlot, {hoodieSlot.x - 20, hoodieSlot.y}, register_});
  ASSERT_TRUE(Sale().PanelVender->activeSelf());
  EXPECT_EQ(Sale().cantidadASumar, 40);
  EXPECT_EQ(Sale().cantidadMaxima, 2);
  EXPECT_EQ(Sale().tipoInventarioAExtraer, "closet");
  // The hoodie is first in the stored clothes, so its index is 0.
  EXPECT_EQ(Sale().indexDelItem, 0);
  EXPECT_EQ(Sale().nombreDelItemAVender->text(), "Blue Hoodie Top");
  // The sell panel has one set of images for all kinds, so the ones a kind does not use must be
  // switched off along with showing the right ones.
  EXPECT_TRUE(Sale().topCamisa->enabled());
  EXPECT_TRUE(Sale().mangaDerecha->enabled());
  EXPECT_FALSE(Sale().iconoItemAVender->enabled());
  EXPECT_FALSE(Sale().alaDerecha->enabled());
  const auto size = [](engine::Image& image) {
    return image.gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
  };
  EXPECT_FLOAT_EQ(size(*Sale().topCamisa.Get()).x, 80);
  EXPECT_FLOAT_EQ(size(*Sale().mangaIzquierda.Get()).y, 50);
  EXPECT_FLOAT_EQ(Sale().mangaIzquierda->transform().localPosition().x, -50);
  const engine::GameObject* hoodieTemplate = ItemDB::Catalogue().InitDatabaseItem(kHoodie)->ObjetoRoot();
  // Child 1 of the hoodie's template is the piece whose sprite the right sleeve must show.
  EXPECT_EQ(
      Sale().mangaDerecha->sprite(),
      hoodieTemplate->transform().GetChild(1)->gameObject().GetComponent<engine::SpriteRenderer>()->sprite());
  // After the drop the handle is back under its slot, and the drag flag below is cleared, so the
  // next drag can begin.
  EXPECT_EQ(SlotHandleOf("Slot Clothes Panel", kHoodie)->transform().parent()->name(), "Slot(Clone)");
  EXPECT_FALSE(GameManager::Current().estaArrastrando);

  struct Picture {
    int id;
    int unitValue;  // coins: a third of the cost, or 80 a cost unit for star-coin garments
    // Pointers to members let a row name the panel image it expects, shown or hidden.
    engine::Ref<engine::Image> Selling::*shown;
    engine::Ref<engine::Image> Selling::*hidden;
  };
  // The order of the rows matters. In the first four, the hidden image is one that the sale just
  // before had switched on, so a picture left over from it is noticed. The values are 12000, 36,
  // 43, 0 and 40 coins.
  const Picture pictures[] = {{kFlameWings, 150 * 80, &Selling::alaIzquierda, &Selling::topCamisa},
                              {kDenim, 110 / 3, &Selling::pantsDerecho, &Selling::alaIzquierda},
                              {kFlowerDress, 130 / 3, &Selling::mangaIzquierda, &Selling::pantsDerecho},
                              {kGoldenHat, 0, &Selling::iconoItemAVender, &Selling::mangaIzquierda},
                              {kCrown, 120 / 3, &Selling::iconoItemAVender, &Selling::topCamisa}};
  for (const Picture& c : pictures) {
    // Closed by hand, so the check for an open panel speaks for this drop and not the previous
    // one.
    Sale().PanelVender->SetActive(false);
    const engine::Vector2 slot = SlotOf(c.id);
    Drag({slot, {slot.x - 20, slot.y}, register_});
    EXPECT_TRUE(Sale().PanelVender->activeSelf()) << c.id;  // also the hat the catalogue keeps from sale
    EXPECT_EQ(Sale().cantidadASumar, c.unitValue) << c.id;
    EXPECT_TRUE((Sale().*c.shown)->enabled()) << c.id;
    EXPECT_FALSE((Sale().*c.hidden)->enabled()) << c.id;
  }
  // The plain icon takes the template's icon size.
  EXPECT_FLOAT_EQ(size(*Sale().iconoItemAVender.Get()).x, 160);
}

// What a gift takes out of the closet, and what a failed one puts back: the whole stack or part of it, a
// custom shirt and a globe hat with their texts.
TEST_F(ClosetTest, AGiftTakesItsUnitsOutOfTheClosetAndAPutBackBringsThemWithTheirText) {
  constexpr const char* kGlobeText = "|type:customSnowglobe|idE:32002|cn:na";
  // Covers a whole stack of two, part of it, and two single custom garments; left is what stays in
  // the closet after the units are taken.
  struct Case {
    int id, units, left;
    const char* text;
  } cases[] = {{kHoodie, 2, 0, ""},
               {kHoodie, 1, 1, ""},
               {kTobbleShirt, 1, 0, kShirtText},
               {kMagicHatGlobe, 1, 0, kGlobeText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << " x" << c.units);
    OpenClosetWith(kMagicHatGlobe, kGlobeText);
    GameManager::Current().canSendCustomizableItems = true;
    Gifting& gifting = *SceneRegistry()->gifting.Get();
    const engine::Vector2 giftBox{ScreenW() - ScreenW() / 60, BarLine() / 2};
    const engine::Vector2 slot = SlotOf(c.id);
    Drag({slot, {slot.x + 20, slot.y}, giftBox});
    ASSERT_TRUE(GameManager::Current().giftingActivado);
    // Read after the drop but before the units are taken, so the checks below measure only what
    // the next calls change.
    const int held = InCloset(c.id);
    gifting.cantidadRegalar = c.units;
    // This call takes the chosen number of units out, and ReverseGift below puts the same number
    // back. Two hoodies go from 2 to 0 and return to 2.
    gifting.EligeTipoDeInventario();
    EXPECT_EQ(InCloset(c.id), held - c.units);
    // The slot must stay exactly as long as a unit is left in it.
    EXPECT_EQ(SlotHandleOf("Slot Clothes Panel", c.id) != nullptr, c.left > 0 || held - c.units > 0);
    gifting.ReverseGift(c.id);
    runtime->RunFrames(2);
    EXPECT_EQ(InCloset(c.id), held);
    bool withText = false;
    for (const NuevoSlotItem& unit : Inventario::nuevaListaClothes())
      withText = withText || (unit.id() == c.id && unit.contained == c.text);
    EXPECT_TRUE(withText) << "back with its content text";
    // Rebuilds the fixture by hand for the next case. After the last one a fresh fixture is left
    // standing for the TearDown that the test framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(ClosetTest, CustomGarmentsAreGivenOnlyWithTheTicketAndCarryTheirText) {
  // The globe holds item 590000, the first id above the limit that the last part of this test
  // checks.
  OpenClosetWith(kMagicHatGlobe, "|type:customSnowglobe|idE:590000|cn:x");
  Gifting& gifting = *SceneRegistry()->gifting.Get();
  const engine::Vector2 giftBox{ScreenW() - ScreenW() / 60, BarLine() / 2};
  const engine::Vector2 shirt = SlotOf(kTobbleShirt);
  Drag({shirt, {shirt.x + 20, shirt.y}, giftBox});
  EXPECT_TRUE(gifting.panelItemNeeded->activeSelf());
  EXPECT_EQ(gifting.panelItemNeeded->transform()
                .Find("BuyButton/Text")
                ->gameObject()
                .GetComponent<engine::Text>()
                ->text(),
            "Buy");
  EXPECT_FALSE(GameManager::Current().giftingActivado);
  gifting.EstadoPanelItemNeeded(false);

  GameManager::Current().canSendCustomizableItems = true;
  Drag({shirt, {shirt.x + 20, shirt.y}, giftBox});
  EXPECT_TRUE(GameManager::Current().giftingActivado);
  // The gift takes the text from the slot along with the id, so the shirt can be made again with
  // its print.
  EXPECT_EQ(gifting.contenido, kShirtText);
  EXPECT_EQ(gifting.itemAEnviar2, std::to_string(kTobbleShirt));

  // A globe hat holding an item above 589999 is refused (the friend panel the gift opened closed first).
  SceneRegistry()->friends->DesactivaPanelAmigos();
  // Reset after the shirt's gift; otherwise the check after the globe drop would see the old
  // value.
  GameManager::Current().giftingActivado = false;
  const engine::Vector2 globe = SlotOf(kMagicHatGlobe);
  Drag({globe, {globe.x + 20, globe.y}, giftBox});
  EXPECT_FALSE(GameManager::Current().giftingActivado);
  EXPECT_TRUE(Sale().PanelNoPuedeVender->activeSelf());
}

TEST_F(ClosetTest, ACustomShirtTakenIntoTheRoomKeepsItsTextAndComesBackWithIt) {
  OpenCloset(Dressed());
  CarryUp(kTobbleShirt, RoomPoint());
  EXPECT_EQ(InCloset(kTobbleShirt), 0);  // the custom slot is gone at once
  MoveTo({RoomPoint().x, BarLine() / 2}, 4);
  Release({RoomPoint().x, BarLine() / 2});
  runtime->RunFrames(2);
  // Requires one shirt before the loop, which would pass without checking anything if the shirt
  // were missing.
  ASSERT_EQ(InCloset(kTobbleShirt), 1);
  for (const NuevoSlotItem& slot : Inventario::nuevaListaClothes())
    if (slot.id() == kTobbleShirt) {
      EXPECT_EQ(slot.contained, kShirtText);
    }
}

TEST_F(ClosetTest, AWornGarmentPickedOffThePetTakesBackItsLimbPieces) {
  SAVEDATA save = Dressed();
  // These three ids put the garments on the pet when the room opens; they are not taken from the
  // closet's list.
  save.Top = kHoodie;
  save.Pants = kDenim;
  save.Zapatos = kRedShoes;
  OpenCloset(save);
  engine::Transform& topSlot = PetPart("PetTop/PetTopCloth").transform();
  ASSERT_EQ(topSlot.childCount(), 1);
  engine::GameObject& top = topSlot.GetChild(0)->gameObject();
  // The limb pieces have moved the sleeves and legs onto the pet's limbs.
  EXPECT_EQ(top.transform().Find("ArmLeft"), nullptr);
  EXPECT_EQ(top.transform().Find("ArmRight"), nullptr);
  engine::GameObject& pants = PetPart("PetTop/PetPantsCloth").transform().GetChild(0)->gameObject();
  EXPECT_EQ(pants.transform().childCount(), 1) << "only the hanger";

  const engine::Vector2 at = ScreenOfWorld(top.transform().position());
  const engine::Vector2 to{at.x + 200, at.y + 120};
  Press(at);
  MoveTo({at.x + 40, at.y + 20});
  MoveTo(to);
  // The top already hangs under the room while it is still held; letting go is not needed for
  // that.
  EXPECT_EQ(top.transform().parent(), &RoomItems());
  ASSERT_EQ(top.transform().childCount(), 3);
  // The catalogue's template gives the sleeve positions to compare with, since the worn copy had
  // its sleeves moved away.
  const engine::GameObject* original = ItemDB::Catalogue().InitDatabaseItem(kHoodie)->ObjetoRoot();
  for (const char* sleeve : {"ArmLeft", "ArmRight"}) {
    engine::Transform* piece = top.transform().Find(sleeve);
    ASSERT_NE(piece, nullptr) << sleeve;
    EXPECT_EQ(piece->localPosition(), original->transform().Find(sleeve)->localPosition()) << sleeve;
  }
  // The sleeve must have moved back and not been copied, or the pet would keep an arm piece of a
  // top it no longer wears.
  EXPECT_EQ(PetPart("PetTop/PetLeftArm").transform().Find("ArmLeft"), nullptr);
  Release(to);
  runtime->RunFrames(2);
  EXPECT_EQ(topSlot.childCount(), 0);
  EXPECT_EQ(top.GetComponent<engine::SpriteRenderer>()->sortingOrder(), -27);

  // Long pants take their legs back in the fixed poses.
  const engine::Vector2 pantsAt = ScreenOfWorld(pants.transform().position());
  Press(pantsAt);
  MoveTo({pantsAt.x - 150, pantsAt.y + 150});
  // From one child to three: the hanger stays first, and the legs follow as children 1 and 2.
  ASSERT_EQ(pants.transform().childCount(), 3);
  EXPECT_NEAR(pants.transform().GetChild(1)->localPosition().x, -0.23f, 1e-5f);
  EXPECT_NEAR(pants.transform().GetChild(2)->localScale().x, -0.39f, 1e-5f);
  Release({pantsAt.x - 150, pantsAt.y + 150});
  runtime->RunFrames(2);
}

TEST_F(ClosetTest, AFullRoomRefusesPlainGarmentsAndCustomShirtsButNotACustomWig) {
  OpenClosetWith(kBlondWig, "|type:customWig|b1:#AA8A4C|b2:#D4B66C|c1:#AA8A4C|c2:#D4B66C");
  // Room 1 takes 200 items: at 201 when the drag begins the room is full.
  while (RoomItems().childCount() < 201) runtime->CreateObject("Filler", &RoomItems());
  struct Case {
    int id;
    bool placed;
  };
  // The two refused garments come first, so the room stays at 201 items until the wig, which must
  // go in even though the room is full.
  const Case cases[] = {{kHoodie, false}, {kTobbleShirt, false}, {kBlondWig, true}};
  for (const Case& c : cases) {
    const int before = InCloset(c.id);
    const int inRoom = RoomItems().childCount();
    CarryUp(c.id, RoomPoint());
    Release(RoomPoint());
    runtime->RunFrames(2);
    // A refused garment has to be back in the closet after the release, so its count is unchanged.
    EXPECT_EQ(InCloset(c.id), c.placed ? before - 1 : before) << c.id;
    EXPECT_EQ(RoomItems().childCount(), c.placed ? inRoom + 1 : inRoom) << c.id;
    // The panel must show exactly when the garment was refused; it is hidden on the next line so
    // that each case starts without it.
    EXPECT_EQ(FindAny("PanelProhibidoEnJardin")->activeSelf(), !c.placed) << c.id;
    FindAny("PanelProhibidoEnJardin")->SetActive(false);
  }
  // The refused shirt went out of its slot and back, so its text must have survived the return.
  for (const NuevoSlotItem& slot : Inventario::nuevaListaClothes())
    if (slot.id() == kTobbleShirt) {
      EXPECT_EQ(slot.contained, kShirtText);
    }
}

TEST(ClothesDragBounds, AGarmentLetGoOutsideTheRoomLiesAtItsEdge) {
  struct Case {
    int room;
    engine::Vector3 at, lies;
  };
  // Needs no scene, since KeepInRoom is a static function of room number and position. In room 5
  // the lower edge is not a plain clamp: -1.94 stays, while -1.95 is lifted to -1.44. The row for
  // room 18 corrects both axes at once, and the rows for rooms 21, 51 and 22 come back unchanged.
  const Case cases[] = {
      {5, {0, 6, 0}, {0, 4.04f, 0}},
      {5, {0, -1.94f, 0}, {0, -1.94f, 0}},
      {5, {0, -1.95f, 0}, {0, -1.44f, 0}},
      {5, {-8, 0, 0}, {-7.4f, 0, 0}},
      {17, {28.5f, 0, 0}, {27.5f, 0, 0}},
      {20, {70, 0, 0}, {63.5f, 0, 0}},
      {18, {-16.5f, 5, 0}, {-15.5f, 4.04f, 0}},
      {21, {30, 0, 0}, {30, 0, 0}},
      {51, {70, -9, 0}, {70, -9, 0}},
      {22, {-40, 9, 0}, {-40, 9, 0}},
  };
  for (const Case& c : cases) {
    const engine::Vector3 lies = DragDropClothesScript::KeepInRoom(c.room, c.at);
    EXPECT_FLOAT_EQ(lies.x, c.lies.x) << c.room << " " << c.at.x << "," << c.at.y;
    EXPECT_FLOAT_EQ(lies.y, c.lies.y) << c.room << " " << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace game
