// Frame input state: pointers keep their held state across frames; down, up and text last one frame.
#include "engine/input/input.h"

#include <algorithm>

namespace engine {
namespace {
// Collects pointer, key and text events into an InputState and answers queries about them through
// the static Input calls. Those calls read the one state set here, which is not owned, and fall
// back to neutral answers while none is set. BeginFrame has to run before a new frame's events are
// fed in, since it wipes the one-frame edges, deltas and text but leaves held keys and pointers
// alone.
InputState* current = nullptr;
}  // namespace

void InputState::BeginFrame() {
  // A released pointer stays listed for the rest of its frame so that its wentUp can still be
  // read; it is dropped here, at the start of the next.
  pointers_.erase(
      std::remove_if(pointers_.begin(), pointers_.end(), [](const PointerState& p) { return !p.held; }),
      pointers_.end());
  for (PointerState& p : pointers_) {
    p.wentDown = false;
    p.wentUp = false;
    p.delta = {};
  }
  text_.clear();
  down_.fill(false);
  up_.fill(false);
}

PointerState* InputState::Find(int id) {
  for (PointerState& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

const PointerState* InputState::pointer(int id) const {
  for (const PointerState& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

bool InputState::Admits(int id) const {
  if (multiTouch_) return true;
  // With multi-touch off a second finger never reaches the game while the first is down.
  return std::none_of(pointers_.begin(), pointers_.end(),
                      [&](const PointerState& p) { return p.id != id && (p.held || p.wentUp); });
}

void InputState::PointerDown(int id, Vector2 position) {
  if (!Admits(id)) return;
  PointerState* p = Find(id);
  if (!p) {
    pointers_.push_back({id, position, {}, false, false, false});
    p = &pointers_.back();
  }
  // Zero for a pointer just added. One released and pressed again within the same frame adds the
  // jump between the two places, and its wentUp stays set beside wentDown.
  p->delta += position - p->position;
  p->position = position;
  p->wentDown = true;
  p->held = true;
  lastPosition_ = position;
}

void InputState::PointerMove(int id, Vector2 position) {
  PointerState* p = Find(id);
  if (!p) {
    // The mouse moves without a button; it still has a position.
    if (id == 0) lastPosition_ = position;
    return;
  }
  // Deltas add up over the frame: moves from x = 10 to 13 and then 17 leave 7, not 4.
  p->delta += position - p->position;
  p->position = position;
  lastPosition_ = position;
}

void InputState::PointerUp(int id, Vector2 position) {
  PointerState* p = Find(id);
  // A release for an unknown or already released pointer is dropped, which covers fingers that
  // Admits turned away.
  if (!p || !p->held) return;
  p->delta += position - p->position;
  p->position = position;
  p->wentUp = true;
  p->held = false;
  lastPosition_ = position;
}

void InputState::KeyDown(KeyCode key) {
  // A repeated press of a held key sets no new down edge, yet the lines below still append to the
  // text for each repeat.
  if (!held_[Index(key)]) down_[Index(key)] = true;
  held_[Index(key)] = true;
  if (key == KeyCode::kBackspace) text_ += '\b';
  if (key == KeyCode::kReturn) text_ += '\n';
}

void InputState::KeyUp(KeyCode key) {
  if (held_[Index(key)]) up_[Index(key)] = true;
  held_[Index(key)] = false;
}

void InputState::AddText(std::string_view utf8) {
  text_ += utf8;
}

std::vector<PointerState> InputState::pointers() const {
  return pointers_;
}

bool InputState::anyKeyDown() const {
  // The key at index 0 is left out of the search.
  return std::any_of(down_.begin() + 1, down_.end(), [](bool b) { return b; });
}

// ---- static view ----

InputState* Input::Current() {
  return current;
}
void Input::SetCurrent(InputState* state) {
  current = state;
}

namespace {
// The pointer with the lowest id stands in for the mouse, whatever its place in the list.
const PointerState* Primary() {
  if (!current) return nullptr;
  const PointerState* best = nullptr;
  for (const PointerState& p : current->pointers())
    if (!best || p.id < best->id) best = current->pointer(p.id);
  return best;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const PointerState* p = button == 0 ? Primary() : nullptr;
  return p && p->wentDown;
}
bool Input::GetMouseButtonUp(int button) {
  const PointerState* p = button == 0 ? Primary() : nullptr;
  return p && p->wentUp;
}
bool Input::GetMouseButton(int button) {
  const PointerState* p = button == 0 ? Primary() : nullptr;
  return p && p->held;
}
Vector3 Input::mousePosition() {
  if (!current) return {};
  const PointerState* p = Primary();
  // With no pointer listed, the last recorded position is used, so the mouse can be followed with
  // no button down.
  return p ? Vector3(p->position) : Vector3(current->lastPointerPosition());
}
int Input::touchCount() {
  return current ? static_cast<int>(current->pointers().size()) : 0;
}
Touch Input::GetTouch(int index) {
  if (!current) return {};
  auto list = current->pointers();
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  const PointerState& p = list[index];
  // The order matters: a tap that starts and ends within one frame reports kBegan, and its kEnded
  // is not seen. A pointer that moves and returns within the frame has zero delta and reports
  // kStationary.
  TouchPhase phase = p.wentDown                           ? TouchPhase::kBegan
                     : p.wentUp                           ? TouchPhase::kEnded
                     : (p.delta.x != 0 || p.delta.y != 0) ? TouchPhase::kMoved
                                                          : TouchPhase::kStationary;
  return {p.id, p.position, p.delta, phase};
}
bool Input::multiTouchEnabled() {
  return current ? current->multiTouchEnabled() : true;
}
void Input::SetMultiTouchEnabled(bool enabled) {
  if (current) current->SetMultiTouchEnabled(enabled);
}
std::string Input::inputString() {
  return current ? current->inputString() : std::string();
}
bool Input::GetKey(KeyCode key) {
  return current && current->key(key);
}
bool Input::GetKeyDown(KeyCode key) {
  return current && current->keyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return current && current->keyUp(key);
}
bool Input::GetKeyDown(std::string_view name) {
  auto key = KeyFromName(name);
  return key && GetKeyDown(*key);
}
bool Input::anyKeyDown() {
  return current && (current->anyKeyDown() || GetMouseButtonDown(0));
}

namespace {
enum class Edge { kDown, kUp, kHeld };
// Maps a button name to its key and asks for the given edge; an unknown name is false.
bool Button(std::string_view name, Edge edge) {
  auto keyEdge = [&](KeyCode k) {
    return edge == Edge::kDown ? Input::GetKeyDown(k)
           : edge == Edge::kUp ? Input::GetKeyUp(k)
                               : Input::GetKey(k);
  };
  if (name == "Jump") return keyEdge(KeyCode::kSpace);
  if (name == "Submit") return keyEdge(KeyCode::kReturn);
  if (name == "Cancel") return keyEdge(KeyCode::kEscape);
  if (name == "Fire1") {
    const bool pointer = edge == Edge::kDown ? Input::GetMouseButtonDown(0)
                         : edge == Edge::kUp ? Input::GetMouseButtonUp(0)
                                             : Input::GetMouseButton(0);
    // The two sources are asked separately, so pressing the key while the pointer is already held
    // still counts as a new down edge.
    return pointer || keyEdge(KeyCode::kLeftControl);
  }
  return false;
}
}  // namespace

bool Input::GetButtonDown(std::string_view name) {
  return Button(name, Edge::kDown);
}
bool Input::GetButtonUp(std::string_view name) {
  return Button(name, Edge::kUp);
}
bool Input::GetButton(std::string_view name) {
  return Button(name, Edge::kHeld);
}

}  // namespace engine
