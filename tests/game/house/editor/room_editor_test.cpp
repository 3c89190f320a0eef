// The room editor as a player uses it: a table pulled from the bag into the room, moved, and dropped back
// on the bar; kinds going back to their own inventory; walls refused in gardens; the room saved and
// opened again with the item where it was dropped.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/friends.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gifting.h"
#include "game/shop/selling.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {
namespace {

// The tests drive the editor through touches in screen pixels and then read the room's children,
// the inventory lists and the panels. An item reaches the room in two ways: PullIntoRoom takes it
// out of the bag, while PlaceInRoom instantiates it directly and takes no unit from an inventory,
// so quantities have to be judged with that in mind.
class RoomEditorTest : public EditorFixture {
 protected:
  // Places one unit of `id` in the room as the restore does, with a content text of `kind` when given.
  engine::GameObject& PlaceInRoom(int id, engine::Vector3 at, const char* kind = nullptr,
                                  const char* text = "") {
    Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
    engine::GameObject& placed = runtime->Instantiate(*item->ObjetoRoot(), at, {}, &RoomItems());
    if (kind) {
      // The kind and text are set before the frames below run, so the item has them from its first
      // frame.
      auto& custom = placed.AddComponent<ContainableCustomItem>();
      custom.typeOf = kind;
      custom.contained = text;
    }
    runtime->RunFrames(2);
    return placed;
  }
  // Screen pixels with y up, above the bar: on a 540 by 960 screen this is (270, 528).
  engine::Vector2 RoomMiddle() const { return {ScreenW() / 2, ScreenH() * 0.55f}; }
};

TEST_F(RoomEditorTest, ATableGoesFromTheBagIntoTheRoomFollowsTheFingerAndComesBackToTheBag) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  // Counted before the pull, so the same number at the end shows that the table left the room
  // again.
  const int before = RoomItems().childCount();
  engine::GameObject* table = PullIntoRoom(kMintTable, RoomMiddle());
  ASSERT_NE(table, nullptr);
  // The save holds two mint tables; the unit in the room is no longer counted in the bag.
  EXPECT_EQ(Quantity(Inventario::nuevaListaItems(), kMintTable), 1);
  EXPECT_EQ(table->GetComponent<ObjetoInfo>()->ID, kMintTable);
  EXPECT_EQ(table->tag(), "ObjetoDeJuego");
  EXPECT_NEAR(ScreenOfWorld(table->transform().position()).x, RoomMiddle().x, 1.5f);
  EXPECT_NEAR(ScreenOfWorld(table->transform().position()).y, RoomMiddle().y, 1.5f);
  auto* mover = SceneRegistry()->dragDropScript.Get();
  // Once the finger is up the mover has let go of its target, so the next drag must pick the table
  // up afresh.
  EXPECT_FALSE(mover->isMouseDragging);
  EXPECT_FALSE(mover->getTarget);

  // Touched where it stands it follows the finger and stays where it is let go.
  const engine::Vector2 moved{ScreenW() * 0.3f, ScreenH() * 0.6f};
  // The drag has to begin where the table stands, since the touch picks up what lies under it.
  Drag({RoomMiddle(), {RoomMiddle().x - 20, RoomMiddle().y + 10}, moved});
  EXPECT_NEAR(ScreenOfWorld(table->transform().position()).x, moved.x, 1.5f);
  EXPECT_NEAR(ScreenOfWorld(table->transform().position()).y, moved.y, 1.5f);

  // Pulled down onto the bar it is back in the bag, once.
  Drag({moved, {moved.x, moved.y - 40}, {moved.x, BarLine() + 5}, {moved.x, BarLine() / 2}});
  EXPECT_EQ(RoomItems().childCount(), before);
  EXPECT_EQ(Quantity(Inventario::nuevaListaItems(), kMintTable), 2);
  // The selection must be cleared with the item, or the editor would still refer to a table that
  // has left the room.
  EXPECT_FALSE(GameManager::Current().insertion.objectLayering);
}

