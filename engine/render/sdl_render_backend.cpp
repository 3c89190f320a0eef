// SDL drawing: textures uploaded on first use and re-uploaded when they change; quads that stay
// axis-aligned go through the copy path on whole pixels, everything else through geometry.
#include "engine/render/sdl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::uint64_t kEvictAfterFrames = 600;
// A stretched picture not drawn for a second is dropped; all of them together stay under 16 MB.
constexpr std::uint64_t kKeepScaledFrames = 60;
constexpr std::int64_t kScaledPixelBudget = 4 << 20;
constexpr float kSnapDistance = 0.01f;

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

bool Near(float a, float b) {
  return std::fabs(a - b) < 0.01f;
}

// Float noise (63.99997) goes to the whole pixel it stands for; anything else is cut toward zero as
// SDL's own conversion does, so pictures stay where they have always been drawn.
int WholePixels(float v) {
  const float nearest = std::round(v);
  return static_cast<int>(std::fabs(v - nearest) < kSnapDistance ? nearest : std::trunc(v));
}

bool EnsureVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Without a display the dummy driver still gives windows with software framebuffers.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
  return false;
}

// Textures in the layout renderers draw fastest from (SDL's fast blend blitters read ARGB8888).
SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
    return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!converted) return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
  SDL_FreeSurface(converted);
  return texture;
}

