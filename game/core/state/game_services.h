// The platform services of this run that game code reaches: data folder, preferences, HTTP, packages.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/package_cache.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/store/app_data_folder.h"
#include "engine/store/preference_store.h"

namespace game {

// The game's name where the platform asks for one: the app data folder and the HTTP user agent.
inline constexpr std::string_view kGameName = "pethouse";

// Made once by the app (and by each test) over one app data folder; owned here for the whole run.
class GameServices {
 public:
  // Opens the preference store, the cookie jar, the package cache and the device identifier in `root`.
  static void Start(const std::filesystem::path& root);
  static void Stop();
  static bool Started();

  static engine::AppDataFolder& Data();
  static engine::PreferenceStore& Prefs();
  static engine::HttpClient& Http();
  static engine::assets::PackageCache& Packages();
  static const std::string& DeviceId();
  // The game's local wipe: every preference, the cookies (the server ties a log-in to them).
  static void WipeLocalAccount();
};

// Moves the run's HTTP requests on once per frame, so replies resume their tasks.
class ServicePolling final : public engine::EngineSystem {
 public:
  void OnInput() override {
    if (GameServices::Started()) GameServices::Http().Poll();
  }
};

}  // namespace game
