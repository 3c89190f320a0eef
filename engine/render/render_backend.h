// What draws a built frame: the headless back end keeps nothing but the count, the SDL one draws pixels.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // False for back ends that only keep state (text is then measured but never rasterised).
  virtual bool drawsPixels() const = 0;
  // Draws the frame and shows it.
  virtual void Submit(const Frame& frame) = 0;
  // Writes the last submitted frame as PNG; false where there are no pixels or writing failed (logged).
  virtual bool SaveScreenshot(const std::filesystem::path& /*file*/) { return false; }
};

// Keeps all state and draws nothing.
class HeadlessBackend final : public RenderBackend {
 public:
  bool drawsPixels() const override { return false; }
  void Submit(const Frame& /*frame*/) override { ++framesSubmitted_; }
  int framesSubmitted() const { return framesSubmitted_; }

 private:
  int framesSubmitted_ = 0;
};

}  // namespace engine
