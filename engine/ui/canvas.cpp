// Canvas layout and drawing: screen canvases place their root at the screen's centre in pixels and
// scale it; world canvases keep their own transform and map through the camera.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Keeps a process-wide list of registered canvases and turns each root canvas into laid-out, drawn
// graphics. Emit runs once per root: it resolves the layout, then lets the graphics of the whole
// tree draw in hierarchy order through a CanvasPass. A screen canvas is placed so that its world
// coordinates equal screen pixels, and the conversions between screen and world rely on that.
// World canvases go through a camera instead. The list spans runtimes, so All filters it by
// runtime.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

Vector2 CanvasPass::ToScreen(Vector3 world) const {
  return canvas->WorldToScreen(world);
}

float CanvasPass::PixelScale(const Transform& transform) const {
  // Measured by mapping a local segment one unit long to the screen, so the scales of all parents
  // and the camera's view are included. Under a canvas scaled by 2, an element with no scale of
  // its own gives 2.
  const Vector2 a = ToScreen(transform.TransformPoint({0, 0, 0}));
  const Vector2 b = ToScreen(transform.TransformPoint({0, 1, 0}));
  return (b - a).Length();
}

// The listed flag is left out on purpose: a copy starts unlisted and enters the list through its
// own OnRegister, which would skip it if the flag came along.
Canvas::Canvas(const Canvas& other)
    : Renderer(other),
      renderMode_(other.renderMode_),
      worldCamera_(other.worldCamera_),
      referenceResolution_(other.referenceResolution_),
      match_(other.match_),
      expand_(other.expand_) {}

Canvas::~Canvas() {
  // Repeats the removal of OnUnregister, so no dangling pointer stays in the list if that call did
  // not happen. Erasing an absent entry changes nothing.
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Canvas::worldCamera() const {
  if (Camera* c = worldCamera_.Get()) return c;
  // Only world canvases fall back to the main camera. A camera canvas without a camera gets null
  // and is drawn as an overlay, see space().
  return renderMode_ == RenderMode::kWorldSpace ? Camera::main() : nullptr;
}

void Canvas::SetReferenceResolution(Vector2 resolution, float match) {
  referenceResolution_ = resolution;
  match_ = std::clamp(match, 0.0f, 1.0f);
  expand_ = false;
}

void Canvas::SetExpandingReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  expand_ = true;
}

float Canvas::scaleFactor() const {
  if (renderMode_ == RenderMode::kWorldSpace) return 1;
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  // With a 1920x1080 reference on a 1280x1080 screen the ratios are 0.667 and 1. The smaller wins,
  // and the canvas becomes 1920x1620 units: the full reference width with extra height.
  if (expand_)
    return std::min(Screen::width() / referenceResolution_.x, Screen::height() / referenceResolution_.y);
  // The ratios are blended as logarithms so that doubling and halving cancel out. If the width
  // ratio is 2 and the height ratio 0.5, match 0.5 gives 2^0 = 1, where a plain average would give
  // 1.25.
  const float byWidth = std::log2(Screen::width() / referenceResolution_.x);
  const float byHeight = std::log2(Screen::height() / referenceResolution_.y);
  return std::pow(2.0f, byWidth + (byHeight - byWidth) * match_);
}

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform().parent();
  // The search starts at the parent, so the canvas does not find itself.
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

void Canvas::UpdateLayout() {
  RectTransform& root = EnsureRectTransform(gameObject());
  if (renderMode_ != RenderMode::kWorldSpace && isRootCanvas()) {
    const float scale = scaleFactor();
    const Vector2 size{Screen::width() / scale, Screen::height() / scale};
    // The layout is marked dirty only when the size or pivot really changes, as this runs on every
    // draw and every UI raycast.
    if (!root.sizeFromCanvas_ || !(root.canvasSize_ == size) || !(root.pivot_ == Vector2{0.5f, 0.5f})) {
      root.sizeFromCanvas_ = true;
      root.canvasSize_ = size;
      root.pivot_ = {0.5f, 0.5f};
      root.MarkLayoutDirty();
    }
    // Centre position and scale together make world units equal pixels. On a screen 1920 wide at
    // scale 2 the canvas is 960 units wide, and its right edge lands at 960 + 480 * 2 = 1920.
    transform().SetPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0});
    transform().SetRotation(Quaternion::Identity());
    transform().SetLocalScale({scale, scale, 1});
  }
  if (caches::Enabled()) {
    root.ApplyMarkedLayout();
  } else {
    root.ApplyLayout();
  }
}

