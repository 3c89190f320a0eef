/*
 * Draws a running game's current scene into an offscreen picture, compares it with its reference
 * and keeps it in memory until the sheet is made. The sheet is built from the files in a folder
 * shared by several test processes, not from memory, so writing and reading there happen under one
 * file lock.
 */
#include "tests/e2e/support/drawn_screens.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/support/screenshot_compare.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {

const fs::path& ScreensFolder() {
  static const fs::path folder = fs::path(PETHOUSE_BINARY_DIR) / "test-output" / "whole_game_screens";
  return folder;
}

// Held while a road writes its pictures or the sheet, so two roads ending together never mix them.
class FolderLock {
 public:
  // The folder must exist before this opens the lock file. If the open fails, the work goes on
  // without a lock.
  FolderLock() : fd_(open((ScreensFolder() / ".lock").c_str(), O_CREAT | O_RDWR, 0644)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    // Closing the descriptor also releases the flock.
    if (fd_ >= 0) close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace

DrawnScreens::DrawnScreens(std::string prefix, int width, int height)
    : prefix_(std::move(prefix)), width_(width), height_(height) {}

DrawnScreens::~DrawnScreens() {
  for (auto& [name, picture] : shots_) SDL_FreeSurface(picture);
}

bool DrawnScreens::Shot(engine::Runtime& runtime, const std::string& screen) {
  auto* system = runtime.GetSystem<engine::RenderSystem>();
  if (system == nullptr) {
    ADD_FAILURE() << "no render system to draw " << screen;
    return false;
  }
  auto backend = engine::SdlRenderBackend::Offscreen(width_, height_);
  // The system takes over the backend, so this reference is what reads the pixels, and it must be
  // finished with before the backend is replaced by null.
  engine::SdlRenderBackend& drawn = *backend;
  system->SetBackend(std::move(backend));
  system->OnRender();
  const bool matches = engine::testing::MatchesReference(drawn, prefix_ + screen);
  EXPECT_TRUE(matches) << screen;
  // Kept even when the comparison failed, so the sheet shows the differing picture; the destructor
  // frees the surface.
  shots_.emplace_back(screen, drawn.ReadPixels());
  system->SetBackend(nullptr);
  return matches;
}

bool DrawnScreens::SaveContactSheet(const std::vector<std::string>& order) const {
  fs::create_directories(ScreensFolder());
  FolderLock lock;
  for (const auto& [name, picture] : shots_)
    if (picture) IMG_SavePNG(picture, (ScreensFolder() / (name + ".png")).c_str());
  std::vector<SDL_Surface*> pictures;
  for (const std::string& name : order)
    if (SDL_Surface* picture = IMG_Load((ScreensFolder() / (name + ".png")).c_str()))
      pictures.push_back(picture);
  constexpr int kColumns = 5;
  // Rounds up: 11 pictures give (11 + 4) / 5 = 3 rows. No pictures give 0, which the sheet raises
  // to one blank row.
  const int rows = static_cast<int>((pictures.size() + kColumns - 1) / kColumns);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * width_, std::max(rows, 1) * height_, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  bool saved = false;
  if (sheet) {
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 40, 255));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      // Fills row by row: picture 7 goes to column 2 of row 1, counted from 0.
      SDL_Rect at{static_cast<int>(i % kColumns) * width_, static_cast<int>(i / kColumns) * height_, width_,
                  height_};
      SDL_BlitSurface(pictures[i], nullptr, sheet, &at);
    }
    saved = IMG_SavePNG(sheet, (ScreensFolder().parent_path() / "whole_game_contact_sheet.png").c_str()) == 0;
    SDL_FreeSurface(sheet);
  }
  for (SDL_Surface* picture : pictures) SDL_FreeSurface(picture);
  return saved;
}

}  // namespace e2e
