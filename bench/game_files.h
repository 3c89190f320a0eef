// What the benchmarks that run game scenes share: the source tree's files, the built resources, and a
// game started with no server to reach (the development settings, English texts).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/settings.h"
#include "engine/render/screen.h"
#include "engine/text/json.h"
#include "game/core/locale/current_language.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/registry/game_start.h"

namespace bench {

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file of the source tree, by its path there.
inline std::string SourceText(const std::string& path) {
  return ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / path);
}

inline std::filesystem::path ResourcesFolder() {
  return std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources";
}

// The development settings (the save needs their data key), pointed at a port nothing answers on.
inline engine::text::Json OfflineSettings() {
  auto settings = engine::text::Json::parse(SourceText("config/settings.json"));
  settings["webServer"] = "http://127.0.0.1:9";
  return settings;
}

// Settings, services in `folder`, English texts, the built resources and the screen size, as a game run
// without a server starts.
inline void StartOfflineGame(const std::filesystem::path& folder, int width, int height) {
  game::GameSettings::Set(engine::Settings::FromJson(OfflineSettings().dump()));
  game::GameServices::Start(folder);
  game::ResetRunState();
  game::CurrentLanguage::ArchivoTarget() = SourceText("content/lang/lang.xml");
  game::CurrentLanguage::Change("English");
  engine::assets::Resources::SetSearchFolder(ResourcesFolder());
  engine::Screen::SetSize(width, height);
}

}  // namespace bench
