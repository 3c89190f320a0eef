// Dressing the player's pet in the main room as the clothes drag does: each garment carried onto the pet
// goes into its slot with its place and order, a worn one goes back to the closet when another takes its
// place, a garment let go away from the pet lies in the room, and the limb pieces come and go with their
// garment.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/object_template.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/object_tags.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/pet/wearables/dressing_tools.h"
#include "tests/game/pet/wearables/dressing_fixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace garment;

using SlotBehavioursTest = DressingFixture;

const PetWearable& PlacementOf(int id) {
  return *ItemDB::Catalogue().InitDatabaseItem(id)->ObjetoRoot()->GetComponent<PetWearable>();
}

TEST_F(SlotBehavioursTest, EachGarmentGoesIntoItsSlotWithItsPlaceAndOrder) {
  OpenRoom();
  struct Row {
    int id;
    const char* slot;
    std::function<Vector3(const PetWearable&)> place;
    std::function<int(const PetWearable&)> order;  // of the garment's own picture
  };
  auto templatePlace = [](const PetWearable& p) { return Vector3{p.posicionX, p.posicionY, 0}; };
  auto over = [](int offset) {
    return [offset](const PetWearable& p) { return p.orderInLayerOverPet + offset; };
  };
  auto fixed = [](int order) { return [order](const PetWearable&) { return order; }; };
  const Row rows[] = {
      {kHat, "PetHead/PetHat", templatePlace, over(60)},
      {kGlasses, "PetHead/PetGlasses",
       [](const PetWearable&) {
         return Vector3{0.001f, -0.191f, 0};
       },
       over(31)},
      {kMask, "PetHead/PetMask", templatePlace, over(60)},
      {kWig, "PetHead/PetWig", templatePlace, fixed(90)},
      {kHoodie, "PetTop/PetTopCloth", templatePlace, fixed(77)},
      {kPants, "PetTop/PetPantsCloth",
       [](const PetWearable&) {
         return Vector3{0, -0.17f, 0};
       },
       fixed(10)},
      {kShoes, "PetTop/PetShoes",
       [](const PetWearable&) {
         return Vector3{0, -0.17f, 0};
       },
       fixed(10)},
      {kTail, "PetTop/PetTailCloth", templatePlace, over(60)},
      {kWings, "PetTop/PetWings",
       [](const PetWearable& p) {
         return Vector3{-0.08f, p.posicionY, 0};
       },
       fixed(10)},
      {kWand, "PetTop/PetRightArm/Acc", templatePlace, over(50)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slot);
    GameObject& garment = PutOn(row.id, row.slot);
    ASSERT_EQ(garment.transform().parent(), &Slot(row.slot));
    const PetWearable& placement = PlacementOf(row.id);
    EXPECT_EQ(garment.transform().localPosition(), row.place(placement));
    EXPECT_EQ(Order(garment), row.order(placement));
    EXPECT_EQ(garment.tag(), "Untagged");
    EXPECT_EQ(InCloset(row.id), 0) << "a garment put on an empty slot sends nothing back";
  }
  // The wings flap over the pet's body while worn.
  GameObject* wings = Worn("PetTop/PetWings");
  for (int i : {0, 1}) EXPECT_EQ(Order(wings->transform().GetChild(i)->gameObject()), 64);
}

TEST_F(SlotBehavioursTest, AGarmentOnAnOccupiedSlotSendsTheWornOneBackAndEndsTheDrag) {
  OpenRoom();
  struct Row {
    int worn, carried;
    const char* slot;
  };
  const Row rows[] = {{kHat, kTiara, "PetHead/PetHat"},
                      {kMask, kPatch, "PetHead/PetMask"},
                      {kHoodie, kSweater, "PetTop/PetTopCloth"},
                      {kPants, kCherryPants, "PetTop/PetPantsCloth"},
                      {kWand, kPotion, "PetTop/PetRightArm/Acc"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slot);
    engine::Ref<GameObject> old = &PutOn(row.worn, row.slot);
    GameObject& next = Carry(row.carried);
    ASSERT_TRUE(DragUntilWorn(next, row.slot));
    EXPECT_FALSE(Dragging()) << "the swap ends the drag";
    EXPECT_EQ(InCloset(row.worn), 1);
    runtime->RunFrames(2);
    EXPECT_FALSE(old);
    ASSERT_EQ(Slot(row.slot).childCount(), 1);
    EXPECT_EQ(Worn(row.slot), &next);
  }
}

