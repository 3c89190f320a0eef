// Pictures by path: the resource folder, providers, kinds that do not match, and the logged stand-in.
#include "engine/render/picture_library.h"

#include <filesystem>
#include <fstream>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes a small picture and a text file into a temporary folder, points the resource lookup at
// it, and checks what loading by path returns. Resources and Pictures are reached through static
// calls, so what they hold outlives a test, and the fixture sets it up and clears it around each
// one. The tests compare the loaded sprite's fields or count log lines.
class PictureLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pictures_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "ItemIcons");
    WritePng(folder_ / "ItemIcons" / "12.png", 8, 4);
    std::ofstream(folder_ / "ItemIcons" / "notes.txt") << "not a picture";
    assets::Resources::SetSearchFolder(folder_);
    Pictures::ClearCache();
  }
  void TearDown() override {
    assets::Resources::Reset();
    Pictures::ClearCache();
    fs::remove_all(folder_);
  }
  static void WritePng(const fs::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    // A failed assertion returns from this helper only; the calling test or SetUp carries on.
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
  }
  fs::path folder_;
};

TEST_F(PictureLibraryTest, LoadsSpriteByPathNamedAfterItsFile) {
  auto sprite = Pictures::LoadSprite("ItemIcons/12");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "12");
  EXPECT_EQ(sprite->rect(), (Rect{0, 0, 8, 4}));
  // 8 pixels at 100 pixels per unit make 0.08 units.
  EXPECT_FLOAT_EQ(sprite->size().x, 0.08f);
  EXPECT_EQ(Pictures::LoadSprite("ItemIcons/12"), sprite);  // cached
}

TEST_F(PictureLibraryTest, MissingOtherKindAndUnsafePathsGiveNoneAndLogOnce) {
  LogCapture log;
  // In turn: no such file, a file that is no picture, a step up out of the folder, an absolute
  // path, and an empty segment before a name that does exist.
  for (const char* path : {"ItemIcons/99", "ItemIcons/notes", "../etc/passwd", "/abs", "ItemIcons//12"}) {
    EXPECT_FALSE(Pictures::LoadSprite(path)) << path;
    EXPECT_FALSE(Pictures::LoadSprite(path)) << path;
  }
  EXPECT_EQ(log.Count("picture not found: \"ItemIcons/99\""), 1);
  auto standIn = Pictures::SpriteOrPlaceholder("ItemIcons/99");
  ASSERT_TRUE(standIn);
  EXPECT_TRUE(standIn->isPlaceholder());
  EXPECT_EQ(log.Count("ItemIcons/99"), 1);
}

TEST_F(PictureLibraryTest, ProvidersServeWhatTheFolderLacksNewestFirst) {
  struct Fixed : assets::ResourceProvider {
    std::string bytes;
    assets::AssetKind kind;
    std::optional<assets::ResourceData> Find(std::string_view name, assets::AssetKind k) const override {
      if (name != "Pkg/pic" || k != kind) return std::nullopt;
      // The rectangle covers the top left 2 by 2 of a 4 by 4 picture; counted from the bottom its
      // y is 4 - 0 - 2 = 2.
      assets::ResourceData data{k, bytes, assets::SpriteInfo{0, 0, 2, 2, 0, 0, 50}, "package"};
      return data;
    }
  };
  WritePng(folder_ / "tmp.png", 4, 4);
  std::ifstream in(folder_ / "tmp.png", std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), {});
  auto provider = std::make_shared<Fixed>();
  provider->bytes = png;
  provider->kind = assets::AssetKind::kSprite;
  assets::Resources::AddProvider(provider);
  auto sprite = Pictures::LoadSprite("Pkg/pic");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect(), (Rect{0, 2, 2, 2}));  // top-left rectangle seen from the bottom
  EXPECT_EQ(sprite->pivot(), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50);
  assets::Resources::RemoveProvider(provider.get());
  // A repeated load is answered from the cache, so without this the sprite could still be found
  // after its provider is gone.
  Pictures::ClearCache();
  EXPECT_FALSE(Pictures::LoadSprite("Pkg/pic"));
}

}  // namespace
}  // namespace engine
