// The properties panel as a player meets it in the edit mode: the tools each room item is offered, one
// tool panel open at a time, physics taken off and given back, the panel out of sight when the mode
// ends, and a turned, frozen item kept so by the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/rect_transform.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/inventory/inventory_modes.h"
#include "tests/game/house/editor/properties_fixture.h"

namespace game {
namespace {

// Checks the properties panel through what it offers and what its buttons do to the selected item.
// A typical test opens the edit mode, places an item, touches it to select it and then taps the
// panel's buttons. The offer is worked out when the panel refreshes on a touch, so a change to the
// item's body may need another touch before it shows. The tool panels themselves belong to
// CustomLayer, and the save tests reopen Room3 to compare the rebuilt item with the one that was
// edited.
class PropertiesPanelTest : public PropertiesFixture {
 protected:
  const engine::Vector3 kSpot{-1, -0.5f, 0};

  struct Offer {
    // The two physics flags name the button in sight. The physics-on button shows while the item
    // has a body, and tapping it takes the body off; the physics-off button shows while there is
    // none, and tapping it gives one back.
    bool layering, scale, rotation, physicsOn, physicsOff;
  };
  // The three tools are judged by whether their buttons can be used, the physics pair by which
  // button is shown.
  Offer Offered() const {
    PanelPropertiesObject& p = Panel();
    return {Usable(p.layeringButton), Usable(p.scaleButton), Usable(p.rotationButton),
            Shown(p.physicsButtonEnabled), Shown(p.physicsButtonDisabled)};
  }
  // Each button has its own check and label, so one wrong offer still reports the state of all
  // five.
  void ExpectOffer(const Offer& want) const {
    const Offer got = Offered();
    EXPECT_EQ(got.layering, want.layering) << "layering";
    EXPECT_EQ(got.scale, want.scale) << "scale";
    EXPECT_EQ(got.rotation, want.rotation) << "rotation";
    EXPECT_EQ(got.physicsOn, want.physicsOn) << "physics-on button";
    EXPECT_EQ(got.physicsOff, want.physicsOff) << "physics-off button";
  }
  // The panel is put out of sight by moving it to kHiddenPlace, so its anchored position tells
  // whether the player can see it.
  engine::Vector2 AnchoredPlace() const {
    return Panel().gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  }
};

TEST_F(PropertiesPanelTest, EachItemIsOfferedTheToolsItsKindAndItsBodyAllow) {
  OpenEditing();
  struct Case {
    const char* what;
    int id;
    bool body;
    bool holdsShelf;
    Offer offer;
  };
  // Rotation is refused for an item with a body, for a shelf and for an item holding a shelf. The
  // window loses only scaling, and the trophy keeps only rotation. Each row shows exactly one
  // physics button, chosen by the body.
  const Case cases[] = {
      {"a table", kMintTable, false, false, {true, true, true, false, true}},
      {"a table with a body", kMintTable, true, false, {true, true, false, true, false}},
      {"a window", kLilacWindow, false, false, {true, false, true, false, true}},
      {"a trophy", kBronzeTrophy, false, false, {false, false, true, false, true}},
      {"a shelf", kCandyShelf, false, false, {true, true, false, false, true}},
      {"a table holding a shelf", kMintTable, false, true, {true, true, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& item = PlaceInRoom(c.id, kSpot, c.body);
    // The shelf has to hang under the table before the touch, because the offer is read from the
    // item as it is when selected.
    if (c.holdsShelf) {
      Item* shelf = ItemDB::Catalogue().InitDatabaseItem(kCandyShelf);
      runtime->Instantiate(*shelf->ObjetoRoot(), {5, 5, 0}, {}, &item.transform());
      runtime->RunFrames(1);
    }
    TouchItem(item);
    ASSERT_EQ(Selected(), &item);
    ExpectOffer(c.offer);
    // The cases share kSpot, so the old item must be gone before the next is placed there, or a
    // touch could meet the wrong one.
    runtime->Destroy(item);
    runtime->RunFrames(1);
  }
}

TEST_F(PropertiesPanelTest, OneToolPanelOpensAtATimeNextToTheItem) {
  OpenEditing();
  engine::GameObject& table = PlaceInRoom(kMintTable, kSpot);
  TouchItem(table);
  struct Case {
    const char* button;
    bool layer, scaleButton, deformation, rotation;
  };
  // The rows are one running sequence: each tap has to close what the row before left open. The
  // scale tool counts as one panel but shows two objects, the scale button and the deformation
  // panel.
  const Case cases[] = {
      {"LayeringButton", true, false, false, false},
      {"PropertiesScaleButton", false, true, true, false},
      {"LayeringButton", true, false, false, false},
      {"RotationButton", false, false, false, true},
      {"PropertiesScaleButton", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Tap(c.button);
    EXPECT_EQ(Shown(Tools().panelLayer), c.layer);
    EXPECT_EQ(Shown(Tools().scaleButton), c.scaleButton);
    EXPECT_EQ(Shown(Tools().panelDeformation), c.deformation);
    EXPECT_EQ(Shown(Tools().panelRotation), c.rotation);
  }
  const engine::Vector3 p = table.transform().position();
  // The panel stands 3 world units left of the item and 3 above it, turned into a screen point.
  // For a table at (-1, -0.5) that is the world point (-4, 2.5).
  const engine::Vector2 beside = ScreenPointOf({p.x - 3, p.y + 3, p.z});
  EXPECT_NEAR(Tools().panelDeformation->transform().position().x, beside.x, 0.5f);
  EXPECT_NEAR(Tools().panelDeformation->transform().position().y, beside.y, 0.5f);
  EXPECT_EQ(Selected(), &table);  // the taps on the panel keep the selection
}

TEST_F(PropertiesPanelTest, PhysicsOffLeavesTheItemWhereItIsAndPhysicsOnUndoesTurnAndScale) {
  OpenEditing();
  engine::GameObject& table = PlaceInRoom(kMintTable, kSpot, true);
  TouchItem(table);
  ExpectOffer({true, true, false, true, false});

  Tap("PhysicsOnButton");
  EXPECT_FALSE(table.HasComponent<engine::Rigidbody2D>());
  // Without a body nothing may pull the table down, so thirty frames later it must be at exactly
  // the same position.
  const engine::Vector3 at = table.transform().position();
  runtime->RunFrames(30);
  EXPECT_EQ(table.transform().position(), at);
  // The body was still there when the panel refreshed: rotation waits for the next touch in the room.
  ExpectOffer({true, true, false, false, true});
  // Touching the table again refreshes the panel now that the body is gone, and only then can
  // rotation be used.
  TouchItem(table);
  ExpectOffer({true, true, true, false, true});

  Tap("RotationButton");
  ASSERT_TRUE(Shown(Tools().panelRotation));
  const engine::Vector2 centre = DialCentre();
  Press({centre.x, centre.y + 60});  // straight above: a quarter turn clockwise
  runtime->RunFrames(3);
  Release({centre.x, centre.y + 60});
  // Angles grow counter-clockwise, so a quarter turn clockwise reads as 270 and not 90.
  EXPECT_TRUE(SameTurn(Turn(table), 270));
  // Gives the table a scale to lose as well, so that the next tap has both a turn and a size to
  // undo.
  Tools().ScaleX2();

  // Giving physics back closes the rotation panel and returns the table to turn 0 and its
  // template's scale. The new body is dynamic but has its rotation frozen, which is why the table
  // can fall without tipping over.
  Tap("PhysicsOffButton");
  auto* body = table.GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::kDynamic);
  EXPECT_TRUE(body->freezeRotation());
  EXPECT_FALSE(Shown(Tools().panelRotation));
  EXPECT_TRUE(SameTurn(Turn(table), 0));
  EXPECT_EQ(table.transform().localScale(), TemplateScale(kMintTable));
  ExpectOffer({true, true, false, true, false});
  // A body of its own again: it falls to the floor and keeps upright.
  runtime->RunFrames(90);
  EXPECT_LT(table.transform().position().y, at.y - 0.2f);
  EXPECT_TRUE(SameTurn(Turn(table), 0));
}

// The panel's methods are called directly with a null selection while a table stands in the room.
// Panels and physics buttons may still change, but the tools must not open and the table must stay
// as it was.
TEST_F(PropertiesPanelTest, WithNothingSelectedThePanelChangesNoItem) {
  OpenEditing();
  engine::GameObject& table = PlaceInRoom(kMintTable, kSpot);
  GameManager::Current().insertion.objectLayering = nullptr;
  Tools().panelRotation->SetActive(true);
  // Taken before the calls, so the rotation button is compared with its own earlier state and not
  // with an assumed one.
  const Offer before = Offered();
  Panel().UpdateCustomTool();
  Panel().CheckRotationAvailability();
  Panel().ActivaEscala();
  Panel().ActivaLayering();
  EXPECT_FALSE(Shown(Tools().panelLayer));
  EXPECT_FALSE(Shown(Tools().panelDeformation));
  EXPECT_EQ(Offered().rotation, before.rotation);
  Panel().UndoStaticItem();
  EXPECT_FALSE(Shown(Tools().panelRotation));  // still hidden
  // Shown by hand so that the swap can be seen: MakeStaticItem exchanges the two physics buttons
  // even when there is no item to act on.
  Panel().physicsButtonEnabled->gameObject().SetActive(true);
  Panel().MakeStaticItem();
  EXPECT_FALSE(Shown(Panel().physicsButtonEnabled));
  EXPECT_TRUE(Shown(Panel().physicsButtonDisabled));
  EXPECT_FALSE(table.HasComponent<engine::Rigidbody2D>());
}

// The trophy is touched twice, with the rotation panel open and after closing it. The second touch
// selects it, which shows that the first was held back by the panel and did not simply miss.
TEST_F(PropertiesPanelTest, WhileTheRotationPanelIsOpenATouchSelectsNoOtherItem) {
  OpenEditing();
  engine::GameObject& table = PlaceInRoom(kMintTable, kSpot);
  engine::GameObject& trophy = PlaceInRoom(kBronzeTrophy, {0.6f, -0.5f, 0});
  TouchItem(table);
  Tap("RotationButton");
  TouchItem(trophy);
  EXPECT_EQ(Selected(), &table);
  Tap("CloseRotationButton");
  EXPECT_FALSE(Shown(Tools().panelRotation));
  TouchItem(trophy);
  EXPECT_EQ(Selected(), &trophy);
}

TEST_F(PropertiesPanelTest, ThePanelGoesOutOfSightWhenItsItemGoesBackAndWhenTheModeEnds) {
  OpenEditing();
  EXPECT_EQ(AnchoredPlace(), PanelPropertiesObject::kHiddenPlace);  // as the scene starts
  engine::GameObject& table = PlaceInRoom(kMintTable, kSpot);
  TouchItem(table);
  EXPECT_NE(AnchoredPlace(), PanelPropertiesObject::kHiddenPlace);
  Tap("LayeringButton");
  // Pulled down onto the bar, the table goes back to the bag and the panel away.
  const engine::Vector2 at = ScreenOfWorld(table.transform().position());
  // The drag starts on the table, stops 5 above the bar line and ends halfway down the bar, so the
  // line is crossed in the last move.
  Drag({at, {at.x, at.y - 40}, {at.x, BarLine() + 5}, {at.x, BarLine() / 2}});
  EXPECT_EQ(AnchoredPlace(), PanelPropertiesObject::kHiddenPlace);
  EXPECT_FALSE(Shown(Tools().panelLayer));

  // A slot drag closes the tools; ending the mode sends the panel away.
  engine::GameObject& trophy = PlaceInRoom(kBronzeTrophy, kSpot);
  TouchItem(trophy);
  Tap("RotationButton");
  engine::GameObject* handle = SlotHandleOf("Slot Panel", kMintTable);
  ASSERT_NE(handle, nullptr);
  const engine::Vector2 slot = ScreenOfElement(*handle);
  Press(slot);
  // This move goes sideways at the slot's own height, and that alone is enough to close the
  // rotation panel.
  MoveTo({slot.x + 30, slot.y});
  EXPECT_FALSE(Shown(Tools().panelRotation));
  Release({slot.x + 30, slot.y});
  TouchItem(trophy);
  // The panel has to be in sight here, or finding it hidden after the mode ends would prove
  // nothing.
  EXPECT_NE(AnchoredPlace(), PanelPropertiesObject::kHiddenPlace);
  runtime->FindObjectOfType<InventoryModes>()->DesctivaInventario();
  runtime->RunFrames(1);
  EXPECT_EQ(AnchoredPlace(), PanelPropertiesObject::kHiddenPlace);
}

TEST_F(PropertiesPanelTest, AnItemTurnedOnTheDialAndFrozenIsStoredSoAndComesBackSo) {
  OpenEditing();
  engine::GameObject& table = PlaceInRoom(kMintTable, kSpot, true);
  TouchItem(table);
  Tap("PhysicsOnButton");
  // The first touch found a body and offered no rotation; with the body taken off, a second touch
  // is needed before the rotation button works.
  TouchItem(table);
  Tap("RotationButton");
  // A finger from the dial's left round over the top to its right: half a turn clockwise.
  const engine::Vector2 c = DialCentre();
  Press({c.x - 60, c.y + 1});
  // Walks the arc in steps of 0.25 radians. At 0.25 the finger is about 58 left of the centre and
  // 15 above it, at 1.5 almost straight above. The last step is 3.0, just short of the right side,
  // so the move after the loop finishes the half turn.
  for (float a = 0.25f; a <= 3.1416f; a += 0.25f) MoveTo({c.x - 60 * std::cos(a), c.y + 60 * std::sin(a)}, 2);
  MoveTo({c.x + 60, c.y}, 2);
  Release({c.x + 60, c.y});
  EXPECT_EQ(DialLabel(), "180");
  EXPECT_TRUE(SameTurn(Turn(table), 180));
  Tap("CloseRotationButton");
  // Closing the panel keeps the turn, unlike giving physics back, which resets it.
  EXPECT_TRUE(SameTurn(Turn(table), 180));

  ASSERT_TRUE(Data().GuardarJuego());
  Open("Room3");
  runtime->RunFrames(2);
  const RoomLists& stored = *Data().Progreso.Room(3);
  const auto entry = std::find(stored.Items.begin(), stored.Items.end(), kMintTable);
  ASSERT_NE(entry, stored.Items.end());
  // The room's lists run in parallel: the table's place in Items is also its place in Rigidbody
  // and Rotaciones, so they must stay the same length and order. Using at() makes a shorter list
  // fail instead of being read past its end.
  const auto i = static_cast<std::size_t>(entry - stored.Items.begin());
  // False stands for an item without a body, and the restored table is checked for the same below.
  EXPECT_FALSE(stored.Rigidbody.at(i));
  EXPECT_TRUE(SameTurn(stored.Rotaciones.at(i).EulerAngles().z, 180));
  engine::GameObject* restored = RoomItemWithId(kMintTable);
  ASSERT_NE(restored, nullptr);
  EXPECT_TRUE(SameTurn(Turn(*restored), 180));
  EXPECT_FALSE(restored->HasComponent<engine::Rigidbody2D>());
}

// The opposite way round from the frozen table: one placed without a body is given one, and the
// reopened room must build it again.
TEST_F(PropertiesPanelTest, PhysicsSwitchedOnSurvivesASaveAndReopeningTheRoom) {
  OpenEditing();
  engine::GameObject& table = PlaceInRoom(kMintTable, kSpot);
  TouchItem(table);
  Tap("PhysicsOffButton");
  ASSERT_TRUE(table.HasComponent<engine::Rigidbody2D>());

  ASSERT_TRUE(Data().GuardarJuego());
  Open("Room3");
  runtime->RunFrames(2);
  engine::GameObject* restored = RoomItemWithId(kMintTable);
  ASSERT_NE(restored, nullptr);
  auto* body = restored->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  // The rebuilt body must match the one the button gives in the edit mode, dynamic and with its
  // rotation frozen, or the table could tip over after a reload.
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::kDynamic);
  EXPECT_TRUE(body->freezeRotation());
}

}  // namespace
}  // namespace game
