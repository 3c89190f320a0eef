// Wake-ups, enabling and activation of behaviours: the lifecycle calls of frame_order.h.
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/behaviour_call.h"

namespace engine {

// Decides when Awake, OnEnable and OnDisable run, and queues behaviours for the Start calls made
// by RunStarts. Added components, enable switches, activity changes and new parents all lead to
// WakeBehaviour or SleepBehaviour, whose flags keep Awake single and the enable and disable calls
// paired. Holds nest through suspendWake_, so each HoldWakes needs its own ReleaseWakes.
void Runtime::HoldWakes() {
  ++suspendWake_;
}

// The one place held wake-ups run, in the order frame_order.h gives.
void Runtime::ReleaseWakes() {
  // After two holds the first release goes from 2 to 1 and returns; the second reaches 0 and runs
  // the queue.
  if (--suspendWake_ > 0) return;
  auto toWake = std::exchange(pendingWake_, {});
  // The sort is stable: orders 0, -10, 0 run the -10 first, then the two zeros as they were
  // queued.
  std::stable_sort(toWake.begin(), toWake.end(), [](const Behaviour* a, const Behaviour* b) {
    return a->executionOrder() < b->executionOrder();
  });
  for (Behaviour* b : toWake) {
    if (b->IsAlive()) WakeBehaviour(*b);
  }
}

void Runtime::WakeOrQueue(Behaviour& b) {
  if (suspendWake_ > 0) {
    pendingWake_.push_back(&b);
  } else {
    WakeBehaviour(b);
  }
}

// Pushes to the queue even when no hold is open, so it relies on a ReleaseWakes to follow.
void Runtime::QueueTreeWakes(GameObject& root) {
  root.VisitTree(false, [&](const GameObject& go) {
    for (auto& c : go.components_) {
      if (auto* b = ComponentAs<Behaviour>(c.get())) pendingWake_.push_back(b);
    }
    return true;
  });
}

void Runtime::OnComponentAdded(Component& component) {
  GameObject& go = component.gameObject();
  // An object without a scene is a template, so its components neither register nor wake.
  if (!go.scene_) return;
  component.registered_ = true;
  component.OnRegister();
  auto* b = ComponentAs<Behaviour>(&component);
  if (!b) return;
  b->sequence_ = nextSequence_++;
  behaviours_.push_back(b);
  AddToUpdateLists(*b);
  WakeOrQueue(*b);
}

void Runtime::WakeBehaviour(Behaviour& b) {
  if (!b.IsAlive() || !b.gameObject().activeInHierarchy()) return;
  if (!b.awoken_) {
    // Set before the call, so an Awake that leads back here is not run twice.
    b.awoken_ = true;
    CallSafely(b, "Awake", [&] { b.Awake(); });
    // Awake may have destroyed or hidden its own object, in which case OnEnable must not follow.
    if (!b.IsAlive() || !b.gameObject().activeInHierarchy()) return;
  }
  if (b.enabled_ && !b.onEnableCalled_) {
    b.onEnableCalled_ = true;
    CallSafely(b, "OnEnable", [&] { b.OnEnable(); });
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      pendingStart_.push_back(&b);
    }
  }
}

void Runtime::SleepBehaviour(Behaviour& b) {
  if (!b.onEnableCalled_) return;
  // Cleared first, so an OnDisable that disables the behaviour again stops at the check above.
  b.onEnableCalled_ = false;
  CallSafely(b, "OnDisable", [&] { b.OnDisable(); });
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& b) {
  if (!b.gameObject().scene_ || suspendWake_ > 0) return;
  if (b.enabled_) {
    WakeBehaviour(b);
  } else {
    SleepBehaviour(b);
  }
}

void Runtime::OnActiveChanged(GameObject& object) {
  const Transform* parent = object.transform().parent();
  UpdateHierarchyActive(object, !parent || parent->gameObject().activeInHierarchy(), true);
}

void Runtime::UpdateHierarchyActive(GameObject& object, bool parentActive, bool notify) {
  // An object with activeSelf_ true under an inactive parent comes out inactive; its own flag is
  // kept for when the parent returns.
  const bool now = parentActive && object.activeSelf_;
  const bool changed = now != object.activeInHierarchy_;
  object.activeInHierarchy_ = now;
  if (changed && notify && object.IsAlive()) {
    // Walked by index because a callback may add components and move the array.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      auto* b = ComponentAs<Behaviour>(object.components_[i].get());
      if (!b || b->IsRemoved()) continue;
      if (now) {
        WakeOrQueue(*b);
      } else {
        scheduler_.StopAll(b);  // hiding an object ends its tasks
        SleepBehaviour(*b);
      }
    }
  }
  // A callback above may have changed the tree; walk a copy of the child list.
  std::vector<Transform*> children = object.transform_->children_;
  for (Transform* child : children)
    UpdateHierarchyActive(child->gameObject(), object.activeInHierarchy_, notify);
}

void Runtime::OnReparented(GameObject& object) {
  ++hierarchyVersion_;
  const Transform* parent = object.transform().parent();
  // The tree changes scene before the callbacks below, so they already see the new one.
  if (parent && parent->gameObject().scene() && parent->gameObject().scene() != object.scene()) {
    MoveTreeToScene(object, *parent->gameObject().scene());
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    object.components_[i]->OnTransformParentChanged();
  UpdateHierarchyActive(object, !parent || parent->gameObject().activeInHierarchy(), true);
}

}  // namespace engine
