/*
 * Carries a unit from an inventory slot into the room, back to the bar, or to the register or gift
 * zone. BeginDrag lifts the slot's view; Drag then either keeps that view under the finger or,
 * once the finger is high enough, makes a room object, takes one unit from the slot and hands the
 * object to a mover. Returning to the bar undoes this: the unit goes back and the object is
 * destroyed. EndDrag settles a drop on the bar and puts the view back. salioDelInventario records
 * whether the current exit has already made its object.
 */
#include "game/house/editor/slot_drag_road.h"

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/custom_slot_drag.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/inventory_return.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/gifting.h"
#include "game/shop/selling.h"

namespace game {
namespace {

bool IsPantry(const SlotHandle& handle) {
  return handle.kind() == InventoryKind::kPantry;
}
bool IsPlain(const SlotHandle& handle) {
  return dynamic_cast<const ItemData*>(&handle) || dynamic_cast<const ItemDataFood*>(&handle);
}
ItemDataCustom* AsCustom(SlotHandle& handle) {
  return dynamic_cast<ItemDataCustom*>(&handle);
}
// The handles this road drags: the bag's plain and custom slots and the pantry's.
bool Dragged(SlotHandle& handle) {
  return IsPlain(handle) || AsCustom(handle);
}
// Element of the bar zones: the bag bar's, the closet bar's, the pantry bar's.
int BarIndex(const SlotHandle& handle) {
  // The numbers index the arrays BuildZones fills, so both orders must change together. Any kind
  // other than bag or closet counts as the pantry.
  return handle.kind() == InventoryKind::kBag ? 0 : handle.kind() == InventoryKind::kCloset ? 1 : 2;
}

float Width() {
  return static_cast<float>(engine::Screen::width());
}
float Height() {
  return static_cast<float>(engine::Screen::height());
}

Selling* SceneSelling() {
  ScriptManager* registry = SceneRegistry();
  return registry ? registry->selling.Get() : nullptr;
}

// The mover a handle hands its object to: its held object, carrying flag and item number.
struct MoverFields {
  // These point into the mover component itself, so they are for use within the current call and
  // not for keeping. Without a mover all three are null, which is why testing getTarget is enough
  // for the others.
  engine::Ref<engine::GameObject>* getTarget = nullptr;
  bool* isMouseDragging = nullptr;
  int* id = nullptr;
};
MoverFields MoverOf(const SlotHandle& handle) {
  ScriptManager* registry = SceneRegistry();
  if (!registry) return {};
  if (IsPantry(handle)) {
    DragDropFood* food = registry->dragDropFoodScript.Get();
    return food ? MoverFields{&food->getTarget, &food->isMouseDragging, &food->id} : MoverFields{};
  }
  DragDropScript* mover = registry->dragDropScript.Get();
  return mover ? MoverFields{&mover->getTarget, &mover->isMouseDragging, &mover->id} : MoverFields{};
}

void AddBack(const SlotHandle& handle, int id) {
  Inventario* inventario = SceneInventory();
  if (!inventario) return;
  if (IsPantry(handle))
    inventario->AddItemFood(id);
  else
    inventario->AddItemInventory(id);
}

// Reads the item's template, not a copy in the room. The result is null without an item, a
// template or the component, and callers have to allow for that.
const ObjetoInfo* TemplateInfo(const SlotHandle& handle) {
  engine::GameObject* root = handle.item ? handle.item->ObjetoRoot() : nullptr;
  return root ? root->GetComponent<ObjetoInfo>() : nullptr;
}

// Opens the gift flow for the slot; a custom slot sends its text and is found through its handle alone.
void OfferGift(SlotHandle& handle, Gifting& gifting, Selling* selling, const std::string& content,
               std::optional<int> index) {
  // handle.item must be set; EndDrag checks it before a drop. The gift starts at one unit and is
  // capped at the slot's amount. An absent index leaves indexDelItem as it was. The fields are
  // filled before PreparaGifting, which receives nothing but the item's number.
  gifting.GOobtenido = &handle.gameObject();
  gifting.tipoInventarioAExtraer = IsPantry(handle) ? "food" : "inventario";
  gifting.cantidadRegalar = 1;
  gifting.cantidadMaximaRegalar = handle.amount;
  gifting.contenido = content;
  gifting.nombreItemRegalar = handle.item->Name;
  gifting.iconoItemRegalar = handle.item->Sprite;
  if (index) gifting.indexDelItem = *index;
  gifting.PreparaGifting(handle.item->ID);
  if (selling && selling->ImagenBloqueadora) selling->ImagenBloqueadora->SetActive(true);
  GameManager::Current().giftingActivado = true;
}

// Custom items are given only with the VIP ticket, and a globe only with an item that may travel.
void GiveCustom(ItemDataCustom& handle, Gifting* gifting, Selling* selling, const ObjetoInfo* info) {
  engine::GameObject* root = handle.item->ObjetoRoot();
  const auto* onTemplate = root ? root->GetComponent<ContainableCustomItem>() : nullptr;
  // The rule decides and this switch just carries it out: the ticket notice, a refusal with the
  // item's picture, the gift flow, or nothing.
  switch (CustomGiftRule(GameManager::Current().canSendCustomizableItems, onTemplate, handle.contained,
                         handle.item->canBeGifted)) {
    case CustomGift::kTicketNeeded:
      if (gifting) gifting->EstadoPanelItemNeeded(true);
      break;
    case CustomGift::kRefused:
      if (selling) selling->ShowRefusal("label_cant_send_item", info ? info->spriteItem : nullptr);
      break;
    case CustomGift::kOffered:
      if (gifting) OfferGift(handle, *gifting, selling, handle.contained, std::nullopt);
      break;
    case CustomGift::kIgnored:
      break;
  }
}

}  // namespace

void SlotDragHold::NoteSlot(SlotHandle& handle) {
  engine::Transform* slot = handle.transform().parent();
  GOparent = slot ? &slot->gameObject() : nullptr;
  // The panel is the slot's grandparent, three levels above the handle; if a level is missing the
  // reference is empty and Follow leaves the view under its parent.
  engine::Transform* up = slot && slot->parent() ? slot->parent()->parent() : nullptr;
  GOparentoparent = up ? &up->gameObject() : nullptr;
}

void SlotDragHold::Follow(SlotHandle& handle, engine::Vector2 pointer) const {
  if (engine::GameObject* panel = GOparentoparent.Get())
    handle.transform().SetParent(&panel->transform(), true);
  handle.transform().SetPosition({pointer.x, pointer.y, 0});
  // Changing the parent while keeping the world place can alter the local scale, so it is set back
  // to 1.
  handle.transform().SetLocalScale({1, 1, 1});
}

void SlotDragHold::TakeUp(SlotHandle& handle, engine::Vector2 pointer) {
  // Must come before Follow, which gives the view a new parent; after that the slot could no
  // longer be read from it.
  NoteSlot(handle);
  Follow(handle, pointer);
  salioDelInventario = false;
  EditButtonsDuringDrag(true);
  CountRoomItems();
}

// TakeUp runs this before the drag adds anything, so the limits in LeaveBar compare against the
// room without the new object. Only direct children count, and an item is animated if its own root
// has an Animator. Without a container both counts are 0.
void CountRoomItems() {
  InsertionState& insertion = GameManager::Current().insertion;
  engine::Transform* container = RoomItemContainer();
  insertion.itemCounter = container ? container->childCount() : 0;
  insertion.itemAnimatedCounter = 0;
  for (int i = 0; container && i < container->childCount(); ++i) {
    if (container->GetChild(i)->gameObject().GetComponent<engine::Animator>())
      ++insertion.itemAnimatedCounter;
  }
}

// The division drops the remainder: a cost of 100 sells for 33 and a cost of 2 for 0. With star
// coins and a rate of 40, a cost of 3 gives 120.
int UnitSaleValue(int cost, bool starCoins, int starRate) {
  return starCoins ? cost * starRate : cost / 3;
}

void EditorSlotDrags::Awake() {
  engine::OfferService<BagSlotDragRoad>(*this);
}

void EditorSlotDrags::BeginDrag(SlotHandle& handle, const engine::PointerEventData& data) {
  GameManager& gm = GameManager::Current();
  if (!Dragged(handle)) return;
  // Also while the chest panel is open.
  ClosePropertiesTools();
  if (gm.insertion.lootBoxOpened) return;
  // The item tools act on this selection, so it is cleared before the new drag; LeaveBar sets it
  // to the new object.
  gm.insertion.objectLayering = nullptr;
  if (!IsPantry(handle) && !AsCustom(handle)) HideCallFriendButton();
  if (!handle.item || gm.estaArrastrando) return;
  // Only pantry drags raise the flag here; bag drags merely respect it.
  if (IsPantry(handle)) gm.estaArrastrando = true;
  TakeUp(handle, data.position);
}

void EditorSlotDrags::Drag(SlotHandle& handle, const engine::PointerEventData& data) {
  if (GameManager::Current().insertion.lootBoxOpened || !Dragged(handle) || !handle.item) return;
  const bool inBar =
      IsPantry(handle) ? BelowBarLine(data.position.y, Height()) : InBar(data.position.y, Height());
  if (inBar) {
    // This runs on each move inside the bar. Otherwise the finger must pass a line at height /
    // 5.5, which is 200 on a screen 1100 high, and the flag stops further moves in the room from
    // making a second object.
    StepInBar(handle, data.position);
  } else if (data.position.y > Height() / 5.5f && !salioDelInventario) {
    LeaveBar(handle, data.position);
  }
}

void EditorSlotDrags::StepInBar(SlotHandle& handle, engine::Vector2 pointer) {
  // Lets the next exit from the bar make a new object.
  salioDelInventario = false;
  // Taken before the inventory changes, because adding a unit can rebuild the slots and destroy
  // this handle.
  engine::Ref<SlotHandle> self(&handle);
  const bool pantry = IsPantry(handle);
  const MoverFields mover = MoverOf(handle);
  if (mover.getTarget) {
    if (engine::GameObject* held = mover.getTarget->Get()) {
      // The finger came back to the bar: the unit this drag put into the room goes back.
      const int id = *mover.id;
      *mover.getTarget = nullptr;
      *mover.isMouseDragging = false;
      // A custom unit goes back by its kind, with its content text.
      Inventario* inventario = SceneInventory();
      if (AsCustom(handle) && inventario)
        ReturnToInventory(*inventario, *held, id);
      else
        AddBack(handle, id);
      engine::Runtime::Current()->Destroy(*held);
    }
  }
  if (!self) return;  // the refreshed page made this slot anew; the drag ends with the old handle
  if (pantry) {
    if (!GOparent) {
      NoteSlot(handle);
    }
    GameManager::Current().estaArrastrando = true;
  }
  // LeaveBar had put the view back in its slot, so it is lifted out again here.
  Follow(handle, pointer);
  if (Selling* selling = SceneSelling()) {
    const int bar = BarIndex(handle);
    // Both zones are set on every move, so sliding off a zone also ends its highlight.
    HoverZone(selling->registerCashMachine[bar], InRegisterZone(pointer.x, Width()));
    HoverZone(selling->giftingBoxes[bar], InGiftZone(pointer.x, Width()));
  }
}

void EditorSlotDrags::LeaveBar(SlotHandle& handle, engine::Vector2 pointer) {
  engine::GameObject* original = handle.item->ObjetoRoot();
  engine::Transform* container = RoomItemContainer();
  if (!original || !container) return;
  engine::GameObject& made = engine::Runtime::Current()->Instantiate(*original, container, false);
  MarkAsRoomItem(made);
  BackToSlot(handle);
  ItemDataCustom* custom = AsCustom(handle);
  // A copy, because the refusal further down still needs the text after the unit has left the
  // slot.
  const std::string contained = custom ? custom->contained : "";
  if (custom) DressCustomRoomItem(made, contained);
  // The new object is already in the container and dressed, so this count can include it, unlike
  // itemCounter, which dates from the start of the drag.
  const int fishTanks = CountFishTanks(*container);
  GameManager& gm = GameManager::Current();
  const bool pantry = IsPantry(handle);
  if (pantry) gm.estaArrastrando = false;
  const MoverFields mover = MoverOf(handle);
  const auto* info = made.GetComponent<ObjetoInfo>();
  // From here the mover holds the object; an object without ObjetoInfo is carried under number 0.
  if (mover.getTarget)
    *mover.isMouseDragging = true, *mover.getTarget = &made, *mover.id = info ? info->ID : 0;
  if (CustomLayer* tools = SceneRegistry() ? SceneRegistry()->customLayer.Get() : nullptr)
    tools->ShowForNewItem(made, gm.advancedEdition);
  gm.insertion.objectLayering = &made;
  const engine::Vector3 w = PointerWorldPoint(pointer);
  made.transform().SetPosition({w.x, w.y, 10});
  const Item& item = *handle.item;
  // Read before TakeOneUnit. When this unit empties the slot, the edit buttons come back now
  // instead of waiting for EndDrag.
  const bool lastUnit = handle.amount <= 1;
  if (Inventario* inventario = SceneInventory()) handle.TakeOneUnit(*inventario);
  if (lastUnit) EditButtonsDuringDrag(false);
  salioDelInventario = true;
  const int room = RoomNumberOnShow(), items = gm.insertion.itemCounter,
            animated = gm.insertion.itemAnimatedCounter;
  const std::optional<std::string_view> refusal =
      custom ? CustomRoomRefusal(ContentKind(contained), fishTanks, room, items, animated)
             : RoomLimitRefusal(pantry ? LimitHandle::kOther : LimitHandle::kBag, room, items, animated);
  // The limits are tested after the hand-over, so a refusal has to undo it: the unit returns, the
  // object is destroyed and the mover is emptied. The empty mover keeps StepInBar from returning
  // the unit twice, and salioDelInventario stays true, so no new attempt is made until the finger
  // has been back in the bar.
  if (!refusal) return;
  if (Inventario* inventario = SceneInventory(); inventario && custom)
    ReturnCustomToBag(*inventario, item.ID, contained);
  else
    AddBack(handle, item.ID);
  ShowProhibidoItem(*refusal);
  engine::Runtime::Current()->Destroy(made);
  if (mover.getTarget) *mover.isMouseDragging = false, *mover.getTarget = nullptr, *mover.id = kNoItem;
}

void EditorSlotDrags::EndDrag(SlotHandle& handle, const engine::PointerEventData& data) {
  GameManager& gm = GameManager::Current();
  if (gm.insertion.lootBoxOpened || !Dragged(handle)) return;
  // Released over the room there is nothing to settle here, as the object is already with the
  // mover.
  if (handle.item && InBar(data.position.y, Height())) Drop(handle, data.position);
  BackToSlot(handle);
  EditButtonsDuringDrag(false);
  if (IsPantry(handle)) gm.estaArrastrando = false;
}

void EditorSlotDrags::Drop(SlotHandle& handle, engine::Vector2 pointer) {
  Selling* selling = SceneSelling();
  const ObjetoInfo* info = TemplateInfo(handle);
  const Item& item = *handle.item;
  const bool pantry = IsPantry(handle);
  const int bar = BarIndex(handle);
  // The slot's place is read with the view back in its slot: lifted out, it has none.
  BackToSlot(handle);
  const int index = SceneInventory() ? handle.SlotIndex(*SceneInventory()) : -1;
  if (selling && InRegisterZone(pointer.x, Width())) {
    HoverZone(selling->registerCashMachine[bar], false);
    // Pantry goods are sold whatever canBeSold says; other items need the flag.
    if (pantry || item.canBeSold) {
      selling->vendiendo = true;
      selling->GOObtenido = &handle.gameObject();
      selling->tipoInventarioAExtraer = pantry ? "food" : "inventario";
      // With star coins a cost of 3 is worth 240 from the pantry and 120 from the bag. Without
      // ObjetoInfo the value is 0.
      selling->cantidadASumar = info ? UnitSaleValue(info->costo, info->moneda, pantry ? 80 : 40) : 0;
      selling->cantidadAVender = 1;
      selling->cantidadMaxima = handle.amount;
      // A custom slot is identified by its handle in GOObtenido, so the index is not set for it.
      if (!AsCustom(handle)) selling->indexDelItem = index;
      if (engine::Text* name = selling->nombreDelItemAVender.Get()) name->SetText(item.Name);
      // The regular icon at its purchase size, every garment picture off.
      if (const engine::GameObject* root = item.ObjetoRoot())
        LayOutGarmentIcon(selling->SaleImages(), ReadGarmentIcon(*root, nullptr));
      // Opened last, once the amounts, name and icon are in place.
      selling->ShowSellPanel();
    } else {
      selling->ShowRefusal("label_cant_sell_item", info ? info->spriteItem : nullptr);
    }
  }
  // A drop in neither zone changes nothing; EndDrag returns the view to its slot.
  if (!InGiftZone(pointer.x, Width())) return;
  if (selling) HoverZone(selling->giftingBoxes[bar], false);
  ScriptManager* registry = SceneRegistry();
  Gifting* gifting = registry ? registry->gifting.Get() : nullptr;
  if (ItemDataCustom* custom = AsCustom(handle)) {
    GiveCustom(*custom, gifting, selling, info);
    return;
  }
  if (!pantry && !item.canBeGifted) {
    if (selling) selling->ShowRefusal("label_cant_send_item", info ? info->spriteItem : nullptr);
    return;
  }
  if (gifting) OfferGift(handle, *gifting, selling, "", index);
}

// Drop calls this and EndDrag calls it again; the second call changes nothing. If the slot object
// is gone, the view stays where it is and only its scale is reset.
void EditorSlotDrags::BackToSlot(SlotHandle& handle) {
  if (engine::GameObject* slot = GOparent.Get()) {
    handle.transform().SetParent(&slot->transform(), true);
    handle.transform().SetPosition(slot->transform().position());
  }
  handle.transform().SetLocalScale({1, 1, 1});
}

}  // namespace game
