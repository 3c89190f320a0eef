// The lift of the shop floors: its panel of floor buttons, each committing the visit before it leads to
// its floor, and the save that keeps the player on the floor.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class LoadShop;
class NextScene;
struct ShopFloor;

class LoadShopFloors : public engine::Behaviour {
 public:
  engine::Ref<NextScene> loadingManager;
  engine::Ref<engine::GameObject> FloorShopPanel;
  engine::Ref<LoadShop> loadShop;

  void Start() override;

  // Shows the lift panel.
  void Activar();
  // The commit of the visit; the player stays on the floor.
  bool GuardarAvance();
  // A floor button by its operation name ("GoToFurniture3rd"); false when none has that name or the
  // commit failed, and the player stays.
  bool GoTo(std::string_view operation);
  bool GoTo(const ShopFloor& floor);
};

}  // namespace game
