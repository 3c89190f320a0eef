// What the garments' slot behaviours need of the dressing mode around them: ending the clothes drag (its
// state is read through LifeSeam::arrastrandoRopa), its garment-already-worn panel, a custom garment's
// content text and the room editor's item tools beside a carried garment. The clothes drag and the room
// editor connect them; the stand-ins serve a scene without them and the tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace game {

// The kind and content text of a custom garment (ContainableCustomItem typeOf and contained).
struct WornCustomText {
  std::string typeOf;
  std::string contained;
};

struct DressingLinks {
  // DragDropClothesScript.isMouseDragging = false: the garment stops following the finger.
  std::function<void()> endDrag;
  // DragDropClothesScript.ActivaPanelPrendaExistente, with its overlay ImagenBloqueoPopUp shown.
  std::function<void()> garmentAlreadyWorn;
  // A garment's custom kind and content text; none for a plain garment.
  std::function<std::optional<WornCustomText>(const engine::GameObject&)> customText;
  // CustomLayer.panelLayer and scaleButton hidden, panelDeformation too when asked.
  std::function<void(bool deformationToo)> hideItemTools;
  // The CustomLootBoxSwitch a garment got for the chests is taken off it.
  std::function<void(engine::GameObject&)> removeChestSwitch;

  static DressingLinks& Current();
  // Every link back to its stand-in (a new run).
  static void Reset();
};

// What the stand-ins recorded.
struct DressingRecord {
  int alreadyWornPanels = 0;
  int toolsHidden = 0;
  static DressingRecord& Current();
};

}  // namespace game
