// Draws frames with an SDL renderer: into a window, or offscreen with the software renderer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/static_layer.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class Texture;
struct BlendRule;

// How axis-aligned pictures reach the screen; the defaults are what the game uses, the rest is there
// to measure against.
struct SdlDrawOptions {
  // Edges on whole pixels, so an unscaled picture is copied 1:1 (an opaque one without blending) instead
  // of stretched by a pixel. Off: the float-edged drawing of before, kept to measure against.
  bool wholePixelEdges = true;
  // Software renderer only: a picture drawn at the same size two frames running is kept stretched to
  // that size and copied 1:1 from then on, until its size or pixels change.
  bool keepScaledPictures = true;
  // Software renderer only: a picture drawn with a tint or transparency is drawn from a copy with them
  // applied to its pixels, kept while the tint and the pixels hold, through SDL's plain blending rather
  // than its much slower per-pixel tinting.
  bool keepTintedPictures = true;
  // Software renderer only: blending onto the screen done by us, four pixels at a time, with the very sums
  // SDL's blending uses (checked when the renderer starts; where they differ SDL blends): one colour
  // filled, and translucent pictures copied 1:1.
  bool ownBlending = true;
  // Software renderer only, with ownBlending: large turned pictures copied through triangles of our own
  // that give SDL's pixels (checked when the renderer starts) and blended as a 1:1 copy is, instead of
  // SDL's triangles into a reused picture and its blending of that.
  bool ownTurnedPictures = true;
  // SDL's render batching (SDL leaves it off when a back end is named, so the hint is always set).
  bool batching = true;
  // The drawing at the bottom of the frame that stays the same (a room's walls, floor and resting
  // items) is kept in a layer and copied in one piece; only what changed and what lies above it is
  // drawn again (see static_layer.h). The pictures are the same either way.
  bool keepStaticLayer = true;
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
  // Pictures held with their tint applied (tests read it).
  std::size_t tintedPictureCount() const;
  // Whether large turned pictures are copied by our own triangles (tests read it).
  bool copiesTurnedPictures() const {
    return options_.ownTurnedPictures && trianglesAreSdls_ && KeepsPixels();
  }
  // Benchmarks switch the static layer to measure against drawing everything.
  void SetKeepStaticLayer(bool keep);
  // Commands the static layer holds now, and how often it was drawn anew (tests and benchmarks read them).
  std::size_t staticLayerCommands() const { return layerPlan_.layerCount(); }
  std::uint64_t staticLayerBuilds() const { return layerBuilds_; }

