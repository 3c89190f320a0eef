// One frame's drawing as the back ends take it: textured quads and triangles in screen pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Component;
class Texture;

// Screen pixels with y counted from the bottom; uv 0..1 from the texture's top left.
struct DrawVertex {
  Vector2 position;
  Vector2 uv;
};

struct DrawCommand {
  enum class Shape { kQuad, kTriangles };
  Shape shape = Shape::kQuad;
  const Texture* texture = nullptr;  // none draws the colour alone
  Color color;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;  // 4 for a quad (bottom left, bottom right, top right, top left)
  // What the command shows, for headless checks: bounds in screen pixels, source and label.
  Rect bounds;
  const Component* source = nullptr;
  std::string label;
};

struct Frame {
  int width = 0;
  int height = 0;
  Color clearColor = Color::Black();
  std::vector<DrawVertex> vertices;
  std::vector<DrawCommand> commands;

  void Clear();
  // Corners in screen pixels: bottom left, bottom right, top right, top left. `uv` is the source rect
  // in 0..1 from the top left (x, y, width, height); flips mirror it.
  void AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color color,
               const Component* source, std::string label, bool flipX = false, bool flipY = false);
  // A triangle list (three vertices each).
  void AddTriangles(const Texture* texture, const std::vector<DrawVertex>& triangles, Color color,
                    const Component* source, std::string label);
};

}  // namespace engine
