// Draws frames with an SDL renderer: into a window, or offscreen with the software renderer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/render/render_backend.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Texture;

// How axis-aligned pictures reach the screen; the defaults are what the game uses, the rest is there
// to measure against.
struct SdlDrawOptions {
  // Edges on whole pixels, so an unscaled picture is copied 1:1 (an opaque one without blending) instead
  // of stretched by a pixel. Off: the float-edged drawing of before, kept to measure against.
  bool wholePixelEdges = true;
  // Software renderer only: a picture drawn at the same size two frames running is kept stretched to
  // that size and copied 1:1 from then on, until its size or pixels change.
  bool keepScaledPictures = true;
  // SDL's render batching (SDL leaves it off when a back end is named, so the hint is always set).
  bool batching = true;
};

class SdlRenderBackend final : public RenderBackend {
 public:
  // A renderer for an existing window (accelerated when available, else software).
  static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, SdlDrawOptions options = {});
  // The software renderer into an RGBA surface: no display needed (screenshots, benchmarks).
  static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height, SdlDrawOptions options = {});
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  bool drawsPixels() const override { return true; }
  void Submit(const Frame& frame) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  // A copy of the last frame's pixels (RGBA); the caller frees it. None on failure.
  SDL_Surface* ReadPixels() const;
  SDL_Renderer* renderer() const { return renderer_; }
  // Pre-stretched pictures held now (tests and benchmarks read it).
  std::size_t scaledPictureCount() const;

 private:
  struct CachedTexture {
    std::uint64_t id = 0;
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    bool opaque = false;
  };
  // One picture's source rectangle at one drawn size, for one version of its pixels.
  using ScaledKey = std::tuple<std::uint64_t, std::uint64_t, int, int, int, int, int, int>;
  struct ScaledPicture {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    std::uint64_t firstUsed = 0;
  };
  SdlRenderBackend() = default;
  bool CreateRenderer(SDL_Window* window, bool softwareOnly);
  bool CreateOffscreenTarget(int width, int height);
  const CachedTexture* Upload(const Texture& texture);
  bool fastCopies() const { return options_.wholePixelEdges; }
  void DrawCommand(const Frame& frame, const struct DrawCommand& command);
  // An axis-aligned quad; `edges` in window pixels with y from the top.
  void DrawCopy(const struct DrawCommand& command, SDL_Texture* texture, bool opaque, SDL_Rect src,
                const SDL_FRect& edges, int flip);
  SDL_Texture* ScaledPictureFor(const Texture& picture, SDL_Texture* texture, const SDL_Rect& src, int width,
                                int height);
  SDL_Texture* StretchInto(SDL_Texture* texture, const SDL_Rect& src, int width, int height);
  void DropTextures();
  void EvictUnused();
  void EvictScaledPictures();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool offscreen_ = false;  // a hidden window of our own with the software renderer
  bool software_ = false;
  SdlDrawOptions options_;
  std::uint64_t frameNumber_ = 0;
  std::unordered_map<const Texture*, CachedTexture> textures_;
  std::map<ScaledKey, ScaledPicture> scaled_;
  std::int64_t scaledPixels_ = 0;
};

}  // namespace engine
