// The pages of a garden's plot panel, four slots a page: `PlantajeNormal` for five plots (1 to 4, then 5),
// `PlantajeG6` for ten (1 to 4, 5 to 8, 9 and 10). A page is known by which slot is shown; the buttons
// move one page, and the first showing of the panel places every slot's figures by its plot.
#pragma once

#include <array>
#include <span>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

using SlotRefs = std::span<const engine::Ref<engine::GameObject>>;

// Shows the slots first .. last (from 1) and hides the others.
void ShowSlots(SlotRefs slots, int first, int last);
// Each figures object at the grown place for a grown plot, at the countdown's place otherwise.
void LayOutFigures(SlotRefs slots, SlotRefs figures);

class PlantajeNormal : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::GameObject>, 5> Arbol;    // Arbol1 .. Arbol5
  std::array<engine::Ref<engine::GameObject>, 5> TiempoN;  // TiempoN1 .. TiempoN5

  void OnEnable() override;
  void Siguiente();
  void Atras();

 private:
  bool laidOut_ = false;
};

class PlantajeG6 : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::GameObject>, 10> Arbol;
  std::array<engine::Ref<engine::GameObject>, 10> TiempoN;

  void OnEnable() override;
  void Siguiente();
  void Atras();

 private:
  bool laidOut_ = false;
};

}  // namespace game
