// Frame building: vertex storage and the screen bounds that headless checks read.
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
Rect BoundsOf(const DrawVertex* first, std::size_t count) {
  if (count == 0) return {};
  // Starting from the opposite extremes lets the first vertex replace all four values. The maxima
  // need lowest(), because min() for a float is the smallest positive normal value and would hide
  // negative coordinates.
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (std::size_t i = 0; i < count; ++i) {
    minX = std::min(minX, first[i].position.x);
    maxX = std::max(maxX, first[i].position.x);
    minY = std::min(minY, first[i].position.y);
    maxY = std::max(maxY, first[i].position.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

// Width, height and clearColor keep their values; only the drawing is emptied.
void Frame::Clear() {
  vertices.clear();
  commands.clear();
}

// Flips swap texture coordinates and leave the corners alone, so the bounds are the same with or
// without them.
void Frame::AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color color,
                    const Component* source, std::string label, bool flipX, bool flipY) {
  float u0 = uv.x, u1 = uv.x + uv.width;
  float vTop = uv.y, vBottom = uv.y + uv.height;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  DrawCommand command;
  command.shape = DrawCommand::Shape::kQuad;
  command.texture = texture;
  command.color = color;
  command.firstVertex = static_cast<std::uint32_t>(vertices.size());
  command.vertexCount = 4;
  // Positions count up from the bottom while v counts down from the top, so the two bottom corners
  // take vBottom.
  vertices.push_back({corners[0], {u0, vBottom}});
  vertices.push_back({corners[1], {u1, vBottom}});
  vertices.push_back({corners[2], {u1, vTop}});
  vertices.push_back({corners[3], {u0, vTop}});
  // Measured after the pushes and by index, since growing the vector may move its storage.
  command.bounds = BoundsOf(&vertices[command.firstVertex], 4);
  command.source = source;
  command.label = std::move(label);
  commands.push_back(std::move(command));
}

void Frame::AddTriangles(const Texture* texture, const std::vector<DrawVertex>& triangles, Color color,
                         const Component* source, std::string label) {
  if (triangles.size() < 3) return;
  DrawCommand command;
  command.shape = DrawCommand::Shape::kTriangles;
  command.texture = texture;
  command.color = color;
  command.firstVertex = static_cast<std::uint32_t>(vertices.size());
  // Drops an incomplete last triangle: 8 vertices give 8 - 8 % 3 = 6. The size check above ensures
  // at least 3 remain.
  command.vertexCount = static_cast<std::uint32_t>(triangles.size() - triangles.size() % 3);
  vertices.insert(vertices.end(), triangles.begin(), triangles.begin() + command.vertexCount);
  command.bounds = BoundsOf(&vertices[command.firstVertex], command.vertexCount);
  command.source = source;
  command.label = std::move(label);
  commands.push_back(std::move(command));
}

}  // namespace engine