std::vector<Graphic*> Canvas::GraphicsInOrder() const {
  std::vector<Graphic*> graphics;
  gameObject().VisitTree(false, [&](const GameObject& go) {
    for (const auto& c : go.components()) {
      if (auto* g = ComponentAs<Graphic>(c.get()); g && g->isActiveAndEnabled()) graphics.push_back(g);
    }
    return true;
  });
  return graphics;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  if (renderMode_ != RenderMode::kWorldSpace) return world.xy();
  const Camera* camera = worldCamera();
  if (!camera) return world.xy();
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
  if (renderMode_ != RenderMode::kWorldSpace) return {screen.x, screen.y, 0};
  const Camera* camera = worldCamera();
  if (!camera) return {screen.x, screen.y, 0};
  // The depth is the z difference between canvas and camera: a canvas at z 0 seen by a camera at z
  // -10 gives 10.
  const float distance = transform().position().z - camera->transform().position().z;
  return camera->ScreenToWorldPoint({screen.x, screen.y, distance});
}

std::vector<Canvas*> Canvas::All(const Runtime* runtime) {
  std::vector<Canvas*> found;
  for (Canvas* c : Registry())
    if (c->runtime() == runtime && c->isVisible() && c->isRootCanvas()) found.push_back(c);
  return found;
}

RenderSpace Canvas::space() const {
  switch (renderMode_) {
    case RenderMode::kScreenSpaceOverlay:
      return RenderSpace::kScreenOverlay;
    case RenderMode::kScreenSpaceCamera:
      return worldCamera_ ? RenderSpace::kCamera : RenderSpace::kScreenOverlay;
    case RenderMode::kWorldSpace:
      return RenderSpace::kWorld;
  }
  return RenderSpace::kScreenOverlay;
}

const Camera* Canvas::targetCamera() const {
  // The assigned camera alone, without the main camera fallback of worldCamera().
  return worldCamera_.Get();
}

void Canvas::Emit(const RenderView& view, Frame& frame) {
  if (!isRootCanvas()) return;  // nested canvases draw with their root
  // Layout comes before drawing, so the graphics see rects that fit the current screen size.
  UpdateLayout();
  const bool pixels = [&] {
    Runtime* rt = runtime();
    auto* system = rt ? rt->GetSystem<RenderSystem>() : nullptr;
    return system && system->drawsPixels();
  }();
  const CanvasPass pass{this, &view, pixels};
  for (Graphic* g : GraphicsInOrder()) g->Emit(pass, frame);
}

void Canvas::VisitFields(FieldVisitor& visit) {
  Renderer::VisitFields(visit);
  visit("renderMode", [this](const nlohmann::json& value) {
    if (value == "ScreenSpaceOverlay") {
      renderMode_ = RenderMode::kScreenSpaceOverlay;
    } else if (value == "ScreenSpaceCamera") {
      renderMode_ = RenderMode::kScreenSpaceCamera;
    } else if (value == "WorldSpace") {
      renderMode_ = RenderMode::kWorldSpace;
    } else {
      // An unknown name leaves the mode as it was.
      return false;
    }
    return true;
  });
  visit("referenceResolution", referenceResolution_);
  visit("match", match_);
}

void Canvas::OnRegister() {
  Renderer::OnRegister();
  // The flag keeps a canvas that is registered twice from being listed, and so drawn or hit,
  // twice.
  if (!listed_) Registry().push_back(this);
  listed_ = true;
}

void Canvas::OnUnregister() {
  Renderer::OnUnregister();
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  listed_ = false;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local) {
  const Canvas* canvas = rect.canvas();
  Vector3 world{screen.x, screen.y, 0};
  if (canvas && canvas->renderMode() == RenderMode::kWorldSpace) {
    const Camera* cam = camera ? camera : canvas->worldCamera();
    // Without a camera `local` stays untouched. On screen canvases the pixel is already the world
    // point, so they cannot fail here.
    if (!cam) return false;
    const float distance = rect.transform().position().z - cam->transform().position().z;
    world = cam->ScreenToWorldPoint({screen.x, screen.y, distance});
  }
  local = rect.transform().InverseTransformPoint(world).xy();
  return true;
}

}  // namespace engine
