// Which save keys the copy of the room on show writes, for every kind of room number, and the
// defaults of zero wallpaper and floor numbers.
#include "game/house/rooms/room_layout_copy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "game/core/state/save_data_json.h"
#include "game/house/rooms/room_table.h"

namespace game {
namespace {

// A holder that has captured every room, slot, light and plot with values unlike the record's.
struct EverythingCaptured : RoomSavingHolder {
  // Fills and then marks each area, surface slot, light and plot. The mark tells the copy that a
  // value was captured; an unmarked value leaves the record alone, as a later test shows.
  EverythingCaptured() {
    for (int room : kLayoutRooms) {
      Room(room)->Items = {room};
      Room(room)->Positions = {{1, 2}};
      Room(room)->Capas = {3};
      Room(room)->Escalas = {{1, 1}};
      Room(room)->Containable = {"|x:1"};
      Room(room)->Rotaciones = {{}};
      Room(room)->Rigidbody = {true};
      MarkRoom(room);
    }
    // Adding the slot to 5000 and 6000 makes each value name its slot: slot 10 holds wallpaper
    // 5010, so a copy from the wrong slot shows in the spot checks.
    for (int slot : kDecoratedRooms) {
      *Wallpaper(slot) = 5000 + slot;
      *Floor(slot) = 6000 + slot;
      MarkSurface(slot);
    }
    for (int slot : kLightRooms) {
      *Luz(slot) = true;
      MarkLight(slot);
    }
    // The tree number carries the plot in the same way: plot 5 holds 7005.
    for (int plot : kPlotNumbers) {
      *Plot(plot) = {7000 + plot, true, "t", {true}};
      MarkPlot(plot);
    }
    _Mascara = _Top = _Pants = _Lentes = _Sombrero = _Tail = _Alas = _Zapatos = _Peluca = _AccesorioMano = 42;
    _petPos = {-2, 5};
    _configPetWig = _configPetShirt = _configPetHat = "|type:custom";
    // One flag covers the whole outfit and the pet values above, which belong to no single room.
    outfitCaptured = true;
  }
};

// A record whose surfaces are all non-zero. The copy replaces zero surfaces with defaults whatever
// the room, so zeros left here would make ChangedKeys report the surfaces of slots that the copied
// room does not own.
SAVEDATA Baseline() {
  SAVEDATA record;
  SetNewRoomWallpaperValues(record);
  for (auto& id : record.WallpaperID) id = id ? id : 1;
  for (auto& id : record.FloorID) id = id ? id : 1;
  return record;
}

// Compares the two records as saved JSON, so the result holds real save keys, not field names.
// Only the keys of `before` are walked: `at` throws if one is gone from `after`, and a key found
// in `after` alone is not reported.
std::set<std::string> ChangedKeys(const SAVEDATA& before, const SAVEDATA& after) {
  const auto a = nlohmann::json::parse(WriteSaveJson(before));
  const auto b = nlohmann::json::parse(WriteSaveJson(after));
  std::set<std::string> changed;
  for (const auto& [key, value] : a.items()) {
    if (b.at(key) != value) changed.insert(key);
  }
  return changed;
}

// Derives the keys from the room table: item lists go by room number, surfaces and light by slot.
// Room 12 has slot 10, so it expects "room12Items" but "Room10WallpaperID" and "lucesRoom10".
std::set<std::string> ExpectedKeys(int room) {
  std::set<std::string> keys;
  const RoomArea* area = OwnArea(room);
  // A number that is no own area expects an empty set, so copying it must change nothing, not even
  // the outfit.
  if (!area) return keys;
  const std::string n = std::to_string(room);
  for (const char* list :
       {"Items", "Positions", "Capas", "Escalas", "Containable", "Rotaciones", "Rigidbody"})
    keys.insert("room" + n + list);
  if (area->slot) {
    keys.insert("Room" + std::to_string(area->slot) + "WallpaperID");
    keys.insert("Room" + std::to_string(area->slot) + "FloorID");
  }
  if (area->hasLight) keys.insert("lucesRoom" + std::to_string(area->slot));
  // Both ends are included. Room 10 runs from plot 1 to plot 5, four keys for each.
  for (int p = area->plots.first; p <= area->plots.last; ++p) {
    const std::string k = std::to_string(p);
    for (const std::string& key :
         {"DirtPlot" + k + "TreeID", "DirtPlot" + k + "Status", "TiempoDirtPlot" + k, "frutasPlot" + k})
      keys.insert(key);
  }
  // The outfit and pet keys are expected for each own area, whichever room is on show.
  for (const char* key :
       {"Mascara", "Top", "Pants", "Lentes", "Sombrero", "Tail", "Alas", "Zapatos", "Peluca", "AccesorioMano",
        "petPos", "configPetWig", "configPetShirt", "configPetHat"})
    keys.insert(key);
  return keys;
}

TEST(RoomLayoutCopy, EachRoomNumberWritesExactlyItsOwnKeys) {
  EverythingCaptured holder;
  const SAVEDATA before = Baseline();
  for (int room : {1, 9,  10, 11, 12, 17, 18, 21,  22,  23,  24,  27, 28, 29, 32, 33, 34, 35,  // own
                   0, 36, 50, 51, 68, 85, 86, 100, 101, 119, 120, -1}) {
    // Each room starts from a fresh copy; a shared record would carry the keys of earlier rooms
    // into the next comparison.
    SAVEDATA after = before;
    CopyRoomOnShow(holder, room, after);
    EXPECT_EQ(ChangedKeys(before, after), ExpectedKeys(room)) << "room " << room;
  }
}

// Literal numbers back up the test above, whose expectations come from the room table and would
// follow a mistake made there.
TEST(RoomLayoutCopy, SpotChecksOfTheSlotAndPlotMapping) {
  EverythingCaptured holder;
  SAVEDATA record = Baseline();
  CopyRoomOnShow(holder, 12, record);
  EXPECT_EQ(*record.Wallpaper(10), 5010);
  EXPECT_TRUE(*record.LightOn(10));
  // Number 10 as a room is the garden with plots 1 to 5, while slot 10 above belongs to room 12.
  CopyRoomOnShow(holder, 10, record);
  EXPECT_EQ(record.Plot(1)->TreeID, 7001);
  EXPECT_EQ(record.Plot(5)->TreeID, 7005);
  EXPECT_EQ(record.Plot(6)->TreeID, 0);
  EXPECT_FALSE(*record.LightOn(35));  // "lucesRoom35" is written by no room
  CopyRoomOnShow(holder, 35, record);
  EXPECT_FALSE(*record.LightOn(35));
}

TEST(RoomLayoutCopy, WhatTheHolderDidNotCaptureStaysAsStored) {
  RoomSavingHolder holder;  // nothing captured in this scene yet
  SAVEDATA before = Baseline();
  // These stored values differ from the holder's own, so a copy that ignored the missing marks
  // would show up as changed keys.
  before.Room(5)->Items = {11, 12};
  before.Room(5)->Positions = {{0, 0}, {1, 1}};
  before.Top = 900;
  SAVEDATA after = before;
  for (int room : {5, 10, 22}) CopyRoomOnShow(holder, room, after);
  EXPECT_TRUE(ChangedKeys(before, after).empty());
}

TEST(RoomLayoutCopy, ZeroSurfacesTakeTheirDefaultsAtEveryCopy) {
  // Slots 1 and 9 stay at 0. The other groups do not form ranges: slot 33 takes 38331 while slot
  // 34 takes 592005, so defaults have to be chosen slot by slot.
  const struct {
    int slot;
    std::int32_t wallpaper;
    std::int32_t floor;
  } cases[] = {{1, 0, 0},           {9, 0, 0},          {10, 6, 8},           {15, 6, 8},
               {19, 6, 8},          {22, 38331, 38330}, {23, 38331, 38330},   {32, 38331, 38330},
               {33, 38331, 38330},  {35, 38331, 38330}, {29, 592005, 592006}, {31, 592005, 592006},
               {34, 592005, 592006}};
  RoomSavingHolder nothing;
  // An own room, a visited garden and the pet-only number: the defaults go to all the slots
  // listed, whatever room is copied.
  for (int room : {2, 60, 100}) {
    SAVEDATA record;
    CopyRoomOnShow(nothing, room, record);
    for (const auto& c : cases) {
      EXPECT_EQ(*record.Wallpaper(c.slot), c.wallpaper) << "slot " << c.slot << " room " << room;
      EXPECT_EQ(*record.Floor(c.slot), c.floor) << "slot " << c.slot << " room " << room;
    }
  }
  // A non-zero value is kept; room 17's own capture goes over the default of its slot 15.
  SAVEDATA record;
  *record.Wallpaper(12) = 77;
  RoomSavingHolder holder;
  *holder.Wallpaper(15) = 0;
  // Marking makes the 0 a captured value. Defaults are filled in before the capture is written, so
  // slot 15 ends at 0; in the reverse order it would end at 6.
  holder.MarkSurface(15);
  CopyRoomOnShow(holder, 17, record);
  EXPECT_EQ(*record.Wallpaper(12), 77);
  EXPECT_EQ(*record.Wallpaper(15), 0);
}

}  // namespace
}  // namespace game