// The trigger touching the pet that already wears this very garment (as the physics reports a worn
// garment touching its own pet) sends no copy to the closet.
TEST_F(SlotBehavioursTest, AGarmentTouchingThePetThatWearsItSendsNoCopyBack) {
  OpenRoom();
  for (const auto& [id, slot] : {std::pair{kHat, "PetHead/PetHat"}, std::pair{kMask, "PetHead/PetMask"},
                                 std::pair{kHoodie, "PetTop/PetTopCloth"}}) {
    SCOPED_TRACE(slot);
    GameObject& worn = PutOn(id, slot);
    auto* behaviour = worn.GetComponent<PetWearable>();
    behaviour->SetEnabled(true);
    behaviour->OnTriggerEnter2D(PetBox());
    behaviour->OnTriggerStay2D(PetBox());
    runtime->RunFrames(2);
    EXPECT_EQ(InCloset(id), 0);
    EXPECT_EQ(Worn(slot), &worn);
    EXPECT_FALSE(WornPanelShown());
  }
}

TEST_F(SlotBehavioursTest, AMaskStillTouchingThePetWithAMaskWornIsRefused) {
  OpenRoom();
  GameObject& worn = PutOn(kMask, "PetHead/PetMask");
  // Picked up from the room floor away from the pet, its contact goes on when the drag switches it on.
  engine::Ref<GameObject> second = &Carry(kPatch, {4, 2.5f, 0});
  auto* behaviour = second->GetComponent<PetMask>();
  behaviour->SetEnabled(true);
  runtime->Step();  // it starts (and switches itself off until the drag switches it on again)
  behaviour->SetEnabled(true);
  behaviour->OnTriggerStay2D(PetBox());
  runtime->RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(InCloset(kPatch), 1);
  EXPECT_TRUE(WornPanelShown());
  EXPECT_FALSE(Dragging());
  EXPECT_EQ(Worn("PetHead/PetMask"), &worn);
}

TEST_F(SlotBehavioursTest, AGarmentLetGoAwayFromThePetLiesInTheRoom) {
  OpenRoom();
  struct Row {
    int id;
    bool body;  // tops, pants and wings lie where they are let go
    const char* restingBox;
  };
  const Row rows[] = {{kHat, true, "Collider"},   {kGlasses, true, "Collider"}, {kWig, true, "Collider"},
                      {kShoes, true, "Collider"}, {kWand, true, "Collider"},    {kHoodie, false, nullptr},
                      {kPants, false, nullptr},   {kWings, false, nullptr}};
  float x = -5;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const Vector3 away{x += 1.2f, 2.5f, 0};
    GameObject& garment = Carry(row.id, away);
    auto* behaviour = garment.GetComponent<PetWearable>();
    behaviour->SetEnabled(true);
    runtime->Step();
    Release();
    EXPECT_EQ(garment.tag(), kRoomItemTag);
    EXPECT_FALSE(behaviour->enabled());
    auto* body = garment.GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body != nullptr, row.body);
    if (body) {
      EXPECT_TRUE(body->freezeRotation());
    }
    if (row.restingBox) {
      EXPECT_TRUE(garment.transform().Find(row.restingBox)->gameObject().activeSelf());
    }
  }
}

