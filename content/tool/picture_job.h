// One picture the content tool draws: its asset name, size, sprite placement and recipe.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/tool/art/painter.h"

namespace content {

struct PictureJob {
  std::string name;
  int width = 128;
  int height = 128;
  double unit = 100;  // logical size of the shorter side; 0 stretches a 100 x 100 box
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  float pixelsPerUnit = 100.0f;
  std::function<void(art::Painter&)> draw;
};

// A job of `w` x `h` pixels whose recipe draws in a 100 x 100 box stretched over the picture.
inline PictureJob StretchedJob(std::string name, int w, int h, std::function<void(art::Painter&)> draw) {
  PictureJob job;
  job.name = std::move(name);
  job.width = w;
  job.height = h;
  job.unit = 0;
  job.draw = std::move(draw);
  return job;
}

// The same, with the recipe drawing in pixels.
inline PictureJob PixelJob(std::string name, int w, int h, std::function<void(art::Painter&)> draw) {
  PictureJob job = StretchedJob(std::move(name), w, h, std::move(draw));
  job.unit = std::min(w, h);
  return job;
}

// Draws every job on `threads` threads; the result has the PNG bytes in job order.
std::vector<std::string> RenderAll(const std::vector<PictureJob>& jobs, unsigned threads);

}  // namespace content
