// SDL event translation (y flipped to count from the bottom) and script replay.
#include "engine/input/input_system.h"

#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/game_object.h"
#include "engine/platform/app_focus.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Gathers the pointer, key and text state that game code reads through the static Input view, once
// per frame. OnInput opens the frame on the state, then lets its sources write in a fixed order:
// the SDL queue if enabled, the script if one is set, and last the injected feeds. Window events
// take a side path into Screen and AppFocus, and a focus change is passed to the behaviours after
// the state is filled. The frame number given to the script counts OnInput calls from 0.
KeyCode FromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::kAlpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::kReturn;
    case SDLK_BACKSPACE:
      return KeyCode::kBackspace;
    case SDLK_TAB:
      return KeyCode::kTab;
    case SDLK_SPACE:
      return KeyCode::kSpace;
    case SDLK_UP:
      return KeyCode::kUpArrow;
    case SDLK_DOWN:
      return KeyCode::kDownArrow;
    case SDLK_LEFT:
      return KeyCode::kLeftArrow;
    case SDLK_RIGHT:
      return KeyCode::kRightArrow;
    case SDLK_LCTRL:
      return KeyCode::kLeftControl;
    case SDLK_LSHIFT:
      return KeyCode::kLeftShift;
    case SDLK_DELETE:
      return KeyCode::kDelete;
    default:
      return KeyCode::kNone;
  }
}

// SDL counts y from the top, so with a height of 960 a y of 0 becomes 960 and a y of 959 becomes
// 1. The height is read per event, so a resize handled earlier in the queue already applies to the
// events behind it.
Vector2 FromWindow(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

}  // namespace

// Starting from the current change count keeps focus changes made before construction from being
// reported.
InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime), focusChangesSeen_(AppFocus::Changes()) {
  Input::SetCurrent(&state_);
}

InputSystem::~InputSystem() {
  // Clears the view only if it still points here; a system created later keeps its own state
  // registered.
  if (Input::Current() == &state_) Input::SetCurrent(nullptr);
}

void InputSystem::SetTextInputActive(bool active) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void InputSystem::OnInput() {
  state_.BeginFrame();
  if (sdlEvents_) PumpSdlEvents();
  if (script_) script_->Feed(state_, frame_, runtime_.time().unscaledTime);
  // The list is emptied before any feed runs, so a feed that calls Inject queues work for the next
  // frame and does not disturb this loop.
  auto feeds = std::exchange(injected_, {});
  for (auto& feed : feeds) feed(state_);
  ReportFocusChange();
  ++frame_;
}

void InputSystem::ReportFocusChange() {
  const std::uint64_t changes = AppFocus::Changes();
  // Several changes since the last call give one report, carrying the state as it is now.
  if (changes == focusChangesSeen_) return;
  focusChangesSeen_ = changes;
  const bool paused = AppFocus::InBackground();
  // Listeners are gathered before the first callback, so callbacks do not run in the middle of the
  // object walk.
  std::vector<Ref<Behaviour>> listeners;
  runtime_.ForEachLiveObject([&](GameObject& object) {
    if (object.activeInHierarchy())
      for (Behaviour* behaviour : object.GetComponents<Behaviour>()) listeners.emplace_back(behaviour);
    return true;
  });
  // A listener may remove others (or itself) while it answers.
  for (const Ref<Behaviour>& listener : listeners)
    if (Behaviour* behaviour = listener.Get(); behaviour && behaviour->isActiveAndEnabled())
      behaviour->OnApplicationPause(paused);
}

void InputSystem::PumpSdlEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        runtime_.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(e.window.data1, e.window.data2);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          AppFocus::SetInBackground(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          AppFocus::SetInBackground(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) state_.PointerDown(0, FromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) state_.PointerUp(0, FromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        state_.PointerMove(0, FromWindow(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
        // Repeats never reach KeyDown, so holding a key counts as one press. A held backspace
        // falls to the second branch instead, which adds one '\b' per repeat so that text keeps
        // being deleted.
        if (KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::kNone && !e.key.repeat)
          state_.KeyDown(k);
        else if (e.key.repeat && e.key.keysym.sym == SDLK_BACKSPACE)
          state_.AddText("\b");
        break;
      case SDL_KEYUP:
        if (KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::kNone) state_.KeyUp(k);
        break;
      case SDL_TEXTINPUT:
        state_.AddText(e.text.text);
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
