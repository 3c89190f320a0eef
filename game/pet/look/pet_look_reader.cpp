// The read steps. A value that is missing or unreadable draws the step's fallback and never throws:
// a visited player's save is outside input.
#include "game/pet/look/pet_look_reader.h"

#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/pet/look/eye_mouse_follow.h"
#include "game/pet/look/eye_styles.h"

namespace game {
namespace {

using Link = PetFigureLinks::Link;

// Draws a pet by turning one saved value per step into a picture name and showing that picture on
// the matching link. MatchNumber filters the numbers; pictures come from the petParts catalogue
// through Part or straight from the parts folder through LoadOnto. The links, petParts and values
// have to be set before the steps run, since a missing one makes a step fall back or draw nothing.
// Brows, patterns and noses then check the name of the sprite really shown to decide on tint or
// placement.
void Show(const Link& renderer, std::shared_ptr<engine::Sprite> sprite) {
  if (auto* r = renderer.Get()) r->SetSprite(std::move(sprite));
}

void LoadOnto(const Link& renderer, const std::string& picture) {
  Show(renderer, engine::Pictures::LoadSprite(std::string(kPetPartsFolder) + picture));
}

// Gives an empty string when there is no renderer or no sprite, so the name comparisons in the
// brow, pattern and nose steps simply fail.
std::string ShownName(const Link& renderer) {
  const auto* r = renderer.Get();
  return r && r->sprite() ? r->sprite()->name() : std::string();
}

// Accepts a null figure and may return null; Place and Size accept null in turn, so LeeOjos can
// chain them without checks.
engine::Transform* FaceChild(engine::GameObject* figure, const std::string& name) {
  return figure ? figure->transform().Find("PetFace/" + name) : nullptr;
}

void Place(engine::Transform* t, engine::Vector2 position) {
  if (t) t->SetLocalPosition({position.x, position.y, 0});
}

void Size(engine::Transform* t, engine::Vector2 scale) {
  if (t) t->SetLocalScale({scale.x, scale.y, 1});
}

void PlaceAndSize(const Link& renderer, engine::Vector2 position, engine::Vector2 scale) {
  if (auto* r = renderer.Get()) Place(&r->transform(), position), Size(&r->transform(), scale);
}

}  // namespace

engine::Color PackedPetColour(int packed) {
  return getColor32(packed).ToColor();
}

// Searches by tag on every call and keeps no pointer, so a figure that was replaced is found
// again.
engine::GameObject* PetLookReader::Figure() const {
  auto* runtime = engine::Runtime::Current();
  return runtime ? runtime->FindWithTag(use_.figureTag) : nullptr;
}

std::optional<std::string> PetLookReader::Text(const char* key) const {
  return values ? values->Text(key) : std::nullopt;
}

// Compares text with each number written out instead of parsing it, so odd input cannot throw or
// overflow. "7" gives 7, but "07", "+7" and "7.0" give none.
std::optional<int> PetLookReader::MatchNumber(const char* key, int from, int to) const {
  const std::optional<std::string> text = Text(key);
  if (!text) return std::nullopt;
  for (int n = from; n <= to; ++n)
    if (*text == std::to_string(n)) return n;
  return std::nullopt;
}

std::shared_ptr<engine::Sprite> PetLookReader::Part(std::string_view field) const {
  const PetParts* parts = petParts.Get();
  return parts ? parts->Sprite(field) : nullptr;
}

void PetLookReader::AsignarColorCuerpo(engine::Color colour) {
  for (const Link& r : links.cuerpo)
    if (r) r->SetColor(colour);
}

void PetLookReader::AsignarColorCeja(engine::Color colour) {
  for (const Link& r : links.ceja)
    if (r) r->SetColor(colour);
}

// A number from 1 to 25 is a palette entry; any other readable integer is a packed colour. So "3"
// takes the third palette colour, while "16711680" (0xFF0000) gives pure red. The range must not
// exceed what BodyColour accepts, because its result is dereferenced unchecked.
void PetLookReader::LeeColor() {
  if (auto n = MatchNumber("Color", 1, 25)) {
    if (petParts) AsignarColorCuerpo(*petParts->BodyColour(*n));
  } else if (auto packed = values ? values->Int32("Color") : std::nullopt) {
    AsignarColorCuerpo(PackedPetColour(*packed));
  }  // an unreadable colour leaves the body as it is
}

void PetLookReader::LeeCabeza() {
  const int n = MatchNumber("Cabeza", 1, 21).value_or(1);
  Show(links.petHead, Part("head" + std::to_string(n)));
  // Head 21 alone gets its own position and size; the other heads leave the transform as it
  // stands.
  if (n == 21 && links.petHead) {
    links.petHead->transform().SetPosition({-0.0128f, 1.131f, 0});
    Size(&links.petHead->transform(), {1.38311f, 1.38146f});
  }
}

void PetLookReader::LeerOrejas() {
  // Every ear the creator offers draws as chosen, 16 to 20 included.
  const int n = MatchNumber("Orejas", 0, kEarStyles).value_or(1);
  // Ears load from the folder by name, so this step works without the catalogue, and 0 is a valid
  // choice.
  LoadOnto(links.petEar, "petEar" + std::to_string(n));
}

void PetLookReader::LeeOjos() {
  const std::string style = Text("Ojos").value_or("");
  // Style 71 counts as not allowed when there are no values or the use has no rule for it;
  // EyeStyleFor then picks the row with that in mind.
  const bool allowed = values && use_.style71Allowed && use_.style71Allowed(*values);
  const EyeStyleRow& row = EyeStyleFor(style, allowed);
  Show(links.petEyeLeft, Part(row.leftEye));
  Show(links.petEyeRight, Part(row.rightEye));
  // A row without an eyelash name sets a null sprite, which removes the lashes left by an earlier
  // style.
  Show(links.petEyeslashLeft, row.eyelash.empty() ? nullptr : Part(row.eyelash));
  Show(links.petEyeslashRight, row.eyelash.empty() ? nullptr : Part(row.eyelash));
  // Parts are moved by looking them up on the tagged figure, not through the links. A style
  // without a layout leaves positions, sizes and upper lashes as they were.
  if (row.layout) {
    const EyeStyleLayout& l = *row.layout;
    engine::GameObject* figure = Figure();
    if (l.follow) {
      for (const char* eye : {"PetEyeLeft", "PetEyeRight"}) {
        engine::Transform* t = FaceChild(figure, eye);
        if (auto* follow = t ? t->gameObject().GetComponent<EyeMouseFollow>() : nullptr) {
          follow->limit = l.follow->limit;
          follow->factor = l.follow->factor;
        }
      }
    }
    if (l.eyeCentres) {
      Place(FaceChild(figure, "CentroOjoDer"), l.eyeCentres->right);
      Place(FaceChild(figure, "CentroOjoIzq"), l.eyeCentres->left);
    }
    Place(FaceChild(figure, "PetEyelashRightUp"), l.upperLashes.right);
    Place(FaceChild(figure, "PetEyelashLeftUp"), l.upperLashes.left);
    Size(FaceChild(figure, "PetEyelashRightUp"), l.upperLashScale);
    Size(FaceChild(figure, "PetEyelashLeftUp"), l.upperLashScale);
    if (l.eyelashes) {
      Place(FaceChild(figure, "PetEyelashRight"), l.eyelashes->right);
      Place(FaceChild(figure, "PetEyelashLeft"), l.eyelashes->left);
      Size(FaceChild(figure, "PetEyelashRight"), l.eyelashScale);
      Size(FaceChild(figure, "PetEyelashLeft"), l.eyelashScale);
    }
    Show(links.petEyeslashLeftUP, Part(l.upperLashPicture));
    Show(links.petEyeslashRightUP, Part(l.upperLashPicture));
  }
  // Runs last so that the hook sees the eye pictures of this read.
  if (use_.afterEyes) use_.afterEyes(links);
}

void PetLookReader::LeerBoca() {
  const std::optional<int> n = MatchNumber("Boca", 1, 59);
  // Numbers 31 to 39 lie inside the matched range but have no mouth in the catalogue, so "35"
  // draws mouth1, just as a missing value does.
  const bool drawn = n && (*n <= 30 || *n >= 40);
  Show(links.petMouth, Part("mouth" + std::to_string(drawn ? *n : 1)));
  if (use_.afterMouth)
    if (engine::GameObject* figure = Figure()) use_.afterMouth(*figure);
}

void PetLookReader::LeerCejas() {
  // The found renderer is stored in the link, so later reads skip the search once it has
  // succeeded.
  if (!links.petEyebrowIzq && use_.refindNoseAndLeftBrow)
    if (engine::GameObject* figure = Figure())
      links.petEyebrowIzq = FigureRenderer(*figure, "PetFace/PetEyebrowIzq");
  const std::optional<int> n = MatchNumber("Cejas", 0, 32);
  // The fallback brow returns before the tint, so a saved brow colour is not applied to it.
  if (!n) {
    LoadOnto(links.petEyebrowIzq, "petEyebrow1");
    LoadOnto(links.petEyebrowDer, "petEyebrow1");
    return;
  }
  // Brow 32 has a separate picture for each side, both taken from the catalogue; the other numbers
  // show one picture on both sides.
  if (*n == 32) {
    Show(links.petEyebrowIzq, Part("eyebrow32"));
    Show(links.petEyebrowDer, Part("eyebrow32x"));
  } else {
    LoadOnto(links.petEyebrowIzq, "petEyebrow" + std::to_string(*n));
    LoadOnto(links.petEyebrowDer, "petEyebrow" + std::to_string(*n));
  }
  // The left brow's shown picture decides for both sides: "petEyebrow28" is tinted, "petEyebrow25"
  // keeps its own colours. The colour is read as packed, with no palette numbers as in LeeColor.
  const std::string shown = ShownName(links.petEyebrowIzq);
  const bool tinted = shown == "petEyebrow32x" || [&] {
    for (int t = 26; t <= 32; ++t)
      if (shown == "petEyebrow" + std::to_string(t)) return true;
    return false;
  }();
  if (!tinted) return;
  if (auto packed = values ? values->Int32("colorCeja") : std::nullopt)
    AsignarColorCeja(PackedPetColour(*packed));
}

void PetLookReader::LeePatron() {
  const std::optional<int> n = MatchNumber("Patron", 0, 37);
  LoadOnto(links.petFaceFill, "patron" + std::to_string(n.value_or(1)));
  // The fallback pattern keeps the current placement; the table below applies to chosen patterns.
  if (!n) return;
  struct Row {
    const char* picture;
    engine::Vector2 position, scale;
  };
  static const Row rows[] = {
      {"patron32", {0.06f, -0.83f}, {1.956172f, 2.039751f}},
      {"patron33", {0.06f, -0.83f}, {1.956172f, 2.039751f}},
      {"patron34", {0, -0.8f}, {2.020674f, 2.107008f}},
      {"patron35", {0, -0.8f}, {2.020674f, 2.107008f}},
      {"patron36", {-0.01389569f, -0.58f}, {2.041221f, 2.128435f}},
      {"patron37", {0.02f, 0.08f}, {1.675856f, 1.675856f}},
  };
  // Patterns 32 to 37 need their own position and size. The match is on the shown name, so when no
  // sprite is shown nothing moves.
  const std::string shown = ShownName(links.petFaceFill);
  for (const Row& row : rows)
    if (shown == row.picture) PlaceAndSize(links.petFaceFill, row.position, row.scale);
}

void PetLookReader::LeeNariz() {
  if (!links.petNose && use_.refindNoseAndLeftBrow)
    if (engine::GameObject* figure = Figure()) links.petNose = FigureRenderer(*figure, "PetFace/PetNose");
  const std::optional<int> n = MatchNumber("Nariz", 0, 34);
  LoadOnto(links.petNose, "petNose" + std::to_string(n.value_or(1)));
  // As with patterns, the fallback nose is not moved; of the chosen ones, 31 and 32 share one
  // special placement.
  if (!n) return;
  const std::string shown = ShownName(links.petNose);
  if (shown == "petNose31" || shown == "petNose32")
    PlaceAndSize(links.petNose, {0.013f, -0.354f}, {0.9439912f, 0.9439912f});
}

// The steps report no result, so one that falls back does not hold up those after it.
void PetLookReader::ReadAll() {
  LeeColor();
  LeeCabeza();
  LeerOrejas();
  LeeOjos();
  LeerBoca();
  LeerCejas();
  LeePatron();
  LeeNariz();
}

}  // namespace game
