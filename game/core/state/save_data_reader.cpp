// Reads a save text into a record by key, streaming the JSON without building a tree first (or building
// the keyed tree in the same pass).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/text/json_events.h"
#include "game/core/state/save_data_fields.h"
#include "game/core/state/save_data_json.h"

namespace game {

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

using FieldRef =
    std::variant<std::string*, bool*, std::int32_t*, float*, engine::Vector2*, std::vector<std::int32_t>*,
                 std::vector<bool>*, std::vector<std::string>*, std::vector<engine::Vector2>*,
                 std::vector<engine::Quaternion>*, std::vector<BuyQueue>*>;
using FilledObject = std::variant<std::monostate, engine::Vector2*, engine::Quaternion*, BuyQueue*>;

struct FieldBinding {
  std::string_view key;
  FieldRef field;
};

std::vector<FieldBinding> BindFields(SAVEDATA& record) {
  std::vector<FieldBinding> bindings;
  bindings.reserve(kSaveKeyCount);
  VisitSaveFields(record, [&](std::string_view key, auto& field) { bindings.push_back({key, &field}); });
  return bindings;
}

// Key -> position in the stored order; the keys are the visitor's own static strings.
const std::unordered_map<std::string_view, std::size_t>& KeyPositions() {
  static const auto positions = [] {
    SAVEDATA prototype;
    std::unordered_map<std::string_view, std::size_t> map;
    const auto bindings = BindFields(prototype);
    for (std::size_t i = 0; i < bindings.size(); ++i) map.emplace(bindings[i].key, i);
    return map;
  }();
  return positions;
}

struct Scalar {
  enum class Kind { kNull, kBool, kInteger, kHugeInteger, kFloat, kText };
  Kind kind = Kind::kNull;
  bool boolean = false;
  std::int64_t integer = 0;
  double number = 0;
  std::string_view numberText;
  std::string* text = nullptr;

  const char* KindName() const {
    switch (kind) {
      case Kind::kNull:
        return "null";
      case Kind::kBool:
        return "true/false";
      case Kind::kInteger:
      case Kind::kHugeInteger:
        return "an integer";
      case Kind::kFloat:
        return "a number with a fraction";
      case Kind::kText:
        return "a text";
    }
    return "a value";
  }
};

// The value as a whole number when it is one exactly: an integer, or a number like 50.0.
std::optional<std::int64_t> WholeNumber(const Scalar& s) {
  if (s.kind == Scalar::Kind::kInteger) return s.integer;
  if (s.kind != Scalar::Kind::kFloat || std::trunc(s.number) != s.number) return std::nullopt;
  if (std::fabs(s.number) > 0x1p62) return std::nullopt;  // past anything an int32 key could take
  return static_cast<std::int64_t>(s.number);
}

std::optional<std::int32_t> ToInt32(const Scalar& s) {
  const std::optional<std::int64_t> whole = WholeNumber(s);
  if (!whole || *whole < std::numeric_limits<std::int32_t>::min() ||
      *whole > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*whole);
}

// true/false, or the numbers 1 and 0 that some writers use for them.
std::optional<bool> ToBool(const Scalar& s) {
  if (s.kind == Scalar::Kind::kBool) return s.boolean;
  const std::optional<std::int64_t> whole = WholeNumber(s);
  if (whole == 0 || whole == 1) return *whole == 1;
  return std::nullopt;
}

// Rounds to the nearest float; nullopt for a value that would round past the largest float.
std::optional<float> DoubleToFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  constexpr double kRoundsToInfinity = kLargest + 0x1p103;  // half a step above the largest float
  const double magnitude = std::fabs(value);
  if (!(magnitude < kRoundsToInfinity)) return std::nullopt;
  if (magnitude > kLargest) return std::copysign(std::numeric_limits<float>::max(), value);
  return static_cast<float>(value);
}

