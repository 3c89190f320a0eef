// What a pointer event tells its receiver: where, which button, what was pressed or dragged.
#pragma once

#include "engine/base/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, y counted from the bottom
  Vector2 delta;          // movement since the previous event of this pointer
  Vector2 pressPosition;  // where the press began
  int clickCount = 0;
  bool dragging = false;
  Ref<GameObject> pointerPress;       // the object that took the press
  Ref<GameObject> pointerDrag;        // the object being dragged
  Ref<GameObject> pointerEnter;       // the topmost object under the pointer
  const void* pressCamera = nullptr;  // the camera of the canvas that took the press, if any
};

// Which pointer events a behaviour takes; the event system sends each kind only to takers.
enum PointerEventKind : unsigned {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerClick = 1u << 2,
  kBeginDrag = 1u << 3,
  kDrag = 1u << 4,
  kEndDrag = 1u << 5,
  kDrop = 1u << 6,
  kPointerEnter = 1u << 7,
  kPointerExit = 1u << 8,
};

}  // namespace engine
