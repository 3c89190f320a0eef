// A picture in memory (RGBA pixels, rows from the top) that back ends upload and draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class Texture {
 public:
  // A blank picture of the given size (transparent black).
  Texture(std::string name, int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Decodes a PNG whose header claims a size within the picture caps (engine/assets/picture_header.h);
  // none (and a log line) for anything else, before any pixel is decoded.
  static std::shared_ptr<Texture> FromImageBytes(std::string name, std::string_view bytes);
  // Takes over a surface of any format (converted to RGBA).
  static std::shared_ptr<Texture> FromSurface(std::string name, SDL_Surface* surface);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the life of the program, so back ends can tell a new texture at a reused address.
  std::uint64_t id() const { return id_; }
  // Grows whenever the pixels change, so back ends re-upload.
  std::uint64_t version() const { return version_; }
  void MarkChanged() { ++version_; }

  SDL_Surface* surface() const { return surface_; }
  std::uint32_t* pixels() const;  // RGBA32 in memory order R, G, B, A

 private:
  Texture(std::string name, SDL_Surface* rgbaSurface);
  std::string name_;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t id_ = 0;
  std::uint64_t version_ = 1;
};

}  // namespace engine
