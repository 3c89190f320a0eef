// SDL drawing: textures uploaded on first use and re-uploaded when they change; quads that stay
// axis-aligned go through the copy path, everything else through geometry.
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

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

bool Near(float a, float b) {
  return std::fabs(a - b) < 0.01f;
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

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool batching) {
  if (!window) return nullptr;
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  backend->batching_ = batching;
  // SDL leaves batching off when a back end is named, so the hint is always set.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, batching ? "1" : "0");
  backend->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!backend->renderer_) {
    Log::Error(std::string("no SDL renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
  return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height, bool batching) {
  if (!EnsureVideo()) return nullptr;
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  backend->batching_ = batching;
  if (!backend->CreateOffscreenTarget(width, height)) return nullptr;
  return backend;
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
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, batching_ ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  if (!renderer_) {
    Log::Error(std::string("no software renderer: ") + SDL_GetError());
    return false;
  }
  offscreen_ = true;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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

SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
  CachedTexture& cached = textures_[&texture];
  if (cached.texture && cached.id == texture.id() && cached.version == texture.version()) {
    cached.lastUsed = frameNumber_;
    return cached.texture;
  }
  if (cached.texture) SDL_DestroyTexture(cached.texture);
  cached.texture = texture.surface() ? SDL_CreateTextureFromSurface(renderer_, texture.surface()) : nullptr;
  cached.id = texture.id();
  cached.version = texture.version();
  cached.lastUsed = frameNumber_;
  if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  return cached.texture;
}

void SdlRenderBackend::DrawCommand(const Frame& frame, const struct DrawCommand& command) {
  const float h = static_cast<float>(frame.height);
  const DrawVertex* v = &frame.vertices[command.firstVertex];
  SDL_Texture* texture = command.texture ? Upload(*command.texture) : nullptr;
  const Uint8 r = ToByte(command.color.r), g = ToByte(command.color.g), b = ToByte(command.color.b),
              a = ToByte(command.color.a);
  if (command.shape == DrawCommand::Shape::kQuad && Near(v[0].position.y, v[1].position.y) &&
      Near(v[2].position.y, v[3].position.y) && Near(v[0].position.x, v[3].position.x) &&
      Near(v[1].position.x, v[2].position.x)) {
    const float left = std::min(v[0].position.x, v[1].position.x);
    const float right = std::max(v[0].position.x, v[1].position.x);
    const float bottom = std::min(v[0].position.y, v[3].position.y);
    const float top = std::max(v[0].position.y, v[3].position.y);
    SDL_FRect dst{left, h - top, right - left, top - bottom};
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, r, g, b, a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    // Mirrored corners or mirrored uvs both flip; together they cancel.
    const bool mirroredX = (v[1].position.x < v[0].position.x) != (v[1].uv.x < v[0].uv.x);
    const bool mirroredY = (v[3].position.y < v[0].position.y) != (v[3].uv.y > v[0].uv.y);
    const float tw = static_cast<float>(command.texture->width());
    const float th = static_cast<float>(command.texture->height());
    const float u0 = std::min(v[0].uv.x, v[1].uv.x), u1 = std::max(v[0].uv.x, v[1].uv.x);
    const float t0 = std::min(v[0].uv.y, v[3].uv.y), t1 = std::max(v[0].uv.y, v[3].uv.y);
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
                 static_cast<int>(std::lround((u1 - u0) * tw)),
                 static_cast<int>(std::lround((t1 - t0) * th))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const int flip = (mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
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
