// The log's name for a behaviour: its demangled type and its object.
#include "engine/core/behaviour_call.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/game_object.h"

namespace engine {

std::string BehaviourLabel(const Behaviour& behaviour) {
  const std::type_info& type = typeid(behaviour);
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name + " on \"" + behaviour.gameObject().name() + "\"";
}

}  // namespace engine
