// The static layer's plan: each command matched with the last frame's by what drew it, how long it has
// stayed the same, and when the layer is kept, drawn anew, grown or dropped.
#include "engine/render/static_layer.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

// A layer is drawn from commands that were the same for three frames running, so its pictures are drawn
// as they settle (a picture is kept stretched after its second frame). It grows only over commands that
// stayed for a while, so drawing that changes every few frames never thrashes it.
constexpr std::uint32_t kFramesToShrink = 2;
constexpr std::uint32_t kFramesToGrow = 8;
// Drawing that something moving (a pet's swinging ear) reached joins a layer held only once it has been
// clear for two seconds: otherwise it joins as soon as the ear swings away and drops the layer when it
// swings back, and each time the layer is drawn anew. A layer drawn anew takes what is clear then.
constexpr std::uint32_t kFramesClearToJoin = 120;
// Unless what would join is a screen of drawing or more (the items on a wall the ear touches, through
// their overlaps): drawing the layer anew about once a swing costs less than drawing those every frame.
constexpr std::uint32_t kFramesClearToJoinAtOnce = kFramesToGrow;
constexpr double kScreensToJoinAtOnce = 1.0;
// Copying the layer costs about one screen of plain copying; below two screens drawn it does not pay.
constexpr double kLeastScreensDrawn = 2.0;
// Pixels a command may reach beyond its bounds (edges rounded to whole pixels, anti-aliased geometry).
constexpr float kReach = 2.0f;

bool Empty(const StaticLayerPlan::Box& box) {
  return box.right <= box.left || box.top <= box.bottom;
}

bool Overlap(const StaticLayerPlan::Box& a, const StaticLayerPlan::Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool Reached(const StaticLayerPlan::Box& box, const std::vector<StaticLayerPlan::Box>& reached) {
  if (Empty(box)) return false;
  return std::any_of(reached.begin(), reached.end(), [&](const auto& other) { return Overlap(box, other); });
}

}  // namespace

StaticLayerPlan::Box StaticLayerPlan::ScreenBox(const Frame& frame, std::size_t index) const {
  const Rect& b = frame.commands[index].bounds;
  return {std::max(b.x - kReach, 0.0f), std::max(b.y - kReach, 0.0f),
          std::min(b.x + b.width + kReach, static_cast<float>(frame.width)),
          std::min(b.y + b.height + kReach, static_cast<float>(frame.height))};
}

bool StaticLayerPlan::Same(const Drawn& now, const std::vector<DrawVertex>& nowVertices, const Drawn& was,
                           const std::vector<DrawVertex>& wasVertices) const {
  if (!(now.key == was.key) || now.texture != was.texture || now.version != was.version ||
      !(now.color == was.color) || now.shape != was.shape || now.vertexCount != was.vertexCount)
    return false;
  for (std::uint32_t i = 0; i < now.vertexCount; ++i) {
    const DrawVertex& a = nowVertices[now.firstVertex + i];
    const DrawVertex& b = wasVertices[was.firstVertex + i];
    if (!(a.position == b.position) || !(a.uv == b.uv)) return false;
  }
  return true;
}

void StaticLayerPlan::Describe(const Frame& frame) {
  const bool sameScreen = frame.width == width_ && frame.height == height_ && frame.clearColor == clear_;
  width_ = frame.width;
  height_ = frame.height;
  clear_ = frame.clearColor;
  nowVertices_.assign(frame.vertices.begin(), frame.vertices.end());
  now_.resize(frame.commands.size());
  bool indexed = false;
  for (std::size_t i = 0; i < frame.commands.size(); ++i) {
    const DrawCommand& c = frame.commands[i];
    // A source's commands come together; its nth one is known by its place in that run.
    const bool runGoesOn = i > 0 && frame.commands[i - 1].source == c.source;
    Drawn& d = now_[i];
    d.key = {c.source, runGoesOn ? now_[i - 1].key.nth + 1 : 0};
    d.texture = c.texture ? c.texture->id() : 0;
    d.version = c.texture ? c.texture->version() : 0;
    d.color = c.color;
    d.shape = c.shape;
    d.firstVertex = c.firstVertex;
    d.vertexCount = c.vertexCount;
    d.age = 0;
    d.clear = kFramesClearToJoin;  // never reached before
    d.moved = false;
    if (!sameScreen) continue;
    const Drawn* was = nullptr;
    if (i < was_.size() && was_[i].key == d.key) {
      was = &was_[i];
    } else {
      if (!indexed) {
        wasIndex_.clear();
        for (std::size_t k = 0; k < was_.size(); ++k)
          wasIndex_.emplace(was_[k].key, static_cast<std::uint32_t>(k));
        indexed = true;
      }
      if (auto it = wasIndex_.find(d.key); it != wasIndex_.end()) was = &was_[it->second];
    }
    if (!was) continue;
    d.clear = was->clear;
    if (Same(d, nowVertices_, *was, wasVertices_)) {
      d.age = was->age + 1;
    } else {
      d.moved = true;
    }
  }
}

void StaticLayerPlan::CountClearFrames(const Frame& frame) {
  reached_.clear();
  for (std::size_t i = 0; i < frame.commands.size(); ++i) {
    const Box box = ScreenBox(frame, i);
    Drawn& d = now_[i];
    const bool reached = Reached(box, reached_);
    d.clear = reached ? 0 : std::min(d.clear + 1, kFramesClearToJoin);
    if ((reached || d.moved) && !Empty(box)) reached_.push_back(box);
  }
}

