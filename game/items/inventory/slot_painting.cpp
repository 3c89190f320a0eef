/*
 * Chooses a slot object's template from the slot's panel and content text, then fills the pictures
 * and labels of an object made from it. SlotKindOf gives the kind, SlotTemplate the object to
 * copy, and PaintSlot writes the handle's data before it hands over to the painter of that kind.
 * The painters rely on fixed child positions: the handle is the slot's child 0, the quantity label
 * is the handle's child 1, and custom kinds keep their pictures under child 2. A picture or label
 * that is absent is passed over, so a partial template is painted as far as it goes.
 */
#include "game/items/inventory/slot_painting.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/core/scene_services.h"
#include "engine/text/color_text.h"
#include "engine/text/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/printed_text.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

void DevLog(std::string_view line) {
  engine::Log::Write(engine::LogLevel::kInfo, line);
}

std::string TypeOf(const std::string& contained) {
  return GetDataValue(contained, "type:").value_or("");
}

std::string ValueOf(const std::string& contained, std::string_view key) {
  return GetDataValue(contained, key).value_or("");
}

std::size_t Bars(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '|'));
}

// A null parent passes through as null, so lookups can be chained and the setters at the end do
// nothing when a link is absent.
Transform* Child(Transform* parent, int index) {
  return parent ? parent->GetChild(index) : nullptr;
}

engine::Image* ImageAt(Transform* t) {
  return t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
}

engine::Text* TextAt(Transform* t) {
  return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}

void SetPicture(Transform* t, const Picture& picture) {
  if (engine::Image* image = ImageAt(t)) image->SetSprite(picture);
}

void SetLabel(Transform* t, std::string text) {
  if (engine::Text* label = TextAt(t)) label->SetText(std::move(text));
}

// A text a player typed (maybe another player, in a gift) shows as typed, never as markup.
void SetTypedLabel(Transform* t, std::string text) {
  if (engine::Text* label = TextAt(t)) {
    label->SetSupportRichText(false);
    label->SetText(std::move(text));
  }
}

// Picture n of a custom slot: child n of the picture holder, the handle's child 2.
Transform* PictureAt(Transform& handle, int n) {
  return Child(handle.GetChild(2), n);
}

void PaintFishTank(Transform& handle, const NuevoSlotItem& slot, const DataValues& v) {
  // Counts separators instead of reading the entries: with none or one '|' the tank shows empty,
  // with two or more it shows full.
  SetPicture(PictureAt(handle, 0), Bars(slot.contained) > 1 ? v.fishTankFull : v.fishTankEmpty);
  SetPicture(PictureAt(handle, 1), slot.item->Sprite);
}

void PaintChest(Transform& handle, const NuevoSlotItem& slot, const DataValues& v) {
  SetPicture(PictureAt(handle, 0), Bars(slot.contained) > 1 ? v.lootBoxFull : v.lootBoxEmpty);
  SetPicture(PictureAt(handle, 1), slot.item->Sprite);
  // The bar is part of the search, so "name:" counts only as a later entry, not at the start of
  // the text. A chest without one gets the fixed label.
  const bool named = engine::text::ContainsIgnoreCase(slot.contained, "|name:");
  SetTypedLabel(Child(PictureAt(handle, 2), 0), named ? ValueOf(slot.contained, "name:") : "Custom chest");
}

void PaintSnowGlobe(Transform& handle, const NuevoSlotItem& slot, const DataValues& v) {
  DevLog("Me dieron de item " + slot.item->Name);
  DevLog("Me dieron de contenido " + slot.contained);
  SetPicture(PictureAt(handle, 0), slot.item->SpriteItem);
  const std::string inner = ValueOf(slot.contained, "idE:");
  DevLog("SE GENERO EL SLOT DEL SNOWGLOBE");
  DevLog("EL ID DEL CONTENIDO ES: " + inner);
  // Stays in place both for "na", the mark of an empty globe, and for an inner item that cannot be
  // found; only the second case logs a warning.
  Picture shown = v.alphaSquare;
  if (inner != "na") {
    // An inner item the catalogue does not know shows the globe empty.
    const Item* held = nullptr;
    // stoi throws when the text has no leading number or the number is out of range. Catching that
    // leaves held null, so one bad globe does not stop the painting of the page.
    try {
      held = ItemDB::Catalogue().InitDatabaseItem(std::stoi(inner));
    } catch (const std::exception&) {
    }
    if (held) {
      shown = held->SpriteItem;
    } else {
      engine::Log::Write(engine::LogLevel::kWarning, "snow globe holds an unknown item: " + inner);
    }
  }
  SetPicture(PictureAt(handle, 1), shown);
}

