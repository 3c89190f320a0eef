// A furnished house scene with the bag, closet and pantry filled from the save, and pointer drags on
// the screen as a player makes them: press, moves in steps, release.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/math.h"
#include "game/core/state/save_data.h"
#include "game/items/inventory/nuevo_slot_item.h"
#include "tests/game/house/house_fixture.h"

namespace game {

class DataInicialization;
class Inventario;

class EditorFixture : public HouseFixture {
 protected:
  static constexpr int kMintTable = 142, kLilacWindow = 112, kBronzeTrophy = 29, kWater = 15, kRedApple = 300;

  void SetUp() override;
  void TearDown() override;
  // A save with two tables, a window and a trophy in the bag and water and apples in the pantry.
  static SAVEDATA Furnished();
  void StoreSave(const SAVEDATA& save);
  // Opens the scene and waits for the refill.
  void OpenRoom(std::string_view scene);
  // The bag (or the pantry, with its movers and the care panel) shown as its mode shows it.
  void OpenBag();
  void OpenPantry();
  void HoldPetStill();

  // Presses at the first point, moves through the others (a few frames each), releases at the last.
  void Drag(std::initializer_list<engine::Vector2> points, int framesPerMove = 2);
  void Press(engine::Vector2 at);
  void MoveTo(engine::Vector2 at, int frames = 2);
  void Release(engine::Vector2 at);
  // Pulls one unit of `id` from the bag up to `to` and lets go there; the object it made, none when the
  // room did not keep it.
  engine::GameObject* PullIntoRoom(int id, engine::Vector2 to);

  // Screen points: the middle of a named UI element, a world point.
  engine::Vector2 ScreenOfElement(engine::GameObject& element);
  engine::Vector2 ScreenOfWorld(engine::Vector3 world);
  // The handle of the first slot in the panel's container holding `id`.
  engine::GameObject* SlotHandleOf(std::string_view container, int id);
  int Quantity(const SlotList& list, int id) const;
  engine::Transform& RoomItems() const;
  // The first room item of item number `id`; none when the room holds none.
  engine::GameObject* RoomItemWithId(int id) const;
  engine::Vector3 TemplateScale(int id) const;
  DataInicialization& Data() const;
  Inventario& Bag() const;
  float ScreenW() const;
  float ScreenH() const;
  float BarLine() const { return ScreenH() / 5.5f; }
};

}  // namespace game
