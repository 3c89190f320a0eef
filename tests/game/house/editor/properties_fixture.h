// A furnished room in the edit mode with the properties panel and the rotation dial, and the steps a
// player takes with them: a room item placed and touched, a tool button pressed, a finger on the dial.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/house/editor/radial_slider.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {

class PropertiesFixture : public EditorFixture {
 protected:
  static constexpr int kCandyShelf = 118;

  // A room without the way out to the city, so a pet pushed by a falling item stays at home.
  void OpenEditing(std::string_view scene = "Room3") {
    StoreSave(Furnished());
    OpenRoom(scene);
    OpenBag();
  }
  CustomLayer& Tools() const { return *SceneRegistry()->customLayer.Get(); }
  PanelPropertiesObject& Panel() const { return *runtime->FindObjectOfType<PanelPropertiesObject>(); }
  RadialSlider& Dial() const { return *Tools().radialSlider.Get(); }
  engine::GameObject* Selected() const { return GameManager::Current().insertion.objectLayering.Get(); }

  // One unit of `id` standing in the room as the restore puts it, with a body when asked.
  engine::GameObject& PlaceInRoom(int id, engine::Vector3 at, bool body = false) {
    Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
    engine::GameObject& placed = runtime->Instantiate(*item->ObjetoRoot(), at, {}, &RoomItems());
    if (body) {
      auto& rigid = placed.AddComponent<engine::Rigidbody2D>();
      rigid.SetGravityScale(0);  // it stays where the test put it
      rigid.SetFreezeRotation(true);
    }
    runtime->RunFrames(2);
    return placed;
  }
  // A touch on the item where it stands: the mover selects it and the release refreshes the panel.
  void TouchItem(engine::GameObject& item) {
    const engine::Vector2 at = ScreenOfWorld(item.transform().position());
    Press(at);
    Release(at);
    runtime->RunFrames(1);
  }
  bool Usable(const engine::Ref<engine::Button>& button) const { return button->interactable(); }
  bool Shown(const engine::Ref<engine::Button>& button) const { return button->gameObject().activeSelf(); }
  bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }

  engine::Vector2 DialCentre() { return ScreenOfElement(Dial().gameObject()); }
  float DialFill() const { return Dial().gameObject().GetComponent<engine::Image>()->fillAmount(); }
  std::string DialLabel() const { return Dial().angulo->text(); }
  // A world angle about the depth axis, as the engine reports it (0 to 360).
  static float Turn(const engine::GameObject& item) { return item.transform().eulerAngles().z; }
  // Two angles that name the same turn.
  static bool SameTurn(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d < 0.01f || d > 359.99f;
  }
};

}  // namespace game
