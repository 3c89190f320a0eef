// The captures of the live scene for the save: the room on show (items, surfaces, light, plots, the
// welcome mat's main room), the pet's outfit and position, and the three inventories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/house/room_saving_holder.h"

namespace game {

class ScriptManager;

// One inventory slot as the capture reads it: item number, quantity, content text.
struct CapturedSlot {
  std::int32_t id = 0;
  std::int32_t quantity = 0;
  std::string contained;
};
// The bag, closet and pantry slot lists in slot order, handed over by the inventories.
struct InventorySlots {
  std::vector<CapturedSlot> bag, closet, pantry;
};
using InventorySource = const InventorySlots* (*)();

class RoomSaving final : public RoomSavingHolder {
 public:
  // The inventories install their slot lists once; until then no inventory is captured and the save
  // keeps the stored ones.
  static void InstallInventorySource(InventorySource source);

  void Start() override;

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
