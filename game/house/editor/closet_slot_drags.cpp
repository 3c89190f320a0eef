/*
 * Runs the drag of a closet slot handle from the bar into the room. Below the bar's line the
 * handle follows the finger; the first step above it creates a garment, takes one unit from the
 * closet and hands the drag to the clothes script, and a step back into the bar returns that
 * garment. A release on one of the bar's zones opens the sale or the gift. GOparent is the slot
 * the handle goes home to, salioDelInventario keeps one exit from making several garments, and
 * GameManager's estaArrastrando refuses a second drag.
 */
#include "game/house/editor/closet_slot_drags.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/house_services.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/house/editor/slot_drag_road.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gifting.h"
#include "game/pet/wearables/drag_drop_clothes_script.h"
#include "game/shop/garment_icon_layout.h"
#include "game/shop/selling.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Image;

constexpr int kClosetBar = 1;      // the closet's element of the bar zone arrays
constexpr int kStarCoinRate = 80;  // a star coin garment sells for this many coins per cost unit
constexpr int kLastGiftableGlobeItem = 589999;

float Width() {
  return static_cast<float>(engine::Screen::width());
}
float Height() {
  return static_cast<float>(engine::Screen::height());
}

// Null for a plain garment; the methods below use that null to tell plain handles from custom
// ones.
ItemDataClosetCustom* AsCustom(SlotHandle& handle) {
  return dynamic_cast<ItemDataClosetCustom*>(&handle);
}

Selling* SceneSelling() {
  ScriptManager* registry = SceneRegistry();
  return registry ? registry->selling.Get() : nullptr;
}

DragDropClothesScript* ClothesDrag() {
  ScriptManager* registry = SceneRegistry();
  return registry ? registry->dragDropClothesScript.Get() : nullptr;
}

// Read from the item's original object, not from a copy in the room; null when the item has no
// object or the object has no such component.
const ObjetoInfo* InfoOf(const Item& item) {
  const GameObject* root = item.ObjetoRoot();
  return root ? root->GetComponent<ObjetoInfo>() : nullptr;
}

// The new garment's layer panel and scale button, as far as its kind and the advanced editing allow.
void ShowToolsForNewGarment(GameObject& garment) {
  ScriptManager* registry = SceneRegistry();
  CustomLayer* tools = registry ? registry->customLayer.Get() : nullptr;
  if (!tools) return;
  GameManager& gm = GameManager::Current();
  const auto* info = garment.GetComponent<ObjetoInfo>();
  const engine::Vector3 p = garment.transform().position();
  // Hides the widget, or shows it beside the garment. The offsets are world units added before the
  // projection to the screen. The garment becomes objectLayering when at least one widget is
  // shown; otherwise the null set in TakeUpDrag stays.
  const auto place = [&](const engine::Ref<GameObject>& widget, bool shown, float dx, float dy) {
    GameObject* w = widget.Get();
    if (!w) return;
    w->SetActive(shown);
    if (!shown) return;
    const engine::Vector2 at = ScreenPointOf({p.x + dx, p.y + dy, p.z});
    w->transform().SetPosition({at.x, at.y, 0});
    gm.insertion.objectLayering = &garment;
  };
  const bool layered = gm.advancedEdition && info && info->canBeLayered;
  if (layered) {
    if (engine::Text* text = tools->currentItemLayerText.Get()) {
      // Shows the garment's present sorting order, or 0 when it has no sprite of its own.
      auto* sprite = garment.GetComponent<engine::SpriteRenderer>();
      text->SetText(std::to_string(sprite ? sprite->sortingOrder() : 0));
    }
  }
  // The layer panel goes one unit to the right; the scale button goes two to the left and half a
  // unit up. Each depends on advanced editing and on its own flag of the garment.
  place(tools->panelLayer, layered, 1, 0);
  place(tools->scaleButton, gm.advancedEdition && info && info->canBeScaled, -2, 0.5f);
}