void PaintShirt(Transform& handle, const NuevoSlotItem& slot) {
  SetPicture(PictureAt(handle, 0), slot.item->Sprite);
  Transform* label = PictureAt(handle, 1);
  SetTypedLabel(label, PrintedText(ValueOf(slot.contained, "t:")));  // as the shirt in the room shows it
  const int id = slot.item->ID;
  // Only these two items need their label moved; the others keep the template's placing.
  if (!label || (id != 50018 && id != 50019)) return;
  label->SetLocalPosition({0.4f, -0.3f, label->localPosition().z});
  // Item 50018 stops here with its label at y -0.3. Item 50019 goes on to enlarge the whole
  // picture holder and to replace that position with y 1.3; z is kept in both cases.
  if (id != 50019) return;
  handle.GetChild(2)->SetLocalScale({1.36f, 1.36f, 1});
  label->SetLocalPosition({0.4f, 1.3f, label->localPosition().z});
  label->SetLocalScale({0.24f, 0.24f, 1});
}

void PaintWig(Transform& handle, const NuevoSlotItem& slot) {
  // With fewer than two separators the template's own pictures stay as they are, while PaintSlot
  // still sets the quantity, coin and frame.
  if (Bars(slot.contained) < 2) return;
  SetPicture(PictureAt(handle, 0), slot.item->Sprite);
  Transform* dyed = PictureAt(handle, 1);
  if (!dyed) return;
  // A colour that does not read keeps the picture's own tint.
  if (const auto colour = engine::text::ParseHtmlColor(ValueOf(slot.contained, "c2:"))) {
    if (engine::Image* image = ImageAt(dyed)) image->SetColor(colour->ToColor());
  }
  dyed->SetLocalScale({1.2f, 1.2f, 1.2f});
}

// The handle child that carries the coin mark, or -1 for the kinds without coin and frame.
int CoinChild(SlotKind kind) {
  switch (kind) {
    case SlotKind::kPlainBag:
    case SlotKind::kPlainCloset:
    case SlotKind::kPantry:
      // Plain kinds draw the item on the handle itself and have no picture holder, so their coin
      // sits at child 2. In the custom kinds below, the holder takes child 2 and the coin moves to
      // 3.
      return 2;
    case SlotKind::kChest:
    case SlotKind::kSnowGlobe:
    case SlotKind::kWig:
    case SlotKind::kSnowGlobeHat:
      return 3;
    // Pony, bunny, fish tank, display and shirt slots end here and keep their template's frame.
    default:
      return -1;
  }
}

void PaintCoinAndFrame(GameObject& slotObject, Transform& handle, SlotKind kind, int sType,
                       const DataValues& v) {
  const int coinChild = CoinChild(kind);
  // The range check guards the array reads below: sType 1 to 3 maps to entries 0 to 2, so 2 gives
  // the blue coin with the blue frame. Other values leave the template's look.
  if (coinChild < 0 || sType < 1 || sType > 3) return;
  const Picture coins[] = {v.spriteNormalCoin, v.spriteBlueCoin, v.spriteCookieCoin};
  const Picture frames[] = {v.spriteNormalSlot, v.spriteBlueSlot, v.spriteRareSlot};
  SetPicture(handle.GetChild(coinChild), coins[sType - 1]);
  SetPicture(&slotObject.transform(), frames[sType - 1]);
}

// The figure under the handle's child 2, in the slot order of each maker's parts.
void PaintPlush(Transform& handle, SlotKind kind, const NuevoSlotItem& slot) {
  // The service lookup starts from a component, and the handle's SlotHandle serves as that
  // starting point.
  auto* from = handle.gameObject().GetComponent<SlotHandle>();
  if (!from) return;
  if (kind == SlotKind::kPony) {
    if (auto* pony = engine::FindService<PonySlotPainter>(*from))
      pony->SetPonyPartsSlot(handle.gameObject(), slot.contained, 3, 4, 7, 1, 6, 0, 5, 2, 8);
  } else if (auto* bunny = engine::FindService<BunnySlotPainter>(*from)) {
    bunny->SetBunnyPartsSlot(handle.gameObject(), slot.contained, 0, 1, 3, 5, 2, 4);
  }
}

}  // namespace

