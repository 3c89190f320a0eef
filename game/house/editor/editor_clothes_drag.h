// The clothes drag inside a house scene: the room editor's tools beside the carried garment, the custom
// garments' content texts, the room's number for the bounds, and the custom chest and snow globe a garment
// may be let go over. The chest and the globe insertions are their own panels' steps, reached through the
// roads below once those panels are in the scene.
#pragma once

#include <functional>

#include "game/pet/wearables/drag_drop_clothes_script.h"
#include "game/pet/wearables/dressing_tools.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class GetGifts;

// Offered to its scene as the dressing tools the garments and the living pet ask.
class EditorClothesDrag : public DragDropClothesScript, public DressingTools {
 public:
  void Awake() override;

  bool ArrastrandoRopa() const override { return isMouseDragging; }
  void EndDrag() override { isMouseDragging = false; }
  void GarmentAlreadyWorn() override;
  std::optional<WornCustomText> CustomText(const engine::GameObject& garment) const override;
  void HideItemTools(bool deformationToo) override;
  void RemoveChestSwitch(engine::GameObject& garment) override;

 protected:
  void ShowTools(engine::GameObject& garment) override;
  void FollowTools(engine::GameObject& garment) override;
  void HideTools() override;
  void EditButtons(bool dragging) override;
  int RoomNumber() const override;
  void NoteContainers(engine::GameObject& garment) override;
  void ForgetContainers(engine::GameObject& garment) override;
  void DropIntoGlobe() override;
  void DropIntoChest(engine::GameObject& garment) override;
};

// The house scene's clothes drag with its garment-already-worn panel; the dressing mode switches it.
DragDropClothesScript& BuildClothesDrag(engine::Scene& scene, engine::Transform& canvas, GetGifts& gifts);

}  // namespace game
