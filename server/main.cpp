// pethouse-server: serves the game's web paths, its storage endpoint and the network-time page on loopback.
#include <csignal>
#include <iostream>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "server/lib/admin_command.h"
#include "server/lib/command_line.h"
#include "server/lib/memory_return.h"
#include "server/lib/pethouse_server.h"
#include "server/lib/settings_options.h"

namespace {

server::ServerOptions OptionsFrom(const server::ServeArguments& serve) {
  server::ServerOptions options;
  options.dataDir = serve.dataDir;
  options.host = serve.host;
  options.port = serve.port;
  options.storageDir = serve.storageDir;
  options.mascotSave = serve.mascotSave;
  server::ApplySettings(engine::Settings::LoadFile(serve.settingsFile), options);
  if (options.storageDir.empty())
    engine::Log::Warning("no --storage folder: the storage endpoint serves nothing");
  return options;
}

// The signals are taken by one waiting thread, so stopping never runs inside a signal handler.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

int Serve(const server::ServeArguments& serve) {
  server::KeepLargeBuffersReturnable();
  const sigset_t signals = BlockStopSignals();
  server::PetHouseServer pethouse(OptionsFrom(serve));
  const int port = pethouse.Bind();
  std::cout << "listening on " << serve.host << ":" << port << std::endl;
  std::thread stopper([&] {
    int received = 0;
    sigwait(&signals, &received);
    engine::Log::Info("stopping on signal " + std::to_string(received));
    pethouse.Stop();
  });
  pethouse.Run();
  // Wakes the waiting thread when Run() ended by itself (it waits for SIGTERM, so nothing is killed).
  pthread_kill(stopper.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
  stopper.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "admin") {
    return server::RunAdminCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  const auto parsed = server::ParseServeArguments(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    std::cerr << *message << '\n' << server::UsageText();
    return 2;
  }
  try {
    return Serve(std::get<server::ServeArguments>(parsed));
  } catch (const std::exception& error) {
    std::cerr << "pethouse-server: " << error.what() << '\n';
    return 1;
  }
}