// The float nearest to the digits the double was read from, taken from the double when rounding twice
// cannot miss: the digits lie within half a double step of it, so only a double that close to the middle
// between two floats may round the other way. None for such a double, or one outside the normal floats.
std::optional<float> FloatOfDigitsRead(double value) {
  const float rounded = static_cast<float>(value);
  if (!std::isnormal(rounded)) return std::nullopt;
  const double here = rounded;
  const double below = std::nextafter(rounded, -std::numeric_limits<float>::infinity());
  const double above = std::nextafter(rounded, std::numeric_limits<float>::infinity());
  const double guard = std::fabs(value) * 0x1p-52;  // two double steps, more than the reading's error
  if (std::fabs(value - (here + below) / 2) <= guard || std::fabs(value - (here + above) / 2) <= guard) {
    return std::nullopt;
  }
  return rounded;
}

std::optional<float> ToFloat(const Scalar& s) {
  if (s.kind == Scalar::Kind::kInteger || s.kind == Scalar::Kind::kHugeInteger) {
    return static_cast<float>(s.number);
  }
  if (s.kind != Scalar::Kind::kFloat) return std::nullopt;
  if (s.numberText.empty()) return DoubleToFloat(s.number);  // replayed from a tree
  if (const std::optional<float> rounded = FloatOfDigitsRead(s.number)) return rounded;
  // Parse the digits as a float directly: rounding through a double could differ in the last bit.
  float value = 0;
  const auto result = std::from_chars(s.numberText.data(), s.numberText.data() + s.numberText.size(), value);
  if (result.ec == std::errc{}) return value;
  return DoubleToFloat(s.number);  // digits below the smallest float or past the largest
}

std::optional<std::string> ToText(Scalar& s) {
  if (s.kind == Scalar::Kind::kNull) return std::string();
  if (s.kind != Scalar::Kind::kText) return std::nullopt;
  return *s.text;  // a copy: the parser keeps its buffer for the next text
}

template <class T>
bool ClearIfList(std::vector<T>& list) {
  list.clear();
  return true;
}
template <class T>
bool ClearIfList(T&) {
  return false;
}

// The members of the objects a record holds (positions, rotations, queued purchases), told apart once
// per member instead of by name at each test.
enum class Member { kOther, kX, kY, kZ, kW, kId, kContained, kType };

Member MemberNamed(std::string_view name) {
  if (name == "x") return Member::kX;
  if (name == "y") return Member::kY;
  if (name == "z") return Member::kZ;
  if (name == "w") return Member::kW;
  if (name == "id") return Member::kId;
  if (name == "contained") return Member::kContained;
  if (name == "type") return Member::kType;
  return Member::kOther;
}

// The new-record values, bound in the same order as a record being read.
const std::vector<FieldBinding>& NewRecordFields() {
  static SAVEDATA prototype;
  static const std::vector<FieldBinding> bindings = BindFields(prototype);
  return bindings;
}

// The nlohmann SAX handler: fills the bound fields of one record. A value of another type than its key
// is read as that type when it converts exactly; otherwise the key keeps its new-record value and is
// noted. Only a text that is not one JSON object is refused.
class SaveSaxReader {
 public:
  explicit SaveSaxReader(SAVEDATA& record) : bindings_(BindFields(record)), positions_(KeyPositions()) {}

  const std::string& error() const { return error_; }
  // Keys whose stored value did not fit, in the order met.
  const std::vector<std::string_view>& defaultedKeys() const { return defaulted_; }
  // True right after the key of a value that is ignored.
  bool SkipsValue() const { return skipping_ && depth_ == skipBase_; }