// The save has a single lilac window, so pulling it out brings the quantity to 0 and its slot
// disappears. The second half depends on the order of the cases, as both run in the same room.
TEST_F(RoomEditorTest, TheLastUnitLeavesTheBarAndAFullRoomSendsTheItemBack) {
  StoreSave(Furnished());
  OpenRoom("Room3");
  OpenBag();
  ASSERT_NE(PullIntoRoom(kLilacWindow, RoomMiddle()), nullptr);
  EXPECT_EQ(Quantity(Inventario::nuevaListaItems(), kLilacWindow), 0);
  EXPECT_EQ(SlotHandleOf("Slot Panel", kLilacWindow), nullptr);

  // Rooms hold 200 items when a drag begins; the 201st stays in the room, a 202nd comes back.
  struct Case {
    int inRoom;
    bool stays;
  } cases[] = {{200, true}, {201, false}};
  // The first pass fills the room to 200 and the pulled table makes 201. The second pass therefore
  // finds 201 already there, adds no filler, and its table is sent back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inRoom);
    while (RoomItems().childCount() < c.inRoom)
      runtime->CreateObject("Filler").transform().SetParent(&RoomItems());
    // Read again on each pass because the first one uses up a table: the count goes from 2 to 1,
    // then stays at 1 when the room refuses.
    const int tables = Quantity(Inventario::nuevaListaItems(), kMintTable);
    engine::GameObject* made = PullIntoRoom(kMintTable, RoomMiddle());
    EXPECT_EQ(made != nullptr, c.stays);
    EXPECT_EQ(Quantity(Inventario::nuevaListaItems(), kMintTable), c.stays ? tables - 1 : tables);
    EXPECT_EQ(FindAny("PanelProhibidoEnJardin")->activeSelf(), !c.stays);
    if (!c.stays) {
      EXPECT_EQ(FindAny("PanelProhibidoEnJardin")
                    ->transform()
                    .Find("Titulo")
                    ->gameObject()
                    .GetComponent<engine::Text>()
                    ->text(),
                CurrentLanguage::Table().getString("label_max_items"));
      // Hidden directly, so a case added after this one would start without the panel showing.
      FindAny("PanelProhibidoEnJardin")->SetActive(false);
    }
  }
}

// Each case places the same trophy, so the destination list is decided by the kind in typeOf and
// not by the item's id. A plain item, a display and a pony go to the items list, a shirt and a wig
// to the clothes list.
TEST_F(RoomEditorTest, KindsGoBackToTheirOwnInventoryWithTheirContentText) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  struct Case {
    const char* kind;
    const char* text;
    const SlotList* list;  // none: no road, the item stays in the room
  } cases[] = {
      {nullptr, "", &Inventario::nuevaListaItems()},
      {"customShirt", "|type:customShirt|t:Ana", &Inventario::nuevaListaClothes()},
      {"customWig", "|type:customWig|b1:#AA8A4C", &Inventario::nuevaListaClothes()},
      {"customDisplay", "|type:customDisplay|t:Hello", &Inventario::nuevaListaItems()},
      {"pony", "|type:pony|c:1", &Inventario::nuevaListaItems()},
      {"mysteryKind", "|type:mysteryKind", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind ? c.kind : "plain");
    const engine::Vector2 at = RoomMiddle();
    // The item is placed in world units but dragged in screen pixels; converting the same point
    // puts it under the finger.
    const engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({at.x, at.y, 0});
    engine::GameObject& placed = PlaceInRoom(kBronzeTrophy, {world.x, world.y, 0}, c.kind, c.text);
    // A Ref turns false once its object is destroyed, so it can be tested after the drag, when the
    // plain reference may no longer be used.
    engine::Ref<engine::GameObject> kept = &placed;
    const std::size_t sizeBefore = c.list ? c.list->size() : 0;
    Drag({at, {at.x, at.y - 30}, {at.x, BarLine() + 5}, {at.x, BarLine() / 2}});
    if (!c.list) {
      EXPECT_TRUE(kept) << "an item with no road back stays in the room";
      // Left in place, it would lie at the point where a following case puts its own item.
      if (kept) runtime->Destroy(*kept.Get());
      runtime->RunFrames(1);
      continue;
    }
    EXPECT_FALSE(kept);
    // Both id and text are compared, since trophies from earlier cases stay in the lists and
    // differ only in their text.
    const bool found = std::any_of(c.list->begin(), c.list->end(), [&](const NuevoSlotItem& slot) {
      return slot.id() == kBronzeTrophy && slot.contained == c.text;
    });
    EXPECT_TRUE(found);
    // Equality is allowed for a unit that joins a slot already in the list.
    EXPECT_GE(c.list->size(), sizeBefore);
  }
}

