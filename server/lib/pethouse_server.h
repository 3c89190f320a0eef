// The reference server: the game's /pets/ paths, the storage endpoint and the network-time page.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/lib/clock.h"
#include "server/lib/connection_limits.h"
#include "server/lib/server_context.h"

namespace server {

struct ServerOptions {
  std::filesystem::path dataDir;  // the database "pethouse.db" is created here
  std::string host = "127.0.0.1";
  int port = 0;                      // 0 picks a free port
  std::filesystem::path storageDir;  // empty: the storage endpoint serves nothing
  std::string storagePrefix = "/storage";
  std::string timePath = "/time";
  std::filesystem::path mascotSave;  // the plain JSON of the mascot's home; empty: none is seeded
  ServerSecrets secrets;
  ServerLimits limits;
  ConnectionLimits connections;
  Clock clock = SystemSeconds;
};

std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir);

class PetHouseServer {
 public:
  // Opens (creating) the data folder and its database; throws std::runtime_error with a clear message.
  explicit PetHouseServer(ServerOptions options);
  ~PetHouseServer();
  PetHouseServer(const PetHouseServer&) = delete;
  PetHouseServer& operator=(const PetHouseServer&) = delete;

  // Binds the address; returns the port. Throws std::runtime_error when it cannot be bound.
  int Bind();
  // Serves until Stop(); Bind() first.
  void Run();
  // Safe from any thread; Run() returns soon after.
  void Stop();

  // The stores, for the admin command and tests.
  ServerContext& Context();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
