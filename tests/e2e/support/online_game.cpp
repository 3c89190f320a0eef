// The end-to-end harness.
#include "tests/e2e/support/online_game.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/app_options.h"
#include "app/game_time_clock.h"
#include "engine/anim/particle_runner.h"
#include "engine/assets/resources.h"
#include "engine/input/input_system.h"
#include "engine/platform/settings.h"
#include "engine/render/render_backend.h"
#include "engine/text/json.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/registry/game_start.h"
#include "server/lib/settings_options.h"
#include "tests/support/source_files.h"

namespace e2e {
namespace {

std::string DevelopmentSettingsText() {
  return engine::testing::ReadSourceFile("config/settings.json");
}

// A loopback socket bound to a free port and never listening: the server binds the same port beside it
// (both reuse the address), and while the server is down connections are refused but no parallel test
// can be given the port. Returns the socket; `port` gets the port.
int HoldFreePort(int& port) {
  const int hold = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(hold, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(hold, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(hold, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(hold);
    throw std::runtime_error("no free loopback port to hold");
  }
  port = ntohs(address.sin_port);
  return hold;
}

// Each frame ends once the answers to its requests are in, so no reply lands on a frame of its own choosing;
// a request sent after that (by a scene switched in late in the frame) is answered and delivered as the
// next frame starts, as the app's repeatable run does after each whole frame.
class RepliesEachFrame final : public engine::EngineSystem {
 public:
  void OnInput() override {
    if (!game::GameServices::Started()) return;
    game::GameServices::Http().AwaitReplies(std::chrono::seconds(30));
    game::GameServices::Http().Poll();
  }
  void OnLateFrame() override {
    if (game::GameServices::Started()) game::GameServices::Http().AwaitReplies(std::chrono::seconds(30));
  }
};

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

ReferenceServer::ReferenceServer(std::filesystem::path dataDir, server::Clock clock)
    : dataDir_(std::move(dataDir)),
      storageDir_(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33"),
      clock_(std::move(clock)) {
  portHold_ = HoldFreePort(port_);
  StartOn(port_);
}

ReferenceServer::~ReferenceServer() {
  Stop();
  close(portHold_);
}

server::ServerOptions TestServerOptions(const std::filesystem::path& dataDir,
                                        const std::filesystem::path& storageDir, server::Clock clock) {
  server::ServerOptions options;
  options.dataDir = dataDir;
  options.storageDir = storageDir;
  options.mascotSave = std::filesystem::path(PETHOUSE_BINARY_DIR) / "server" / "mascot_save.json";
  options.clock = std::move(clock);
  server::ApplySettings(engine::Settings::FromJson(DevelopmentSettingsText()), options);
  return options;
}

ServerStores::ServerStores(const ServerElsewhere& server)
    : options_(TestServerOptions(server.dataDir, {}, server.clock)),
      db_(server::DatabaseFile(server.dataDir)),
      context_(db_, options_.secrets, options_.limits, options_.clock,
               server::StorageFiles(options_.storageDir, options_.secrets.dataKey)) {}

void ReferenceServer::StartOn(int port) {
  server::ServerOptions options = TestServerOptions(dataDir_, storageDir_, clock_);
  options.port = port;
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

GameRun::GameRun(std::filesystem::path appData, const std::string& serverUrl,
                 std::unique_ptr<engine::RenderBackend> backend) {
  auto settings = engine::text::Json::parse(DevelopmentSettingsText());
  settings["webServer"] = serverUrl;
  settings["storageEndpoint"] = serverUrl + "/storage";
  settings["networkTimePage"] = serverUrl + "/time";
  game::ResetRunState();
  game::StartServices(engine::Settings::FromJson(settings.dump()), appData);
  engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
  runtime_ = std::make_unique<engine::Runtime>();
  input_ = &game::InstallGame(*runtime_, std::move(backend));
}

GameRun::~GameRun() {
  runtime_.reset();
  game::StopServices();
  engine::assets::Resources::Reset();
}

void GameRun::Repeatable(std::uint64_t seed, const std::string& clock) {
  // Drawn as the app draws them: the seed first, then the particles' stream from it.
  game::ResetRunRandom(seed);
  engine::ParticleRunner::Install(*runtime_).SeedParticles(game::RunRandom().Bits());
  const std::optional<app::ClockStart> start = app::ParseClockStart(clock);
  if (!start) throw std::invalid_argument("not a clock start: " + clock);
  runtime_->AddSystem<app::GameTimeClock>(*runtime_, *start);
  runtime_->AddSystem<RepliesEachFrame>();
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

void GameRun::PassTime(float seconds) {
  runtime_->SkipTime(seconds);
}

std::string GameRun::ActiveScene() const {
  return runtime_->ActiveScene().name();
}

}  // namespace e2e
