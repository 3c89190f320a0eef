// Renderer registration with the render system and the copy-on-write material.
#include "engine/render/renderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {

// Connects a renderer to its runtime's RenderSystem and manages its material, which is shared
// until someone asks to write it. OnRegister adds the renderer to the system, and OnUnregister or
// the destructor takes it out again through system_. The view helpers convert world units to
// pixels through the camera, or leave them unchanged when there is none.
Vector2 RenderView::WorldToScreen(Vector3 world) const {
  if (!camera) return world.xy();
  Vector3 s = camera->WorldToScreenPoint(world, width, height);
  return {s.x, s.y};
}

float RenderView::pixelsPerUnit() const {
  return camera ? camera->PixelsPerUnit(height) : 1.0f;
}

// The copy starts unregistered and without owning its material, so its first material() call
// clones.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      sharedMaterial_(other.sharedMaterial_) {}

Renderer::~Renderer() {
  if (system_) system_->RemoveRenderer(*this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_ = false;
}

Material* Renderer::material() {
  if (!sharedMaterial_) return nullptr;
  if (!ownsMaterial_) {
    sharedMaterial_ = std::make_shared<Material>(*sharedMaterial_);
    ownsMaterial_ = true;
  }
  return sharedMaterial_.get();
}

void Renderer::SetMaterialColor(Color color) {
  // material() returns null without a material, so one is created first.
  if (!sharedMaterial_) sharedMaterial_ = std::make_shared<Material>("Default");
  material()->SetColor(color);
}

bool Renderer::isVisible() const {
  return enabled() && !IsRemoved() && object_ && object_->activeInHierarchy();
}

void Renderer::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  // Goes through the setter so that the cached layer value is forgotten.
  visit("sortingLayer",
        SetField<std::string>([this](const std::string& name) { SetSortingLayerName(name); }));
  visit("sortingOrder", sortingOrder_);
  visit("material",
        SetField<std::string>([this](const std::string& name) { SetSharedMaterial(Material::Load(name)); }));
}

void Renderer::OnRegister() {
  Runtime* rt = runtime();
  // Without a runtime or a render system the renderer stays unregistered.
  if (auto* system = rt ? rt->GetSystem<RenderSystem>() : nullptr) system->AddRenderer(*this);
}

void Renderer::OnUnregister() {
  if (system_) system_->RemoveRenderer(*this);
}

}  // namespace engine
