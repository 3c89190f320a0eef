#include "game/house/rooms/room_surface_restore.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item.h"

namespace game {

SurfaceResult ApplySurface(engine::GameObject* surface, const Item* item) {
  auto* renderer = surface ? surface->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer || !item) return SurfaceResult::kKept;
  if (!item->Material) return SurfaceResult::kMaterialMissing;
  renderer->SetSharedMaterial(item->Material);
  return SurfaceResult::kApplied;
}

void ApplyLight(engine::GameObject* luz, std::optional<bool> lucesApagadas) {
  if (luz && lucesApagadas) luz->SetActive(*lucesApagadas);
}

void RecoverFromMissingMaterial() {
  engine::Log::Warning("a wallpaper has no material: the content packages are fetched again");
  if (GameServices::Started()) GameServices::Prefs().DeleteKey("ThemeVersion");
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->LoadScene("EscenaCero");
}

}  // namespace game
