/*
 * Repaints the sprites of room items according to their layer, so that items outside the open mode
 * look dimmed, and paints them back on closing. Each mode function goes through the container's
 * direct children, optionally descends into an item with DeepWalk, and then applies GlowRule. That
 * order matters, because GlowRule repaints parts the walk has just coloured. No earlier colours
 * are stored: restoring simply paints `colors.full`.
 */
#include "game/house/inventory/mode_dimming.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/house/editor/containable_custom_item.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

// Levels count from the item, which is 0; its direct children are level 1. Level 5 is painted but
// not descended into.
constexpr int kDeepestLevel = 5;
constexpr int kGuardedLevel = 4;

void Paint(GameObject& object, Color color) {
  if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) renderer->SetColor(color);
}

GameObject& ChildAt(const Transform& parent, int index) {
  return parent.GetChild(index)->gameObject();
}

int Children(const GameObject& object) {
  return object.transform().childCount();
}

void PaintChildren(GameObject& object, Color color) {
  for (int i = 0; i < Children(object); ++i) Paint(ChildAt(object.transform(), i), color);
}

// `secondLevel` is the part two levels below the walked item on the way down (none above it).
void WalkBelow(GameObject& part, int level, const GameObject* secondLevel, bool customItem, Color color) {
  for (int i = 0; i < Children(part); ++i) {
    GameObject& child = ChildAt(part.transform(), i);
    const int childLevel = level + 1;
    // The child at level 2 becomes the reference for everything under it, and deeper calls pass it
    // on unchanged.
    const GameObject* second = childLevel == 2 ? &child : secondLevel;
    // In a chain item, A, B, C, D, E where B is on the pet layer, D is at level 4 and keeps its
    // colour. E at level 5 is painted again, since a guarded part is skipped but still walked
    // through. Under a custom item every level 4 part is kept.
    const bool guarded =
        childLevel == kGuardedLevel && (customItem || (second && second->layer() == kPetLayer));
    if (!guarded) Paint(child, color);
    if (childLevel < kDeepestLevel) WalkBelow(child, childLevel, second, customItem, color);
  }
}

bool OnLayer(const GameObject& item, int layer) {
  return item.layer() == layer;
}

// Layer 10: its own picture and the pictures of its direct children.
void PaintPetLayerItem(GameObject& item, Color color) {
  Paint(item, color);
  PaintChildren(item, color);
}

template <class Step>
void EachItem(GameObject& container, Step step) {
  for (int i = 0; i < Children(container); ++i) step(ChildAt(container.transform(), i));
}

bool DeepLayer(const GameObject& item) {
  return OnLayer(item, kSnowGlobeContentLayer) || OnLayer(item, kUsableFurnitureLayer);
}

}  // namespace

// Usable furniture qualifies even without children, where the walk simply finds nothing. Snow
// globe content needs at least one child.
bool TakesDeepWalk(const GameObject& item) {
  return OnLayer(item, kUsableFurnitureLayer) ||
         (OnLayer(item, kSnowGlobeContentLayer) && Children(item) > 0);
}

// The item's own picture is not painted here; callers do that separately, which lets the care mode
// give it a different colour.
void DeepWalk(GameObject& item, Color color) {
  WalkBelow(item, 0, nullptr, item.GetComponent<ContainableCustomItem>() != nullptr, color);
}

// Looks for the glowing part at a fixed place: child 0 of the item's child 1. If the layer, that
// path or the `glows` test fails, nothing changes.
void GlowRule(GameObject& item, Color color, const ModeColors& colors) {
  if (!DeepLayer(item) || Children(item) < 2) return;
  GameObject& second = ChildAt(item.transform(), 1);
  if (Children(second) < 1) return;
  GameObject& glow = ChildAt(second.transform(), 0);
  if (Children(glow) < 1 || !colors.glows || !colors.glows(glow)) return;
  // Brings the glowing pieces back to full colour after the deep walk has dimmed them.
  PaintChildren(glow, colors.full);
  if (Children(second) < 2 || Children(glow) < 2) return;
  for (int i = 0; i < Children(glow); ++i) {
    GameObject& piece = ChildAt(glow.transform(), i);
    for (int j = 0; j < Children(piece); ++j) {
      GameObject& lit = ChildAt(piece.transform(), j);
      // Only parts that have children of their own take `color`; childless ones keep what they
      // had.
      if (Children(lit) == 0) continue;
      Paint(lit, color);
      PaintChildren(lit, color);
    }
  }
}

void DimEditMode(GameObject& container, const ModeColors& colors) {
  EachItem(container, [&](GameObject& item) {
    if (OnLayer(item, kFoodLayer)) Paint(item, colors.dimmed);
  });
  EachItem(container, [&](GameObject& item) {
    if (OnLayer(item, kPetLayer)) PaintPetLayerItem(item, colors.dimmed);
  });
}

void DimDressingMode(GameObject& container, const ModeColors& colors) {
  EachItem(container, [&](GameObject& item) {
    if (OnLayer(item, kFoodLayer)) Paint(item, colors.dimmed);
  });
  EachItem(container, [&](GameObject& item) {
    if (!DeepLayer(item)) return;
    Paint(item, colors.dimmed);
    if (TakesDeepWalk(item)) DeepWalk(item, colors.dimmed);
    GlowRule(item, colors.dimmed, colors);
  });
}

// The item's own picture gets its own care colour, while the parts below it take the ordinary
// dimmed one.
void DimCareMode(GameObject& container, const ModeColors& colors) {
  EachItem(container, [&](GameObject& item) {
    if (!DeepLayer(item)) return;
    Paint(item, kCareOwnPictureColor);
    if (TakesDeepWalk(item)) DeepWalk(item, colors.dimmed);
    GlowRule(item, colors.dimmed, colors);
  });
  EachItem(container, [&](GameObject& item) {
    if (OnLayer(item, kPetLayer)) PaintPetLayerItem(item, colors.dimmed);
  });
}

void RestoreColors(GameObject& container, const ModeColors& colors) {
  EachItem(container, [&](GameObject& item) {
    Paint(item, colors.full);
    if (!TakesDeepWalk(item)) return;
    // Uses the same walk and the same guard as the dimming, so parts the walk left alone then are
    // left alone now. GlowRule gets the full colour for both of its steps.
    DeepWalk(item, colors.full);
    GlowRule(item, colors.full, colors);
  });
  // This pass covers the direct children of items on every layer, including the pet-layer ones
  // that the deep walk does not enter.
  EachItem(container, [&](GameObject& item) {
    if (OnLayer(item, kPetLayer)) Paint(item, colors.full);
    if (Children(item) > 0) PaintChildren(item, colors.full);
  });
}

}  // namespace game
