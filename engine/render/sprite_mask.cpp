// Mask outlines from sprite alpha, the mask lookup and convex clipping of drawn quads.
#include "engine/render/sprite_mask.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/picture_library.h"

namespace engine {
namespace {

// Turns a sprite's opaque pixels into a convex outline, finds the mask that applies to an object
// and cuts polygons to such an outline. LocalOutline gathers row-end corners, passes them to
// ConvexHull and caches the result, which WorldOutline carries through the transform. Hull and
// clipping both rest on the sign of Cross, positive when b lies left of the line from o through a,
// so ClipConvex needs its outline counter-clockwise.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::uint8_t AlphaAt(const Texture& texture, int x, int yFromTop) {
  std::uint8_t rgba[4];
  // Copies the pixel's bytes in memory order, so alpha is the fourth byte whatever the byte order
  // of the machine.
  std::memcpy(rgba, &texture.pixels()[yFromTop * texture.width() + x], 4);
  return rgba[3];
}

// The corners of the first and last opaque pixel of every row of the sprite's rectangle, in pixels from
// the rectangle's bottom left.
std::vector<Vector2> OpaqueRowEnds(const Sprite& sprite, float cutoff) {
  std::vector<Vector2> points;
  const Texture* texture = sprite.texture().get();
  if (!texture || !texture->pixels()) return points;
  const Rect r = sprite.rect();
  const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
  const int x1 = std::min(texture->width(), static_cast<int>(r.x + r.width));
  const int y1 = std::min(texture->height(), static_cast<int>(r.y + r.height));
  // The conversion truncates: a cutoff of 0.5 gives 127, so a pixel with alpha 127 counts as
  // opaque.
  const auto threshold = static_cast<std::uint8_t>(std::clamp(cutoff, 0.0f, 1.0f) * 255.0f);
  for (int y = y0; y < y1; ++y) {
    const int row = texture->height() - 1 - y;  // texture rows are stored from the top
    int first = -1, last = -1;
    for (int x = x0; x < x1; ++x) {
      // The floor of 1 keeps fully clear pixels out even when the cutoff is 0.
      if (AlphaAt(*texture, x, row) < std::max<std::uint8_t>(threshold, 1)) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    const float fy = static_cast<float>(y - y0);
    // Pixels between the two ends cannot widen the hull, so the ends suffice. The +1 reaches the
    // right edge of the last pixel: opaque pixels 3 to 5 give x 3 and 6.
    for (float px : {static_cast<float>(first - x0), static_cast<float>(last + 1 - x0)}) {
      points.push_back({px, fy});
      points.push_back({px, fy + 1});
    }
  }
  return points;
}

}  // namespace

void SpriteMask::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
}

void SpriteMask::SetAlphaCutoff(float cutoff) {
  alphaCutoff_ = std::clamp(cutoff, 0.0f, 1.0f);
}

bool SpriteMask::isActive() const {
  return enabled() && !IsRemoved() && object_ && object_->activeInHierarchy();
}

const std::vector<Vector2>& SpriteMask::LocalOutline() const {
  const std::uint64_t version = sprite_ && sprite_->texture() ? sprite_->texture()->version() : 0;
  // outlineCutoff_ starts at -1, outside the clamped 0 to 1 range, so the first call always
  // computes the outline.
  if (outlineOf_ == sprite_.get() && outlineVersion_ == version && outlineCutoff_ == alphaCutoff_)
    return outline_;
  outlineOf_ = sprite_.get(), outlineVersion_ = version, outlineCutoff_ = alphaCutoff_;
  outline_.clear();
  if (!sprite_) return outline_;
  const Vector2 size = sprite_->size(), pivot = sprite_->pivot();
  const float ppu = sprite_->pixelsPerUnit();
  // Scales pixels to units and moves the pivot to the origin: 100 pixels at 100 per unit with
  // pivot 0.5 run from -0.5 to 0.5.
  for (Vector2 p : ConvexHull(OpaqueRowEnds(*sprite_, alphaCutoff_)))
    outline_.push_back({p.x / ppu - pivot.x * size.x, p.y / ppu - pivot.y * size.y});
  return outline_;
}

std::vector<Vector3> SpriteMask::WorldOutline() const {
  std::vector<Vector3> world;
  for (Vector2 p : LocalOutline()) world.push_back(transform().TransformPoint({p.x, p.y, 0}));
  return world;
}

void SpriteMask::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  visit("sprite", Pictures::SpriteField(sprite_));
  // Goes through the setter so that a loaded value is clamped too.
  visit("alphaCutoff", SetField<float>([this](float cutoff) { SetAlphaCutoff(cutoff); }));
}

// Climbs from the object to the root. On each level the object's own active mask wins over those
// of its direct children, and the first active child wins among siblings. Inactive masks are
// passed over and the search goes on.
const SpriteMask* MaskFor(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* own = t->gameObject().GetComponent<SpriteMask>(); own && own->isActive()) return own;
    for (const Transform* child : t->children())
      if (auto* mask = child->gameObject().GetComponent<SpriteMask>(); mask && mask->isActive()) return mask;
  }
  return nullptr;
}

// Monotone chain: points sorted by x, then y, are swept once for the lower side and once backwards
// for the upper. Fewer than three distinct points come back sorted, without forming a polygon.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(),
            [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  std::vector<Vector2> hull(2 * points.size());
  std::size_t k = 0;
  for (const Vector2& p : points) {  // lower chain
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The sweep starts at the second-to-last point because the last already ends the lower chain.
  // The bound `lower` stops the pops from eating into that chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain ends on the starting point again, so the repeated entry is dropped.
  hull.resize(k - 1);
  return hull;
}

std::vector<ClipVertex> ClipConvex(const std::vector<ClipVertex>& polygon,
                                   const std::vector<Vector2>& outline) {
  std::vector<ClipVertex> result = polygon;
  if (outline.size() < 3) return {};
  // Each outline edge in turn cuts what the previous edges left, keeping the part on its left
  // side.
  for (std::size_t e = 0; e < outline.size() && !result.empty(); ++e) {
    const Vector2 a = outline[e], b = outline[(e + 1) % outline.size()];
    std::vector<ClipVertex> kept;
    for (std::size_t i = 0; i < result.size(); ++i) {
      const ClipVertex& p = result[i];
      const ClipVertex& q = result[(i + 1) % result.size()];
      const float dp = Cross(a, b, p.position), dq = Cross(a, b, q.position);
      if (dp >= 0) kept.push_back(p);
      // The edge crosses the clip line, so dp and dq cannot be equal and the division is defined.
      // With dp 3 and dq -1, t is 0.75, and position and uv are blended by the same share.
      if ((dp >= 0) != (dq >= 0)) {
        const float t = dp / (dp - dq);
        kept.push_back({p.position + (q.position - p.position) * t, p.uv + (q.uv - p.uv) * t});
      }
    }
    result = std::move(kept);
  }
  if (result.size() < 3) return {};
  return result;
}

}  // namespace engine