// Both refusals of the editor come in the inventory's one not-allowed panel, titled and worded as the
// inventory words them, over the dimming; its close takes both away.
TEST_F(RoomEditorTest, ARefusedItemShowsTheInventorysNotAllowedPanelOverTheDimming) {
  StoreSave(Furnished());
  const Lang& lang = CurrentLanguage::Table();
  struct Case {
    const char* scene;
    int id;
    int fillers;  // room items when the drag begins
    const char* title;
  } cases[] = {{"Room10", kLilacWindow, 0, "label_not_allowed"},
               {"Room3", kMintTable, 201, "label_max_items"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // The inventory lists are static and can outlast a room, so they are emptied before the next
    // one opens and fills them from the save.
    EmptyInventories();
    OpenRoom(c.scene);
    OpenBag();
    while (RoomItems().childCount() < c.fillers)
      runtime->CreateObject("Filler").transform().SetParent(&RoomItems());
    EXPECT_EQ(PullIntoRoom(c.id, RoomMiddle()), nullptr);
    engine::GameObject* panel = FindAny("PanelProhibidoEnJardin");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    const auto text = [panel](const char* child) {
      return panel->transform().Find(child)->gameObject().GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text("Titulo"), lang.getString(c.title));
    EXPECT_EQ(text("Descripcion"), lang.getString("label_ups"));
    // The dimming is a separate object from the panel, so its showing and hiding are checked on
    // their own.
    EXPECT_TRUE(FindAny("ImagenBloqueadora")->activeInHierarchy());
    EXPECT_EQ(FindAny("PanelProhibidoItem"), nullptr) << "the editor has no panel of its own";
    Tap("CerrarProhibidoButton");
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FALSE(FindAny("ImagenBloqueadora")->activeInHierarchy());
  }
}

// The same window is pulled into a garden and into an ordinary room. The garden leaves the bag's
// count as it was, the room lowers it by one, and the panel shows in the garden alone.
TEST_F(RoomEditorTest, WallItemsAreRefusedInGardensAndGoBackWithTheirText) {
  StoreSave(Furnished());
  struct Case {
    const char* scene;
    bool refused;
  } cases[] = {{"Room10", true}, {"Room1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    EmptyInventories();
    OpenRoom(c.scene);
    OpenBag();
    const int windows = Quantity(Inventario::nuevaListaItems(), kLilacWindow);
    engine::GameObject* window = PullIntoRoom(kLilacWindow, RoomMiddle());
    EXPECT_EQ(window == nullptr, c.refused);
    EXPECT_EQ(Quantity(Inventario::nuevaListaItems(), kLilacWindow), c.refused ? windows : windows - 1);
    EXPECT_EQ(FindAny("PanelProhibidoEnJardin")->activeSelf(), c.refused);
  }
  // A custom display refused in a garden keeps what was written on it.
  const engine::Vector2 at = RoomMiddle();
  EmptyInventories();
  OpenRoom("Room10");
  OpenBag();
  const engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({at.x, at.y, 0});
  // The display is put straight into the garden because it needs a content text, which
  // PullIntoRoom has no parameter for.
  PlaceInRoom(kLilacWindow, {world.x, world.y, 0}, "customDisplay", "|type:customDisplay|t:Hi");
  // The finger moves sideways at one height and never nears the bar, so the item's return comes
  // from the garden's refusal and not from a drop on the bag.
  Drag({at, {at.x + 20, at.y}, {at.x + 40, at.y}});
  const bool kept =
      std::any_of(Inventario::nuevaListaItems().begin(), Inventario::nuevaListaItems().end(),
                  [](const NuevoSlotItem& s) { return s.contained == "|type:customDisplay|t:Hi"; });
  EXPECT_TRUE(kept);
}

// A slot dropped on the bar's register or gift box opens the sale or the gift flow for what may be sold
// or given, and the refusal for the rest; a drop between them only puts the slot back.
TEST_F(RoomEditorTest, TheBarsZonesSellAndGiveWhatMayBeSoldOrGivenAndRefuseTheRest) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  auto* selling = SceneRegistry()->selling.Get();
  auto* gifting = SceneRegistry()->gifting.Get();
  ASSERT_NE(selling, nullptr);
  ASSERT_NE(gifting, nullptr);
  enum class Zone { kRegister, kGift, kBetween };
  struct Case {
    int id;
    Zone zone;
    const char* refusal;  // none: the sale or the gift flow opens (or nothing, between the zones)
  } cases[] = {{kMintTable, Zone::kRegister, nullptr},
               {kBronzeTrophy, Zone::kRegister, "label_cant_sell_item"},
               {kMintTable, Zone::kGift, nullptr},
               {kBronzeTrophy, Zone::kGift, "label_cant_send_item"},
               {kMintTable, Zone::kBetween, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " zone " << static_cast<int>(c.zone));
    // A gift case leaves this flag set, and the check further down would then read the previous
    // case's result.
    GameManager::Current().giftingActivado = false;
    engine::GameObject* handle = SlotHandleOf("Slot Panel", c.id);
    ASSERT_NE(handle, nullptr);
    const engine::Vector2 slot = ScreenOfElement(*handle);
    // The drop lands 4 pixels beyond a zone's limit. On a screen 540 wide the register is tried at
    // about x = 29, the gift box at about x = 511, and the gap between them at x = 270.
    const float x = c.zone == Zone::kRegister ? ScreenW() / 16.3f - 4
                    : c.zone == Zone::kGift   ? ScreenW() / 1.065f + 4
                                              : ScreenW() / 2;
    // The height stays that of the slot, so x alone decides the zone.
    const engine::Vector2 drop{x, slot.y};
    // For a drop between the zones the register is watched, and it must keep its normal size.
    engine::GameObject* zone =
        (c.zone == Zone::kGift ? selling->giftingBoxes[0] : selling->registerCashMachine[0]).Get();
    Press(slot);
    MoveTo({slot.x + 20, slot.y});
    MoveTo(drop);
    // A zone grows to 1.14 while the slot is held over it and returns to 1 on release, so this has
    // to be read before Release.
    EXPECT_FLOAT_EQ(zone->transform().localScale().x, c.zone == Zone::kBetween ? 1 : 1.14f);
    Release(drop);
    runtime->RunFrames(2);
    EXPECT_FLOAT_EQ(zone->transform().localScale().x, 1);
    // Sale and gift refusals share this one panel and differ only in the text it shows.
    EXPECT_EQ(selling->PanelNoPuedeVender->activeSelf(), c.refusal != nullptr);
    if (c.refusal) {
      EXPECT_EQ(selling->ProhibidoVenderText->text(), CurrentLanguage::Table().getString(c.refusal));
    }
    const bool opens = !c.refusal && c.zone != Zone::kBetween;
    EXPECT_EQ(selling->PanelVender->activeSelf(), opens && c.zone == Zone::kRegister);
    EXPECT_EQ(GameManager::Current().giftingActivado, opens && c.zone == Zone::kGift);
    if (opens && c.zone == Zone::kRegister) {
      EXPECT_EQ(selling->tipoInventarioAExtraer, "inventario");
      // The limit is the number of tables owned, and the starting amount is a third of the cost of
      // one.
      EXPECT_EQ(selling->cantidadMaxima, 2);
      EXPECT_EQ(selling->cantidadASumar, ItemDB::Catalogue().InitDatabaseItem(kMintTable)->Cost / 3);
    }
    if (opens && c.zone == Zone::kGift) {
      EXPECT_EQ(gifting->itemAEnviar2, std::to_string(kMintTable));
      EXPECT_EQ(gifting->cantidadMaximaRegalar, 2);
      EXPECT_EQ(gifting->contenido, "");
    }
    EXPECT_EQ(handle->transform().parent()->gameObject().name(), "Slot(Clone)")
        << "the slot is back in its place";
    // Closed by hand so that the next case's activeSelf checks see only what that case opened.
    for (auto* panel :
         {selling->PanelVender.Get(), selling->PanelNoPuedeVender.Get(), gifting->panelQtyRegalos.Get()})
      panel->SetActive(false);
    // The gift flow opened the friend panel over the bar; the player closes it.
    SceneRegistry()->friends->DesactivaPanelAmigos();
    SceneRegistry()->getGifts->SwitchImagenBloqueadora(false);
    // Opening a flow takes nothing yet: the bag still has two tables and one trophy.
    EXPECT_EQ(Quantity(Inventario::nuevaListaItems(), c.id), c.id == kMintTable ? 2 : 1);
  }
}

TEST_F(RoomEditorTest, TheRoomIsSavedAndOpensAgainWithTheItemWhereItWasDropped) {
  StoreSave(Furnished());
  OpenRoom("Room1");
  OpenBag();
  const engine::Vector2 to{ScreenW() * 0.7f, ScreenH() * 0.5f};
  engine::GameObject* table = PullIntoRoom(kMintTable, to);
  ASSERT_NE(table, nullptr);
  // Copied by value, because the table belongs to the scene that Open replaces and must not be
  // read afterwards.
  const engine::Vector3 dropped = table->transform().position();
  ASSERT_TRUE(Data().GuardarJuego());
  Open("Room1");
  runtime->RunFrames(2);
  const engine::GameObject* found = nullptr;
  for (int i = 0; i < RoomItems().childCount(); ++i) {
    // The reopened room holds new objects, so the table is looked up by its ID; children without
    // an ObjetoInfo are passed over.
    const auto* info = RoomItems().GetChild(i)->gameObject().GetComponent<ObjetoInfo>();
    if (info && info->ID == kMintTable) found = &RoomItems().GetChild(i)->gameObject();
  }
  ASSERT_NE(found, nullptr);
  // The save keeps positions to the hundredth.
  EXPECT_NEAR(found->transform().position().x, dropped.x, 0.006);
  // Rounding to hundredths moves a coordinate by at most 0.005; the rest of the tolerance covers
  // float error.
  EXPECT_NEAR(found->transform().position().y, dropped.y, 0.006);
  // The bag was saved along with the room: one of the two tables is left in it, so the placed unit
  // is not counted twice.
  EXPECT_EQ(Quantity(Inventario::nuevaListaItems(), kMintTable), 1);
}

}  // namespace
}  // namespace game
