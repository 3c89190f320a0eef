// Pages of the three panels: the paging states, the rebuild of a page and its page buttons.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/data_values.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_painting.h"

namespace game {
namespace {

// Removes active handles that are not under the container; those inside it are left to the loop in
// ClearSlotObjects. With a null container, every active handle of this type goes.
template <class Handle>
void DestroyStrayHandles(const engine::GameObject* container) {
  for (Handle* handle : engine::Runtime::Current()->FindObjectsOfType<Handle>()) {
    engine::GameObject& object = handle->gameObject();
    if (!object.activeInHierarchy()) continue;  // the slot templates
    if (container && object.transform().IsChildOf(container->transform())) continue;
    engine::Runtime::Current()->Destroy(object);
  }
}

// Slot objects stand side by side across the container, one place per slot of a full page.
void PlaceOnPage(engine::GameObject& slotObject, const engine::GameObject& container, int position,
                 int perPage) {
  auto* rect = slotObject.GetComponent<engine::RectTransform>();
  const auto* area = container.GetComponent<engine::RectTransform>();
  if (!rect || !area) return;
  // A container 880 wide with, say, 8 places gives a step of 110, so position 0 is centred at -440
  // + 55 = -385 and position 7 at 385.
  const float step = area->rect().width / static_cast<float>(perPage);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition({-area->rect().width / 2 + step * (static_cast<float>(position) + 0.5f), 0});
}

}  // namespace

// The panels must already be on the canvas, since a page button that is not found is skipped and
// gets no listener.
void Inventario::Start() {
  engine::GameObject* canvas = engine::Runtime::Current()->FindWithTag("Canvas");
  if (!canvas) return;
  // These names must match the ones BuildInventoryPanels gives its panels.
  const std::pair<const char*, InventoryKind> panels[] = {{"Inventory Panel", InventoryKind::kBag},
                                                          {"Food Inventory Panel", InventoryKind::kPantry},
                                                          {"Closet Inventory Panel", InventoryKind::kCloset}};
  engine::Ref<Inventario> self(this);
  for (const auto& [name, kind] : panels) {
    for (const char* direction : {"izquierda", "derecha"}) {
      const char* child = std::string_view(direction) == "izquierda" ? "MovIzq" : "MovDer";
      engine::Transform* button = canvas->transform().Find(std::string(name) + "/" + child);
      if (!button) continue;
      auto* plain = button->gameObject().GetComponent<engine::Button>();
      if (!plain) plain = &button->gameObject().AddComponent<engine::Button>();
      // The listener holds a Ref and looks the component up on each click, so a click after its
      // destruction does nothing. Keeping the direction pointer is fine because it points to a
      // string literal.
      plain->onClick().AddListener([self, kind = kind, direction] {
        if (Inventario* i = self.Get()) i->MovePage(kind, direction);
      });
    }
  }
}

// The sizes come from the full lists; Rebuild then narrows the limits of the one panel it draws to
// its filtered list.
void Inventario::InitializePagination() {
  paginationItems = Pagination(static_cast<std::int32_t>(nuevaListaItems().size()), false);
  paginationClothes = Pagination(static_cast<std::int32_t>(nuevaListaClothes().size()), false);
  paginationFood = Pagination(static_cast<std::int32_t>(nuevaListaFood().size()), true);
}

// On page 0 the paging states of all three panels are set up anew, not just this kind's. The
// limits must be recalculated before the loop, because they are what keeps i inside the filtered
// list.
void Inventario::Rebuild(InventoryKind kind) {
  if (PaginationOf(kind).actualPage == 0) InitializePagination();
  Pagination& pages = PaginationOf(kind);
  const SlotList& filtered = FilteredList(kind);
  pages.RecalculateLimits(static_cast<std::int32_t>(filtered.size()));
  ClearSlotObjects(kind);
  // Places count from the start of the page: with a lower limit of 8, slot 10 goes to place 2.
  for (int i = pages.LowerLimit(); i < pages.UpperLimit(); ++i) {
    MakeSlotObject(kind, filtered[i], i - pages.LowerLimit());
  }
}

void Inventario::ClearSlotObjects(InventoryKind kind) {
  engine::GameObject* container = SlotContainer(kind);
  switch (kind) {
    case InventoryKind::kBag:
      DestroyStrayHandles<ItemData>(container);
      break;
    case InventoryKind::kCloset:
      DestroyStrayHandles<ItemDataCloset>(container);
      break;
    case InventoryKind::kPantry:
      DestroyStrayHandles<ItemDataFood>(container);
      break;
  }
  if (!container) return;
  engine::Transform& parent = container->transform();
  // Taken out of the container at once, so the new slot objects' positions count from the first.
  while (parent.childCount() > FixedChildren(kind)) {
    // Taking children from the end spares the fixed ones at the front, such as the pantry's plate.
    // Detaching each child is also what lowers childCount and lets the loop finish.
    engine::Transform* child = parent.GetChild(parent.childCount() - 1);
    child->SetParent(nullptr, false);
    engine::Runtime::Current()->Destroy(child->gameObject());
  }
}

// A slot without an item is skipped, yet its place on the page stays empty because the position
// was counted by the caller.
void Inventario::MakeSlotObject(InventoryKind kind, const NuevoSlotItem& slot, int pagePosition) {
  engine::GameObject* container = SlotContainer(kind);
  const DataValues* values = Values();
  if (!container || !values || !slot.item) return;
  SlotKind slotKind = SlotKindOf(kind, slot, *values);
  const engine::GameObject* original = SlotTemplate(slotKind, *values);
  if (!original) {
    // The kind changes together with the template, so that PaintSlot paints for the shape that was
    // really copied.
    slotKind = PlainKindOf(kind);
    original = SlotTemplate(slotKind, *values);
  }
  if (!original) {
    engine::Log::Write(engine::LogLevel::kError, "inventory panel has no slot template");
    return;
  }
  engine::GameObject& slotObject =
      engine::Runtime::Current()->Instantiate(*original, &container->transform(), false);
  slotObject.transform().SetLocalRotation({});
  slotObject.SetActive(true);
  PaintSlot(slotObject, slotKind, slot, *values);
  PlaceOnPage(slotObject, *container, pagePosition, PaginationOf(kind).ITEMS_PER_PAGE());
  slotObject.SetName("Slot(Clone)");
}

// A direction other than the two known words leaves the page as it is and just redraws it.
void Inventario::MovePage(InventoryKind kind, std::string_view direction) {
  Pagination& pages = PaginationOf(kind);
  if (direction == "derecha") pages.SiguientePag();
  if (direction == "izquierda") pages.PagAnterior();
  Rebuild(kind);
}

}  // namespace game
