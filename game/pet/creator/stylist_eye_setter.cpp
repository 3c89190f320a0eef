// The stylist's eye setter: normal styles with their price and the normal placement of the face layout
// in use, special styles with the placements of the eye style table, free.
#include "game/core/state/save_data.h"
#include "game/pet/creator/pet_customization_stylist.h"
#include "game/pet/look/eye_mouse_follow.h"
#include "game/pet/look/eye_styles.h"
#include "game/pet/look/pet_look_reader.h"

namespace game {
namespace {

// Puts the eye style picked by name on the pet's figure and enters it in the record. ChangeEyes
// looks the name up, swaps the pictures through ShowEyes, then takes one of two paths: styles up
// to 52 go through OjosNormales to fixed places for the layout in use, higher ones to the places
// held in their own table row. SLMUKOjos on the loader is true after the second path and false
// after the first. Take comes last, so an early return in ChangeEyes leaves figure, record and
// price as they were.
struct Spot {
  const char* part;  // below "PetFace"
  engine::Vector2 position;
  std::optional<engine::Vector2> scale;  // none: the scale stays
};

// Skips a part the figure lacks, so one table can serve figures with fewer parts. Depth is forced
// to 0 and the third scale component to 1.
void Put(engine::GameObject& figure, const Spot& spot) {
  engine::Transform* t = figure.transform().Find("PetFace/" + std::string(spot.part));
  if (!t) return;
  t->SetLocalPosition({spot.position.x, spot.position.y, 0});
  if (spot.scale) t->SetLocalScale({spot.scale->x, spot.scale->y, 1});
}

// A picture that did not load, or was never shown, has no name and matches none.
std::string ShownName(const engine::GameObject& figure, const char* part) {
  const auto* renderer = FigureRenderer(figure, std::string("PetFace/") + part);
  return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
}

void SetFollow(engine::GameObject& figure, float limit, float factor) {
  for (const char* eye : {"PetFace/PetEyeLeft", "PetFace/PetEyeRight"}) {
    engine::Transform* t = figure.transform().Find(eye);
    if (auto* follow = t ? t->gameObject().GetComponent<EyeMouseFollow>() : nullptr)
      follow->limit = limit, follow->factor = factor;
  }
}

// The two eye centres carry no scale, so they keep the one they have, while all four lashes get
// both place and size.
void FirstLayoutEyes(engine::GameObject& figure) {
  SetFollow(figure, 0.03f, 90);
  const Spot spots[] = {
      {"CentroOjoDer", {0.6923598f, -0.3f}, std::nullopt},
      {"PetEyelashRightUp", {0.848f, -0.145f}, engine::Vector2{1.161337f, 1.161337f}},
      {"PetEyelashRight", {0.8012187f, -0.1f}, engine::Vector2{2.818612f, 2.832942f}},
      {"CentroOjoIzq", {-0.6750147f, -0.3f}, std::nullopt},
      {"PetEyelashLeftUp", {-0.818f, -0.145f}, engine::Vector2{1.161337f, 1.161337f}},
      {"PetEyelashLeft", {-0.7639604f, -0.1f}, engine::Vector2{2.825222f, 2.832942f}},
  };
  for (const Spot& spot : spots) Put(figure, spot);
}

// The second layout's normal eyes, with the mouth and nose always placed (noses 31 and 32 at their own).
void SecondLayoutEyes(engine::GameObject& figure) {
  // Nose and brows are placed by the picture they show at this moment, so the result depends on
  // what was set on them before this call.
  const std::string nose = ShownName(figure, "PetNose");
  const bool smallNose = nose == "petNose31" || nose == "petNose32";
  // The left brow decides for both: with petEyebrow10 showing, the left goes to y 0.052 instead of
  // 0.188, and so does the right.
  const bool browTen = ShownName(figure, "PetEyebrowIzq") == "petEyebrow10";
  const engine::Vector2 browScale{1.298728f, 1.26756f};
  const Spot spots[] = {
      {"CentroOjoIzq", {-0.681f, -0.411f}, engine::Vector2{1.190561f, 1.160797f}},
      {"CentroOjoDer", {0.749f, -0.4109999f}, engine::Vector2{1.187269f, 1.157588f}},
      {"PetEyeRight", {0.7149342f, -0.3879918f}, engine::Vector2{1.449548f, 1.443851f}},
      {"PetMouth", {0.009000037f, -0.8629999f}, engine::Vector2{0.7222231f, 0.8058636f}},
      smallNose ? Spot{"PetNose", {0.013f, -0.354f}, engine::Vector2{0.9439912f, 0.9439912f}}
                : Spot{"PetNose", {0.009000037f, -0.5449999f}, engine::Vector2{1.215089f, 1.215089f}},
      {"PetEyeLeft", {-0.7107201f, -0.3879918f}, engine::Vector2{1.453567f, 1.413494f}},
      {"PetEyelashLeft", {-0.7699459f, -0.2109999f}, engine::Vector2{2.661087f, 2.668358f}},
      {"PetEyelashRight", {0.8578585f, -0.2110001f}, engine::Vector2{2.647522f, 2.660982f}},
      {"PetEyebrowIzq", browTen ? engine::Vector2{-0.458f, 0.052f} : engine::Vector2{-0.689f, 0.188f},
       browScale},
      {"PetEyebrowDer", browTen ? engine::Vector2{0.495f, 0.052f} : engine::Vector2{0.726f, 0.188f},
       browScale},
  };
  for (const Spot& spot : spots) Put(figure, spot);
}

}  // namespace

// Changes pictures only and moves nothing. Both lashes take the row's single eyelash picture, and
// an empty picture name clears the renderer instead of leaving the previous style's picture
// behind.
void PetCustomizationStylist::ShowEyes(const StylistStyle& style) {
  const EyeStyleRow& row = EyeStyleFor(std::to_string(style.number), true);
  PetFigureLinks& links = Figure();
  for (const auto& [renderer, picture] :
       {std::pair{&links.petEyeLeft, row.leftEye}, std::pair{&links.petEyeRight, row.rightEye},
        std::pair{&links.petEyeslashLeft, row.eyelash}, std::pair{&links.petEyeslashRight, row.eyelash}})
    if (engine::SpriteRenderer* r = renderer->Get())
      r->SetSprite(picture.empty() ? nullptr : Picture(picture));
}

void PetCustomizationStylist::ChangeEyes(const std::string& eyes) {
  const std::optional<StylistStyle> style = FindStylistStyle(StylistFeature::kEyes, eyes);
  LeerMascotaStylist* loader = leerMascota.Get();
  if (!style || !loader) return;
  // Style 71 is kept for privileged accounts. The test stands before the first change to the
  // figure, so a refused pick has no effect at all.
  if (style->number == 71 && !IsPrivilegedAccount(loader->Progreso.username)) return;
  PetFigureLinks& links = Figure();
  // 52 is the last normal style: 52 gets the layout's standard places and loses its upper lashes,
  // 53 takes its places from the table row.
  if (style->number <= 52) {
    ShowEyes(*style);
    OjosNormales();
    // Only special styles fill the upper lashes, so going back to a normal style has to empty
    // them.
    for (const auto* upper : {&links.petEyeslashLeftUP, &links.petEyeslashRightUP})
      if (engine::SpriteRenderer* r = upper->Get()) r->SetSprite(nullptr);
  } else {
    loader->SLMUKOjos = true;
    ShowEyes(*style);
    const EyeStyleRow& row = EyeStyleFor(std::to_string(style->number), true);
    if (row.layout) {
      PlaceEyeStyle(Pet.Get(), *row.layout);
      for (const auto* upper : {&links.petEyeslashLeftUP, &links.petEyeslashRightUP})
        if (engine::SpriteRenderer* r = upper->Get()) r->SetSprite(Picture(row.layout->upperLashPicture));
    }
  }
  // Replaces the price held for the eyes: eyes4 writes 4 to Ojos and 200 to seccion3, whatever
  // stood there before.
  Take(*style, &SAVEDATA::Ojos, seccion3);
}

// Figure() is called with its result unused and Pet is read only afterwards, as in NarizNormal;
// keep that order. Without a loader or a pet nothing changes, the flag included.
void PetCustomizationStylist::OjosNormales() {
  LeerMascotaStylist* loader = leerMascota.Get();
  Figure();
  engine::GameObject* pet = Pet.Get();
  if (!loader || !pet) return;
  loader->SLMUKOjos = false;
  if (loader->Progreso.Anatomy2) {
    SecondLayoutEyes(*pet);
  } else {
    FirstLayoutEyes(*pet);
  }
}

}  // namespace game
