// Simulation state tied to one live component: a copy (Instantiate) starts with fresh state.
#pragma once

namespace engine {

template <class T>
class SimulationLink {
 public:
  SimulationLink() = default;
  SimulationLink(const SimulationLink&) {}
  SimulationLink& operator=(const SimulationLink&) { return *this; }

  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }

 private:
  T value_{};
};

}  // namespace engine
