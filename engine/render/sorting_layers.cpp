// Sorting layer storage; unknown names fall back to the default layer with one log line each.
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/base/log.h"

namespace engine {
namespace {
// Keeps the layer names in one function-local list, where a name's position is its drawing value
// and lookups scan from the front. Replacing the list raises a counter that SortingLayerValue
// compares to decide whether its cached position still holds.
std::vector<std::string>& List() {
  static std::vector<std::string> names{"Default"};
  return names;
}
// Starts at 1 so that a SortingLayerValue, whose seen_ begins at 0, looks its name up on first
// use.
std::uint64_t version = 1;
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  List() = std::move(names);
  ++version;
}

std::uint64_t SortingLayers::Version() {
  return version;
}

const std::vector<std::string>& SortingLayers::Names() {
  return List();
}

bool SortingLayers::Exists(std::string_view name) {
  const auto& names = List();
  return std::find(names.begin(), names.end(), name) != names.end();
}

int SortingLayers::ValueOf(std::string_view name) {
  const auto& names = List();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  if (Reported().insert(std::string(name)).second)
    Log::Warning("unknown sorting layer \"" + std::string(name) + "\"; drawing it as Default");
  // Set guarantees "Default" is in the list, so this recursion ends after one step. With {"Back",
  // "Default"} an unknown name gets 1, not 0.
  return ValueOf("Default");
}

}  // namespace engine
