// What scene tests ask of the scene on show: an object by name (inactive ones too) and a tap in the
// middle of a shown UI element, through the input system as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

inline GameObject* FindInActiveScene(Runtime& runtime, std::string_view name) {
  GameObject* found = nullptr;
  for (GameObject* top : runtime.ActiveScene().rootObjects()) {
    top->VisitTree(true, [&](const GameObject& object) {
      if (object.name() == name) found = const_cast<GameObject*>(&object);
      return found == nullptr;
    });
    if (found) break;
  }
  return found;
}

// A finger down and up on the middle of a shown canvas element.
inline void TapObject(Runtime& runtime, InputSystem& input, GameObject& object) {
  ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
  runtime.Step();  // laid out and drawn once
  const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
  const Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  input.Inject([middle](InputState& state) { state.PointerDown(0, middle); });
  runtime.Step();
  input.Inject([middle](InputState& state) { state.PointerUp(0, middle); });
  runtime.Step();
}

inline void TapElement(Runtime& runtime, InputSystem& input, std::string_view element) {
  GameObject* object = FindInActiveScene(runtime, element);
  ASSERT_NE(object, nullptr) << element;
  TapObject(runtime, input, *object);
}

}  // namespace engine::testing
