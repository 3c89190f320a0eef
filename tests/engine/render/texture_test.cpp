// Picture decoding: a PNG within the caps decodes; a header that claims more, or another format, is
// refused before any pixel is decoded.
#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

// A real PNG of the given size, as its bytes.
std::string PngBytes(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 255));
  std::string bytes(1 << 16, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(surface, out, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

// The same bytes with the header's width and height said to be others; the pixels stay as they were.
std::string ClaimingSize(std::string png, std::uint32_t width, std::uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
    png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xff);
  }
  return png;
}

TEST(TextureTest, OnlyPngsWithinThePictureCapsAreDecoded) {
  const std::string small = PngBytes(8, 4);
  const auto decoded = Texture::FromImageBytes("small", small);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 8);
  EXPECT_EQ(decoded->height(), 4);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  std::string bmp(4096, '\0');
  SDL_RWops* out = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
  SDL_SaveBMP_RW(surface, out, 0);
  bmp.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);

  const struct {
    const char* what;
    std::string bytes;
    const char* logged;
  } refused[] = {
      {"a header claiming 40000 x 40000", ClaimingSize(small, 40000, 40000), "40000 x 40000"},
      {"a header claiming 8193 x 1", ClaimingSize(small, 8193, 1), "8193 x 1"},
      {"a header claiming 4097 x 4097", ClaimingSize(small, 4097, 4097), "4097 x 4097"},
      {"a header claiming no pixels", ClaimingSize(small, 0, 4), "no pixels"},
      {"another format", bmp, "not a PNG"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_EQ(Texture::FromImageBytes("hostile", c.bytes), nullptr);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

}  // namespace
}  // namespace engine
