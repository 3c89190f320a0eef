// The garment icon layout: how the buy panel, the reward popup and the closet's sale picture draw an
// item, as one picture or, for wings, trousers, tops and shoes, as the garment made of its parts.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace game {

struct Item;

enum class GarmentKind { kRegular, kWings, kTrousers, kTop, kShoes };

// By the catalogue type, compared exactly: "petWingObject", "petPantsObject", "petTopObject" or
// "petShirtObject", "petShoeObject"; anything else is regular.
GarmentKind GarmentKindOf(std::string_view catalogueType);

// The ten icon roles, in the order of GarmentIconImages.
enum IconRole {
  kRegularIcon,
  kLeftWing,
  kRightWing,
  kLeftLeg,
  kRightLeg,
  kLeftSleeve,
  kRightSleeve,
  kTopBody,
  kLeftShoe,
  kRightShoe,
  kIconRoles
};

// A panel's ten icon images; one the panel lacks stays none and is skipped.
using GarmentIconImages = std::array<engine::Ref<engine::Image>, kIconRoles>;

// One shown image: its picture, its rectangle size and, but for the regular icon, its local place.
struct IconPart {
  std::shared_ptr<engine::Sprite> picture;
  engine::Vector2 size;
  std::optional<engine::Vector2> position;
};

// What the layout shows of one item: its kind and the parts of that kind's images (the other images'
// parts are unused).
struct GarmentIcon {
  GarmentKind kind = GarmentKind::kRegular;
  std::array<IconPart, kIconRoles> parts{};
};

// The images a kind shows.
bool ShownFor(GarmentKind kind, IconRole role);

// The icon of an item from its object (a floor copy or the template itself): the kind of its catalogue
// type, with pictures and measures from the object's ObjetoInfo and the measure component of its kind.
// An object that lacks its kind's measures, or a top without a pictured child 1, is drawn as the regular
// icon. The regular icon's size is the object's purchase size; an object without ObjetoInfo keeps
// `lastRegularSize`.
GarmentIcon ReadGarmentIcon(const engine::GameObject& object, const Item* item,
                            engine::Vector2 lastRegularSize = {});

// The layout step: exactly the kind's images enabled, each given its picture and size and, but for the
// regular icon, its place (the top's body, then right sleeve, then left sleeve). Pictures are set only
// when `setPictures` (the reward popup sets them before).
void LayOutGarmentIcon(const GarmentIconImages& images, const GarmentIcon& icon, bool setPictures = true);

}  // namespace game
