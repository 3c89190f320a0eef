// A timed list of pointer and key events read from JSON, fed to the input state frame by frame.
//
// [{"frame": 3, "type": "down", "x": 270, "y": 480},      frame 0 is the first frame of the run
//  {"time": 1.5, "type": "move", "x": 300, "y": 480},     or seconds of real time since the start
//  {"frame": 6, "type": "up", "x": 300, "y": 480, "pointer": 0},
//  {"frame": 7, "type": "tap", "x": 10, "y": 10},         down now, up the next frame
//  {"frame": 8, "type": "text", "text": "Ana"},
//  {"frame": 9, "type": "key", "key": "Escape"},          down now, up the next frame
//  {"frame": 9, "type": "keydown" | "keyup", "key": "E"}]
// Positions are screen pixels with y from the bottom; "pointer" defaults to 0 (the primary one).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {

struct ScriptedEvent {
  enum class Type { kDown, kMove, kUp, kText, kKeyDown, kKeyUp };
  Type type = Type::kDown;
  std::optional<long> frame;
  std::optional<double> time;
  int pointer = 0;
  Vector2 position;
  KeyCode key = KeyCode::kNone;
  std::string text;
  bool laterFrame = false;  // the release of a tap or key: never in its press's frame
};

class ScriptedInput {
 public:
  // Throws std::runtime_error naming the bad entry.
  static ScriptedInput Parse(std::string_view json);
  static ScriptedInput FromFile(const std::string& path);

  void Add(ScriptedEvent event);
  // Applies the events that fall due at this frame (or this time) in script order.
  void Feed(InputState& state, long frame, double time);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptedEvent> events_;
  std::size_t next_ = 0;
  long lastFedFrame_ = -1;
};

}  // namespace engine
