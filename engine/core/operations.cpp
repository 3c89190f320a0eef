/*
 * Delivers a named message, with at most one argument, to the behaviours of an object that offer
 * an operation of that name. For each message, each active behaviour that is an OperationOwner
 * fills a fresh table; the Add methods wrap its functions into entries of one common shape, tagged
 * with the argument they take. SendOperation compares that tag before it calls an entry, and the
 * wrappers rely on this when they unpack the argument. Operations that are tasks are started as
 * coroutines on the behaviour and outlive the table.
 */
#include "engine/core/operations.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

using Takes = OperationTable::Takes;

// The cases follow the order of the alternatives in OperationArgument, so a change there must be
// matched here. An alternative without a case counts as no argument.
Takes KindOf(const OperationArgument& argument) {
  switch (argument.index()) {
    case 1:
      return Takes::kNumber;
    case 2:
      return Takes::kFlag;
    case 3:
      return Takes::kObject;
    default:
      return Takes::kNothing;
  }
}

const char* Word(Takes kind) {
  switch (kind) {
    case Takes::kNumber:
      return "a number";
    case Takes::kFlag:
      return "a flag";
    case Takes::kObject:
      return "a scene object";
    default:
      return "nothing";
  }
}

// The operation is kept for as long as its task runs: a coroutine lambda's captures live in the lambda,
// not in the task, and the table that held it is gone once the message is delivered.
template <class... Args>
Task RunKept(std::shared_ptr<const std::function<Task(Args...)>> operation, Args... args) {
  // The pointer and the arguments are taken by value, so the coroutine's frame holds them until
  // the inner task has ended. With references they could dangle after the first suspension.
  co_await (*operation)(args...);
}

}  // namespace

void OperationTable::Add(std::string_view name, std::function<void()> operation) {
  entries_.push_back(
      {std::string(name), Takes::kNothing, [op = std::move(operation)](const OperationArgument&) { op(); }});
}

void OperationTable::AddNumber(std::string_view name, std::function<void(double)> operation) {
  // std::get throws if the argument holds another type; the kind check in SendOperation keeps such
  // a call from getting here.
  entries_.push_back({std::string(name), Takes::kNumber,
                      [op = std::move(operation)](const OperationArgument& a) { op(std::get<double>(a)); }});
}

void OperationTable::AddInt(std::string_view name, std::function<void(int)> operation) {
  entries_.push_back(
      {std::string(name), Takes::kNumber, [op = std::move(operation)](const OperationArgument& a) {
         // The fraction is cut toward zero: 2.9 becomes 2 and -2.9 becomes -2.
         op(static_cast<int>(std::trunc(std::get<double>(a))));
       }});
}

void OperationTable::AddFlag(std::string_view name, std::function<void(bool)> operation) {
  entries_.push_back({std::string(name), Takes::kFlag,
                      [op = std::move(operation)](const OperationArgument& a) { op(std::get<bool>(a)); }});
}

void OperationTable::AddObject(std::string_view name, std::function<void(GameObject*)> operation) {
  // The weak reference is resolved at the call, so an object destroyed since the message was made
  // arrives as null, and the operation must allow for that.
  entries_.push_back(
      {std::string(name), Takes::kObject,
       [op = std::move(operation)](const OperationArgument& a) { op(std::get<Ref<GameObject>>(a).Get()); }});
}

void OperationTable::AddTask(std::string_view name, std::function<Task()> operation) {
  // Shared ownership lets the table entry and each running task hold the same function; whichever
  // ends last frees it.
  auto kept = std::make_shared<const std::function<Task()>>(std::move(operation));
  entries_.push_back({std::string(name), Takes::kNothing,
                      [kept, owner = &owner_, n = std::string(name)](const OperationArgument&) {
                        owner->StartCoroutine(n, RunKept(kept));
                      }});
}

void OperationTable::AddTask(std::string_view name, std::function<Task(double)> operation) {
  auto kept = std::make_shared<const std::function<Task(double)>>(std::move(operation));
  entries_.push_back({std::string(name), Takes::kNumber,
                      [kept, owner = &owner_, n = std::string(name)](const OperationArgument& a) {
                        // The number is copied into the task, so the argument need not live beyond
                        // this call.
                        owner->StartCoroutine(n, RunKept<double>(kept, std::get<double>(a)));
                      }});
}

// One message can reach several behaviours, and several entries of one behaviour. One successful
// call is enough for kDelivered, even if other entries refused the argument; kWrongArgument means
// the name was found but no entry took it.
Delivery SendOperation(GameObject& target, std::string_view name, const OperationArgument& argument) {
  // Taken first, so an operation that adds or removes behaviours does not disturb the walk.
  std::vector<Ref<Behaviour>> behaviours;
  for (Behaviour* behaviour : target.GetComponents<Behaviour>()) behaviours.emplace_back(behaviour);
  bool offered = false, delivered = false;
  for (const Ref<Behaviour>& ref : behaviours) {
    Behaviour* behaviour = ref.Get();
    // The cast of a null pointer gives null, so a behaviour destroyed by an earlier operation
    // drops out at the next test before it is used.
    auto* owner = dynamic_cast<OperationOwner*>(behaviour);
    if (!owner || !behaviour->isActiveAndEnabled()) continue;
    // Built anew for each behaviour, after the active check, so the entries are the ones it offers
    // at this moment.
    OperationTable table(*behaviour);
    owner->VisitOperations(table);
    for (const OperationTable::Entry& entry : table.entries()) {
      if (entry.name != name) continue;
      offered = true;
      if (entry.takes != KindOf(argument)) {
        Log::Error("the operation \"" + entry.name + "\" on \"" + target.name() + "\" takes " +
                   Word(entry.takes) + ", not " + Word(KindOf(argument)) + ": not delivered");
        // The search goes on after a mismatch: if a name is added both plain and with a number,
        // sending 5 logs an error for the plain entry and still calls the other.
        continue;
      }
      entry.call(argument);
      delivered = true;
      // The remaining entries may hold pointers to the behaviour that has just gone, so they are
      // not called; the next behaviour still gets its turn.
      if (!ref.Get()) break;  // the operation removed its own behaviour
    }
  }
  if (delivered) return Delivery::kDelivered;
  if (offered) return Delivery::kWrongArgument;
  Log::Warning("nothing on \"" + target.name() + "\" offers the operation \"" + std::string(name) +
               "\": the message is dropped");
  return Delivery::kNoOperation;
}

Delivery SendOperationToTag(const Runtime& runtime, std::string_view tag, std::string_view name,
                            const OperationArgument& argument) {
  // Only the one object returned by the finder gets the message, not each object with the tag.
  GameObject* target = runtime.FindWithTag(tag);
  if (!target) {
    Log::Warning("no object tagged \"" + std::string(tag) + "\" takes the operation \"" + std::string(name) +
                 "\": the message is dropped");
    return Delivery::kNoTarget;
  }
  return SendOperation(*target, name, argument);
}

}  // namespace engine
