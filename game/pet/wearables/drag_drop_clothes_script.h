// The dressing mode's mover: a press on a garment lying in the room or worn by the pet picks it up, the
// garment follows the finger with the offset of the press, and let go it settles in the room within the
// room's bounds. While it is carried the garment's PetWearable is switched on, so touching the pet puts it
// on; pulled down into the inventory bar it goes back to the closet. A closet slot hands it garments it has
// just made. The room editor around it (tools, custom texts, containers) comes in through the virtual
// steps, which do nothing in a scene without the editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/pet/wearables/dressing_tools.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ScriptManager;

class DragDropClothesScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> getTarget;
  bool isMouseDragging = false;
  int id = 0;
  engine::Vector3 offsetValue;
  unsigned ClothObjects = ~0u;  // the layers a press looks for garments on
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> PanelPrendaExistete;
  engine::Ref<engine::Text> textoPrendaExistente;
  engine::Ref<engine::GameObject> ImagenBloqueoPopUp;

  void Start() override;
  void Update() override;

  // The garment under the pointer on `ClothObjects`: the object carrying its PetWearable.
  engine::GameObject* ReturnClickedObject() const;
  void ActivaPanelPrendaExistente();
  void DesactivaPanelPrendaExistente();

  // Where a garment let go at `at` lies: inside the room's bounds in rooms up to 21, anywhere from 22 on.
  static engine::Vector3 KeepInRoom(int room, engine::Vector3 at);
  // The carried garment goes back into the closet by its kind, a custom one with its content text.
  void SendBackToCloset(engine::GameObject& garment);

 protected:
  // A custom garment's kind and content text (through the dressing links); none for a plain one.
  std::optional<WornCustomText> CustomOf(const engine::GameObject& garment) const;
  // The layer panel and the scale button next to a pressed garment, as its kind allows.
  virtual void ShowTools(engine::GameObject&) {}
  virtual void FollowTools(engine::GameObject&) {}
  virtual void HideTools() {}
  // The edit mode's cancel button takes no taps and the settings button hides while a garment is carried.
  virtual void EditButtons(bool) {}
  virtual int RoomNumber() const { return 0; }
  // The custom chest and snow globe: a pressed garment notes or forgets the chest it may go into, and a
  // release over one puts it in.
  virtual void NoteContainers(engine::GameObject&) {}
  virtual void ForgetContainers(engine::GameObject&) {}
  virtual void DropIntoGlobe() {}
  virtual void DropIntoChest(engine::GameObject&) {}

 private:
  void Press();
  void Release();
  void DragStep(engine::GameObject& garment);
  void Prepare(engine::GameObject& garment, std::string_view kind);
  void Settle(engine::GameObject& garment);
  std::string KindOf(const engine::GameObject& garment) const;
};

// The screen height share of the inventory bar along the bottom.
inline constexpr float kClosetBarShare = 5.5f;

}  // namespace game
