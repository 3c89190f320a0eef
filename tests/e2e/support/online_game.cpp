// The end-to-end harness.
#include "tests/e2e/support/online_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/input/input_system.h"
#include "engine/platform/settings.h"
#include "engine/render/render_backend.h"
#include "engine/text/json.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/registry/game_start.h"
#include "server/lib/settings_options.h"
#include "tests/support/source_files.h"

namespace e2e {
namespace {

std::string DevelopmentSettingsText() {
  return engine::testing::ReadSourceFile("config/settings.json");
}

}  // namespace

TempFolder::TempFolder(const std::string& label) {
  static int counter = 0;
  path_ = std::filesystem::temp_directory_path() /
          ("pethouse-e2e-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

ReferenceServer::ReferenceServer(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
  StartOn(0);
}

ReferenceServer::~ReferenceServer() {
  Stop();
}

void ReferenceServer::StartOn(int port) {
  server::ServerOptions options;
  options.dataDir = dataDir_;
  options.port = port;
  options.storageDir = std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
  server::ApplySettings(engine::Settings::FromJson(DevelopmentSettingsText()), options);
  server_ = std::make_unique<server::PetHouseServer>(options);
  port_ = server_->Bind();
  url_ = "http://127.0.0.1:" + std::to_string(port_);
  thread_ = std::thread([this] { server_->Run(); });
}

void ReferenceServer::Stop() {
  if (!server_) return;
  server_->Stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

void ReferenceServer::Restart() {
  Stop();
  StartOn(port_);
}

GameRun::GameRun(std::filesystem::path appData, const std::string& serverUrl) {
  auto settings = engine::text::Json::parse(DevelopmentSettingsText());
  settings["webServer"] = serverUrl;
  settings["storageEndpoint"] = serverUrl + "/storage";
  settings["networkTimePage"] = serverUrl + "/time";
  game::ResetRunState();
  game::StartServices(engine::Settings::FromJson(settings.dump()), appData);
  engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
  runtime_ = std::make_unique<engine::Runtime>();
  input_ = &game::InstallGame(*runtime_, nullptr);
}

GameRun::~GameRun() {
  runtime_.reset();
  game::StopServices();
  engine::assets::Resources::Reset();
}

void GameRun::Start(const std::string& firstScene) {
  runtime_->LoadScene(firstScene);
  runtime_->Step();
}

bool GameRun::RunUntil(const std::function<bool()>& condition, float seconds) {
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    if (condition()) return true;
    runtime_->Step();
    if (game::GameServices::Http().InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

void GameRun::RunFor(float seconds) {
  RunUntil([] { return false; }, seconds);
}

std::string GameRun::ActiveScene() const {
  return runtime_->ActiveScene().name();
}

}  // namespace e2e
