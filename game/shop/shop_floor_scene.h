// The shop floor scenes: each floor's backdrop, item holder and price canvas, its header, the lift
// panel of its shop's floors, the buy panel with its not-enough panel, and the way back to the city.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace game {

struct ShopFloor;

void BuildShopFloor(engine::Scene& scene, const ShopFloor& floor);
// Registers the 25 floors.
void RegisterShopFloors(engine::Runtime& runtime);

}  // namespace game