// The item number a snow-globe hat holds; none for an empty globe ("na") or a value that is no number.
std::optional<long long> GlobeItem(const std::string& contained) {
  const std::optional<std::string> value = GetDataValue(contained, "idE:");
  if (!value) return std::nullopt;
  long long number = 0;
  // The whole value must be a number: "589999" is read, while "na", "12x" or a number too large
  // for the type gives none.
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
  if (error != std::errc() || end != value->data() + value->size()) return std::nullopt;
  return number;
}

}  // namespace

void ClosetSlotDrags::Awake() {
  // Offered under the interface type, so a user of the service needs to know ClosetSlotDragRoad
  // and not this class.
  engine::OfferService<ClosetSlotDragRoad>(*this);
}

void ClosetSlotDrags::BeginDrag(SlotHandle& handle, const engine::PointerEventData& data) {
  TakeUpDrag(handle, data);
  // Also while the chest panel is open or when another slot holds the drag.
  ClosePropertiesTools();
}

void ClosetSlotDrags::TakeUpDrag(SlotHandle& handle, const engine::PointerEventData& data) {
  GameManager& gm = GameManager::Current();
  // Cleared before the tests below, so even a drag that is turned away forgets the garment last
  // layered.
  gm.insertion.objectLayering = nullptr;
  if (gm.insertion.lootBoxOpened || !handle.item || gm.estaArrastrando) return;
  gm.estaArrastrando = true;
  TakeUp(handle, data.position);
}

void ClosetSlotDrags::Drag(SlotHandle& handle, const engine::PointerEventData& data) {
  if (GameManager::Current().insertion.lootBoxOpened || !handle.item) return;
  // A step exactly on the bar's top line neither follows the finger nor makes a garment.
  const float line = Height() / kClosetBarShare;
  // Above the line salioDelInventario lets the first successful step alone make a garment;
  // StepInBar resets it, so leaving the bar again makes a new one.
  if (data.position.y < line) {
    StepInBar(handle, data.position);
  } else if (data.position.y > line && !salioDelInventario) {
    LeaveBar(handle, data.position);
  }
}

void ClosetSlotDrags::StepInBar(SlotHandle& handle, engine::Vector2 pointer) {
  salioDelInventario = false;
  // Taken before the garment goes back, since that can destroy the handle; after it, `handle` may
  // be used only if this reference still holds.
  engine::Ref<SlotHandle> self(&handle);
  if (DragDropClothesScript* drag = ClothesDrag()) {
    // The finger came back to the bar: the garment this drag made goes back once, a custom one with
    // its content text.
    if (GameObject* held = drag->getTarget.Get()) drag->SendBackToCloset(*held);
  }
  if (!self) return;  // the refreshed page made this slot anew; the drag ends with the old handle
  // BackToSlot does nothing while GOparent is unset, so a plain handle has its slot noted before
  // it starts to follow the finger.
  if (!GOparent && !AsCustom(handle)) {
    NoteSlot(handle);
  }
  Follow(handle, pointer);
  // LeaveBar cleared the flag, so a finger that comes back to the bar must set it again.
  GameManager::Current().estaArrastrando = true;
  if (Selling* selling = SceneSelling()) {
    // The y is already known to be below the line, so x alone decides which zone lights up; a zone
    // the finger has left is switched off in the same step.
    HoverZone(selling->registerCashMachine[kClosetBar], InRegisterZone(pointer.x, Width()));
    HoverZone(selling->giftingBoxes[kClosetBar], InGiftZone(pointer.x, Width()));
  }
}

