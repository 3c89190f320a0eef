// The captures of the live scene for the save: the room on show (items, surfaces, light, plots, the
// welcome mat's main room), the pet's outfit and position, and the three inventories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/house/house_services.h"
#include "game/core/house/room_saving_holder.h"

namespace game {

class ScriptManager;

// One inventory slot as the capture reads it: item number, quantity, content text.
struct CapturedSlot {
  std::int32_t id = 0;
  std::int32_t quantity = 0;
  std::string contained;
};
// Offered to its scene as the rooms' share of the save road. The inventories are captured from the
// run's lists once the scene has filled them; before that the save keeps the stored ones.
class RoomSaving final : public RoomSavingHolder, public RoomSaveShare {
 public:
  void Awake() override;
  void Start() override;

  void CaptureForSave(DataInicialization& data) override;
  void CopyRoomOnShow(DataInicialization& data) override;

  void GuardaRooms() { GuardaEnLista(); }
  void GuardaEnLista();
  void GuardaInventariosMascota();
  void GuardaPartesCorporales();
  void GuardaInventario();
  void GuardaCloset();
  void GuardaComida();

  // The scene's room number (RoomNavigation.actualRoom); 0 without a navigator.
  int RoomNumber() const;

  engine::Ref<ScriptManager> scriptManager;

 private:
  void UnloadShelves();
  void CaptureItems(int room);
  void CaptureSurfaces(int room);
  void CapturePlots(int room);
  void HandBackPhysics();
};

}  // namespace game
