// Identity of engine objects and weak references that read as none once the object is destroyed.
#pragma once

#include <memory>
#include <string>

#include "engine/base/life_token.h"

namespace engine {

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  // A copy is a new object with an identity of its own.
  Object(const Object&) : token_(std::make_shared<LifeToken>()) {}
  Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Object() { token_->alive = false; }

  bool IsAlive() const { return token_->alive; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 protected:
  void MarkDestroyed() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_;
};

// A weak handle: reads as none from the Destroy call on, and after the object's scene ended.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: none converts implicitly
  Ref(T* object) {        // NOLINT: a pointer converts implicitly
    if (object) {
      ptr_ = object;
      token_ = static_cast<const Object*>(object)->Token();
    }
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<const LifeToken> token_;
};

}  // namespace engine
