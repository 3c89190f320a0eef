// Ownership of the run's platform services.
#include "game/core/state/game_services.h"

#include <stdexcept>

#include "engine/platform/device_id.h"
#include "game/core/state/game_settings.h"

namespace game {
namespace {

// Holds the run's services in one process-wide slot that Start fills and Stop empties. The
// accessors reach it through Require, so a call before Start or after Stop throws
// std::logic_error. The settings must be loaded before Start, because the HTTP client takes its
// caFile from them.
struct Services {
  explicit Services(const std::filesystem::path& root)
      : data(root),
        prefs(root / "preferences.sqlite"),
        http(engine::HttpClientSettings{.caFile = GameSettings::Get().Get("caFile"),
                                        .cookieJar = data.Join("/cookies.txt"),
                                        .userAgent = std::string(kGameName)}),
        packages(root / "PackageCache", http),
        deviceId(engine::LoadOrCreateDeviceId(root)) {}
  // Declaration order is construction order: http needs data for its cookie path and packages is
  // given http, so packages is also destroyed before http.
  engine::AppDataFolder data;
  engine::PreferenceStore prefs;
  engine::HttpClient http;
  engine::assets::PackageCache packages;
  std::string deviceId;
};

std::unique_ptr<Services>& Current() {
  static std::unique_ptr<Services> services;
  return services;
}

Services& Require() {
  if (!Current()) throw std::logic_error("the game services were not started");
  return *Current();
}

}  // namespace

void GameServices::Start(const std::filesystem::path& root) {
  // The old services go first, so two sets are never open on one folder; if construction then
  // throws, Started() stays false.
  Current().reset();
  Current() = std::make_unique<Services>(root);
}
void GameServices::Stop() {
  Current().reset();
}
bool GameServices::Started() {
  return Current() != nullptr;
}
engine::AppDataFolder& GameServices::Data() {
  return Require().data;
}
engine::PreferenceStore& GameServices::Prefs() {
  return Require().prefs;
}
engine::HttpClient& GameServices::Http() {
  return Require().http;
}
engine::assets::PackageCache& GameServices::Packages() {
  return Require().packages;
}
const std::string& GameServices::DeviceId() {
  return Require().deviceId;
}

void GameServices::WipeLocalAccount() {
  Prefs().DeleteAll();
  Http().ClearCookies();
}

}  // namespace game