  bool null() { return OnScalar(Scalar{}); }
  bool boolean(bool value) { return OnScalar(Scalar{.kind = Scalar::Kind::kBool, .boolean = value}); }
  bool number_integer(std::int64_t value) {
    return OnScalar(
        Scalar{.kind = Scalar::Kind::kInteger, .integer = value, .number = static_cast<double>(value)});
  }
  bool number_unsigned(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return number_integer(static_cast<std::int64_t>(value));
    }
    return OnScalar(Scalar{.kind = Scalar::Kind::kHugeInteger, .number = static_cast<double>(value)});
  }
  bool number_float(double value, const std::string& text) {
    return OnScalar(Scalar{.kind = Scalar::Kind::kFloat, .number = value, .numberText = text});
  }
  bool string(std::string& value) { return OnScalar(Scalar{.kind = Scalar::Kind::kText, .text = &value}); }
  bool binary(nlohmann::json::binary_t&) { return Refuse("binary data"); }

  bool start_object(std::size_t) {
    if (depth_ == 0 || skipping_) return Enter();
    if (depth_ == 1) {
      auto* position = std::get_if<engine::Vector2*>(&field_->field);
      if (!position) return KeepDefaultAndEnter();
      **position = {};
      object_ = *position;
      return Enter();
    }
    if (depth_ == 2 && inList_) {
      object_ = std::visit(
          Overloaded{[](std::vector<engine::Vector2>* list) -> FilledObject { return &list->emplace_back(); },
                     [](std::vector<engine::Quaternion>* list) -> FilledObject {
                       return &list->emplace_back(0.0f, 0.0f, 0.0f, 0.0f);
                     },
                     [](std::vector<BuyQueue>* list) -> FilledObject { return &list->emplace_back(); },
                     [](auto*) -> FilledObject { return std::monostate{}; }},
          field_->field);
      if (std::holds_alternative<std::monostate>(object_)) return KeepDefaultAndEnter();
      return Enter();
    }
    return KeepDefaultAndEnter();
  }

  bool end_object() {
    const bool closesObjectValue = !skipping_;
    Leave();
    if (closesObjectValue) object_ = std::monostate{};
    return true;
  }

  bool key(std::string& name) {
    if (skipping_) return true;
    if (depth_ == 1) {
      const auto found = positions_.find(name);
      field_ = found == positions_.end() ? nullptr : &bindings_[found->second];
      if (!field_) Skip();
      return true;
    }
    member_ = MemberNamed(name);
    if (!KnownMember()) Skip();
    return true;
  }

  bool start_array(std::size_t) {
    if (depth_ == 0) return Refuse("a list");
    if (skipping_) return Enter();
    if (depth_ != 1) return KeepDefaultAndEnter();
    const bool isList =
        std::visit(Overloaded{[](auto* field) { return ClearIfList(*field); }}, field_->field);
    if (!isList) return KeepDefaultAndEnter();
    inList_ = true;
    return Enter();
  }

  bool end_array() {
    const bool closesList = !skipping_;
    Leave();
    if (closesList && depth_ == 1) inList_ = false;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    // The offending token is left out: it is a piece of the player's save.
    error_ = "the save text is not valid JSON (at byte " + std::to_string(position) + ")";
    return false;
  }

 private:
  // A text nested deeper than any save is refused before anything of that depth is built.
  bool Enter() {
    if (++depth_ > static_cast<int>(engine::text::kMaxJsonDepth)) {
      error_ = "the save text nests deeper than " + std::to_string(engine::text::kMaxJsonDepth) + " levels";
      return false;
    }
    return true;
  }
  void Leave() {
    --depth_;
    if (skipping_ && depth_ == skipBase_) skipping_ = false;
  }
  // Ignores the value of an unknown key or member, however deep it is.
  void Skip() {
    skipping_ = true;
    skipBase_ = depth_;
  }

  bool KnownMember() const {
    return std::visit(
        Overloaded{[&](engine::Vector2*) { return member_ == Member::kX || member_ == Member::kY; },
                   [&](engine::Quaternion*) { return member_ >= Member::kX && member_ <= Member::kW; },
                   [&](BuyQueue*) { return member_ >= Member::kId; }, [](std::monostate) { return false; }},
        object_);
  }

  bool OnScalar(Scalar s) {
    if (depth_ == 0) return Refuse(s.KindName());
    if (skipping_) {
      if (depth_ == skipBase_) skipping_ = false;
      return true;
    }
    if (!std::holds_alternative<std::monostate>(object_)) return AssignMember(s);
    if (inList_) return Append(s);
    return Assign(s);
  }

  bool Assign(Scalar& s) {
    return std::visit(Overloaded{[&](std::string* text) { return Store(ToText(s), *text); },
                                 [&](bool* flag) { return Store(ToBool(s), *flag); },
                                 [&](std::int32_t* number) { return Store(ToInt32(s), *number); },
                                 [&](float* number) { return Store(ToFloat(s), *number); },
                                 [&](engine::Vector2*) { return KeepDefault(); },
                                 [&](auto* list) {
                                   if (s.kind != Scalar::Kind::kNull) return KeepDefault();
                                   list->clear();
                                   return true;
                                 }},
                      field_->field);
  }

  bool Append(Scalar& s) {
    return std::visit(
        Overloaded{[&](std::vector<std::int32_t>* list) { return Store(ToInt32(s), list->emplace_back()); },
                   [&](std::vector<bool>* list) {
                     const std::optional<bool> flag = ToBool(s);
                     if (flag) list->push_back(*flag);
                     return flag ? true : KeepDefault();
                   },
                   [&](std::vector<std::string>* list) {
                     if (s.kind != Scalar::Kind::kText) return KeepDefault();
                     list->push_back(*s.text);
                     return true;
                   },
                   [&](auto*) { return KeepDefault(); }},
        field_->field);
  }

  bool AssignMember(Scalar& s) {
    const auto coordinate = [&](float& target) { return Store(ToFloat(s), target); };
    return std::visit(
        Overloaded{[&](engine::Vector2* v) { return coordinate(member_ == Member::kX ? v->x : v->y); },
                   [&](engine::Quaternion* q) {
                     if (member_ == Member::kX) return coordinate(q->x);
                     if (member_ == Member::kY) return coordinate(q->y);
                     return coordinate(member_ == Member::kZ ? q->z : q->w);
                   },
                   [&](BuyQueue* unit) {
                     if (member_ == Member::kId) return Store(ToInt32(s), unit->id);
                     if (member_ == Member::kContained) return Store(ToText(s), unit->contained);
                     return Store(ToText(s), unit->type);
                   },
                   [](std::monostate) { return true; }},
        object_);
  }

  template <class T, class U>
  bool Store(std::optional<T> value, U& target) {
    if (!value) return KeepDefault();
    target = std::move(*value);
    return true;
  }

  // The current key's value does not fit: the key gets its new-record value back, whatever part was
  // read already, and the rest of the value is passed over.
  bool KeepDefault() {
    const auto index = static_cast<std::size_t>(field_ - bindings_.data());
    std::visit([&](auto* target) { *target = *std::get<decltype(target)>(NewRecordFields()[index].field); },
               field_->field);
    if (std::find(defaulted_.begin(), defaulted_.end(), field_->key) == defaulted_.end()) {
      defaulted_.push_back(field_->key);
    }
    object_ = std::monostate{};
    inList_ = false;
    if (depth_ > 1) {
      skipping_ = true;
      skipBase_ = 1;
    }
    return true;
  }

  // The same for a list or object where the key takes something else: its contents are passed over.
  bool KeepDefaultAndEnter() {
    KeepDefault();
    skipping_ = true;
    skipBase_ = 1;
    return Enter();
  }

  bool Refuse(const char* found) {
    error_ = std::string("save text: expected an object, found ") + found;
    return false;
  }

  std::vector<FieldBinding> bindings_;
  const std::unordered_map<std::string_view, std::size_t>& positions_;
  const FieldBinding* field_ = nullptr;
  FilledObject object_;
  Member member_ = Member::kOther;
  int depth_ = 0;
  int skipBase_ = 0;
  bool inList_ = false;
  bool skipping_ = false;
  std::string error_;
  std::vector<std::string_view> defaulted_;
};

