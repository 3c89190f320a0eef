// Which drawing of a frame has stayed the same long enough to be kept in a layer: a back end draws those
// commands once, keeps their pixels, and from then on copies them in one piece and draws only the rest
// over them. Frames are compared command by command (picture and its version, colour, corners, texture
// coordinates), each command known by what drew it, so any change of a transform, sprite, colour,
// material, active flag, order or camera shows as a changed command with no one having to say so.
//
// The layer may hold commands that come after changing ones (a room's items over the pet) only where the
// changing ones do not reach them on the screen: drawing two commands that cover different pixels in
// either order gives the same picture, so the layer's pixels are always those of the whole frame drawn
// in order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class StaticLayerPlan {
 public:
  enum class Action {
    kDrawAll,  // no layer: every command in order
    kKeep,     // copy the layer, then draw the commands outside it in order
    kBuild,    // draw the layer's commands, keep the pixels as the layer, then draw the others in order
  };
  struct Step {
    Action action = Action::kDrawAll;
    std::vector<bool> inLayer;  // per command of the frame, for kKeep and kBuild
    // kBuild only: the layer held grows by the `joining` commands alone, which nothing of it drawn after
    // them reaches, so a back end that kept its pixels may draw just those onto it.
    bool grows = false;
    std::vector<bool> joining;
  };
  // What a command may cover of the screen, in pixels from the bottom left.
  struct Box {
    float left, bottom, right, top;
  };

  // `layerHeld`: the back end still holds the pixels of the last layer it built.
  const Step& Next(const Frame& frame, bool layerHeld);
  // Forgets the frames seen and the layer (after a resize or a lost drawing target).
  void Reset();
  // Commands the layer holds now.
  std::size_t layerCount() const { return layer_.size(); }

 private:
  struct Key {
    const Component* source = nullptr;
    std::uint32_t nth = 0;  // the source's nth command in the frame
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.source) ^
             (static_cast<std::size_t>(key.nth) * 0x9e3779b97f4a7c15ULL);
    }
  };
  struct Drawn {
    Key key;
    std::uint64_t texture = 0;  // picture id, 0 for plain colour
    std::uint64_t version = 0;
    Color color;
    DrawCommand::Shape shape = DrawCommand::Shape::kQuad;
    std::uint32_t firstVertex = 0;  // in the plan's own copy of the vertices
    std::uint32_t vertexCount = 0;
    std::uint32_t age = 0;    // frames it has stayed the same
    std::uint32_t clear = 0;  // frames since changing drawing before it last reached it (capped)
    bool moved = false;       // drawn last frame, and differently
  };
  void Describe(const Frame& frame);
  bool Same(const Drawn& now, const std::vector<DrawVertex>& nowVertices, const Drawn& was,
            const std::vector<DrawVertex>& wasVertices) const;
  // Counts for each command the frames since drawing before it that changed since the last frame (or lies
  // over such drawing) last reached it.
  void CountClearFrames(const Frame& frame);
  // Whether the layer is still true to this frame; fills inLayer when it is.
  bool LayerHolds(const Frame& frame);
  // The commands that have stayed `frames` frames, that nothing changing has reached for `clearFrames`
  // and that nothing drawn before them reaches.
  std::size_t ChooseLayer(const Frame& frame, std::uint32_t frames, std::uint32_t clearFrames,
                          std::vector<bool>& chosen) const;
  // Whether the layer held should grow, and to which commands.
  bool ChooseGrowth(const Frame& frame, std::vector<bool>& chosen) const;
  // The screens' worth of pixels the chosen commands cover.
  static double ScreensDrawn(const Frame& frame, const std::vector<bool>& chosen);
  static bool WorthKeeping(const Frame& frame, const std::vector<bool>& chosen);
  // Whether the layer chosen is the one held with commands added that no held command after them reaches.
  bool GrowsOnTop(const Frame& frame, const std::vector<bool>& held, const std::vector<bool>& chosen) const;
  Box ScreenBox(const Frame& frame, std::size_t index) const;

  int width_ = 0;
  int height_ = 0;
  Color clear_;
  // This frame's commands and the last frame's, with their vertices.
  std::vector<Drawn> now_, was_;
  std::vector<DrawVertex> nowVertices_, wasVertices_;
  std::unordered_map<Key, std::uint32_t, KeyHash> wasIndex_;
  std::unordered_map<const Component*, std::uint32_t> counts_;
  // The layer's commands in drawing order, with their vertices.
  std::vector<Drawn> layer_;
  std::vector<DrawVertex> layerVertices_;
  int layerWidth_ = 0;
  int layerHeight_ = 0;
  Color layerClear_;
  Step step_;
  mutable std::vector<Box> reached_;
};

}  // namespace engine
