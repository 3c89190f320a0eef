// Image quads and fills; radial fills are triangle fans whose edge follows the rectangle exactly.
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/picture_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Sprite rows count from the bottom and texture coordinates from the top, so the rectangle is
// flipped: in a texture 100 high, a sprite at y 10 with height 20 starts at (100 - 10 - 20) / 100
// = 0.7. Without a sprite or texture the whole picture is used.
Rect UvOf(const Sprite* sprite) {
  if (!sprite || !sprite->texture()) return {0, 0, 1, 1};
  const Rect r = sprite->rect();
  const float w = static_cast<float>(sprite->texture()->width());
  const float h = static_cast<float>(sprite->texture()->height());
  return {r.x / w, (h - r.y - r.height) / h, r.width / w, r.height / h};
}

// Maps a point of the local rectangle to its texture coordinate (uv rows from the top).
Vector2 UvAt(Vector2 p, Rect local, Rect uv) {
  // A side of zero length maps to 0 instead of dividing by zero.
  const float fx = local.width > 0 ? (p.x - local.x) / local.width : 0;
  const float fy = local.height > 0 ? (p.y - local.y) / local.height : 0;
  return {uv.x + fx * uv.width, uv.y + (1 - fy) * uv.height};
}

}  // namespace

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Emit(const CanvasPass& pass, Frame& frame) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Color color = DrawColor();
  if (color.a <= 0) return;
  Rect local = rt->rect();
  // Both heights are checked because each becomes a divisor below.
  if (preserveAspect_ && sprite_ && sprite_->rect().height > 0 && local.height > 0) {
    const float aspect = sprite_->rect().width / sprite_->rect().height;
    // The longer side is cut and the rest is centred: a square sprite in a 200 by 100 rectangle
    // gets width 100 and moves right by 50.
    if (local.width / local.height > aspect) {
      const float w = local.height * aspect;
      local.x += (local.width - w) / 2;
      local.width = w;
    } else {
      const float h = local.width / aspect;
      local.y += (local.height - h) / 2;
      local.height = h;
    }
  }
  Rect uv = UvOf(sprite_.get());
  if (type_ == Type::kFilled) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::kRadial360) {
      // A full circle covers the whole rectangle, so it goes on to the plain quad; only a partial
      // one needs the fan.
      if (fillAmount_ < 1) return EmitRadial(pass, frame, local, uv);
    } else if (fillMethod_ == FillMethod::kHorizontal) {
      const float keep = local.width * fillAmount_;
      // Filling from the right moves the rectangle and the texture window by the same share, so
      // the picture is uncovered, not squeezed. At width 200 and fill 0.25, x moves by 150 and
      // uv.x by 0.75 of the window. This must run before uv.width shrinks below.
      if (fillOrigin_ == 1) local.x += local.width - keep, uv.x += uv.width * (1 - fillAmount_);
      local.width = keep;
      uv.width *= fillAmount_;
    } else {
      const float keep = local.height * fillAmount_;
      if (fillOrigin_ == 1) {
        local.y += local.height - keep;
      } else {
        // Texture rows run downwards, so keeping the bottom part skips the upper rows; a fill from
        // the top moves the rectangle and leaves uv.y alone.
        uv.y += uv.height * (1 - fillAmount_);
      }
      local.height = keep;
      uv.height *= fillAmount_;
    }
  }
  const Transform& t = transform();
  // Corners run bottom-left, bottom-right, top-right, top-left. They go through the transform one
  // by one, so rotation and scale carry over to the screen.
  const std::array<Vector2, 4> corners{
      pass.ToScreen(t.TransformPoint({local.x, local.y, 0})),
      pass.ToScreen(t.TransformPoint({local.x + local.width, local.y, 0})),
      pass.ToScreen(t.TransformPoint({local.x + local.width, local.y + local.height, 0})),
      pass.ToScreen(t.TransformPoint({local.x, local.y + local.height, 0}))};
  const Texture* texture = sprite_ && sprite_->texture() ? sprite_->texture().get() : Pictures::White().get();
  frame.AddQuad(texture, corners, uv, color, this, sprite_ ? sprite_->name() : "Image");
}