// Every pixel of an RGBA32 picture fully covers what is under it.
bool IsOpaque(const SDL_Surface& surface) {
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row =
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    for (int x = 0; x < surface.w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, SdlDrawOptions options) {
  if (!window) return nullptr;
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  backend->options_ = options;
  if (!backend->CreateRenderer(window, false)) {
    Log::Error(std::string("no SDL renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height, SdlDrawOptions options) {
  if (!EnsureVideo()) return nullptr;
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  backend->options_ = options;
  if (!backend->CreateOffscreenTarget(width, height)) return nullptr;
  return backend;
}

bool SdlRenderBackend::CreateRenderer(SDL_Window* window, bool softwareOnly) {
  // SDL leaves batching off when a back end is named, so the hint is always set.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, options_.batching ? "1" : "0");
  if (softwareOnly) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  } else {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return false;
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

bool SdlRenderBackend::CreateOffscreenTarget(int width, int height) {
  DropTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (!window_) {
    Log::Error(std::string("no offscreen window: ") + SDL_GetError());
    return false;
  }
  if (!CreateRenderer(window_, true)) {
    Log::Error(std::string("no software renderer: ") + SDL_GetError());
    return false;
  }
  offscreen_ = true;
  return true;
}

SdlRenderBackend::~SdlRenderBackend() {
  DropTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (offscreen_ && window_) SDL_DestroyWindow(window_);
}

void SdlRenderBackend::DropTextures() {
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
  textures_.clear();
  for (auto& [key, picture] : scaled_) SDL_DestroyTexture(picture.texture);
  scaled_.clear();
  scaledPixels_ = 0;
}

void SdlRenderBackend::EvictUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frameNumber_ - it->second.lastUsed > kEvictAfterFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderBackend::EvictScaledPictures() {
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    ScaledPicture& picture = it->second;
    // A size seen for one frame only is forgotten at once: animated sizes never build pictures.
    const bool stale = picture.texture ? frameNumber_ - picture.lastUsed > kKeepScaledFrames
                                       : picture.lastUsed < frameNumber_;
    if (stale) {
      if (picture.texture) {
        SDL_DestroyTexture(picture.texture);
        scaledPixels_ -= static_cast<std::int64_t>(std::get<6>(it->first)) * std::get<7>(it->first);
      }
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t SdlRenderBackend::scaledPictureCount() const {
  return static_cast<std::size_t>(
      std::count_if(scaled_.begin(), scaled_.end(), [](const auto& entry) { return entry.second.texture; }));
}

const SdlRenderBackend::CachedTexture* SdlRenderBackend::Upload(const Texture& texture) {
  CachedTexture& cached = textures_[&texture];
  if (cached.texture && cached.id == texture.id() && cached.version == texture.version()) {
    cached.lastUsed = frameNumber_;
    return &cached;
  }
  if (cached.texture) SDL_DestroyTexture(cached.texture);
  SDL_Surface* surface = texture.surface();
  cached.texture = surface ? (fastCopies() ? TextureFromSurface(renderer_, surface)
                                           : SDL_CreateTextureFromSurface(renderer_, surface))
                           : nullptr;
  cached.opaque = surface && IsOpaque(*surface);
  cached.id = texture.id();
  cached.version = texture.version();
  cached.lastUsed = frameNumber_;
  if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  return &cached;
}

SDL_Texture* SdlRenderBackend::StretchInto(SDL_Texture* texture, const SDL_Rect& src, int width, int height) {
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    // The pixels as they are, alpha included; tint and blending apply when the copy is drawn.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ok = SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
  }
  if (!ok) {
    SDL_DestroyTexture(target);
    return nullptr;
  }
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  return target;
}

SDL_Texture* SdlRenderBackend::ScaledPictureFor(const Texture& picture, SDL_Texture* texture,
                                                const SDL_Rect& src, int width, int height) {
  const ScaledKey key{picture.id(), picture.version(), src.x, src.y, src.w, src.h, width, height};
  auto [it, fresh] = scaled_.try_emplace(key);
  ScaledPicture& entry = it->second;
  if (fresh) entry.firstUsed = frameNumber_;
  entry.lastUsed = frameNumber_;
  const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
  if (!entry.texture && entry.firstUsed < frameNumber_ && scaledPixels_ + pixels <= kScaledPixelBudget) {
    entry.texture = StretchInto(texture, src, width, height);
    if (entry.texture) scaledPixels_ += pixels;
  }
  return entry.texture;
}

void SdlRenderBackend::DrawCopy(const struct DrawCommand& command, SDL_Texture* texture, bool opaque,
                                SDL_Rect src, const SDL_FRect& edges, int flip) {
  const Uint8 r = ToByte(command.color.r), g = ToByte(command.color.g), b = ToByte(command.color.b),
              a = ToByte(command.color.a);
  if (!fastCopies()) {
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, r, g, b, a);
      SDL_RenderFillRectF(renderer_, &edges);
      return;
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopyExF(renderer_, texture, &src, &edges, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const SDL_Rect dst{WholePixels(edges.x), WholePixels(edges.y), WholePixels(edges.w), WholePixels(edges.h)};
  if (dst.w <= 0 || dst.h <= 0) return;
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRect(renderer_, &dst);
    return;
  }
  if (options_.keepScaledPictures && software_ && (dst.w != src.w || dst.h != src.h)) {
    if (SDL_Texture* scaled = ScaledPictureFor(*command.texture, texture, src, dst.w, dst.h)) {
      texture = scaled;
      src = {0, 0, dst.w, dst.h};
    }
  }
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  if (flip == SDL_FLIP_NONE) {
    // Blending an opaque picture gives its own pixels back; a plain copy is much cheaper in software.
    SDL_SetTextureBlendMode(texture, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

void SdlRenderBackend::DrawCommand(const Frame& frame, const struct DrawCommand& command) {
  const float h = static_cast<float>(frame.height);
  const DrawVertex* v = &frame.vertices[command.firstVertex];
  const CachedTexture* cached = command.texture ? Upload(*command.texture) : nullptr;
  SDL_Texture* texture = cached ? cached->texture : nullptr;
  if (command.shape == DrawCommand::Shape::kQuad && Near(v[0].position.y, v[1].position.y) &&
      Near(v[2].position.y, v[3].position.y) && Near(v[0].position.x, v[3].position.x) &&
      Near(v[1].position.x, v[2].position.x)) {
    const float left = std::min(v[0].position.x, v[1].position.x);
    const float right = std::max(v[0].position.x, v[1].position.x);
    const float bottom = std::min(v[0].position.y, v[3].position.y);
    const float top = std::max(v[0].position.y, v[3].position.y);
    const SDL_FRect edges{left, h - top, right - left, top - bottom};
    if (!texture) return DrawCopy(command, nullptr, false, {}, edges, SDL_FLIP_NONE);
    // Mirrored corners or mirrored uvs both flip; together they cancel.
    const bool mirroredX = (v[1].position.x < v[0].position.x) != (v[1].uv.x < v[0].uv.x);
    const bool mirroredY = (v[3].position.y < v[0].position.y) != (v[3].uv.y > v[0].uv.y);
    const float tw = static_cast<float>(command.texture->width());
    const float th = static_cast<float>(command.texture->height());
    const float u0 = std::min(v[0].uv.x, v[1].uv.x), u1 = std::max(v[0].uv.x, v[1].uv.x);
    const float t0 = std::min(v[0].uv.y, v[3].uv.y), t1 = std::max(v[0].uv.y, v[3].uv.y);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
                       static_cast<int>(std::lround((u1 - u0) * tw)),
                       static_cast<int>(std::lround((t1 - t0) * th))};
    if (src.w <= 0 || src.h <= 0) return;
    const int flip = (mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0);
    return DrawCopy(command, texture, cached->opaque, src, edges, flip);
  }
  const Uint8 r = ToByte(command.color.r), g = ToByte(command.color.g), b = ToByte(command.color.b),
              a = ToByte(command.color.a);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  auto push = [&](const DrawVertex& d) {
    vertices.push_back({{d.position.x, h - d.position.y}, {r, g, b, a}, {d.uv.x, d.uv.y}});
  };
  if (command.shape == DrawCommand::Shape::kQuad) {
    for (int i : {0, 1, 2, 0, 2, 3}) push(v[i]);
  } else {
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) push(v[i]);
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlRenderBackend::Submit(const Frame& frame) {
  if (!renderer_) return;
  ++frameNumber_;
  if (offscreen_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if ((w != frame.width || h != frame.height) && frame.width > 0 && frame.height > 0)
      CreateOffscreenTarget(frame.width, frame.height);
    if (!renderer_) return;
  }
  const Color& c = frame.clearColor;
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
  SDL_RenderClear(renderer_);
  for (const auto& command : frame.commands) DrawCommand(frame, command);
  if (offscreen_) {
    SDL_RenderFlush(renderer_);
  } else {
    SDL_RenderPresent(renderer_);
  }
  EvictScaledPictures();
  if (frameNumber_ % 120 == 0) EvictUnused();
}

SDL_Surface* SdlRenderBackend::ReadPixels() const {
  if (!renderer_) return nullptr;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
      0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SdlRenderBackend::SaveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* pixels = ReadPixels();
  if (!pixels) {
    Log::Error(std::string("screenshot failed: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(pixels, file.string().c_str()) == 0;
  if (!ok) Log::Error("screenshot could not be written to " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(pixels);
  return ok;
}

}  // namespace engine
