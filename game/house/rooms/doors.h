// Doors that take the pet out of the area when it walks into them, and the house index that refreshes
// the room list's lock icons when it is shown. (The welcome mat is the room capture's marker.)
#pragma once

#include "engine/core/object_template.h"

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class RoomNavigation;
class ScriptManager;

// The shared steps of the six doors; each door differs only in its move.
class HouseDoor : public engine::Behaviour {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override { Pass(other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Pass(other); }

  engine::Ref<ScriptManager> scriptManager;
  bool puertaUsada = false;

 protected:
  virtual void SetFlag() {}
  virtual void Move(RoomNavigation& navigation) = 0;

 private:
  void Pass(engine::Collider2D& other);
};

class Door final : public HouseDoor {
 protected:
  void Move(RoomNavigation& navigation) override;
};
class DoorTreeHouse final : public HouseDoor {
 protected:
  void SetFlag() override;
  void Move(RoomNavigation& navigation) override;
};
class DoorIgloo final : public HouseDoor {
 protected:
  void SetFlag() override;
  void Move(RoomNavigation& navigation) override;
};
class DoorLava final : public HouseDoor {
 protected:
  void SetFlag() override;
  void Move(RoomNavigation& navigation) override;
};
class DoorRainbow final : public HouseDoor {
 protected:
  void SetFlag() override;
  void Move(RoomNavigation& navigation) override;
};
class DoorRainbowGarden final : public HouseDoor {
 protected:
  void SetFlag() override;
  void Move(RoomNavigation& navigation) override;
};

class IndexHouseReader final : public engine::Behaviour {
 public:
  void Start() override;
  void OnEnable() override;

  engine::Ref<ScriptManager> scriptManager;
  bool habitacionVisita = false;
};

// Lets templates and scenes name the door family and "IndexHouseReader".
void RegisterDoorComponents(engine::ComponentRegistry& registry);
// Lets the pet walk to a tapped door and switch it on when it gets there.
void RegisterDoorKinds();

}  // namespace game