TEST_F(SlotBehavioursTest, TakingTheHatOffLeavesItInTheRoom) {
  OpenRoom();
  GameObject& hat = PutOn(kHat, "PetHead/PetHat");
  // The clothes drag picks the worn hat up and carries it off the pet.
  hat.transform().SetParent(&runtime->Find("ItemsInRoom")->transform());
  StartDrag();
  hat.GetComponent<PetHat>()->SetEnabled(true);
  hat.transform().SetPosition(pet->transform().position() + Vector3{4, 2.5f, 0});
  runtime->Step();
  Release();
  EXPECT_EQ(Slot("PetHead/PetHat").childCount(), 0);
  EXPECT_EQ(hat.tag(), kRoomItemTag);
  EXPECT_NE(hat.GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_FALSE(hat.GetComponent<PetHat>()->enabled());
}

TEST_F(SlotBehavioursTest, GlassesFollowTheFaceLayout) {
  OpenRoom();
  GameObject& glasses = PutOn(kGlasses, "PetHead/PetGlasses");
  auto* data = runtime->FindObjectOfType<DataInicialization>();
  ASSERT_NE(data, nullptr);
  data->Anatomy2 = true;
  runtime->RunFrames(1);
  EXPECT_EQ(glasses.transform().localPosition(), (Vector3{0.001f, -0.2945005f, 0}));
  data->Anatomy2 = false;
  data->Progreso.SLMUKOjos = true;
  runtime->RunFrames(1);
  EXPECT_EQ(glasses.transform().localPosition().y, -0.2945005f);
}

TEST_F(SlotBehavioursTest, ASnowGlobeHatGoesBackWithItsContentText) {
  OpenRoom();
  GameObject& globeHat = PutOn(kHat, "PetHead/PetHat");
  const std::string text = "|type:customSnowglobe|idE:12|cn:Mine";
  auto& custom = globeHat.AddComponent<ContainableCustomItem>();  // a hat that holds a globe
  custom.typeOf = "customSnowglobe";
  custom.contained = text;
  GameObject& tiara = Carry(kTiara);
  ASSERT_TRUE(DragUntilWorn(tiara, "PetHead/PetHat"));
  ASSERT_FALSE(Inventario::nuevaListaClothes().empty());
  bool found = false;
  for (const NuevoSlotItem& slot : Inventario::nuevaListaClothes())
    found |= slot.item && slot.item->ID == kHat && slot.contained == text && slot.quantity == 1;
  EXPECT_TRUE(found);
}

TEST_F(SlotBehavioursTest, WingsFlapWhileWornAndHoldStillInTheRoom) {
  OpenRoom();
  GameObject& wings = PutOn(kWings, "PetTop/PetWings");
  runtime->RunFrames(2);
  auto* machine = wings.GetComponent<engine::Animator>();
  EXPECT_TRUE(machine->enabled());
  EXPECT_EQ(machine->GetCurrentAnimatorStateInfo(0).name, "PetWingsAnimation");
  // Picked up and let go away from the pet.
  wings.transform().SetParent(&runtime->Find("ItemsInRoom")->transform());
  StartDrag();
  wings.GetComponent<PetWings>()->SetEnabled(true);
  wings.transform().SetPosition(pet->transform().position() + Vector3{4, 2.5f, 0});
  runtime->Step();
  Release();
  EXPECT_EQ(machine->GetCurrentAnimatorStateInfo(0).name, "PetWingsStatic");
  for (int i : {0, 1}) EXPECT_EQ(Order(wings.transform().GetChild(i)->gameObject()), -27);
  EXPECT_EQ(wings.tag(), kRoomItemTag);
}

TEST_F(SlotBehavioursTest, AnAccessoryWithACompanionBringsOneCreatureBesideThePet) {
  OpenRoom();
  Item* wand = ItemDB::Catalogue().InitDatabaseItem(kWand);
  const auto tree = nlohmann::json::parse(R"({"name":"CompanionWand","components":[{"type":"SpriteRenderer"},
      {"type":"BoxCollider2D","isTrigger":true,"size":[1,1]},{"type":"ObjetoInfo","ID":448,"itemType":"handAccessory"},
      {"type":"HandAccessory","orderInLayerOverPet":64},{"type":"CompanionAnimal","Creatura":"CandyHat"}]})");
  wand->Objeto = engine::ObjectTemplate::FromJson(tree);
  PutOn(kWand, "PetTop/PetRightArm/Acc");
  auto creatures = [&] {
    int count = 0;
    runtime->ForEachLiveObject([&](GameObject& object) {
      count += object.name() == "CandyHat(Clone)";
      return true;
    });
    return count;
  };
  runtime->RunFrames(3);
  GameObject* creature = GameManager::Current().companionAnimal.Get();
  ASSERT_NE(creature, nullptr);
  EXPECT_EQ(creatures(), 1);
  // Carrying a hand accessory takes the creature away; it comes back while the accessory is worn.
  engine::Destroy(*creature);
  runtime->RunFrames(2);
  ASSERT_NE(GameManager::Current().companionAnimal.Get(), nullptr);
  EXPECT_EQ(creatures(), 1);
}

}  // namespace
}  // namespace game
