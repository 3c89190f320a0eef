// Operations by name: a message names an operation and carries at most one argument (a number, a flag
// or a scene object); every behaviour of the target object that offers an operation of that name gets
// it, and an operation that is a task starts as one of that behaviour's tasks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {

class Behaviour;
class GameObject;
class Runtime;

// None, a number, a flag or a scene object.
using OperationArgument = std::variant<std::monostate, double, bool, Ref<GameObject>>;

// The operations one behaviour offers, each with the kind of argument it takes.
class OperationTable {
 public:
  enum class Takes { kNothing, kNumber, kFlag, kObject };
  struct Entry {
    std::string name;
    Takes takes = Takes::kNothing;
    std::function<void(const OperationArgument&)> call;
  };

  explicit OperationTable(Behaviour& owner) : owner_(owner) {}

  void Add(std::string_view name, std::function<void()> operation);
  void AddNumber(std::string_view name, std::function<void(double)> operation);
  // A number received as that integer (its whole part).
  void AddInt(std::string_view name, std::function<void(int)> operation);
  void AddFlag(std::string_view name, std::function<void(bool)> operation);
  // The object may be none: a destroyed one reads as none.
  void AddObject(std::string_view name, std::function<void(GameObject*)> operation);
  // Started as a task of the owner, under the operation's name.
  void AddTask(std::string_view name, std::function<Task()> operation);
  void AddTask(std::string_view name, std::function<Task(double)> operation);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  Behaviour& owner_;
  std::vector<Entry> entries_;
};

// Implemented by the behaviours that answer messages.
class OperationOwner {
 public:
  virtual ~OperationOwner() = default;
  virtual void VisitOperations(OperationTable& table) = 0;
};

enum class Delivery {
  kDelivered,      // at least one behaviour took it
  kNoOperation,    // nothing on the target offers that name (logged)
  kWrongArgument,  // an operation of that name takes another kind of argument (logged, not delivered)
  kNoTarget,       // no object to send to (logged)
};

// To every enabled behaviour of `target` with an operation of that name.
Delivery SendOperation(GameObject& target, std::string_view name, const OperationArgument& argument = {});
// To the first live object carrying `tag`.
Delivery SendOperationToTag(const Runtime& runtime, std::string_view tag, std::string_view name,
                            const OperationArgument& argument = {});

}  // namespace engine
