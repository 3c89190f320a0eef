// The screens of an end-to-end road drawn into pixels as it reaches them: each against its reference
// picture and kept, and all the road's pictures side by side in one contact sheet of the test output.
#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace e2e {

class DrawnScreens {
 public:
  // Pictures of `width` x `height`, their references named "<prefix><screen>".
  DrawnScreens(std::string prefix, int width, int height);
  ~DrawnScreens();
  DrawnScreens(const DrawnScreens&) = delete;
  DrawnScreens& operator=(const DrawnScreens&) = delete;

  // The scene as it stands drawn once more, into pixels: the run itself stays headless, and looking takes
  // no frame. False (with the test failed) when it differs from its reference.
  bool Shot(engine::Runtime& runtime, const std::string& screen);
  std::size_t size() const { return shots_.size(); }

  // Each picture into the shared folder of the road's screens, then the sheet of every picture there in
  // `order` (a screen missing from the folder is left out): the sheet holds the pictures of the roads that
  // ran, whichever of them ends last.
  bool SaveContactSheet(const std::vector<std::string>& order) const;

 private:
  std::string prefix_;
  int width_, height_;
  std::vector<std::pair<std::string, SDL_Surface*>> shots_;
};

}  // namespace e2e
