/*
 * Fetches a template's bytes from the resources and parses them into a shared, read-only object,
 * turning missing data or a TemplateError into a logged error and a null result that callers must
 * test for.
 */
#include "game/minigames/template_loading.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace game {

std::shared_ptr<const engine::ObjectTemplate> LoadMinigameTemplate(std::string_view name) {
  auto data = engine::assets::Resources::Load(name, engine::assets::AssetKind::kTemplate);
  if (!data) {
    engine::Log::Error("the minigame template \"" + std::string(name) + "\" is missing");
    return nullptr;
  }
  try {
    return engine::ObjectTemplate::Parse(data->bytes);
  } catch (const engine::TemplateError& e) {
    engine::Log::Error("the minigame template \"" + std::string(name) + "\" cannot be read: " + e.what());
    return nullptr;
  }
}

}  // namespace game
