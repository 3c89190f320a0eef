// Picture decoding and pixel storage on SDL surfaces (no video subsystem needed).
#include "engine/render/texture.h"

#include <atomic>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/assets/picture_header.h"
#include "engine/base/log.h"

namespace engine {
namespace {
// Wraps SDL surfaces as textures in a single pixel format, RGBA32. Image bytes pass a header
// check, are decoded by SDL_image and converted in FromSurface; that path and the blank-picture
// constructor both end in the private constructor, which takes ownership of the surface and draws
// an id from this atomic counter.
std::atomic<std::uint64_t> nextTextureId{1};

SDL_Surface* NewRgbaSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}
}  // namespace

// Sizes of zero or less become 1. If SDL cannot create the surface, the object still exists, with
// a null surface and size 0 by 0.
Texture::Texture(std::string name, int width, int height)
    : Texture(std::move(name), NewRgbaSurface(width > 0 ? width : 1, height > 0 ? height : 1)) {
  // Clears by pitch, not width, because rows may carry padding.
  if (surface_) SDL_memset(surface_->pixels, 0, static_cast<size_t>(surface_->pitch) * surface_->h);
}

Texture::Texture(std::string name, SDL_Surface* rgbaSurface)
    : name_(std::move(name)), surface_(rgbaSurface), id_(nextTextureId++) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
  }
}

Texture::~Texture() {
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromSurface(std::string name, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // The source is freed whether or not the conversion worked, so callers must not use it
  // afterwards.
  SDL_FreeSurface(surface);
  if (!rgba) return nullptr;
  return std::shared_ptr<Texture>(new Texture(std::move(name), rgba));
}

std::shared_ptr<Texture> Texture::FromImageBytes(std::string name, std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  // The game's pictures are PNGs; the size their header claims is checked before any pixel is decoded.
  const std::optional<assets::PictureSize> size = assets::PngSize(bytes);
  if (!size) {
    Log::Warning("picture \"" + name + "\" is not a PNG picture and is not decoded");
    return nullptr;
  }
  if (const std::optional<std::string> over = assets::PictureOverCaps(*size)) {
    Log::Warning("picture \"" + name + "\" is not decoded: " + *over);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close `rw` even on failure. `bytes` is read in place, so it must stay
  // valid until this returns.
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!decoded) {
    Log::Warning("picture \"" + name + "\" could not be decoded: " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(std::move(name), decoded);
}

std::uint32_t* Texture::pixels() const {
  return surface_ ? static_cast<std::uint32_t*>(surface_->pixels) : nullptr;
}

}  // namespace engine