// One pass for both the record and the keyed tree: every event goes to nlohmann's tree builder and to the
// record reader. The reader takes a text by moving it, so the builder copies it first; the reader sees a
// level first, so nothing deeper than it allows reaches the tree.
class SaveAndTreeReader {
 public:
  SaveAndTreeReader(SaveSaxReader& record, nlohmann::json& tree) : record_(record), tree_(tree, false) {}

  bool null() { return tree_.null() && record_.null(); }
  bool boolean(bool value) { return tree_.boolean(value) && record_.boolean(value); }
  bool number_integer(std::int64_t value) {
    return tree_.number_integer(value) && record_.number_integer(value);
  }
  bool number_unsigned(std::uint64_t value) {
    return tree_.number_unsigned(value) && record_.number_unsigned(value);
  }
  bool number_float(double value, const std::string& text) {
    return tree_.number_float(value, text) && record_.number_float(value, text);
  }
  bool string(std::string& value) { return tree_.string(value) && record_.string(value); }
  bool binary(nlohmann::json::binary_t& value) { return record_.binary(value); }
  bool key(std::string& name) { return tree_.key(name) && record_.key(name); }
  bool start_object(std::size_t size) { return record_.start_object(size) && tree_.start_object(size); }
  bool end_object() { return record_.end_object() && tree_.end_object(); }
  bool start_array(std::size_t size) { return record_.start_array(size) && tree_.start_array(size); }
  bool end_array() { return record_.end_array() && tree_.end_array(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
    tree_.parse_error(position, token, e);
    return record_.parse_error(position, token, e);
  }

 private:
  SaveSaxReader& record_;
  nlohmann::detail::json_sax_dom_parser<nlohmann::json> tree_;
};

// Feeds a parsed tree to the reader as the events of its text, stopping at the first refusal. Ignored
// values are not walked (a null stands in for them), so the depth stays that of a save record.
bool Replay(const engine::text::Json& value, SaveSaxReader& reader) {
  using Type = engine::text::Json::value_t;
  switch (value.type()) {
    case Type::null:
      return reader.null();
    case Type::boolean:
      return reader.boolean(value.get<bool>());
    case Type::number_integer:
      return reader.number_integer(value.get<std::int64_t>());
    case Type::number_unsigned:
      return reader.number_unsigned(value.get<std::uint64_t>());
    case Type::number_float:
      return reader.number_float(value.get<double>(), std::string());
    case Type::string: {
      std::string text = value.get_ref<const std::string&>();
      return reader.string(text);
    }
    case Type::object: {
      if (!reader.start_object(value.size())) return false;
      for (const auto& [name, member] : value.items()) {
        std::string key = name;
        if (!reader.key(key)) return false;
        if (!(reader.SkipsValue() ? reader.null() : Replay(member, reader))) return false;
      }
      return reader.end_object();
    }
    case Type::array: {
      if (!reader.start_array(value.size())) return false;
      for (const auto& element : value) {
        if (!Replay(element, reader)) return false;
      }
      return reader.end_array();
    }
    case Type::binary:
    case Type::discarded:
      break;
  }
  return false;
}

[[noreturn]] void Refuse(const SaveSaxReader& reader) {
  throw SaveFormatError(reader.error().empty() ? "the save text is not a save record" : reader.error());
}

// Names the keys only: their values are the player's.
void LogDefaultedKeys(const SaveSaxReader& reader) {
  if (reader.defaultedKeys().empty()) return;
  std::string line = "save keys with a stored value of another type kept their new-record values:";
  for (std::string_view key : reader.defaultedKeys()) line.append(" ").append(key);
  engine::Log::Warning(line);
}

}  // namespace

