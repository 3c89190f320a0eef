// Pointer routing: UI raycasts over canvases (topmost first), then the world picker; drag and click
// bookkeeping per pointer; selection.
#include "engine/ui/event_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

// Turns the input state of each frame into pointer events on game objects. OnInput runs every
// pointer through press, move and release, and a Track per pointer id carries the pressed object,
// the drag target and the entered object from one frame to the next. Hits come from the UI first
// and then from the world picker. From the object hit, the search climbs the parents to the
// nearest one that handles the event kind, so a child without a handler passes the event up. The
// newest event system is the current one until it is destroyed.
EventSystem* currentSystem = nullptr;

bool Takes(const Component& c, PointerEventKind kind) {
  // PointerEvents is a bit mask, so a behaviour receives just the kinds it declares, and none
  // while it is removed or inactive.
  auto* b = ComponentAs<Behaviour>(&c);
  return b && !b->IsRemoved() && b->isActiveAndEnabled() && (b->PointerEvents() & kind);
}

void Call(Behaviour& b, PointerEventKind kind, const PointerEventData& data) {
  switch (kind) {
    case kPointerDown:
      b.OnPointerDown(data);
      break;
    case kPointerUp:
      b.OnPointerUp(data);
      break;
    case kPointerClick:
      b.OnPointerClick(data);
      break;
    case kBeginDrag:
      b.OnBeginDrag(data);
      break;
    case kDrag:
      b.OnDrag(data);
      break;
    case kEndDrag:
      b.OnEndDrag(data);
      break;
    case kDrop:
      b.OnDrop(data);
      break;
    case kPointerEnter:
      b.OnPointerEnter(data);
      break;
    case kPointerExit:
      b.OnPointerExit(data);
      break;
  }
}

// Topmost first: overlays by sorting order, then camera and world canvases by their drawing order.
std::vector<Canvas*> CanvasesTopFirst(const Runtime& runtime) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : Canvas::All(&runtime)) {
    auto* raycaster = c->gameObject().GetComponent<GraphicRaycaster>();
    if (raycaster && raycaster->enabled() && !raycaster->IsRemoved()) canvases.push_back(c);
  }
  // Tuples compare from left to right and the sort is descending. An overlay of order 0 thus beats
  // a world canvas of order 100, because 1 > 0 decides first. Overlays ignore their sorting layer.
  // At equal order the smaller z wins, then the higher sequence number.
  auto key = [](const Canvas* c) {
    const bool overlay = c->space() == RenderSpace::kScreenOverlay;
    return std::make_tuple(overlay ? 1 : 0, overlay ? 0 : SortingLayers::ValueOf(c->sortingLayerName()),
                           c->sortingOrder(), -c->transform().position().z, c->sequence());
  };
  std::sort(canvases.begin(), canvases.end(), [&](Canvas* a, Canvas* b) { return key(a) > key(b); });
  return canvases;
}

}  // namespace

GameObject* FindPointerHandler(GameObject* start, PointerEventKind kind) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    // Skips this object only; the climb goes on with its parent.
    if (go.IsDestroyed() || !go.activeInHierarchy()) continue;
    for (const auto& c : go.components())
      if (Takes(*c, kind)) return &go;
  }
  return nullptr;
}

bool SendPointerEvent(GameObject* target, PointerEventKind kind, const PointerEventData& data) {
  if (!target || target->IsDestroyed()) return false;
  std::vector<Ref<Behaviour>> takers;
  for (const auto& c : target->components())
    if (Takes(*c, kind)) takers.emplace_back(static_cast<Behaviour*>(c.get()));
  for (const auto& ref : takers) {
    // A handler may destroy or switch off the others (or its object) while the event goes round.
    Behaviour* b = ref.Get();
    if (b && b->isActiveAndEnabled()) Call(*b, kind, data);
  }
  // True when a handler was found, even if it was switched off before its turn came.
  return !takers.empty();
}

EventSystem::EventSystem(Runtime& runtime, InputSystem& input) : runtime_(runtime), input_(input) {
  previous_ = currentSystem;
  currentSystem = this;
}

EventSystem::~EventSystem() {
  if (currentSystem == this) currentSystem = previous_;
}

