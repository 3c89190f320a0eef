// Pointer, touch and keyboard state of the current frame, and the static view game code reads.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // screen pixels, y from the bottom
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::kBegan;
};

// One pointer (the mouse is pointer 0) as this frame saw it.
struct PointerState {
  int id = 0;
  Vector2 position;
  Vector2 delta;
  bool wentDown = false;
  bool wentUp = false;
  bool held = false;
};

// Fed by the SDL events or the input script at the start of each frame.
class InputState {
 public:
  void BeginFrame();

  void PointerDown(int id, Vector2 position);
  void PointerMove(int id, Vector2 position);
  void PointerUp(int id, Vector2 position);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Typed text; backspace arrives as '\b' and return as '\n', as input fields read them.
  void AddText(std::string_view utf8);

  // Pointers that were down, moved or went up this frame; with multi-touch off only the first.
  std::vector<PointerState> pointers() const;
  const PointerState* pointer(int id) const;
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
  const std::string& inputString() const { return text_; }
  bool key(KeyCode k) const { return held_[Index(k)]; }
  bool keyDown(KeyCode k) const { return down_[Index(k)]; }
  bool keyUp(KeyCode k) const { return up_[Index(k)]; }
  bool anyKeyDown() const;
  Vector2 lastPointerPosition() const { return lastPosition_; }

 private:
  static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
  PointerState* Find(int id);
  bool Admits(int id) const;

  std::vector<PointerState> pointers_;
  bool multiTouch_ = true;
  std::string text_;
  Vector2 lastPosition_;
  std::array<bool, static_cast<std::size_t>(KeyCode::kCount)> held_{};
  std::array<bool, static_cast<std::size_t>(KeyCode::kCount)> down_{};
  std::array<bool, static_cast<std::size_t>(KeyCode::kCount)> up_{};
};

// What game code reads; all false and zero when no input system runs.
class Input {
 public:
  static InputState* Current();
  static void SetCurrent(InputState* state);

  // Button 0 is the primary pointer (left mouse button or first touch).
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static std::string inputString();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetKeyDown(std::string_view name);
  static bool anyKeyDown();
  // The back key of a phone; Escape on a computer.
  static bool backKeyDown() { return GetKeyDown(KeyCode::kEscape); }
  // Named buttons: "Jump" (space), "Submit" (return), "Cancel" (escape), "Fire1" (primary pointer or
  // left control).
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool GetButton(std::string_view name);
};

}  // namespace engine
