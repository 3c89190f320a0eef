// Wires the stores and the route groups onto one HTTP server.
#include "server/lib/pethouse_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"
#include "server/lib/account_routes.h"
#include "server/lib/ad_reward_routes.h"
#include "server/lib/friend_routes.h"
#include "server/lib/gift_routes.h"
#include "server/lib/guarded_http_server.h"
#include "server/lib/log_text.h"
#include "server/lib/mail_routes.h"
#include "server/lib/pet_routes.h"
#include "server/lib/report_routes.h"
#include "server/lib/save_routes.h"
#include "server/lib/shop_routes.h"
#include "server/lib/status_routes.h"
#include "server/lib/storage_routes.h"
#include "server/lib/visit_routes.h"

namespace server {
namespace {

std::filesystem::path PreparedDataDir(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) throw std::runtime_error("no data folder given");
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) throw std::runtime_error("data folder " + dataDir.string() + " not created: " + error.message());
  return dataDir;
}

// The library's default shares the port (SO_REUSEPORT), so a second server on the same port would split the
// players between two databases; reusing the address only allows a quick restart.
void ExclusivePort(socket_t socket) {
  int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void LogRequest(const httplib::Request& request, const httplib::Response& response) {
  engine::Log::Info(LogText(request.method, 16) + " " + LogText(request.path) + " " +
                    std::to_string(response.status));
}

void AnswerFault(const httplib::Request& request, httplib::Response& response, std::exception_ptr fault) {
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    engine::Log::Error(LogText(request.path) + " failed: " + LogText(error.what(), 400));
  } catch (...) {
    engine::Log::Error(LogText(request.path) + " failed");
  }
  response.status = 500;
  response.set_content("", "text/plain; charset=utf-8");
}

}  // namespace

std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir) {
  return dataDir / "pethouse.db";
}

struct PetHouseServer::Impl {
  explicit Impl(ServerOptions serverOptions)
      : options(std::move(serverOptions)),
        database(DatabaseFile(PreparedDataDir(options.dataDir))),
        context(database, options.secrets, options.limits, options.clock,
                StorageFiles(options.storageDir, options.secrets.dataKey)),
        http(options.connections) {
    http.set_socket_options(ExclusivePort);
    http.set_logger(LogRequest);
    http.set_exception_handler(AnswerFault);
    AddAccountRoutes(http, context);
    AddStatusRoutes(http, context);
    AddSaveRoutes(http, context);
    AddPetRoutes(http, context);
    AddFriendRoutes(http, context);
    AddVisitRoutes(http, context);
    AddAdRewardRoutes(http, context);
    AddReportRoutes(http, context);
    AddMailRoutes(http, context);
    AddGiftRoutes(http, context);
    AddShopRoutes(http, context);
    SeedMascotSave(context, options.mascotSave);
    AddStorageRoutes(http, context, options.storagePrefix, options.timePath);
  }

  ServerOptions options;
  Database database;
  ServerContext context;
  GuardedHttpServer http;
  std::atomic<bool> running{false};
  std::atomic<bool> stopRequested{false};
};

PetHouseServer::PetHouseServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

PetHouseServer::~PetHouseServer() {
  Stop();
}

int PetHouseServer::Bind() {
  const std::string& host = impl_->options.host;
  const int port = impl_->options.port;
  const int bound =
      port == 0 ? impl_->http.bind_to_any_port(host) : (impl_->http.bind_to_port(host, port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  impl_->http.DeepenListenQueue();
  return bound;
}

// The library's stop() does nothing before its accept loop has started, so a stop that comes early
// either keeps Run() from starting or repeats until Run() has returned.
void PetHouseServer::Run() {
  impl_->running = true;
  if (!impl_->stopRequested) impl_->http.Serve();
  impl_->running = false;
}

void PetHouseServer::Stop() {
  impl_->stopRequested = true;
  impl_->http.stop();
  while (impl_->running) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    impl_->http.stop();
  }
  // A stop before Run() would otherwise leave the port listening, its connections never answered.
  impl_->http.CloseUnservedListener();
}

ServerContext& PetHouseServer::Context() {
  return impl_->context;
}

}  // namespace server