EventSystem* EventSystem::current() {
  return currentSystem;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the callbacks, so OnDeselect already sees the new selection.
  selected_ = object;
  if (old) {
    for (auto* s : old->GetComponents<Selectable>())
      if (!s->IsRemoved()) s->OnDeselect();
  }
  // OnDeselect may have selected something else in the meantime; then this object is no longer the
  // selection and gets no OnSelect.
  if (object && selected_.Get() == object) {
    for (auto* s : object->GetComponents<Selectable>())
      if (!s->IsRemoved()) s->OnSelect();
  }
}

EventSystem::Hit EventSystem::RaycastUi(Vector2 screen) const {
  for (Canvas* canvas : CanvasesTopFirst(runtime_)) {
    // The hit tests need rects that fit the current screen size, and input may arrive before the
    // canvas is drawn.
    canvas->UpdateLayout();
    const Camera* camera =
        canvas->renderMode() == RenderMode::kScreenSpaceOverlay ? nullptr : canvas->worldCamera();
    const auto graphics = canvas->GraphicsInOrder();
    // Walked backwards, because the graphic drawn last lies on top.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      Graphic* g = *it;
      if (!g->raycastTarget() || !g->rectTransform()) continue;
      Vector2 local;
      if (!ScreenPointToLocalPointInRectangle(*g->rectTransform(), screen, camera, local)) continue;
      if (g->HitTest(local)) return {&g->gameObject(), camera, true};
    }
  }
  return {};
}

EventSystem::Hit EventSystem::RaycastTop(Vector2 screen) const {
  Hit hit = RaycastUi(screen);
  // UI covers the world: the picker is not asked once a graphic has been hit.
  if (hit.object) return hit;
  const WorldPicker* picker = runtime_.worldPicker();
  const Camera* camera = Camera::main();
  if (!picker || !camera) return {};
  const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {picker->PickAt(world.xy()), camera, false};
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  const InputState& state = input_.state();
  for (const PointerState& p : state.pointers()) {
    // A negative id asks about the first pointer alone, as the break below shows. With no pointers
    // at all, the last known position is tested instead.
    if (pointerId >= 0 && p.id != pointerId) continue;
    if (RaycastUi(p.position).object) return true;
    if (pointerId < 0) break;
  }
  return pointerId < 0 && state.pointers().empty() && RaycastUi(state.lastPointerPosition()).object;
}

void EventSystem::OnInput() {
  const auto pointers = input_.state().pointers();
  for (const PointerState& p : pointers) ProcessPointer(p);
  // Forget pointers that are gone.
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    const bool present = std::any_of(pointers.begin(), pointers.end(), [&](const PointerState& p) {
      return p.id == it->first && (p.held || p.wentUp);
    });
    it = present ? std::next(it) : tracks_.erase(it);
  }
}

void EventSystem::ProcessPointer(const PointerState& pointer) {
  Track& track = tracks_[pointer.id];
  track.data.pointerId = pointer.id;
  // This order lets a pointer that went down and up within one frame still get its press, release
  // and click.
  if (pointer.wentDown) Press(track, pointer);
  // A pointer that is neither held nor released is not moved, so hovering without a press sends no
  // enter or exit events.
  if (pointer.held || pointer.wentUp) Move(track, pointer);
  if (pointer.wentUp) Release(track, pointer);
}

void EventSystem::UpdateEnter(Track& track, GameObject* now) {
  GameObject* before = track.enter.Get();
  // The objects hit are compared, not their handlers. Moving between two children of one handler
  // therefore sends it an exit and then an enter.
  if (before == now) return;
  if (GameObject* exit = FindPointerHandler(before, kPointerExit))
    SendPointerEvent(exit, kPointerExit, track.data);
  track.enter = now;
  track.data.pointerEnter = now;
  if (GameObject* enter = FindPointerHandler(now, kPointerEnter))
    SendPointerEvent(enter, kPointerEnter, track.data);
}

