// Frame building: per-camera sorting with sorting groups, overlay canvases and immediate overlays.
#include "engine/render/render_system.h"

#include <algorithm>
#include <tuple>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen_capture.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layers.h"

namespace engine {

// Turns the registered renderers and cameras into one frame and submits it to the back end. Each
// active camera, in depth order, gets a pass that builds a SortKey per renderer, sorts by it and
// lets the renderers emit into frame_; screen overlays and then queued immediate overlays are
// appended after the passes. Renderers and cameras are held as raw pointers and point back to the
// system, so they must be removed before they are destroyed.
struct RenderSystem::SortKey {
  int layer = 0;
  int order = 0;
  float z = 0;
  std::uint64_t sequence = 0;
  int innerLayer = 0;
  int innerOrder = 0;
  float innerZ = 0;
  std::uint64_t innerSequence = 0;

  // Fields are compared from the left: at equal layer and order, z 5 becomes -5 and sorts before z
  // 1, which becomes -1. Members of one group share the first four fields, so the inner four
  // decide among them.
  auto Tied() const {
    // Farther (larger z) draws first, so z is compared negated.
    return std::make_tuple(layer, order, -z, sequence, innerLayer, innerOrder, -innerZ, innerSequence);
  }
  bool operator<(const SortKey& other) const { return Tied() < other.Tied(); }
};

namespace {

// Climbs from the object itself to the root without stopping at the first hit, so the last active
// group found is the outermost; null when there is none.
const SortingGroup* OutermostGroupOnTheWayUp(const GameObject& object) {
  const SortingGroup* found = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* group = t->gameObject().GetComponent<SortingGroup>(); group && group->isActive()) found = group;
  }
  return found;
}

}  // namespace

// The groups up the tree are looked for once and again only after a change of parents or of groups;
// whether each is active is asked every frame.
const SortingGroup* RenderSystem::OutermostGroup(Renderer& renderer) {
  if (!caches::Enabled()) return OutermostGroupOnTheWayUp(renderer.gameObject());
  const Runtime* runtime = renderer.gameObject().runtime();
  const std::uint64_t tree = runtime ? runtime->hierarchyVersion() : 0;
  // The seen versions start with all bits set, which makes a new renderer fill its list on the
  // first call. Inactive groups are stored too, because activity is tested below on every call.
  if (renderer.groupsTreeSeen_ != tree || renderer.groupsSetSeen_ != SortingGroup::SetVersion()) {
    renderer.groups_.clear();
    for (const Transform* t = &renderer.transform(); t; t = t->parent()) {
      if (auto* group = t->gameObject().GetComponent<SortingGroup>()) renderer.groups_.push_back(group);
    }
    renderer.groupsTreeSeen_ = tree;
    renderer.groupsSetSeen_ = SortingGroup::SetVersion();
  }
  const SortingGroup* found = nullptr;
  // The list runs from the innermost group outwards, so the last active one wins, as in the
  // uncached walk.
  for (const SortingGroup* group : renderer.groups_)
    if (group->isActive()) found = group;
  return found;
}

RenderSystem::SortKey RenderSystem::KeyOf(Renderer& renderer) {
  SortKey key;
  const int layer = renderer.sortingLayerValue();
  const float z = renderer.transform().position().z;
  // In a group, the group's values lead and the renderer's own move to the inner fields. A member
  // of order -3 in a group of order 5 still draws after an ungrouped renderer of order 4 on the
  // same layer.
  if (const SortingGroup* group = OutermostGroup(renderer)) {
    key.layer = group->sortingLayerValue();
    key.order = group->sortingOrder();
    key.z = group->transform().position().z;
    key.sequence = group->sequence();
    key.innerLayer = layer;
    key.innerOrder = renderer.sortingOrder();
    key.innerZ = z;
    key.innerSequence = renderer.sequence();
  } else {
    key.layer = layer;
    key.order = renderer.sortingOrder();
    key.z = z;
    key.sequence = renderer.sequence();
  }
  return key;
}

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
  // backend_ must not be null: drawsPixels, SaveScreenshot and RenderFrame use it without a check.
  if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
  // The device's screen capture is this system's last drawn frame.
  SetScreenCapturer(
      [this](const std::filesystem::path& file) {
        if (!drawsPixels()) {
          Log::Warning("screen capture: this run draws no pixels");
          return false;
        }
        return SaveScreenshot(file);
      },
      this);
}

RenderSystem::~RenderSystem() {
  // The capturer registered in the constructor holds this pointer, so it has to be withdrawn here.
  ClearScreenCapturer(this);
  // Renderers can outlive the system; with system_ null their destructor no longer calls back into
  // it.
  for (Renderer* r : renderers_) r->system_ = nullptr;
  for (Camera* c : cameras_) c->system_ = nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

void RenderSystem::AddRenderer(Renderer& renderer) {
  if (renderer.system_ == this) return;
  renderer.system_ = this;
  // Every registration takes a new number, so a renderer removed and added again falls behind its
  // equals in the order.
  renderer.sequence_ = nextSequence_++;
  renderer.slot_ = renderers_.size();
  renderers_.push_back(&renderer);
  passOrders_.clear();
}

void RenderSystem::RemoveRenderer(Renderer& renderer) {
  if (renderer.system_ != this) return;
  // The last renderer moves into the freed slot and its slot_ is updated, so nothing has to be
  // searched: removing slot 1 of 4 puts the one from slot 3 there. This shuffles renderers_, which
  // is harmless to the drawing order because ties go by sequence.
  const std::size_t slot = renderer.slot_;
  if (slot < renderers_.size() && renderers_[slot] == &renderer) {
    renderers_[slot] = renderers_.back();
    renderers_[slot]->slot_ = slot;
    renderers_.pop_back();
  }
  renderer.system_ = nullptr;
  passOrders_.clear();
}

void RenderSystem::AddCamera(Camera& camera) {
  if (camera.system_ == this) return;
  camera.system_ = this;
  cameras_.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
  if (camera.system_ != this) return;
  // Erasing keeps the other cameras in registration order, which decides between cameras of equal
  // depth.
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
  camera.system_ = nullptr;
  // The kept orders are looked up by camera address, so an entry left behind could match a later
  // camera at the same address.
  passOrders_.clear();
}

// Of the active cameras tagged MainCamera, the one with the lowest depth; the earliest registered
// wins a tie, and null means there is none.
Camera* RenderSystem::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras_) {
    if (!c->isActive() || !c->CompareTag("MainCamera")) continue;
    if (!best || c->depth() < best->depth()) best = c;
  }
  return best;
}

