// Field tables: a component names each template field once, as visit("key", member), and one reader takes
// them from the JSON of a template. The same table lists the keys a component knows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"

namespace engine {

// Takes a field's value by a rule of its own (names of modes, setters, pictures, nested data); false when
// the value is of no use, so that what it would set stays as it was. A JSON type error inside counts as
// false.
using FieldParse = std::function<bool(const nlohmann::json& value)>;

// What a table entry may name: a member of one of these kinds, or a key with its own parse.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void operator()(std::string_view key, bool& member) = 0;
  virtual void operator()(std::string_view key, int& member) = 0;
  virtual void operator()(std::string_view key, float& member) = 0;
  virtual void operator()(std::string_view key, std::string& member) = 0;
  virtual void operator()(std::string_view key, std::vector<int>& member) = 0;
  virtual void operator()(std::string_view key, std::vector<std::string>& member) = 0;
  virtual void operator()(std::string_view key, Vector2& member) = 0;
  virtual void operator()(std::string_view key, Color& member) = 0;
  virtual void operator()(std::string_view key, const FieldParse& parse) = 0;
};

// The member kinds' conversions: true, and out set, when the value has the kind's type and range. Whole
// floats are integers; a vector is [x, y, ...]; a colour is [r, g, b] or [r, g, b, a] (numbers after the
// fourth are ignored).
bool ParseField(const nlohmann::json& value, bool& out);
bool ParseField(const nlohmann::json& value, int& out);
bool ParseField(const nlohmann::json& value, float& out);
bool ParseField(const nlohmann::json& value, std::string& out);
bool ParseField(const nlohmann::json& value, std::vector<int>& out);
bool ParseField(const nlohmann::json& value, std::vector<std::string>& out);
bool ParseField(const nlohmann::json& value, Vector2& out);
bool ParseField(const nlohmann::json& value, Color& out);

// An entry for a member behind a setter: the value, once it converts as a T, goes to set.
template <class T, class Set>
FieldParse SetField(Set set) {
  return [set = std::move(set)](const nlohmann::json& value) {
    T parsed{};
    if (!ParseField(value, parsed)) return false;
    set(std::move(parsed));
    return true;
  };
}

// Reads a table from a JSON object. A missing key keeps the member; a value that does not convert keeps it
// too and logs one line naming the owner and the key. Never throws.
class FieldReader final : public FieldVisitor {
 public:
  // owner names the component in the log, e.g. "Bobbing on \"Lamp\"".
  FieldReader(const nlohmann::json& fields, std::string owner);
  // The reader keeps a reference to the fields, so they must outlive it.
  FieldReader(nlohmann::json&& fields, std::string owner) = delete;

  void operator()(std::string_view key, bool& member) override;
  void operator()(std::string_view key, int& member) override;
  void operator()(std::string_view key, float& member) override;
  void operator()(std::string_view key, std::string& member) override;
  void operator()(std::string_view key, std::vector<int>& member) override;
  void operator()(std::string_view key, std::vector<std::string>& member) override;
  void operator()(std::string_view key, Vector2& member) override;
  void operator()(std::string_view key, Color& member) override;
  void operator()(std::string_view key, const FieldParse& parse) override;

 private:
  template <class T>
  void Read(std::string_view key, T& member) const;
  // The value under key; nullptr when there is none.
  const nlohmann::json* Find(std::string_view key) const;
  void Refuse(std::string_view key, const nlohmann::json& value) const;

  const nlohmann::json& fields_;
  std::string owner_;
};

}  // namespace engine
