/*
 * Works out how a garment is drawn as an icon made of several images, then applies that to a set
 * of UI images. ReadGarmentIcon picks the kind from the item's type and takes sizes and positions
 * from the measures component on the object, falling back to a single regular icon when anything
 * needed is missing. LayOutGarmentIcon then enables the images whose role fits the kind and places
 * them. Both halves share the roles as indexes, so parts and images must follow the same order.
 */
#include "game/shop/garment_icon_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/wearables/garment_measures.h"

namespace game {
namespace {

using engine::Vector2;
using Picture = std::shared_ptr<engine::Sprite>;

// Always sets a position, unlike the regular icon, whose position stays empty so that Apply does
// not move its image.
IconPart Part(const Picture& picture, float w, float h, float x, float y) {
  return {picture, {w, h}, Vector2{x, y}};
}

// The picture of the object's child 1, the left sleeve; none without it.
Picture SleevePicture(const engine::GameObject& object) {
  // The sleeve is child index 1, so at least two children are needed before it can be fetched.
  if (object.transform().childCount() < 2) return nullptr;
  const auto* renderer = object.transform().GetChild(1)->gameObject().GetComponent<engine::SpriteRenderer>();
  return renderer ? renderer->sprite() : nullptr;
}

// The kind's parts, or none when the object lacks what the kind reads.
std::optional<GarmentIcon> GarmentParts(GarmentKind kind, const engine::GameObject& object,
                                        const Picture& shop) {
  GarmentIcon icon{kind, {}};
  auto& p = icon.parts;
  switch (kind) {
    case GarmentKind::kWings: {
      const auto* m = object.GetComponent<MedidasAlas>();
      if (!m) return std::nullopt;
      // Both wings stand at the left wing's height.
      p[kRightWing] = Part(shop, m->AlasWidth, m->AlasHeight, m->alaDerPosX, m->alaIzqPosY);
      // Both wings use the one shop picture at the same size; only the horizontal position
      // differs.
      p[kLeftWing] = Part(shop, m->AlasWidth, m->AlasHeight, m->alaIzqPosX, m->alaIzqPosY);
      return icon;
    }
    case GarmentKind::kTrousers: {
      const auto* m = object.GetComponent<MedidasPants>();
      if (!m) return std::nullopt;
      p[kRightLeg] = Part(shop, m->PantsWidth, m->PantsHeight, m->pantsDerPosX, m->pantsDerPosY);
      p[kLeftLeg] = Part(shop, m->PantsWidth, m->PantsHeight, m->pantsIzqPosX, m->pantsIzqPosY);
      return icon;
    }
    case GarmentKind::kTop: {
      const auto* m = object.GetComponent<MedidasCamisa>();
      const Picture sleeve = SleevePicture(object);
      // A top needs both its measures and a sleeve picture. With either missing, no part is
      // returned and the caller shows the regular icon instead.
      if (!m || !sleeve) return std::nullopt;
      p[kTopBody] = Part(shop, m->TopWidth, m->TopHeight, m->TopPosX, m->TopPosY);
      // One sleeve picture serves both sides, but each side has its own size and position.
      p[kRightSleeve] = Part(sleeve, m->MangaDerWidth, m->MangaDerHeight, m->MangaDerPosX, m->MangaDerPosY);
      p[kLeftSleeve] = Part(sleeve, m->MangaIzqWidth, m->MangaIzqHeight, m->MangaIzqPosX, m->MangaIzqPosY);
      return icon;
    }
    case GarmentKind::kShoes: {
      const auto* m = object.GetComponent<MedidasZapatos>();
      if (!m) return std::nullopt;
      p[kRightShoe] = Part(shop, m->ZapatosWidth, m->ZapatosHeight, m->zapatoDerPosX, m->zapatoDerPosY);
      p[kLeftShoe] = Part(shop, m->ZapatosWidth, m->ZapatosHeight, m->zapatoIzqPosX, m->zapatoIzqPosY);
      return icon;
    }
    case GarmentKind::kRegular:
      break;
  }
  return std::nullopt;
}

// Size and position are applied even when setPicture is false, so a layout can be refreshed
// without touching the sprites. A part without a position leaves the image where it stands.
void Apply(engine::Image& image, const IconPart& part, bool setPicture) {
  if (setPicture) image.SetSprite(part.picture);
  if (auto* rect = image.gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta(part.size);
  if (part.position) image.transform().SetLocalPosition({part.position->x, part.position->y, 0});
}

}  // namespace

// The comparison is exact and case-sensitive, and an unknown type counts as regular. Shirts and
// tops share one layout.
GarmentKind GarmentKindOf(std::string_view type) {
  if (type == "petWingObject") return GarmentKind::kWings;
  if (type == "petPantsObject") return GarmentKind::kTrousers;
  if (type == "petTopObject" || type == "petShirtObject") return GarmentKind::kTop;
  if (type == "petShoeObject") return GarmentKind::kShoes;
  return GarmentKind::kRegular;
}

// Links each role to the single kind that uses it. kIconRoles is the number of roles, not a role,
// and so is never shown.
bool ShownFor(GarmentKind kind, IconRole role) {
  switch (role) {
    case kRegularIcon:
      return kind == GarmentKind::kRegular;
    case kLeftWing:
    case kRightWing:
      return kind == GarmentKind::kWings;
    case kLeftLeg:
    case kRightLeg:
      return kind == GarmentKind::kTrousers;
    case kLeftSleeve:
    case kRightSleeve:
    case kTopBody:
      return kind == GarmentKind::kTop;
    case kLeftShoe:
    case kRightShoe:
      return kind == GarmentKind::kShoes;
    case kIconRoles:
      break;
  }
  return false;
}

// A garment layout needs both the item, for its type, and ObjetoInfo, for the shop picture.
// Without ObjetoInfo the regular icon has no picture and takes lastRegularSize, so the caller must
// pass a usable size.
GarmentIcon ReadGarmentIcon(const engine::GameObject& object, const Item* item, Vector2 lastRegularSize) {
  const auto* info = object.GetComponent<ObjetoInfo>();
  const Picture shop = info ? info->spriteItem : nullptr;
  if (item && info)
    if (std::optional<GarmentIcon> garment = GarmentParts(GarmentKindOf(item->Type), object, shop))
      return *garment;
  GarmentIcon regular;
  regular.parts[kRegularIcon].picture = shop;
  regular.parts[kRegularIcon].size = info ? Vector2{static_cast<float>(info->medidaIconoCompraX),
                                                    static_cast<float>(info->medidaIconoCompraY)}
                                          : lastRegularSize;
  return regular;
}

void LayOutGarmentIcon(const GarmentIconImages& images, const GarmentIcon& icon, bool setPictures) {
  // Goes through every role, so images left on by a garment of another kind are switched off
  // before the new parts are placed.
  for (int role = 0; role < kIconRoles; ++role)
    if (engine::Image* image = images[role].Get()) image->SetEnabled(ShownFor(icon.kind, IconRole(role)));
  // The top's body first, then its right sleeve, then its left one.
  static constexpr IconRole kOrder[] = {kRegularIcon, kRightWing,   kLeftWing,   kRightLeg,  kLeftLeg,
                                        kTopBody,     kRightSleeve, kLeftSleeve, kRightShoe, kLeftShoe};
  // Only roles of the current kind are applied; hidden images keep their old sprite, size and
  // position until their kind is shown again.
  for (IconRole role : kOrder)
    if (engine::Image* image = images[role].Get(); image && ShownFor(icon.kind, role))
      Apply(*image, icon.parts[role], setPictures);
}

}  // namespace game
