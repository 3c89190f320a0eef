// What the garments' slot behaviours and the living pet need of the dressing mode around them: the
// house's clothes drag with the room editor's item tools, offered by the house scene. A scene without
// it dresses nothing by drags.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The kind and content text of a custom garment (ContainableCustomItem typeOf and contained).
struct WornCustomText {
  std::string typeOf;
  std::string contained;
};

class DressingTools {
 public:
  static constexpr std::string_view kServiceName = "dressing tools";
  virtual ~DressingTools() = default;

  // DragDropClothesScript.isMouseDragging: a garment follows the finger.
  virtual bool ArrastrandoRopa() const = 0;
  // The garment stops following the finger.
  virtual void EndDrag() = 0;
  // DragDropClothesScript.ActivaPanelPrendaExistente, with its overlay ImagenBloqueoPopUp shown.
  virtual void GarmentAlreadyWorn() = 0;
  // A garment's custom kind and content text; none for a plain garment.
  virtual std::optional<WornCustomText> CustomText(const engine::GameObject& garment) const = 0;
  // CustomLayer.panelLayer and scaleButton hidden, panelDeformation too when asked.
  virtual void HideItemTools(bool deformationToo) = 0;
  // The CustomLootBoxSwitch a garment got for the chests is taken off it.
  virtual void RemoveChestSwitch(engine::GameObject& garment) = 0;
};

// The dressing tools of the scene `object` lives in; none (logged once) where the scene has none.
DressingTools* DressingToolsOf(const engine::GameObject& object);
// Whether a garment follows the finger in that scene; false without the tools.
bool ArrastrandoRopa(const engine::GameObject& object);

}  // namespace game
