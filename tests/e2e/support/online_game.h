// End-to-end runs: the reference server on a free loopback port, and the game's real scenes headless
// on a fresh app data folder, talking to it over HTTP.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "server/lib/database.h"
#include "server/lib/pethouse_server.h"
#include "server/lib/server_context.h"

namespace engine {
class InputSystem;
}

namespace e2e {

class ReferenceServer {
 public:
  // Serves the content built into <build>/storage from a data folder of its own, on `clock`'s time.
  explicit ReferenceServer(std::filesystem::path dataDir, server::Clock clock = server::SystemSeconds);
  ~ReferenceServer();
  void Stop();
  void Restart();  // a dead server that comes back, on the same port
  // The storage folder the next start serves (the built content until then).
  void SetStorageDir(std::filesystem::path dir) { storageDir_ = std::move(dir); }
  const std::string& url() const { return url_; }
  server::PetHouseServer& server() { return *server_; }

 private:
  void StartOn(int port);
  std::filesystem::path dataDir_;
  std::filesystem::path storageDir_;
  server::Clock clock_;
  std::unique_ptr<server::PetHouseServer> server_;
  std::thread thread_;
  std::string url_;
  int port_ = 0;
  int portHold_ = -1;
};

// The options a test server starts with: the development settings, the built storage and mascot home.
server::ServerOptions TestServerOptions(const std::filesystem::path& dataDir,
                                        const std::filesystem::path& storageDir, server::Clock clock);

// A reference server run by another process: where it answers, its data folder, and its clock.
struct ServerElsewhere {
  std::string url;
  std::filesystem::path dataDir;
  server::Clock clock = server::SystemSeconds;
};

// The stores of a server's database opened beside the server running on it, as its admin command opens
// them: SQLite shares the file between the processes.
class ServerStores {
 public:
  explicit ServerStores(const ServerElsewhere& server);
  server::ServerContext& context() { return context_; }

 private:
  server::ServerOptions options_;
  server::Database db_;
  server::ServerContext context_;
};

// A headless run of the game pointed at `serverUrl`, in its own app data folder; given a back end that
// draws pixels, a run whose screens can be looked at.
class GameRun {
 public:
  GameRun(std::filesystem::path appData, const std::string& serverUrl,
          std::unique_ptr<engine::RenderBackend> backend = nullptr);
  ~GameRun();

  engine::Runtime& runtime() { return *runtime_; }
  // A run repeatable as the app's --seed and --clock make it: every draw from `seed`, the device clock
  // from `clock` on with the frames, and each frame's requests answered before the next frame.
  void Repeatable(std::uint64_t seed, const std::string& clock);
  engine::InputSystem& input() { return *input_; }
  // Loads a scene and steps frames (sleeping a little between them so replies can arrive).
  void Start(const std::string& firstScene);
  // Steps until the condition holds; false after `seconds` of game time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 60);
  void RunFor(float seconds);
  // Lets game time pass without frames, every timer on its second; replies wait for the next frames.
  void PassTime(float seconds);
  std::string ActiveScene() const;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  engine::InputSystem* input_ = nullptr;
};

// A fresh temporary folder removed at the end of the test.
class TempFolder {
 public:
  explicit TempFolder(const std::string& label);
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace e2e
