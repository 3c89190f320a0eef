/*
 * Pages a plot panel by switching its slot objects on and off, keeping no page number: the first
 * slot of a page being on tells which page is open. The buttons test those slots and do nothing at
 * either end. The figures are placed once per panel object, at its first enabling.
 */
#include "game/garden/plot_pagers.h"

#include "engine/core/runtime.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/slot_plot_info.h"

namespace game {
namespace {

// Takes a slot number from 1, as ShowSlots does, so slot 5 is element 4; a missing object counts
// as hidden.
bool Shown(SlotRefs slots, int slot) {
  const engine::GameObject* object = slots[static_cast<std::size_t>(slot - 1)].Get();
  return object && object->activeSelf();
}

}  // namespace

void ShowSlots(SlotRefs slots, int first, int last) {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (engine::GameObject* slot = slots[i].Get()) {
      const int number = static_cast<int>(i) + 1;
      slot->SetActive(number >= first && number <= last);
    }
}

// Every slot's plot must be known here, on hidden pages too: they are found by their tags.
void LayOutFigures(SlotRefs slots, SlotRefs figures) {
  for (std::size_t i = 0; i < slots.size() && i < figures.size(); ++i) {
    engine::GameObject* slot = slots[i].Get();
    engine::GameObject* numbers = figures[i].Get();
    if (!slot || !numbers) continue;
    const auto* info = slot->GetComponent<SlotPlotInfo>();
    engine::GameObject* plotObject =
        info && !info->tagDirtPlot.empty() ? slot->runtime()->FindWithTag(info->tagDirtPlot) : nullptr;
    const auto* plot = plotObject ? plotObject->GetComponent<DirtPlot>() : nullptr;
    // A slot whose plot is not found gets the countdown's place too.
    const engine::Vector2 at = plot && plot->yacrecio ? kMessagePlace : kCountdownPlace;
    numbers->transform().SetLocalPosition({at.x, at.y, 0});
  }
}

void PlantajeNormal::OnEnable() {
  if (laidOut_) return;
  laidOut_ = true;
  LayOutFigures(Arbol, TiempoN);
}

void PlantajeNormal::Siguiente() {
  if (Shown(Arbol, 1)) ShowSlots(Arbol, 5, 5);
}

void PlantajeNormal::Atras() {
  if (Shown(Arbol, 5)) ShowSlots(Arbol, 1, 4);
}

void PlantajeG6::OnEnable() {
  if (laidOut_) return;
  laidOut_ = true;
  LayOutFigures(Arbol, TiempoN);
}

void PlantajeG6::Siguiente() {
  // Pages never overlap, so slot 5 on means the middle page and the step goes to 9 and 10. With 9
  // and 10 open neither test holds and the page stays.
  if (Shown(Arbol, 5)) {
    ShowSlots(Arbol, 9, 10);
  } else if (Shown(Arbol, 1)) {
    ShowSlots(Arbol, 5, 8);
  }
}

void PlantajeG6::Atras() {
  if (Shown(Arbol, 5)) {
    ShowSlots(Arbol, 1, 4);
  } else if (Shown(Arbol, 9)) {
    ShowSlots(Arbol, 5, 8);
  }
}

}  // namespace game
