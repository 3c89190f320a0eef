// Routes pointers to the topmost UI element that takes the event, otherwise to the topmost world object
// under the pointer (through the runtime's world picker), and keeps the selected control.
//
// Per pointer and frame: a press sends down (the element, or the nearest parent taking the event) and
// selects the nearest selectable (a press elsewhere clears the selection); moving past the drag
// threshold sends begin-drag to the nearest drag taker, then drag on every move; a release sends up to
// the pressed object, click when it is released over the same object without a drag, and, after a drag,
// drop to the object under the pointer and end-drag to the dragged one. A dragged object destroyed
// during its drag gets no more events. Canvases take part only with an enabled GraphicRaycaster.
#pragma once

#include <map>

#include "engine/core/pointer_event.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace engine {

class Camera;
class Canvas;
class InputSystem;

class EventSystem final : public EngineSystem {
 public:
  // Reads the input system's state, so it must come after it in the runtime's systems.
  EventSystem(Runtime& runtime, InputSystem& input);
  ~EventSystem() override;
  // The event system of the current runtime.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);
  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }

  struct Hit {
    GameObject* object = nullptr;
    const Camera* camera = nullptr;  // of the canvas hit, none for overlays
    bool ui = false;
  };
  // The topmost object under a screen point: a UI element first, then a world object.
  Hit RaycastTop(Vector2 screen) const;
  Hit RaycastUi(Vector2 screen) const;
  // Whether the pointer (the primary one by default) is over a UI element.
  bool IsPointerOverUi(int pointerId = -1) const;

  void OnInput() override;
  void ProcessPointer(const PointerState& pointer);

 private:
  struct Track {
    PointerEventData data;
    Ref<GameObject> press;
    Ref<GameObject> dragTarget;
    Ref<GameObject> enter;
    bool dragging = false;
  };
  void Press(Track& track, const PointerState& pointer);
  void Move(Track& track, const PointerState& pointer);
  void Release(Track& track, const PointerState& pointer);
  void UpdateEnter(Track& track, GameObject* now);

  Runtime& runtime_;
  InputSystem& input_;
  std::map<int, Track> tracks_;
  Ref<GameObject> selected_;
  int dragThreshold_ = 10;
  EventSystem* previous_ = nullptr;
};

// The first object from `start` up its parents with an active, enabled behaviour taking `kind`.
GameObject* FindPointerHandler(GameObject* start, PointerEventKind kind);
// Sends one event to every taking behaviour on `target`; false when none took it.
bool SendPointerEvent(GameObject* target, PointerEventKind kind, const PointerEventData& data);

}  // namespace engine
