// Array helpers of the game manager (the GameManagerExtensions holder).
#pragma once

#include <stdexcept>
#include <vector>

namespace game {

struct GameManagerExtensions {
  // A new array without the element at index; source is unchanged. Throws std::out_of_range when
  // index lies outside source.
  template <class T>
  static std::vector<T> RemoveAt(const std::vector<T>& source, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= source.size()) {
      throw std::out_of_range("RemoveAt index outside the array");
    }
    std::vector<T> result;
    result.reserve(source.size() - 1);
    result.insert(result.end(), source.begin(), source.begin() + index);
    result.insert(result.end(), source.begin() + index + 1, source.end());
    return result;
  }
};

}  // namespace game