void EventSystem::Press(Track& track, const PointerState& pointer) {
  const Hit hit = RaycastTop(pointer.position);
  PointerEventData& data = track.data;
  data.position = pointer.position;
  data.delta = {};
  data.pressPosition = pointer.position;
  data.pressCamera = hit.camera;
  data.dragging = false;
  data.clickCount = 0;
  UpdateEnter(track, hit.object);

  GameObject* selectable = hit.object;
  // Selection climbs to the nearest Selectable. A press with none above the hit, or with no hit at
  // all, clears the selection.
  while (selectable && !selectable->GetComponent<Selectable>()) {
    Transform* parent = selectable->transform().parent();
    selectable = parent ? &parent->gameObject() : nullptr;
  }
  SetSelectedGameObject(selectable);

  GameObject* press = FindPointerHandler(hit.object, kPointerDown);
  data.pointerPress = press;
  if (press) SendPointerEvent(press, kPointerDown, data);
  // With no handler for the press, the click handler is remembered instead, without getting a down
  // event. Release needs it to recognise the click.
  if (!press) press = FindPointerHandler(hit.object, kPointerClick);
  track.press = press;
  data.pointerPress = press;
  track.dragTarget = FindPointerHandler(hit.object, kDrag);
  // An object that handles just the start of a drag still becomes the target, but one that handles
  // kDrag is preferred, even if it is further up.
  if (!track.dragTarget) track.dragTarget = FindPointerHandler(hit.object, kBeginDrag);
  data.pointerDrag = track.dragTarget.Get();
  track.dragging = false;
}

void EventSystem::Move(Track& track, const PointerState& pointer) {
  PointerEventData& data = track.data;
  data.delta = pointer.position - data.position;
  data.position = pointer.position;
  // In the frame of the press, Press has already set the entered object; a pointer that did not
  // move keeps its old one.
  if (!pointer.wentDown && (data.delta.x != 0 || data.delta.y != 0))
    UpdateEnter(track, RaycastTop(pointer.position).object);
  GameObject* target = track.dragTarget.Get();
  if (!target) return;
  if (!track.dragging) {
    // Measured from the press point, not from the last frame, so slow movement adds up. With a
    // threshold of 10 and a press at (100, 100), (106, 106) is 8.5 away and starts nothing, while
    // (108, 108) is 11.3 away and starts the drag.
    if (Vector2::Distance(pointer.position, data.pressPosition) < static_cast<float>(dragThreshold_)) return;
    track.dragging = true;
    data.dragging = true;
    SendPointerEvent(target, kBeginDrag, data);
    // Read again because the begin handler may have destroyed the target. If it lives, the same
    // movement is also sent as its first drag event.
    target = track.dragTarget.Get();
    if (!target) return;
  }
  if (data.delta.x != 0 || data.delta.y != 0) SendPointerEvent(target, kDrag, data);
}

void EventSystem::Release(Track& track, const PointerState& pointer) {
  PointerEventData& data = track.data;
  data.position = pointer.position;
  // The hit is taken before the up event, so a handler that hides or moves objects does not change
  // where the release landed.
  const Hit hit = RaycastTop(pointer.position);
  if (GameObject* press = track.press.Get()) SendPointerEvent(press, kPointerUp, data);
  GameObject* click = FindPointerHandler(hit.object, kPointerClick);
  // A click needs the release to lead to the very object remembered from the press, with no drag
  // in between. If a child took the down event and its parent handles clicks, the two differ and
  // no click is sent.
  if (click && click == track.press.Get() && !track.dragging) {
    data.clickCount = 1;
    SendPointerEvent(click, kPointerClick, data);
  }
  if (track.dragging) {
    // The drop goes out before the end of the drag and before the fields are cleared, so its
    // receiver can still read the dragged object from pointerDrag.
    if (GameObject* drop = FindPointerHandler(hit.object, kDrop)) SendPointerEvent(drop, kDrop, data);
    if (GameObject* dragged = track.dragTarget.Get()) SendPointerEvent(dragged, kEndDrag, data);
  }
  track.press.Reset();
  track.dragTarget.Reset();
  track.dragging = false;
  data.dragging = false;
  data.pointerPress = nullptr;
  data.pointerDrag = nullptr;
  // A lifted pointer is over nothing, so the exit event closes the sequence, after click and drop.
  UpdateEnter(track, nullptr);
}

}  // namespace engine