SAVEDATA ReadSaveJson(std::string_view json) {
  SAVEDATA record;
  SaveSaxReader reader(record);
  if (!engine::text::ReadJsonEvents(json, reader)) Refuse(reader);
  LogDefaultedKeys(reader);
  return record;
}

SAVEDATA ReadSaveRecord(const engine::text::Json& tree) {
  SAVEDATA record;
  SaveSaxReader reader(record);
  if (!Replay(tree, reader)) Refuse(reader);
  LogDefaultedKeys(reader);
  return record;
}

SaveReading ReadSaveWithTree(std::string_view json) {
  SaveReading read;
  SaveSaxReader reader(read.record);
  SaveAndTreeReader both(reader, read.tree);
  if (!engine::text::ReadJsonEvents(json, both)) Refuse(reader);
  LogDefaultedKeys(reader);
  return read;
}

engine::text::Json ReadSaveTree(std::string_view json) {
  std::optional<engine::text::Json> tree = engine::text::ParseJson(json);
  if (!tree) {
    throw SaveFormatError("the save text is not valid JSON or nests deeper than " +
                          std::to_string(engine::text::kMaxJsonDepth) + " levels");
  }
  if (!tree->is_object()) throw SaveFormatError("the save text is not a JSON object");
  return std::move(*tree);
}

}  // namespace game
