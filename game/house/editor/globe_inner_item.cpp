/*
 * Prepares an item to be shown inside a snow globe: its size against the glass, its drawing order,
 * its place, and its clipping to the globe's mask. The functions keep no state and can be used
 * separately. GlobePlaceOf reads a stored place from SphereData, and PlaceInGlobe applies such a
 * place. GlobeMaskedObjects gathers the objects that ShowOnlyInsideMask can then be applied to one
 * by one.
 */
#include "game/house/editor/globe_inner_item.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_case.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

// Item numbers whose own sprite is raised to order 30 by OrderInsideGlobe.
constexpr std::array<int, 9> kFrontInsideGlobe = {36460, 37829, 37830,  38252, 39114,
                                                  39115, 39708, 400001, 400002};

// Width and height of an object's box as it stands in the world; none without a box.
std::optional<engine::Vector2> BoxSize(const engine::GameObject& object) {
  const auto* box = object.GetComponent<engine::BoxCollider2D>();
  if (!box) return std::nullopt;
  // A mirrored object has a negative scale, so the absolute value keeps its size positive.
  const engine::Vector3 scale = object.transform().lossyScale();
  return engine::Vector2{std::abs(box->size().x * scale.x), std::abs(box->size().y * scale.y)};
}

bool NamesMaskedChild(const std::string& name) {
  return name == "Object" || name == "Objeto" || name == "Peluca";
}

}  // namespace

void FitIntoGlass(engine::GameObject& item, const engine::GameObject& glass) {
  const std::optional<engine::Vector2> inner = BoxSize(glass), own = BoxSize(item);
  // A missing box or a zero size leaves the scale as it is, which also rules out dividing by zero
  // below.
  if (!inner || !own || inner->x <= 0 || inner->y <= 0 || own->x <= 0 || own->y <= 0) return;
  // Takes the smaller of the two size ratios and divides the scale by it, keeping the proportions.
  // An item of 2 by 4 against a glass of 4 by 4 gives 0.5 and 1, so it is doubled to 4 by 8: one
  // side matches the glass and the other is at least as large.
  const float ratio = std::min(own->x / inner->x, own->y / inner->y);
  item.transform().SetLocalScale(item.transform().localScale() / ratio);
}

void OrderInsideGlobe(engine::GameObject& item, int id) {
  const auto* info = item.GetComponent<ObjetoInfo>();
  if ((info && info->itemType == "longPants") || engine::text::ContainsIgnoreCase(item.name(), "door")) {
    // A sorting group orders the item and its children as one unit; it is added when the item has
    // none.
    auto* group = item.GetComponent<engine::SortingGroup>();
    (group ? *group : item.AddComponent<engine::SortingGroup>()).SetSortingOrder(11);
  }
  // Checked independently of the group above, so an item can get both orders. It goes by the id
  // passed in, not by the item's ObjetoInfo.
  if (std::find(kFrontInsideGlobe.begin(), kFrontInsideGlobe.end(), id) != kFrontInsideGlobe.end())
    if (auto* sprite = item.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(30);
}

std::optional<GlobePlace> GlobePlaceOf(const engine::GameObject& item) {
  const auto* sphere = item.GetComponent<SphereData>();
  if (!sphere) return std::nullopt;
  return GlobePlace{sphere->sx, sphere->sy, sphere->px, sphere->py};
}

void PlaceInGlobe(engine::GameObject& item, const GlobePlace& place) {
  item.transform().SetLocalPosition({place.px, place.py, 0});
  // A depth scale of 0 would flatten the item's transform beyond inverting; the item is flat anyway.
  item.transform().SetLocalScale({place.sx, place.sy, 1});
}

// With kFirst the search stops at the first child bearing one of the three names; otherwise the
// last such child wins. The item itself is added at the end in either case, so the list is not
// empty even when no child matches.
std::vector<engine::GameObject*> GlobeMaskedObjects(engine::GameObject& item, MaskedChild pick) {
  engine::GameObject* named = nullptr;
  for (engine::Transform* child : item.transform().children()) {
    if (!NamesMaskedChild(child->gameObject().name())) continue;
    named = &child->gameObject();
    if (pick == MaskedChild::kFirst) break;
  }
  std::vector<engine::GameObject*> masked;
  if (named) masked = ContainableCustomItem::BuscaHijosDeHijos(*named);
  masked.push_back(&item);
  return masked;
}

void ShowOnlyInsideMask(engine::GameObject& object) {
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
    sprite->SetMaskInteraction(engine::MaskInteraction::kVisibleInsideMask);
}

}  // namespace game