void ClosetSlotDrags::LeaveBar(SlotHandle& handle, engine::Vector2 pointer) {
  GameObject* original = handle.item->ObjetoRoot();
  engine::Transform* container = RoomItemContainer();
  // Nothing has changed yet at this point, and salioDelInventario is still false, so the next step
  // above the line tries again.
  if (!original || !container) return;
  GameObject& made = engine::Runtime::Current()->Instantiate(*original, container, false);
  // Out of the closet it is a room item, also while the finger still carries it.
  MarkAsRoomItem(made);
  // From here the garment is what the finger carries, so the handle goes home in the middle of the
  // drag.
  BackToSlot(handle);
  GameManager& gm = GameManager::Current();
  gm.estaArrastrando = false;
  ItemDataClosetCustom* custom = AsCustom(handle);
  // A copy, because the unit is taken from the closet below and a refusal after that needs the
  // same text to give the garment back.
  const std::string contained = custom ? custom->contained : "";
  if (custom) {
    if (auto* look = made.GetComponent<ContainableCustomItem>()) {
      // SetParts is given no text, so the content must be in the component before the call.
      look->contained = contained;
      look->SetParts();
    }
  }
  DragDropClothesScript* drag = ClothesDrag();
  if (drag) {
    const auto* info = made.GetComponent<ObjetoInfo>();
    // The clothes script now holds the drag. StepInBar reads getTarget to know which garment to
    // send back.
    drag->isMouseDragging = true;
    drag->getTarget = &made;
    drag->id = info ? info->ID : 0;
  }
  ShowToolsForNewGarment(made);
  const engine::Vector3 w = PointerWorldPoint(pointer);
  // The pointer gives x and y; the depth is fixed at 10.
  made.transform().SetPosition({w.x, w.y, 10});
  const Item& item = *handle.item;
  // Read before TakeOneUnit, which may change the amount.
  const bool lastUnit = handle.amount <= 1;
  if (Inventario* closet = SceneInventory()) handle.TakeOneUnit(*closet);
  if (lastUnit) EditButtonsDuringDrag(false);
  // Set before the room limit is tested, so a refused garment is not made again at the next step
  // above the line.
  salioDelInventario = true;
  // Only a custom shirt counts against the room's limits among the custom garments.
  const bool shirt = custom && GetDataValue(contained, "type:").value_or("") == custom_kind::kCustomShirt;
  // Other custom garments stay in the room here, whatever the counts are.
  if (custom && !shirt) return;
  // The garment already exists and its unit is already taken, so a refusal has to undo both: the
  // unit goes back to the closet, the garment is destroyed and the clothes script lets go of it.
  const std::optional<std::string_view> refusal =
      RoomLimitRefusal(custom ? LimitHandle::kBag : LimitHandle::kOther, RoomNumberOnShow(),
                       gm.insertion.itemCounter, gm.insertion.itemAnimatedCounter);
  if (!refusal) return;
  if (Inventario* closet = SceneInventory()) {
    // A shirt goes back with its content text, a plain garment by its number alone.
    if (custom)
      closet->AddItemCustomShirt(item.ID, contained, std::string(custom_kind::kCustomShirt), true);
    else
      closet->AddItemCloset(item.ID);
  }
  ShowProhibidoItem(*refusal);
  engine::Runtime::Current()->Destroy(made);
  if (drag) drag->isMouseDragging = false, drag->getTarget = nullptr, drag->id = kNoItem;
}

void ClosetSlotDrags::EndDrag(SlotHandle& handle, const engine::PointerEventData& data) {
  if (GameManager::Current().insertion.lootBoxOpened) return;
  // InBar counts the top line as inside, although a drag step exactly on that line does nothing.
  if (handle.item && InBar(data.position.y, Height())) {
    if (InRegisterZone(data.position.x, Width())) Sell(handle);
    if (InGiftZone(data.position.x, Width())) Give(handle);
  }
  // Runs for a release in a zone, elsewhere in the bar or over the room, so the handle's scale and
  // the drag flag are reset in each case.
  ReturnToSlot(handle);
}