SlotKind PlainKindOf(InventoryKind inventory) {
  switch (inventory) {
    case InventoryKind::kBag:
      return SlotKind::kPlainBag;
    case InventoryKind::kCloset:
      return SlotKind::kPlainCloset;
    case InventoryKind::kPantry:
      break;
  }
  return SlotKind::kPantry;
}

SlotKind SlotKindOf(InventoryKind inventory, const NuevoSlotItem& slot, const DataValues& v) {
  // Pantry slots are plain whatever their text holds, so past this line the panel is the bag or
  // the closet.
  if (inventory == InventoryKind::kPantry || slot.contained.empty()) return PlainKindOf(inventory);
  const std::string type = TypeOf(slot.contained);
  if (inventory == InventoryKind::kBag) {
    if (type == v.typeOfPony) return SlotKind::kPony;
    if (type == v.typeOfBunny) return SlotKind::kBunny;
    if (type == v.typeOfFishTank) return SlotKind::kFishTank;
    if (type == "customDisplay") return SlotKind::kDisplay;
    if (type == "customLootBox") return SlotKind::kChest;
    if (type == "customSnowglobe") return SlotKind::kSnowGlobe;
  } else {
    if (type == v.typeOfCustomShirt) return SlotKind::kShirt;
    if (type == v.typeOfCustomWig) return SlotKind::kWig;
    // The same type text gives a different kind in each panel, because the bag's globe and the
    // closet's globe use different templates. Both are painted by PaintSnowGlobe.
    if (type == "customSnowglobe") return SlotKind::kSnowGlobeHat;
  }
  engine::Log::Write(engine::LogLevel::kWarning,
                     "slot of unknown content kind \"" + type + "\" shows as plain");
  return PlainKindOf(inventory);
}

engine::GameObject* SlotTemplate(SlotKind kind, const DataValues& v) {
  // Indexed by the enum's value, so the order here must match SlotKind entry for entry: kPlainBag
  // is 0 and takes normalSlot, kPlainCloset is 7 and takes closetSlot. A new kind needs its
  // template at the same position.
  const TemplateRef* refs[] = {&v.normalSlot,
                               &v.ponySlot,
                               &v.bunnySlot,
                               &v.fishtankSlot,
                               &v.displaySlot,
                               &v.lootboxSlot,
                               &v.customSnowglobeSlot,
                               &v.closetSlot,
                               &v.customShirtSlot,
                               &v.customWigSlot,
                               &v.customSnowglobeSlotClothes,
                               &v.foodSlot};
  return refs[static_cast<int>(kind)]->Get();
}

void PaintSlot(GameObject& slotObject, SlotKind kind, const NuevoSlotItem& slot, const DataValues& v) {
  Transform* handle = slotObject.transform().GetChild(0);
  // The painters below use slot.item without a test, so an empty slot has to leave here.
  if (!handle || !slot.item) return;
  if (auto* data = handle->gameObject().GetComponent<SlotHandle>()) {
    data->item = slot.item;
    data->amount = slot.quantity;
  }
  // The content text is a field of the two custom handle classes, not of SlotHandle, so each is
  // looked up by its own type. Plain handles match neither and carry no text.
  if (auto* custom = handle->gameObject().GetComponent<ItemDataCustom>()) custom->contained = slot.contained;
  if (auto* custom = handle->gameObject().GetComponent<ItemDataClosetCustom>())
    custom->contained = slot.contained;
  SetLabel(handle->GetChild(1), std::to_string(slot.quantity));
  switch (kind) {
    case SlotKind::kPlainBag:
    case SlotKind::kPlainCloset:
    case SlotKind::kPantry:
      SetPicture(handle, slot.item->Sprite);
      break;
    case SlotKind::kFishTank:
      PaintFishTank(*handle, slot, v);
      break;
    case SlotKind::kDisplay:
      SetPicture(PictureAt(*handle, 1), slot.item->Sprite);
      break;
    case SlotKind::kChest:
      PaintChest(*handle, slot, v);
      break;
    case SlotKind::kSnowGlobe:
    case SlotKind::kSnowGlobeHat:
      PaintSnowGlobe(*handle, slot, v);
      break;
    case SlotKind::kShirt:
      PaintShirt(*handle, slot);
      break;
    case SlotKind::kWig:
      PaintWig(*handle, slot);
      break;
    case SlotKind::kPony:
    case SlotKind::kBunny:
      PaintPlush(*handle, kind, slot);
      break;
  }
  PaintCoinAndFrame(slotObject, *handle, kind, slot.item->sType, v);
}

}  // namespace game
