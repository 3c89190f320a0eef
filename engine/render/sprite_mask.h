// A sprite mask: renderers set to show only inside a mask are clipped to the opaque shape of the mask's
// sprite (its convex outline, alpha at or above the cutoff). A renderer uses the nearest mask found on
// its own object, an ancestor, or a direct child of one of those; with no mask it shows nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;

class SpriteMask : public Component {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  float alphaCutoff() const { return alphaCutoff_; }
  void SetAlphaCutoff(float cutoff);

  // The mask's outline in world units, counter-clockwise; empty when the sprite is missing or clear.
  std::vector<Vector3> WorldOutline() const;
  bool isActive() const;

  // Fields: "sprite" (resource path), "alphaCutoff" (0..1).
  void VisitFields(FieldVisitor& visit) override;

 private:
  // The outline in the sprite's local units, remade when the sprite, its pixels or the cutoff change.
  const std::vector<Vector2>& LocalOutline() const;

  std::shared_ptr<Sprite> sprite_;
  float alphaCutoff_ = 0.5f;
  mutable std::vector<Vector2> outline_;
  mutable const Sprite* outlineOf_ = nullptr;
  mutable std::uint64_t outlineVersion_ = 0;
  mutable float outlineCutoff_ = -1;
};

// The mask that clips renderers of `object` (see the header comment); none when there is none.
const SpriteMask* MaskFor(const GameObject& object);

// Convex hull, counter-clockwise, of the given points (collinear points dropped).
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

// The part of a convex polygon with its texture coordinates that lies inside a convex counter-clockwise
// clip outline, as a triangle fan's vertices in order; empty when nothing is inside.
struct ClipVertex {
  Vector2 position;
  Vector2 uv;
};
std::vector<ClipVertex> ClipConvex(const std::vector<ClipVertex>& polygon,
                                   const std::vector<Vector2>& outline);

}  // namespace engine
