// Input script reading and replay; "tap" and "key" expand into a press and a release a frame later.
#include "engine/input/scripted_input.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

namespace engine {
namespace {

// Turns a JSON list into timed events and replays them into an InputState. Parse appends one event
// per entry, or a press and a release for "tap" and "key", and throws on an entry without a usable
// type or moment. Feed then moves a cursor over the list, so an event is applied once, and one
// that is not yet due holds back those behind it. Entries therefore have to be listed in the order
// they should happen.
ScriptedEvent::Type TypeOf(const std::string& word, std::size_t index) {
  using T = ScriptedEvent::Type;
  if (word == "down") return T::kDown;
  if (word == "move") return T::kMove;
  if (word == "up") return T::kUp;
  if (word == "text") return T::kText;
  if (word == "keydown") return T::kKeyDown;
  if (word == "keyup") return T::kKeyUp;
  throw std::runtime_error("input script entry " + std::to_string(index) + ": unknown type \"" + word + "\"");
}

}  // namespace

ScriptedInput ScriptedInput::Parse(std::string_view json) {
  // Text that yields no JSON becomes a null value here, so it fails the list check below with the
  // same error as a non-list.
  const nlohmann::json list = engine::text::ParseKeyedJson(json).value_or(nlohmann::json());
  if (!list.is_array()) throw std::runtime_error("input script is not a JSON list");
  ScriptedInput script;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    const std::string where = "input script entry " + std::to_string(i);
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      throw std::runtime_error(where + ": needs an object with a \"type\"");
    ScriptedEvent event;
    if (entry.contains("frame") && entry["frame"].is_number_integer())
      event.frame = entry["frame"].get<long>();
    if (entry.contains("time") && entry["time"].is_number()) event.time = entry["time"].get<double>();
    // A "frame" that is not an integer, such as 1.5 or "3", was skipped above and counts as absent
    // here.
    if (!event.frame && !event.time) throw std::runtime_error(where + ": needs \"frame\" or \"time\"");
    event.pointer = entry.value("pointer", 0);
    if (entry.contains("x") && entry["x"].is_number() && entry.contains("y") && entry["y"].is_number())
      event.position = {entry["x"].get<float>(), entry["y"].get<float>()};
    const std::string type = entry["type"].get<std::string>();
    if (type == "key" || type == "keydown" || type == "keyup") {
      auto key = KeyFromName(entry.value("key", std::string()));
      if (!key) throw std::runtime_error(where + ": unknown key");
      event.key = *key;
    }
    if (type == "text") event.text = entry.value("text", std::string());
    if (type == "tap" || type == "key") {
      event.type = type == "tap" ? ScriptedEvent::Type::kDown : ScriptedEvent::Type::kKeyDown;
      // Copied once position, pointer and key are filled in, so the release matches its press.
      ScriptedEvent release = event;
      release.type = type == "tap" ? ScriptedEvent::Type::kUp : ScriptedEvent::Type::kKeyUp;
      // A tap at frame 7 releases at frame 8. A tap given by time keeps the same time for both
      // events, and laterFrame alone separates them.
      if (release.frame) *release.frame += 1;
      release.laterFrame = true;
      script.Add(event);
      script.Add(release);
      continue;
    }
    event.type = TypeOf(type, i);
    script.Add(event);
  }
  return script;
}

ScriptedInput ScriptedInput::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("input script cannot be read: " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

void ScriptedInput::Add(ScriptedEvent event) {
  events_.push_back(std::move(event));
}

void ScriptedInput::Feed(InputState& state, long frame, double time) {
  // Events are applied in script order; a later event waits for every earlier one.
  while (next_ < events_.size()) {
    const ScriptedEvent& e = events_[next_];
    // The frame decides when an event has both. Late events still count as due, so one for frame 3
    // that was held up until frame 5 is applied then. The small tolerance absorbs rounding in the
    // time: 1.4999999999 still reaches an event at 1.5.
    const bool due = e.frame ? *e.frame <= frame : *e.time <= time + 1e-9;
    if (!due) break;
    // Without this, a timed tap would go down and up within one frame. It also covers a late
    // press: if the tap for frame 7 is only applied at frame 9, its release for frame 8 is already
    // due but waits until frame 10.
    if (e.laterFrame && lastFedFrame_ == frame) break;
    switch (e.type) {
      case ScriptedEvent::Type::kDown:
        state.PointerDown(e.pointer, e.position);
        break;
      case ScriptedEvent::Type::kMove:
        state.PointerMove(e.pointer, e.position);
        break;
      case ScriptedEvent::Type::kUp:
        state.PointerUp(e.pointer, e.position);
        break;
      case ScriptedEvent::Type::kText:
        state.AddText(e.text);
        break;
      case ScriptedEvent::Type::kKeyDown:
        state.KeyDown(e.key);
        break;
      case ScriptedEvent::Type::kKeyUp:
        state.KeyUp(e.key);
        break;
    }
    lastFedFrame_ = frame;
    ++next_;
  }
}

}  // namespace engine