// Builds the fill as triangles between the centre and neighbouring edge points, taken at sorted
// angles from the start direction to the end of the sweep.
void Image::EmitRadial(const CanvasPass& pass, Frame& frame, Rect local, Rect uv) {
  const Vector2 c = local.Center();
  const float hw = local.width / 2, hh = local.height / 2;
  if (hw <= 0 || hh <= 0) return;
  // Degrees counted counter-clockwise from the right; origin 0 and unknown values start at the
  // bottom.
  const float start = (fillOrigin_ == 1   ? 0.0f
                       : fillOrigin_ == 2 ? 90.0f
                       : fillOrigin_ == 3 ? 180.0f
                                          : -90.0f);
  const float sweep = fillAmount_ * 360.0f;
  const float sign = fillClockwise_ ? -1.0f : 1.0f;
  std::vector<float> steps;
  for (float s = 0; s < sweep; s += 10.0f) steps.push_back(s);
  // The rectangle's corners, so the fill's edge never cuts one.
  const float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                                 std::atan2(-hh, hw)};
  for (float corner : cornerAngles) {
    // Turns a corner's angle into its distance along the sweep; adding 720 keeps the value
    // positive for fmod. In a square filled clockwise from the bottom, the bottom-left corner at
    // -135 gives (-135 + 90) * -1 = 45, so it is added once the sweep passes 45 degrees.
    float offset = std::fmod((corner * 180.0f / kPi - start) * sign + 720.0f, 360.0f);
    if (offset > 0 && offset < sweep) steps.push_back(offset);
  }
  // The exact end comes last, so the fill can stop between two 10-degree steps.
  steps.push_back(sweep);
  std::sort(steps.begin(), steps.end());
  // Follows the ray from the centre to the nearer of the side it faces across and the side it
  // faces up or down. With half sizes 50 and 25 at 45 degrees, the limits are about 70.7 and 35.4,
  // so the point lies on the top side at (25, 25) from the centre. A ray parallel to a side gets a
  // huge limit there instead of a division by zero.
  auto edge = [&](float s) {
    const float a = (start + sign * s) * kPi / 180.0f;
    const float dx = std::cos(a), dy = std::sin(a);
    const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f;
    const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f;
    const float t = std::min(tx, ty);
    return Vector2{c.x + dx * t, c.y + dy * t};
  };
  const Transform& tr = transform();
  auto vertex = [&](Vector2 p) {
    return DrawVertex{pass.ToScreen(tr.TransformPoint({p.x, p.y, 0})), UvAt(p, local, uv)};
  };
  std::vector<DrawVertex> triangles;
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    triangles.push_back(vertex(c));
    triangles.push_back(vertex(edge(steps[i])));
    triangles.push_back(vertex(edge(steps[i + 1])));
  }
  const Texture* texture = sprite_ && sprite_->texture() ? sprite_->texture().get() : Pictures::White().get();
  frame.AddTriangles(texture, triangles, DrawColor(), this, sprite_ ? sprite_->name() : "Image");
}

// Unknown type names become simple and unknown fill methods radial. The amount goes through its
// setter so that loaded values are clamped too.
void Image::VisitFields(FieldVisitor& visit) {
  Graphic::VisitFields(visit);
  visit("sprite", Pictures::SpriteField(sprite_));
  visit("type", SetField<std::string>([this](const std::string& type) {
          type_ = type == "Filled" ? Type::kFilled : Type::kSimple;
        }));
  visit("fillMethod", SetField<std::string>([this](const std::string& m) {
          fillMethod_ = m == "Horizontal" ? FillMethod::kHorizontal
                        : m == "Vertical" ? FillMethod::kVertical
                                          : FillMethod::kRadial360;
        }));
  visit("fillAmount", SetField<float>([this](float amount) { SetFillAmount(amount); }));
  visit("fillOrigin", fillOrigin_);
  visit("preserveAspect", preserveAspect_);
}

}  // namespace engine
