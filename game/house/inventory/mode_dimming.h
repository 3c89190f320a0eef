// How the inventory modes dim the room items that the open mode does not handle, by their layer, and
// how closing gives every item its full colour back.
#pragma once

#include <functional>

#include "engine/base/math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The layers the dimming tells room items apart by.
inline constexpr int kSnowGlobeContentLayer = 8;
inline constexpr int kPetLayer = 10;
inline constexpr int kFoodLayer = 11;
inline constexpr int kUsableFurnitureLayer = 14;

// The care mode's fixed dimming of an item's own picture (not the scene's field).
inline constexpr engine::Color kCareOwnPictureColor{1, 1, 1, 0.4f};

struct ModeColors {
  engine::Color dimmed{1, 1, 1, 0.4f};  // colorItemDesactivado
  engine::Color full{1, 1, 1, 1};       // colorItemActivado
  // The item carries a glow-in-the-dark part (its pieces keep their full colour); none: nothing glows.
  std::function<bool(const engine::GameObject&)> glows;
};

// An item on layer 14, or on layer 8 with children, has its parts coloured down to five levels.
bool TakesDeepWalk(const engine::GameObject& item);
// Parts one to five levels below `item` that carry a sprite get `color`; at the fourth level a part
// under a second-level part on the pet's layer, or any part of a custom item, keeps its colour.
void DeepWalk(engine::GameObject& item, engine::Color color);
// The glowing pieces of an item stay at full colour; their lit parts take `color`.
void GlowRule(engine::GameObject& item, engine::Color color, const ModeColors& colors);

// The three openings' dimming and the closing's restore, over the children of the room item container.
void DimEditMode(engine::GameObject& container, const ModeColors& colors);
void DimDressingMode(engine::GameObject& container, const ModeColors& colors);
void DimCareMode(engine::GameObject& container, const ModeColors& colors);
void RestoreColors(engine::GameObject& container, const ModeColors& colors);

}  // namespace game
