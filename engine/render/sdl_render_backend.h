// Draws frames with an SDL renderer: into a window, or offscreen with the software renderer.
#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/render/render_backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Texture;

class SdlRenderBackend final : public RenderBackend {
 public:
  // A renderer for an existing window (accelerated when available, else software).
  static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool batching = true);
  // The software renderer into an RGBA surface: no display needed (screenshots, benchmarks).
  static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height, bool batching = true);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  bool drawsPixels() const override { return true; }
  void Submit(const Frame& frame) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  // A copy of the last frame's pixels (RGBA); the caller frees it. None on failure.
  SDL_Surface* ReadPixels() const;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  struct CachedTexture {
    std::uint64_t id = 0;
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  SdlRenderBackend() = default;
  bool CreateOffscreenTarget(int width, int height);
  SDL_Texture* Upload(const Texture& texture);
  void DrawCommand(const Frame& frame, const struct DrawCommand& command);
  void DropTextures();
  void EvictUnused();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool offscreen_ = false;  // a hidden window of our own with the software renderer
  bool batching_ = true;
  std::uint64_t frameNumber_ = 0;
  std::unordered_map<const Texture*, CachedTexture> textures_;
};

}  // namespace engine