bool StaticLayerPlan::LayerHolds(const Frame& frame) {
  if (layer_.empty() || frame.width != layerWidth_ || frame.height != layerHeight_ ||
      !(frame.clearColor == layerClear_))
    return false;
  reached_.clear();
  step_.inLayer.assign(frame.commands.size(), false);
  std::size_t next = 0;
  for (std::size_t i = 0; i < frame.commands.size(); ++i) {
    const Box box = ScreenBox(frame, i);
    if (next < layer_.size() && now_[i].key == layer_[next].key) {
      if (!Same(now_[i], nowVertices_, layer_[next], layerVertices_) || Reached(box, reached_)) return false;
      step_.inLayer[i] = true;
      ++next;
    } else if (!Empty(box)) {
      reached_.push_back(box);
    }
  }
  return next == layer_.size();
}

std::size_t StaticLayerPlan::ChooseLayer(const Frame& frame, std::uint32_t frames, std::uint32_t clearFrames,
                                         std::vector<bool>& chosen) const {
  reached_.clear();
  chosen.assign(frame.commands.size(), false);
  std::size_t count = 0;
  for (std::size_t i = 0; i < frame.commands.size(); ++i) {
    const Box box = ScreenBox(frame, i);
    if (now_[i].age >= frames && now_[i].clear >= clearFrames && !Reached(box, reached_)) {
      chosen[i] = true;
      ++count;
    } else if (!Empty(box)) {
      reached_.push_back(box);
    }
  }
  return count;
}

double StaticLayerPlan::ScreensDrawn(const Frame& frame, const std::vector<bool>& chosen) {
  const double screen = static_cast<double>(frame.width) * frame.height;
  if (screen <= 0) return 0;
  double drawn = 0;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (!chosen[i]) continue;
    const Rect& b = frame.commands[i].bounds;
    const double w = std::min<double>(b.x + b.width, frame.width) - std::max<double>(b.x, 0);
    const double h = std::min<double>(b.y + b.height, frame.height) - std::max<double>(b.y, 0);
    if (w > 0 && h > 0) drawn += w * h;
  }
  return drawn / screen;
}

bool StaticLayerPlan::WorthKeeping(const Frame& frame, const std::vector<bool>& chosen) {
  return ScreensDrawn(frame, chosen) >= kLeastScreensDrawn;
}

bool StaticLayerPlan::ChooseGrowth(const Frame& frame, std::vector<bool>& chosen) const {
  if (ChooseLayer(frame, kFramesToGrow, kFramesClearToJoin, chosen) > layer_.size() &&
      WorthKeeping(frame, chosen))
    return true;
  std::vector<bool> atOnce;
  if (ChooseLayer(frame, kFramesToGrow, kFramesClearToJoinAtOnce, atOnce) <= layer_.size() ||
      ScreensDrawn(frame, atOnce) < ScreensDrawn(frame, step_.inLayer) + kScreensToJoinAtOnce)
    return false;
  chosen = std::move(atOnce);
  return true;
}

bool StaticLayerPlan::GrowsOnTop(const Frame& frame, const std::vector<bool>& held,
                                 const std::vector<bool>& chosen) const {
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (held[i] && !chosen[i]) return false;
    if (!chosen[i] || held[i]) continue;
    const Box box = ScreenBox(frame, i);
    for (std::size_t j = i + 1; j < chosen.size(); ++j)
      if (held[j] && !Empty(box) && Overlap(box, ScreenBox(frame, j))) return false;
  }
  return true;
}

const StaticLayerPlan::Step& StaticLayerPlan::Next(const Frame& frame, bool layerHeld) {
  Describe(frame);
  CountClearFrames(frame);
  std::vector<bool> chosen;
  bool build = false;
  step_.grows = false;
  step_.joining.clear();
  if (layerHeld && LayerHolds(frame)) {
    step_.action = Action::kKeep;
    build = ChooseGrowth(frame, chosen);
    if (build && GrowsOnTop(frame, step_.inLayer, chosen)) {
      step_.grows = true;
      step_.joining.assign(chosen.size(), false);
      for (std::size_t i = 0; i < chosen.size(); ++i) step_.joining[i] = chosen[i] && !step_.inLayer[i];
    }
  } else {
    build = ChooseLayer(frame, kFramesToShrink, 0, chosen) > 0 && WorthKeeping(frame, chosen);
    if (!build) {
      step_.action = Action::kDrawAll;
      layer_.clear();
      layerVertices_.clear();
    }
  }
  if (build) {
    step_.action = Action::kBuild;
    step_.inLayer = chosen;
    layerWidth_ = frame.width;
    layerHeight_ = frame.height;
    layerClear_ = frame.clearColor;
    layer_.clear();
    layerVertices_.clear();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      if (!chosen[i]) continue;
      Drawn kept = now_[i];
      kept.firstVertex = static_cast<std::uint32_t>(layerVertices_.size());
      layerVertices_.insert(layerVertices_.end(), nowVertices_.begin() + now_[i].firstVertex,
                            nowVertices_.begin() + now_[i].firstVertex + now_[i].vertexCount);
      layer_.push_back(kept);
    }
  }
  std::swap(now_, was_);
  std::swap(nowVertices_, wasVertices_);
  return step_;
}

void StaticLayerPlan::Reset() {
  width_ = height_ = 0;
  now_.clear();
  was_.clear();
  nowVertices_.clear();
  wasVertices_.clear();
  layer_.clear();
  layerVertices_.clear();
  step_ = {};
}

}  // namespace engine
