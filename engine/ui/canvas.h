// The root of a UI tree: over the screen (scaled to a reference resolution), in a camera's pass, or in
// the world with a sorting layer and order like any renderer.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { kScreenSpaceOverlay, kScreenSpaceCamera, kWorldSpace };

// How one canvas maps its elements to screen pixels in a pass.
struct CanvasPass {
  const class Canvas* canvas = nullptr;
  const RenderView* view = nullptr;
  bool drawsPixels = false;
  Vector2 ToScreen(Vector3 world) const;
  // Screen pixels per local unit of an element with this transform.
  float PixelScale(const Transform& transform) const;
};

class Canvas : public Renderer {
 public:
  Canvas() = default;
  Canvas(const Canvas& other);
  ~Canvas() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // The camera of a camera canvas, and the camera that sees a world canvas (main camera when none).
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

  // Screen canvases scale so a reference-sized screen shows the layout 1:1; `match` 0 follows the
  // width, 1 the height, between blends them. No reference resolution: one unit is one pixel.
  void SetReferenceResolution(Vector2 resolution, float match = 0.5f);
  // The same reference, scaled by the tighter of the two sides: the whole reference layout always
  // fits the screen, and a screen of another shape only adds room along its longer side.
  void SetExpandingReferenceResolution(Vector2 resolution);
  Vector2 referenceResolution() const { return referenceResolution_; }
  float scaleFactor() const;

  bool isRootCanvas() const;
  // Resolves every rect in the tree for the current screen size.
  void UpdateLayout();
  // Graphics in drawing order (hierarchy order, depth first), active and enabled ones only.
  std::vector<Graphic*> GraphicsInOrder() const;
  // Screen pixels to the canvas's plane in world space.
  Vector3 ScreenToWorld(Vector2 screen) const;
  Vector2 WorldToScreen(Vector3 world) const;

  // The living root canvases of a runtime, in creation order.
  static std::vector<Canvas*> All(const Runtime* runtime);

  RenderSpace space() const override;
  const Camera* targetCamera() const override;
  void Emit(const RenderView& view, Frame& frame) override;
  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;

 private:
  RenderMode renderMode_ = RenderMode::kScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  Vector2 referenceResolution_;
  float match_ = 0.5f;
  bool expand_ = false;
  bool listed_ = false;
};

// Lets the event system find the canvas's graphics under the pointer.
class GraphicRaycaster : public Component {};

// A point on the screen to a point in the rect's local plane, through the camera of the press (none for
// overlay canvases); false when the canvas plane cannot be reached.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local);

}  // namespace engine