void RenderSystem::DrawOverlay(std::shared_ptr<Texture> texture, Color color, int depth) {
  overlays_.push_back({std::move(texture), color, depth, std::nullopt});
}

void RenderSystem::DrawOverlay(std::shared_ptr<Texture> texture, Color color, Rect pixels, Rect uv,
                               int depth) {
  overlays_.push_back({std::move(texture), color, depth, pixels, uv});
}

void RenderSystem::OnRender() {
  RenderFrame();
}

void RenderSystem::RenderFrame() {
  frame_.Clear();
  frame_.width = Screen::width();
  frame_.height = Screen::height();
  std::vector<Camera*> passes;
  for (Camera* c : cameras_)
    if (c->isActive()) passes.push_back(c);
  std::stable_sort(passes.begin(), passes.end(),
                   [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  frame_.clearColor = passes.empty() ? Color::Black() : passes.front()->backgroundColor();
  for (Camera* camera : passes) DrawCameraPass(*camera);
  DrawScreenOverlays();
  DrawImmediateOverlays();
  backend_->Submit(frame_);
}

std::vector<Renderer*>& RenderSystem::LastOrderFor(const Camera& camera) {
  for (PassOrder& pass : passOrders_)
    if (pass.camera == &camera) return pass.renderers;
  // A camera seen for the first time starts from all renderers in their stored order. The returned
  // reference holds only until passOrders_ grows or is cleared.
  passOrders_.push_back({&camera, renderers_});
  return passOrders_.back().renderers;
}

// The keys give every renderer its own place, so the order is the same whatever order the sort starts
// from; starting from the last frame's, a frame where nothing moved in the order needs no sort.
void RenderSystem::DrawCameraPass(const Camera& camera) {
  const bool kept = caches::Enabled();
  // Without caching the loop reads renderers_ itself, which must not be reordered here because
  // each slot_ is an index into it.
  std::vector<Renderer*>& last = kept ? LastOrderFor(camera) : renderers_;
  order_.clear();
  notDrawn_.clear();
  for (Renderer* r : last) {
    // An invisible renderer is given the overlay space so that the one test below skips it as
    // well.
    const RenderSpace space = r->isVisible() ? r->space() : RenderSpace::kScreenOverlay;
    if (space == RenderSpace::kScreenOverlay ||
        (space == RenderSpace::kCamera && r->targetCamera() != &camera)) {
      notDrawn_.push_back(r);
      continue;
    }
    order_.emplace_back(KeyOf(*r), r);
  }
  const auto before = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!kept || !std::is_sorted(order_.begin(), order_.end(), before))
    std::sort(order_.begin(), order_.end(), before);
  if (kept) {
    last.clear();
    for (const auto& entry : order_) last.push_back(entry.second);
    // Skipped renderers stay in the list: the next frame looks only here, and one that becomes
    // visible again would otherwise be missed.
    last.insert(last.end(), notDrawn_.begin(), notDrawn_.end());
  }
  const RenderView view{&camera, frame_.width, frame_.height};
  for (auto& [key, renderer] : order_) renderer->Emit(view, frame_);
}

// Overlay canvases have their own order: sorting layer, z and sorting groups play no part. The
// view has no camera, so positions are taken directly as pixels.
void RenderSystem::DrawScreenOverlays() {
  std::vector<Renderer*> order;
  for (Renderer* r : renderers_)
    if (r->isVisible() && r->space() == RenderSpace::kScreenOverlay) order.push_back(r);
  std::sort(order.begin(), order.end(), [](Renderer* a, Renderer* b) {
    return std::make_tuple(a->sortingOrder(), a->sequence()) <
           std::make_tuple(b->sortingOrder(), b->sequence());
  });
  const RenderView view{nullptr, frame_.width, frame_.height};
  for (Renderer* renderer : order) renderer->Emit(view, frame_);
}

void RenderSystem::DrawImmediateOverlays() {
  // Descending depth puts the lowest on top; at equal depth the later call covers the earlier one.
  std::stable_sort(overlays_.begin(), overlays_.end(),
                   [](const Overlay& a, const Overlay& b) { return a.depth > b.depth; });
  const float w = static_cast<float>(frame_.width), h = static_cast<float>(frame_.height);
  for (const Overlay& overlay : overlays_) {
    const Rect r = overlay.pixels.value_or(Rect{0, 0, w, h});
    // Corners run from bottom left counter-clockwise: x 10, y 20, width 100, height 50 gives
    // (10,20), (110,20), (110,70), (10,70).
    frame_.AddQuad(overlay.texture.get(),
                   {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x + r.width, r.y + r.height},
                    Vector2{r.x, r.y + r.height}},
                   overlay.uv, overlay.color, nullptr, overlay.texture ? overlay.texture->name() : "overlay");
  }
  overlays_.clear();
}

}  // namespace engine
