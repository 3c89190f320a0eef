// What a save takes from the live scene, as the last capture left it: the room lists, surfaces and plots
// of the rooms captured, the pet's outfit and the three inventories. The house rooms fill it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "game/core/state/save_data.h"

namespace game {

// The outfit a capture read off the pet figure.
struct CapturedOutfit {
  std::int32_t _Mascara = -1, _Top = -1, _Pants = -1, _Lentes = -1, _Sombrero = -1, _Tail = -1, _Alas = -1,
               _Zapatos = -1, _Peluca = -1, _AccesorioMano = -1;
  engine::Vector2 _petPos;
  std::string _configPetWig, _configPetShirt, _configPetHat;
};

// The runs are indexed like the save record's (kLayoutRooms, kDecoratedRooms, kLightRooms, kPlotNumbers),
// so each captured value has the record's key beside it. The captured flags say what a capture of this
// scene has filled: the save copies only those and leaves every other key of the record as it was.
class RoomSavingHolder : public engine::Behaviour, public CapturedOutfit {
 public:
  std::array<RoomLists, kLayoutRooms.size()> _rooms;
  std::array<std::int32_t, kDecoratedRooms.size()> _WallpaperID{};
  std::array<std::int32_t, kDecoratedRooms.size()> _FloorID{};
  std::array<bool, kLightRooms.size()> _luzRoom{};
  std::array<PlotRecord, kPlotNumbers.size()> _plots;
  std::int32_t _mainRoom = 1;
  bool _SLMUKOjos = false;

  std::vector<std::int32_t> _itemsToSave, _itemsAmount;
  std::vector<std::string> _containedInventory;
  std::vector<std::int32_t> _clothesToSave, _clothAmount;
  std::vector<std::string> _containedClothes;
  std::vector<std::int32_t> _foodToSave, _foodAmount;
  std::vector<std::string> _containedFood;

  std::array<bool, kLayoutRooms.size()> roomCaptured{};
  std::array<bool, kDecoratedRooms.size()> surfaceCaptured{};
  std::array<bool, kLightRooms.size()> lightCaptured{};
  std::array<bool, kPlotNumbers.size()> plotCaptured{};
  bool outfitCaptured = false;
  bool bagCaptured = false;
  bool closetCaptured = false;
  bool pantryCaptured = false;
  bool mainRoomKnown = false;  // read from the save at scene start, or set by a welcome mat

  RoomLists* Room(int room);
  bool RoomCaptured(int room) const;
  // Marks what a capture filled.
  void MarkRoom(int room);
  void MarkSurface(int slot);
  void MarkLight(int slot);
  void MarkPlot(int plot);
  bool SurfaceCaptured(int slot) const;
  bool LightCaptured(int slot) const;
  bool PlotCaptured(int plot) const;
  std::int32_t* Wallpaper(int slot);
  std::int32_t* Floor(int slot);
  bool* Luz(int slot);
  PlotRecord* Plot(int plot);
};

}  // namespace game
