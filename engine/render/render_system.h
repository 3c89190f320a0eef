// Collects cameras and renderers, orders each frame's drawing and hands it to the back end.
//
// Drawing order: cameras by depth (the lowest clears the screen with its background colour); inside a
// camera pass, world renderers and that camera's canvases by sorting layer, then order in layer, then
// farther z first, then registration order. A sorting group makes its whole tree one unit at the
// group's layer and order (the outermost active group counts); inside it the same rules apply. Screen
// overlay canvases follow by sorting order, then immediate-mode overlays, the lowest depth on top.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;
class Renderer;
class SortingGroup;

class RenderSystem final : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend = std::make_unique<HeadlessBackend>());
  ~RenderSystem() override;

  RenderBackend& backend() const { return *backend_; }
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  bool drawsPixels() const { return backend_->drawsPixels(); }

  void AddRenderer(Renderer& renderer);
  void RemoveRenderer(Renderer& renderer);
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  Camera* mainCamera() const;

  // Immediate-mode drawing for this frame only: a texture (none = plain colour) over the whole screen.
  void DrawOverlay(std::shared_ptr<Texture> texture, Color color, int depth = 0);
  // The same in a screen rectangle (pixels, y from the bottom), showing the `uv` part of the texture
  // (0..1 from its top left).
  void DrawOverlay(std::shared_ptr<Texture> texture, Color color, Rect pixels, Rect uv, int depth = 0);

  void OnRender() override;
  // Builds the frame for the current screen size and submits it (OnRender calls this).
  void RenderFrame();
  // The last frame built, in drawing order (headless checks read it).
  const Frame& lastFrame() const { return frame_; }
  bool SaveScreenshot(const std::filesystem::path& file) { return backend_->SaveScreenshot(file); }

 private:
  struct Overlay {
    std::shared_ptr<Texture> texture;
    Color color;
    int depth;
    std::optional<Rect> pixels;  // none covers the whole screen
    Rect uv{0, 0, 1, 1};
  };
  struct SortKey;
  static const SortingGroup* OutermostGroup(Renderer& renderer);
  static SortKey KeyOf(Renderer& renderer);
  std::vector<Renderer*>& LastOrderFor(const Camera& camera);
  void DrawCameraPass(const Camera& camera);
  void DrawScreenOverlays();
  void DrawImmediateOverlays();

  std::unique_ptr<RenderBackend> backend_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Overlay> overlays_;
  // Each camera's drawing order of the last frame, every renderer in it; forgotten when one comes or goes.
  struct PassOrder {
    const Camera* camera;
    std::vector<Renderer*> renderers;
  };
  std::vector<PassOrder> passOrders_;
  std::vector<std::pair<SortKey, Renderer*>> order_;
  std::vector<Renderer*> notDrawn_;
  std::uint64_t nextSequence_ = 1;
  Frame frame_;
};

}  // namespace engine
