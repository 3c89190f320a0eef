// The item inside a snow globe, as the insertion and the painter both make it: fitted to the glass,
// drawn in its order, clipped by the glass's mask and put where its SphereData says.
#pragma once

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Which of the inner item's children named "Object", "Objeto" or "Peluca" leads the masking: the
// insertion takes the last, the painter the first.
enum class MaskedChild { kFirst, kLast };

// The item's own place inside a globe (SphereData), in place of the fitted one.
struct GlobePlace {
  float sx, sy, px, py;
};

// Scales the item until its relatively smaller side equals the glass; the mask clips the rest.
void FitIntoGlass(engine::GameObject& item, const engine::GameObject& glass);
// Long pants and doors as a group of order 11; a few items in front of the glass's own picture.
void OrderInsideGlobe(engine::GameObject& item, int id);
// Read before the item's components are stripped.
std::optional<GlobePlace> GlobePlaceOf(const engine::GameObject& item);
void PlaceInGlobe(engine::GameObject& item, const GlobePlace& place);
// The objects whose sprites show only inside the mask: the descendants of the picked named child, then
// the item itself.
std::vector<engine::GameObject*> GlobeMaskedObjects(engine::GameObject& item, MaskedChild pick);
void ShowOnlyInsideMask(engine::GameObject& object);

}  // namespace game