// Fills the sale panel's fields and opens it; no unit leaves the closet here. The sale starts at
// one unit and may go up to the handle's amount.
void ClosetSlotDrags::Sell(SlotHandle& handle) {
  Selling* selling = SceneSelling();
  if (!selling) return;
  const Item& item = *handle.item;
  const ObjetoInfo* info = InfoOf(item);
  selling->vendiendo = true;
  selling->GOObtenido = &handle.gameObject();
  selling->tipoInventarioAExtraer = "closet";
  // A garment without ObjetoInfo is offered for 0.
  selling->cantidadASumar = info ? UnitSaleValue(info->costo, info->moneda, kStarCoinRate) : 0;
  selling->cantidadAVender = 1;
  selling->cantidadMaxima = handle.amount;
  selling->ShowSellPanel();
  BackToSlot(handle);
  if (engine::Text* name = selling->nombreDelItemAVender.Get()) name->SetText(item.Name);
  HoverZone(selling->registerCashMachine[kClosetBar], false);
  // The handle is back in its slot by now, so SlotIndex is asked about its resting place. A custom
  // garment gets no index; GOObtenido still points to its handle.
  if (!AsCustom(handle)) {
    if (Inventario* closet = SceneInventory()) selling->indexDelItem = handle.SlotIndex(*closet);
  }
  if (const GameObject* root = item.ObjetoRoot())
    LayOutGarmentIcon(selling->SaleImages(), ReadGarmentIcon(*root, &item));
}

void ClosetSlotDrags::Give(SlotHandle& handle) {
  Selling* selling = SceneSelling();
  const Item& item = *handle.item;
  // The shared refusal: a message with the garment's picture, and the gift zone's highlight goes
  // off. Without a Selling object it does nothing.
  const auto refuse = [&] {
    if (!selling) return;
    const ObjetoInfo* info = InfoOf(item);
    selling->ShowRefusal("label_cant_send_item", info ? info->spriteItem : nullptr);
    HoverZone(selling->giftingBoxes[kClosetBar], false);
  };
  ScriptManager* registry = SceneRegistry();
  Gifting* gifting = registry ? registry->gifting.Get() : nullptr;
  if (ItemDataClosetCustom* custom = AsCustom(handle)) {
    // Asked before the garment itself is looked at: a player who cannot send custom items sees the
    // item-needed panel, not a refusal.
    if (!GameManager::Current().canSendCustomizableItems) {
      if (gifting) gifting->EstadoPanelItemNeeded(true);
      return;
    }
    const GameObject* root = item.ObjetoRoot();
    const auto* look = root ? root->GetComponent<ContainableCustomItem>() : nullptr;
    if (!look) return;
    // A globe holding item 589999 passes this test and one holding 590000 is refused. An empty
    // globe has no number and passes too, but canBeGifted must still be true.
    const std::optional<long long> inner = GlobeItem(custom->contained);
    if ((look->typeOf == "customSnowglobe" && inner && *inner > kLastGiftableGlobeItem) || !item.canBeGifted)
      return refuse();
  } else if (!item.canBeGifted) {
    return refuse();
  }
  if (!gifting) return;
  EnviaDatosPanelRegalar(handle);
  GameManager::Current().giftingActivado = true;
}

void ClosetSlotDrags::EnviaDatosPanelRegalar(SlotHandle& handle) {
  ScriptManager* registry = SceneRegistry();
  Gifting* gifting = registry ? registry->gifting.Get() : nullptr;
  // Tests again what Give has tested, so the method also holds when called on its own.
  if (!gifting || !handle.item) return;
  Selling* selling = SceneSelling();
  ItemDataClosetCustom* custom = AsCustom(handle);
  gifting->GOobtenido = &handle.gameObject();
  gifting->tipoInventarioAExtraer = "closet";
  gifting->cantidadRegalar = 1;
  gifting->cantidadMaximaRegalar = handle.amount;
  gifting->nombreItemRegalar = handle.item->Name;
  gifting->iconoItemRegalar = handle.item->Sprite;
  gifting->contenido = custom ? custom->contained : "";
  if (selling) HoverZone(selling->giftingBoxes[kClosetBar], false);
  // A plain handle must be home before its index is read. A custom one is brought back when
  // EndDrag reaches ReturnToSlot.
  if (!custom) {
    BackToSlot(handle);
    if (Inventario* closet = SceneInventory()) gifting->indexDelItem = handle.SlotIndex(*closet);
  }
  // Comes after the fields above, because the call itself passes only the item number.
  gifting->PreparaGifting(handle.item->ID);
  if (selling && selling->ImagenBloqueadora) selling->ImagenBloqueadora->SetActive(true);
}

