// The clothes drag inside a house scene: the room editor's tools beside the carried garment, the custom
// garments' content texts, the room's number for the bounds, and the custom chest and snow globe a garment
// may be let go over. The chest and the globe insertions are their own panels' steps, reached through the
// roads below once those panels are in the scene.
#pragma once

#include <functional>

#include "game/pet/wearables/drag_drop_clothes_script.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class GetGifts;

class EditorClothesDrag : public DragDropClothesScript {
 public:
  // Connects the garments' slot behaviours and the living pet to this drag and the room editor.
  void Start() override;
  void OnDestroy() override;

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

 private:
  static inline const EditorClothesDrag* linkOwner_ = nullptr;
};

// The house scene's clothes drag with its garment-already-worn panel; the dressing mode switches it.
DragDropClothesScript& BuildClothesDrag(engine::Scene& scene, engine::Transform& canvas, GetGifts& gifts);

}  // namespace game
