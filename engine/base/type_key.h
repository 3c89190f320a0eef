// A key per type, without run-time type information: the address of a variable each type has once.
#pragma once

namespace engine {

using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
  static constexpr char kKey = 0;
  return &kKey;
}

}  // namespace engine