void ClosetSlotDrags::BackToSlot(SlotHandle& handle) {
  // Without a noted slot the handle stays where it is; ReturnToSlot then looks for a place.
  if (GameObject* slot = GOparent.Get()) {
    handle.transform().SetParent(&slot->transform(), true);
    handle.transform().SetPosition(slot->transform().position());
  }
}

void ClosetSlotDrags::ReturnToSlot(SlotHandle& handle) {
  BackToSlot(handle);
  handle.transform().SetLocalScale({1, 1, 1});
  EditButtonsDuringDrag(false);
  GameManager::Current().estaArrastrando = false;
  engine::Transform* parent = handle.transform().parent();
  // No parent, or one with the slot's name, means there is nothing left to repair.
  if (!parent || parent->gameObject().name() == "Slot(Clone)") return;
  // A handle left outside its slot finds its way back into an empty slot of the closet's panel.
  if (engine::Transform* panel = parent->Find("Slot Clothes Panel"))
    handle.transform().SetParent(panel, true);
  engine::Transform* holder = handle.transform().parent();
  // Searches the clothes panel if it was found, else the handle's present parent. The first
  // childless "ClothSlot(Clone)" takes the handle and ends the loop; with none free it stays under
  // that parent.
  for (int i = 0; holder && i < holder->childCount(); ++i) {
    engine::Transform* empty = holder->GetChild(i);
    if (empty->childCount() != 0 || empty->gameObject().name() != "ClothSlot(Clone)") continue;
    handle.transform().SetParent(empty, false);
    handle.transform().SetLocalPosition({0, 0, 0});
    break;
  }
}

// Builds the panel that Give shows when custom items cannot be sent, and stores it in Gifting.
// Both buttons close it through the same handler and hold a reference to Gifting that is tested at
// each click.
void BuildItemNeededPanel(engine::Transform& canvas, Gifting& gifting, GetGifts& gifts) {
  GameObject& panel = ui::MakePanel(canvas, "PanelItemNeeded", ui::Place::At(0.5f, 0.5f, 760, 420));
  ui::MakeText(panel.transform(), "Text", ui::Place::At(0.5f, 0.5f, 640, 180, 0, 60), "", 40);
  ui::ButtonParts buy =
      ui::MakeButton(panel.transform(), "BuyButton", ui::Place::At(0.5f, 0, 300, 100, 0, 90), "");
  buy.label.gameObject().SetName("Text");
  auto& close = ui::MakeImage(panel.transform(), "CloseButton", ui::Place::At(1, 1, 80, 80, -40, -40),
                              "UI/ButtonClose");
  auto& button = close.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&close);
  engine::Ref<Gifting> owner(&gifting);
  const auto hide = [owner] {
    if (Gifting* g = owner.Get()) g->EstadoPanelItemNeeded(false);
  };
  button.onClick().AddListener(hide);
  // The item needed is the VIP ticket: its buy button offers it on the home purchase panel.
  buy.button.onClick().AddListener([owner, hide] {
    // Closes first, so the panel goes away even when no purchase can be offered.
    hide();
    Gifting* g = owner.Get();
    // Looked up at the click and not while building, so the services need not exist yet when the
    // panel is made. If one is missing the click ends without a message; the warning is for a
    // purchase panel that turns the ticket down.
    const DataValues* values = g ? SceneManager(*g, &ScriptManager::dataValues) : nullptr;
    PurchasePanel* purchase = g ? engine::FindService<PurchasePanel>(*g) : nullptr;
    if (values && purchase && !purchase->CompraObjetoCookie(values->vipAccessTicket))
      engine::Log::Warning("item-needed panel: the VIP ticket cannot be offered in this scene");
  });
  gifting.panelItemNeeded = &panel;
  // Gifting uses the same blocking image as GetGifts, so no second one is made here.
  gifting.imagenBloqueadora = gifts.imagenBloqueadora;
}

}  // namespace game