 private:
  struct CachedTexture {
    std::uint64_t id = 0;
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    bool opaque = false;
    std::optional<std::uint32_t> oneColour;  // RGBA bytes of a picture all of one colour
  };
  // One picture's source rectangle at one drawn size, for one version of its pixels and one tint applied
  // to them (white for none), and whether it is kept in the screen's own format (for plain copies).
  using ScaledKey =
      std::tuple<std::uint64_t, std::uint64_t, int, int, int, int, int, int, std::uint32_t, bool>;
  struct ScaledPicture {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    std::uint64_t firstUsed = 0;
  };
  // One version of a picture's pixels with one tint (red, green, blue and alpha bytes) applied.
  using TintKey = std::tuple<std::uint64_t, std::uint64_t, std::uint32_t>;
  struct TintedPicture {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    std::uint64_t firstUsed = 0;
    std::int64_t pixels = 0;
  };
  // What a command draws from: its picture, or the picture with the command's tint already applied.
  struct Source {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::uint32_t tint = 0xffffffffu;  // applied to the pixels of `texture`
  };
  SdlRenderBackend() = default;
  bool CreateRenderer(SDL_Window* window, bool softwareOnly);
  bool CreateOffscreenTarget(int width, int height);
  const CachedTexture* Upload(const Texture& texture);
  bool fastCopies() const { return options_.wholePixelEdges; }
  Source SourceFor(const struct DrawCommand& command);
  SDL_Texture* TintedPictureFor(const Texture& picture, std::uint32_t tint);
  // Where an axis-aligned quad goes: its edges in window pixels (y from the top), source and flips;
  // false for any other shape.
  bool PlaceCopy(const Frame& frame, const struct DrawCommand& command, SDL_FRect& edges, SDL_Rect& src,
                 int& flip) const;
  void DrawCommand(const Frame& frame, const struct DrawCommand& command);
  bool DrawOneColour(const struct DrawCommand& command, const SDL_FRect& edges);
  // A rectangle of one colour blended by the rule straight onto the software screen; false where that
  // cannot be done (another target, another pixel format), and SDL draws it.
  bool BlendOntoScreen(const SDL_Rect& box, const BlendRule& rule);
  // Keeps the pictures of a command in the layer as warm as drawing it would.
  void TouchCommand(const Frame& frame, const struct DrawCommand& command);
  bool KeepLayer();
  bool DrawIntoLayer(const Frame& frame, const StaticLayerPlan::Step& step);
  void LayerLost();
  void DrawLayer();
  // An axis-aligned quad; `edges` in window pixels with y from the top.
  void DrawCopy(const struct DrawCommand& command, const Source& source, SDL_Rect src, const SDL_FRect& edges,
                int flip);
  // `plainCopy`: the picture is opaque and copied without blending, so it is kept in the screen's format
  // and copied from there byte for byte.
  SDL_Texture* ScaledPictureFor(const Texture& picture, const Source& source, const SDL_Rect& src, int width,
                                int height, bool plainCopy);
  SDL_Texture* StretchInto(SDL_Texture* texture, const SDL_Rect& src, int width, int height,
                           std::uint32_t format);
  std::uint32_t ScreenFormat() const;
  bool StretchOnto(SDL_Texture* target, SDL_Texture* texture, const SDL_Rect& src, int width, int height);
  SDL_Texture* StretchIntoScratch(SDL_Texture* texture, const SDL_Rect& src, int width, int height);
  // The reused picture, at least this large; none past its size limit.
  SDL_Texture* Scratch(int width, int height);
  bool DrawGeometryThroughScratch(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices, int screenWidth,
                                  int screenHeight);
  // The turned picture's triangles copied by us and blended onto the software screen at `box`, vertices
  // relative to it; false where that cannot be done the way SDL would, and SDL draws it.
  bool BlendTurnedOntoScreen(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                             const SDL_Rect& box);
  // Pictures blended by us keep their ARGB8888 pixels beside the texture, while the renderer's blending
  // is the one we reproduce.
  bool KeepsPixels() const { return software_ && fastCopies() && options_.ownBlending && copyBlendIsSdls_; }
  void KeepPixels(SDL_Texture* texture, SDL_Surface* pixels);
  SDL_Surface* ReadBack(SDL_Texture* texture);
  bool BlendPictureOntoScreen(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
  void DestroyPicture(SDL_Texture* texture);
  void DropTextures();
  void EvictUnused();
  void EvictScaledPictures();
  void EvictTintedPictures();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool offscreen_ = false;  // a hidden window of our own with the software renderer
  bool software_ = false;
  // SDL's blending of copies onto the screen is the one its tables give, checked when the renderer starts.
  bool copyBlendIsSdls_ = false;
  // SDL's software triangles copy the texels ours do, checked when the renderer starts.
  bool trianglesAreSdls_ = false;
  std::vector<std::uint32_t> turned_;  // a turned picture copied by us, before it is blended
  SdlDrawOptions options_;
  std::uint64_t frameNumber_ = 0;
  std::unordered_map<const Texture*, CachedTexture> textures_;
  std::unordered_map<SDL_Texture*, SDL_Surface*> pixelsOf_;
  std::map<ScaledKey, ScaledPicture> scaled_;
  std::int64_t scaledPixels_ = 0;
  std::map<TintKey, TintedPicture> tinted_;
  std::int64_t tintedPixels_ = 0;
  StaticLayerPlan layerPlan_;
  SDL_Texture* layer_ = nullptr;
  SDL_Texture* scratch_ = nullptr;
  int scratchWidth_ = 0;
  int scratchHeight_ = 0;
  std::uint64_t layerBuilds_ = 0;
};

}  // namespace engine
