// The saved wallpaper and floor put on the room's surfaces, the saved light on its darkness object,
// and what happens when a saved surface's material is missing from the packages.
#pragma once

#include <optional>

namespace engine {
class GameObject;
}

namespace game {

struct Item;

enum class SurfaceResult { kKept, kApplied, kMaterialMissing };

// The surface takes the item's material. Without a surface, or for a number the catalogue lacks (no
// item), the surface keeps its look; an item without material keeps it too and is reported missing.
SurfaceResult ApplySurface(engine::GameObject* surface, const Item* item);

// The darkness shows while the saved lights are off; no saved value leaves it as it is.
void ApplyLight(engine::GameObject* luz, std::optional<bool> lucesApagadas);

// `ChecaPantallaRosa`'s way out when a wallpaper's material is missing: forget the cached content
// version so the packages download again, and go through the set-up scene. The save text and the
// user-preferences file stay: the save may exist only on this device.
void RecoverFromMissingMaterial();

}  // namespace game
