// Feeds the input state at the start of each frame from SDL events or an input script.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"

namespace engine {

class InputSystem final : public EngineSystem {
 public:
  // Becomes the state `Input` reads while it lives.
  explicit InputSystem(Runtime& runtime);
  ~InputSystem() override;

  InputState& state() { return state_; }
  void SetScript(ScriptedInput script) { script_ = std::move(script); }
  // Applies `feed` to the state at the start of the next frame (tests and tools drive input this way).
  void Inject(std::function<void(InputState&)> feed) { injected_.push_back(std::move(feed)); }
  // Reads SDL's event queue each frame (the window): pointer, keys, text, resize and quit.
  void SetSdlEvents(bool enabled) { sdlEvents_ = enabled; }
  // Whether typed text is collected (input fields switch it while they edit).
  static void SetTextInputActive(bool active);

  void OnInput() override;

 private:
  void PumpSdlEvents();
  // Tells every live behaviour once the app went to the background or came back.
  void ReportFocusChange();

  Runtime& runtime_;
  InputState state_;
  std::optional<ScriptedInput> script_;
  std::vector<std::function<void(InputState&)>> injected_;
  bool sdlEvents_ = false;
  long frame_ = 0;
  std::uint64_t focusChangesSeen_ = 0;
};

}  // namespace engine
