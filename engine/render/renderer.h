// The base of everything drawn: sorting layer, order in layer, material, and how it emits its drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class Camera;
class RenderSystem;
class SortingGroup;

// Where a renderer's drawing lives and how it maps to screen pixels for one camera pass.
struct RenderView {
  const Camera* camera = nullptr;  // none for screen overlays
  int width = 0;
  int height = 0;
  Vector2 WorldToScreen(Vector3 world) const;
  // Screen pixels per world unit (1 for screen overlays).
  float pixelsPerUnit() const;
};

enum class RenderSpace {
  kWorld,          // drawn by every camera, sorted with the other world renderers
  kCamera,         // drawn by one camera, sorted with its world renderers
  kScreenOverlay,  // drawn over every camera, by sorting order
};

class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);
  ~Renderer() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layer_.Forget();
  }
  // The layer's place in the drawing order.
  int sortingLayerValue() const { return layer_.ValueOf(sortingLayerName_); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The shared material; none is allowed and draws the renderer's colour alone.
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the material, made on first use, so writing it changes this renderer only.
  // None while the renderer has no material.
  Material* material();
  Color materialColor() const { return sharedMaterial_ ? sharedMaterial_->color() : Color::White(); }
  void SetMaterialColor(Color color);

  // Enabled and on an active object.
  bool isVisible() const;

  virtual RenderSpace space() const { return RenderSpace::kWorld; }
  virtual const Camera* targetCamera() const { return nullptr; }
  // Appends this renderer's drawing for one view; called in drawing order.
  virtual void Emit(const RenderView& view, Frame& frame) = 0;

  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;

  // Registration order, the last tie-break of the drawing order.
  std::uint64_t sequence() const { return sequence_; }

 private:
  friend class RenderSystem;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::shared_ptr<Material> sharedMaterial_;
  bool ownsMaterial_ = false;
  RenderSystem* system_ = nullptr;
  std::uint64_t sequence_ = 0;
  std::size_t slot_ = 0;
  SortingLayerValue layer_;
  // The sorting groups up the tree, innermost first, as found at these versions of the tree and groups.
  std::vector<const SortingGroup*> groups_;
  std::uint64_t groupsTreeSeen_ = ~std::uint64_t{0};
  std::uint64_t groupsSetSeen_ = ~std::uint64_t{0};
};

}  // namespace engine
