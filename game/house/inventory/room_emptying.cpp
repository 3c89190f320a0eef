/*
 * Hands room items back to one of three inventories, and narrows the room to the items a search
 * word names. SetInventarioVaciar stores which inventory is meant and opens the question panel;
 * AceptarVaciarInventario reads that word back and starts a Pass, which returns the fitting
 * children of the room container, destroys them and closes the panel. BusquedaRoom switches bodies
 * and box colliders by name and notes the shelf items' earlier body types in shelfBodiesBefore_.
 * ActivaCollidersBR ends a search: it puts those types back and empties the list.
 */
#include "game/house/inventory/room_emptying.h"

#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/script_manager.h"
#include "game/core/state/string_extensions.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RigidbodyType2D;

constexpr int kBag = 1, kCloset = 2, kPantry = 3;
constexpr const char* kShelf = "shelf";
constexpr const char* kShelfHolder = "Collider";
constexpr const char* kMovableTag = "ObjetoDeJuego";

void SetBody(GameObject& object, RigidbodyType2D type) {
  if (auto* body = object.GetComponent<engine::Rigidbody2D>()) body->SetBodyType(type);
}

void SetBox(GameObject& object, bool on) {
  if (auto* box = object.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

// Body and collider change together: gravity does not pull a kinematic body, so an item whose box
// is off hangs where it is instead of falling through the floor. Only a BoxCollider2D is switched;
// another collider shape stays as it was.
void Free(GameObject& object, bool touchable) {
  SetBody(object, touchable ? RigidbodyType2D::kDynamic : RigidbodyType2D::kKinematic);
  SetBox(object, touchable);
}

const ContainableCustomItem* Content(const GameObject& item) {
  return item.GetComponent<ContainableCustomItem>();
}

bool IsShelf(const GameObject& item) {
  const ContainableCustomItem* content = Content(item);
  return content && content->typeOf == kShelf;
}

// The holder of the items standing on a shelf, when something stands on it.
GameObject* LoadedHolder(const GameObject& shelf) {
  // The holder is known by its place as the first child, so nothing may be put ahead of it under a
  // shelf. An empty holder gives null too, which lets callers use the result both as a test and as
  // the parent to walk.
  if (!IsShelf(shelf) || shelf.transform().childCount() == 0) return nullptr;
  GameObject& holder = shelf.transform().GetChild(0)->gameObject();
  return holder.transform().childCount() > 0 ? &holder : nullptr;
}

// An item without ObjetoInfo or with an empty name never matches, whatever the word. Letter case
// is ignored, so "LAMP" finds "Red lamp".
bool NameHolds(const GameObject& item, const std::string& palabra) {
  const auto* info = item.GetComponent<ObjetoInfo>();
  if (!info || info->nombre.empty()) return false;
  return StringExtensions::Contains(info->nombre, palabra, StringComparison::kOrdinalIgnoreCase);
}

template <class Step>
void EachChild(GameObject& parent, Step step) {
  for (int i = 0; i < parent.transform().childCount(); ++i)
    step(parent.transform().GetChild(i)->gameObject());
}

}  // namespace

void RoomEmptying::Start() {
  if (!itemsInRoom) itemsInRoom = runtime()->FindWithTag(std::string(kRoomItemContainerTag));
  if (!inventario) inventario = runtime()->FindObjectOfType<Inventario>();
  if (!getGifts) getGifts = runtime()->FindObjectOfType<GetGifts>();
  if (!dataValues) dataValues = runtime()->FindObjectOfType<DataValues>();
}

// Falls back to a default DataValues when none was found, so the kind names can be compared
// without a null check; being static, it keeps the returned reference valid.
const DataValues& RoomEmptying::Values() const {
  static const DataValues defaults;
  return dataValues ? *dataValues : defaults;
}

// The word is kept because the answer comes later, and AceptarVaciarInventario chooses the pass by
// it. Both places take a word other than "decoration" and "clothes" as food, so their branches
// have to stay in step.
void RoomEmptying::SetInventarioVaciar(const std::string& aVaciar) {
  inventarioVaciar = aVaciar;
  const bool bag = aVaciar == "decoration", closet = aVaciar == "clothes";
  const auto& picture = bag ? vaciarDecoracionSprite : closet ? vaciarClothesSprite : vaciarFoodSprite;
  const char* key = bag ? "label_empty_decoration" : closet ? "label_empty_clothes" : "label_empty_food";
  if (engine::Image* icon = iconoAVaciar.Get()) icon->SetSprite(picture);
  if (engine::Text* question = textoDescripcionVaciar.Get())
    question->SetText(CurrentLanguage::Table().getString(key));
  EstadoPanelVaciar(true);
}

// The blocking image goes on and off with the panel, so the panel should be opened and closed
// through here; hidden on its own, it would leave the image up.
void RoomEmptying::EstadoPanelVaciar(bool estado) {
  if (GameObject* panel = panelVaciarInventario.Get()) panel->SetActive(estado);
  if (GetGifts* gifts = getGifts.Get()) gifts->SwitchImagenBloqueadora(estado);
}

void RoomEmptying::AceptarVaciarInventario() {
  if (inventarioVaciar == "decoration")
    VaciarHabitacion();
  else if (inventarioVaciar == "clothes")
    VaciarHabitacionRopa();
  else
    VaciarHabitacionComida();
}

// Children are visited by index against the count read again each step: shelf items moved into the
// container are visited at the end. A returned item goes at the end of the frame, keeping every place.
template <class Return>
void RoomEmptying::Pass(int inventoryType, Return giveBack) {
  GameObject* room = itemsInRoom.Get();
  if (room && inventario) {
    for (int i = 0; i < room->transform().childCount(); ++i) {
      GameObject& item = room->transform().GetChild(i)->gameObject();
      const auto* info = item.GetComponent<ObjetoInfo>();
      if (!info || info->inventoryType != inventoryType) continue;
      // The item is handed over before it is destroyed, because giveBack still reads its
      // components. Example for the bag: a shelf with a movable vase is child 0 and a hat is child
      // 1. Unloading makes the vase child 2 and the count 3, so the loop skips the hat and then
      // returns the vase.
      giveBack(item, info->ID);
      engine::Destroy(item);
    }
  }
  EstadoPanelVaciar(false);
}

void RoomEmptying::VaciarHabitacion() {
  Pass(kBag, [this](GameObject& item, int) { ReturnToBag(item); });
}

void RoomEmptying::VaciarHabitacionRopa() {
  Pass(kCloset, [this](GameObject& item, int) { ReturnToCloset(item); });
}

void RoomEmptying::VaciarHabitacionComida() {
  Pass(kPantry, [this](GameObject&, int id) { inventario->AddItemFood(id); });
}

// A custom kind the game does not make comes back as a plain item of its number, so it is not lost.
void RoomEmptying::ReturnToBag(GameObject& item) {
  // The inventory and the item's ObjetoInfo are used unchecked, since Pass has tested both before
  // it calls; a new caller has to do the same.
  Inventario& inv = *inventario;
  const int id = item.GetComponent<ObjetoInfo>()->ID;
  const ContainableCustomItem* content = Content(item);
  if (!content) return inv.AddItemInventory(id);
  const DataValues& values = Values();
  const std::string& kind = content->typeOf;
  const std::string& text = content->contained;
  if (kind == values.typeOfPony) return inv.AddItemCustomPony(id, text, kind, false);
  if (kind == values.typeOfFishTank) return inv.AddItemCustomFishTank(id, text, kind, false);
  if (kind == values.typeOfBunny) return inv.AddItemCustomBunny(id, text, kind, false);
  if (kind == "customDisplay") return inv.AddItemCustomDisplay(id, text, kind, false);
  if (kind == "customLootBox") return inv.AddItemCustomLootBox(id, text, kind, false);
  if (kind == "customSnowglobe") return inv.AddItemCustomSnowglobe(id, text, kind, false);
  // The shelf is unloaded before Pass destroys it, since destroying an object takes its children
  // along. The shelf itself then goes on to the plain add below.
  if (kind == kShelf) UnloadShelf(item);
  inv.AddItemInventory(id);
}

void RoomEmptying::ReturnToCloset(GameObject& item) {
  Inventario& inv = *inventario;
  const int id = item.GetComponent<ObjetoInfo>()->ID;
  const ContainableCustomItem* content = Content(item);
  if (!content) return inv.AddItemCloset(id);
  const DataValues& values = Values();
  const std::string& kind = content->typeOf;
  if (kind == values.typeOfCustomWig) return inv.AddItemCustomWig(id, content->contained, kind, false);
  if (kind == values.typeOfCustomShirt) return inv.AddItemCustomShirt(id, content->contained, kind, false);
  // This kind can come from either inventory; the inventoryType tested in Pass decides which, and
  // the closet has its own call for it.
  if (kind == "customSnowglobe")
    return inv.AddItemCustomSnowglobeClothes(id, content->contained, kind, false);
  inv.AddItemCloset(id);
}

// What stands on the shelf is let go into the room; the pass returns the bag items among it later.
void RoomEmptying::UnloadShelf(GameObject& shelf) {
  if (shelf.transform().childCount() == 0) return;
  GameObject& holder = shelf.transform().GetChild(0)->gameObject();
  targeteado = &holder;
  if (holder.name() != kShelfHolder) return;
  GameObject* room = itemsInRoom.Get();
  const int standing = holder.transform().childCount();
  for (int n = 0; n < standing && holder.transform().childCount() > 0; ++n) {
    GameObject& first = holder.transform().GetChild(0)->gameObject();
    if (!first.CompareTag(kMovableTag)) continue;
    SetBody(first, RigidbodyType2D::kDynamic);
    first.transform().SetParent(room ? &room->transform() : nullptr);
  }
}

void RoomEmptying::BusquedaRoom(const std::string& palabra) {
  GameObject* room = itemsInRoom.Get();
  if (!room) return;
  EachChild(*room, [&](GameObject& item) {
    // Shelf items are judged by their own names, and before the shelf. If the shelf matches, the
    // boxes of its items are switched on again below, so those that do not match stay kinematic
    // but can be touched. In the other order SearchShelf would switch those boxes off again.
    if (LoadedHolder(item)) SearchShelf(item, palabra);
    if (!item.GetComponent<ObjetoInfo>()) return;
    if (!NameHolds(item, palabra)) return Free(item, false);
    if (GameObject* holder = LoadedHolder(item)) EachChild(*holder, [](GameObject& s) { SetBox(s, true); });
    Free(item, true);
  });
}

// Each shelf item is remembered with the body it had before the first search since the last release.
void RoomEmptying::SearchShelf(GameObject& shelf, const std::string& palabra) {
  EachChild(*LoadedHolder(shelf), [&](GameObject& standing) {
    if (auto* body = standing.GetComponent<engine::Rigidbody2D>()) {
      // Example: an item starts dynamic and a first search makes it kinematic. A second search
      // sees a kinematic body, but the entry already exists and still says dynamic, so the release
      // does not leave the item frozen.
      bool known = false;
      for (const auto& [object, type] : shelfBodiesBefore_) known = known || object.Get() == &standing;
      if (!known) shelfBodiesBefore_.emplace_back(&standing, body->bodyType());
    }
    Free(standing, NameHolds(standing, palabra));
  });
}

// The room items are freed; the shelf items get their colliders and their bodies from before the search.
void RoomEmptying::ActivaCollidersBR() {
  if (GameObject* room = itemsInRoom.Get())
    EachChild(*room, [](GameObject& item) {
      if (!item.GetComponent<ObjetoInfo>()) return;
      SetBody(item, RigidbodyType2D::kDynamic);
      SetBox(item, true);
    });
  // An entry whose reference gives null is skipped. The list is cleared only after this loop, and
  // clearing it makes the next search record the body types afresh.
  for (const auto& [object, type] : shelfBodiesBefore_)
    if (GameObject* standing = object.Get()) SetBody(*standing, type);
  shelfBodiesBefore_.clear();
  if (GameObject* room = itemsInRoom.Get())
    EachChild(*room, [](GameObject& item) {
      if (GameObject* holder = LoadedHolder(item)) EachChild(*holder, [](GameObject& s) { SetBox(s, true); });
    });
}

void RoomEmptying::SetDescripcionesBR() {
  GameObject* canvas = runtime()->FindWithTag("Canvas");
  engine::Transform* panel = canvas ? canvas->transform().Find("PanelBlockRoom") : nullptr;
  if (!panel) return;
  engine::Transform* buy = canvas->transform().Find("PanelBIY/BuyButton");
  const engine::Image* buyPicture = buy ? buy->gameObject().GetComponent<engine::Image>() : nullptr;
  for (std::string_view button : {"Bloquear", "Desbloquear"})
    if (engine::Transform* found = panel->Find(button))
      if (auto* image = found->gameObject().GetComponent<engine::Image>(); image && buyPicture)
        image->SetSprite(buyPicture->sprite());
  const Lang& lang = CurrentLanguage::Table();
  const std::pair<std::string_view, const char*> texts[] = {{"Descripcion", "label_desc_br"},
                                                            {"Escribir", "label_write_br"},
                                                            {"Nota", "label_note_br"},
                                                            {"Desbloquear/Text", "label_unlockall_br"},
                                                            {"Bloquear/Text", "label_unlock_br"}};
  // Each path is looked up on its own, so a panel that lacks one of these texts still gets the
  // others.
  for (const auto& [path, key] : texts)
    if (engine::Transform* found = panel->Find(path))
      if (auto* text = found->gameObject().GetComponent<engine::Text>()) text->SetText(lang.getString(key));
}

}  // namespace game
