// The stylist's priced part setters: each shows its style's picture on the figure, places the styles
// that have a place of their own, writes the number into the record and overwrites its price field.
#include "game/core/state/save_data.h"
#include "game/pet/creator/pet_customization_stylist.h"
#include "game/pet/creator/stylist_styles.h"

namespace game {
namespace {

using Link = PetFigureLinks::Link;

// Each setter here turns a style name into a StylistStyle, shows the matching picture, moves the
// part where the style calls for it, and ends in Take, which the eye setter shares. A name that is
// not in the style tables ends the setter before anything changes. Lookup names and picture names
// are built separately and can differ, so pictures are always asked for by the style's number.
void Show(const Link& renderer, std::shared_ptr<engine::Sprite> picture) {
  if (engine::SpriteRenderer* r = renderer.Get()) r->SetSprite(std::move(picture));
}

void Put(engine::Transform* part, engine::Vector2 position, engine::Vector2 scale) {
  if (!part) return;
  part->SetLocalPosition({position.x, position.y, 0});
  part->SetLocalScale({scale.x, scale.y, 1});
}

engine::Transform* PartOf(const Link& renderer) {
  return renderer ? &renderer->transform() : nullptr;
}

struct Spot {
  engine::Vector2 position, scale;
};

// The tests run upwards and the first match wins, so each limit only has to name the end of its
// range: 33 fails the first test and stops at the second. Pattern 37, the last in the table, falls
// through to the final line.
Spot PatternSpot(int n) {
  if (n <= 31) return Spot{{-0.01389569f, 0.02f}, {1.315172f, 1.315172f}};
  if (n <= 33) return Spot{{0.06f, -0.83f}, {1.956172f, 2.039751f}};
  if (n <= 35) return Spot{{0, -0.8f}, {2.020674f, 2.107008f}};
  if (n == 36) return Spot{{-0.01389569f, -0.58f}, {2.041221f, 2.128435f}};
  return Spot{{0.02f, 0.08f}, {1.675856f, 1.675856f}};
}

}  // namespace

// The member pointer picks which number of the record is written. The price is set, not added:
// ear3 and then ear2 leaves 200 in seccion2, not 3700. It is also set when there is no record.
void PetCustomizationStylist::Take(const StylistStyle& style, std::int32_t SAVEDATA::*field,
                                   std::int32_t& price) {
  if (SAVEDATA* record = Record()) record->*field = style.number;
  price = style.price;
}

void PetCustomizationStylist::ChangeHead(const std::string& head) {
  if (const auto style = FindStylistStyle(StylistFeature::kHead, head)) {
    Show(Figure().petHead, Picture("head" + std::to_string(style->number)));
    Take(*style, &SAVEDATA::Cabeza, seccion1);
  }
}

void PetCustomizationStylist::ChangeEar(const std::string& ear) {
  if (const auto style = FindStylistStyle(StylistFeature::kEars, ear)) {
    Show(Figure().petEar, Picture("ear" + std::to_string(style->number)));
    Take(*style, &SAVEDATA::Orejas, seccion2);
  }
}

void PetCustomizationStylist::ChangeEyebrow(const std::string& eyebrow) {
  const auto style = FindStylistStyle(StylistFeature::kBrows, eyebrow);
  if (!style) return;
  const std::string number = std::to_string(style->number);
  Show(Figure().petEyebrowIzq, Picture("eyebrow" + number));
  // Brow 32 has a separate picture for the right side; the other styles show one picture on both.
  // From 26 up the lookup name ends in Colorida, but the picture name does not.
  Show(Figure().petEyebrowDer, Picture(style->number == 32 ? "eyebrow32x" : "eyebrow" + number));
  Take(*style, &SAVEDATA::Cejas, seccion4);
}

void PetCustomizationStylist::ChangeNose(const std::string& nose) {
  const auto style = FindStylistStyle(StylistFeature::kNose, nose);
  if (!style) return;
  // Noses from 31 up are shrunk and shifted, so a nose up to 30 must first get the normal place
  // and size back.
  if (style->number <= 30) NarizNormal();
  Show(Figure().petNose, Picture("nose" + std::to_string(style->number)));
  // Noses 31 and 32 sit at y -0.354, 33 and 34 at -0.541. The first pair's values are repeated in
  // SecondLayoutEyes, so change both together.
  if (style->number >= 31)
    Put(PartOf(Figure().petNose), {0.013f, style->number <= 32 ? -0.354f : -0.541f},
        {0.9439912f, 0.9439912f});
  Take(*style, &SAVEDATA::Nariz, seccion5);
}

void PetCustomizationStylist::NarizNormal() {
  Figure();
  engine::GameObject* pet = Pet.Get();
  Put(pet ? pet->transform().Find("PetFace/PetNose") : nullptr, {0.009000037f, -0.5449999f},
      {1.215089f, 1.215089f});
}

void PetCustomizationStylist::ChangeMouth(const std::string& mouth) {
  const auto style = FindStylistStyle(StylistFeature::kMouth, mouth);
  if (!style) return;
  Show(Figure().petMouth, Picture("mouth" + std::to_string(style->number)));
  // Mouths 51 to 53 have a place and size of their own. The style is looked up as petMouth51 but
  // its picture is mouth51.
  if (style->number >= 51 && style->number <= 53) {
    Figure();
    engine::GameObject* pet = Pet.Get();
    Put(pet ? pet->transform().Find("PetFace/PetMouth") : nullptr, {0.013f, -0.86f}, {0.84f, 0.77f});
  }
  Take(*style, &SAVEDATA::Boca, seccion6);
}

void PetCustomizationStylist::CambiarPatron(const std::string& patron) {
  const auto style = FindStylistStyle(StylistFeature::kPattern, patron);
  if (!style) return;
  Show(Figure().petFaceFill, Picture("patron" + std::to_string(style->number)));
  // Place and size are set for every pattern, so nothing carries over from the one worn before.
  const Spot spot = PatternSpot(style->number);
  Put(PartOf(Figure().petFaceFill), spot.position, spot.scale);
  Take(*style, &SAVEDATA::Patron, seccion7);
}

}  // namespace game
