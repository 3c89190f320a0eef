// The game's start as a program of its own, linked as the app is: one warm start to the title against
// the reference server at the given address, over the given app data folder. It says
// "title <seconds of the frames inside the waits>" once the title shows.
#include <cstdio>
#include <filesystem>

#include "bench/start_road.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: start_to_title <server address> <app data folder>\n");
    return 2;
  }
  engine::Log::SetQuiet(true);
  engine::assets::Resources::SetSearchFolder(bench::ResourcesFolder());
  const bench::StartTimes times = bench::StartToTitle(bench::SettingsFor(argv[1]), argv[2], false);
  if (times.seconds < 0) return 1;
  std::printf("title %.9f\n", times.waitSeconds);
  std::fflush(stdout);
  return 0;
}
