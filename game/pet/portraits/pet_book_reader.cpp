/*
 * Copies the sprites of a tagged pet figure into the portrait's images, then tints them from saved
 * values in a delayed step. Both variants share the copying and the colouring; they differ in the
 * figure tag and in the tree the colours come from. Within the copy, an image must get its picture
 * before its placement rows run, because the rows are chosen by the name of the picture it holds.
 * The delayed step fills `siluetaMascota`, which the two colour methods then read.
 */
#include "game/pet/portraits/pet_book_reader.h"

#include <initializer_list>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/pet/look/pet_look_reader.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/pet_book_rows.h"
#include "game/pet/portraits/portrait_steps.h"
#include "game/pet/portraits/ui_pet_info_pet_reader.h"

namespace game {
namespace {

// Seconds between the copy and the tint. The tint runs from a scheduled call, so `start` and
// `startF` return before the colours are set.
constexpr float kColourDelay = 0.02f;
const engine::Color kShown = engine::Color::White();
const engine::Color kHidden{1, 1, 1, 0};

// Reads the sprite the renderer holds now. A missing child, a child without a renderer and a
// renderer without a sprite all give null, which the callers treat as "shows none".
std::shared_ptr<engine::Sprite> Shown(engine::GameObject& figure, std::string_view path) {
  engine::Transform* part = figure.transform().Find(path);
  auto* renderer = part ? part->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  return renderer ? renderer->sprite() : nullptr;
}

// Face pieces sit one level down: "PetEar" is looked up as "PetFace/PetEar". The head is a direct
// child of the figure and goes through `Shown` instead.
std::shared_ptr<engine::Sprite> FaceShown(engine::GameObject& figure, std::string_view child) {
  return Shown(figure, "PetFace/" + std::string(child));
}

// Copies the picture; where the figure shows none the image shows nothing.
void Copy(engine::Image* image, const std::shared_ptr<engine::Sprite>& picture) {
  portrait::SetPicture(image, picture);
}

// With no picture there is no size to take, so the image keeps the size it had.
void SizeAfter(engine::Image* image, const std::shared_ptr<engine::Sprite>& picture) {
  if (picture) portrait::SetSize(image, picture->size());
}

}  // namespace

// Looks everything up anew on each run. The figure and the house data are both required, even for
// the visited pet; missing `PetParts` does not stop the run and is tested again where a palette is
// needed. If both required objects are missing, the warning names the figure's tag.
engine::GameObject* PetBookReader::Begin(const char* figureTag) {
  dataInit = runtime()->FindObjectOfType<DataInicialization>();
  petParts = runtime()->FindObjectOfType<PetParts>();
  engine::GameObject* figure = runtime()->FindWithTag(figureTag);
  if (!figure || !dataInit) {
    engine::Log::Warning(std::string("the pet book has no ") + (figure ? "house data" : figureTag) +
                         " to copy");
    return nullptr;
  }
  return figure;
}

void PetBookReader::start() {  // NOLINT(bugprone-virtual-near-miss)
  if (!Begin(kOwnFigureTag)) return;
  ConfiguraCaraPet();
  AsignaPartesFaciales();
}

void PetBookReader::startF() {
  if (!Begin(kVisitedFigureTag)) return;
  ConfiguraCaraPetF();
  AsignaPartesFacialesF();
}

// Finds the figure itself instead of taking it from `Begin`, so it can be called alone; without a
// figure it does nothing.
void PetBookReader::ConfiguraCaraPet() {
  if (engine::GameObject* figure = runtime()->FindWithTag(kOwnFigureTag)) CopyFrom(*figure);
}

void PetBookReader::ConfiguraCaraPetF() {
  if (engine::GameObject* figure = runtime()->FindWithTag(kVisitedFigureTag)) CopyFrom(*figure);
}

void PetBookReader::CopyFrom(engine::GameObject& figure) {
  const auto leftEye = FaceShown(figure, "PetEyeLeft");
  Copy(OjoIzq.Get(), leftEye);
  SizeAfter(OjoIzq.Get(), leftEye);
  ApplyLeftEyeRows(OjoIzq.Get());

  const auto rightEye = FaceShown(figure, "PetEyeRight");
  Copy(OjoDer.Get(), rightEye);
  SizeAfter(OjoDer.Get(), rightEye);
  // Runs once both eyes have their natural size, because a matching row replaces it: "petEyes71"
  // makes both 0.54 by 0.56. No name is in both the left-eye and the two-eye tables, so these two
  // steps do not compete.
  ApplyTwoEyeRows(OjoIzq.Get(), OjoDer.Get());

  // Only lower-lash images that still hold a picture follow the figure.
  if (portrait::HoldsPicture(PesOjoIz.Get())) {
    const auto lash = FaceShown(figure, "PetEyelashLeft");
    Copy(PesOjoIz.Get(), lash);
    SizeAfter(PesOjoIz.Get(), lash);
  }
  if (portrait::HoldsPicture(PesOjoDer.Get())) {
    const auto lash = FaceShown(figure, "PetEyelashRight");
    Copy(PesOjoDer.Get(), lash);
    SizeAfter(PesOjoDer.Get(), lash);
  }
  ApplyLowerLashRows(PesOjoIz.Get(), PesOjoDer.Get());

  const auto upLeft = FaceShown(figure, "PetEyelashLeftUp"), upRight = FaceShown(figure, "PetEyelashRightUp");
  Copy(PesOjoIzqUP.Get(), upLeft);
  SizeAfter(PesOjoIzqUP.Get(), upLeft);
  Copy(PesOjoDerUP.Get(), upRight);
  SizeAfter(PesOjoDerUP.Get(), upRight);
  // The left upper lash decides for both sides: with a picture there both images turn white,
  // without one both turn clear, whatever the right one holds.
  const bool upper = portrait::HoldsPicture(PesOjoIzqUP.Get());
  if (upper) ApplyUpperLashRows(PesOjoIzqUP.Get(), PesOjoDerUP.Get(), {PesOjoIz, PesOjoDer, OjoIzq, OjoDer});
  for (engine::Image* image : {PesOjoIzqUP.Get(), PesOjoDerUP.Get()})
    if (image) image->SetColor(upper ? kShown : kHidden);

  // Brows are not sized after their picture; a size comes only from a matching brow row.
  Copy(CejaIzq.Get(), FaceShown(figure, "PetEyebrowIzq"));
  Copy(CejaDer.Get(), FaceShown(figure, "PetEyebrowDer"));
  if (portrait::HoldsPicture(CejaIzq.Get())) ApplyBrowRows(CejaIzq.Get(), CejaDer.Get());

  const auto mouth = FaceShown(figure, "PetMouth");
  Copy(Boca.Get(), mouth);
  SizeAfter(Boca.Get(), mouth);
  // Must follow the natural sizing, since each mouth row carries a size of its own that has to
  // win.
  ApplyMouthRows(Boca.Get());

  const auto nose = FaceShown(figure, "PetNose");
  Copy(Nariz.Get(), nose);
  if (portrait::HoldsPicture(Nariz.Get())) {
    ApplyNoseRows(Nariz.Get());
    // Sizing after the rows loses nothing here, as no nose row sets a size.
    SizeAfter(Nariz.Get(), nose);
  } else if (engine::Image* image = Nariz.Get()) {
    image->SetColor(kHidden);
  }

  Copy(FaceFill.Get(), FaceShown(figure, "PetFaceFill"));
  // The pattern's size comes from its row alone; one that no row lists keeps the size the image
  // already has.
  if (portrait::HoldsPicture(FaceFill.Get())) ApplyPatternRows(FaceFill.Get());

  Copy(Head.Get(), Shown(figure, "PetHead"));

  const auto ears = FaceShown(figure, "PetEar");
  Copy(Ears.Get(), ears);
  // Needs the ear picture in place, as the row is keyed by its name. What moves is the child "Pet"
  // of this component's own object, not the ear image.
  ApplyEarRow(Ears.Get(), gameObject().transform().Find("Pet"));
  SizeAfter(Ears.Get(), ears);
}

void PetBookReader::AsignaPartesFaciales() {
  Invoke([this] { ColourFrom(false); }, kColourDelay);
}

void PetBookReader::AsignaPartesFacialesF() {
  // The variant is fixed when the call is scheduled, not when it runs.
  Invoke([this] { ColourFrom(true); }, kColourDelay);
}

// The visited tree comes from shared visitor data, the own one from the house data found by
// `Begin`. The result is borrowed and may be null, so callers test it before use.
const nlohmann::json* PetBookReader::Tree(bool visited) const {
  if (visited) return DataVisitorInitialization::itemData().get();
  const DataInicialization* data = dataInit.Get();
  return data ? data->itemData.get() : nullptr;
}

void PetBookReader::ColourFrom(bool visited) {
  // Stored before the tints run, because `DefineColorCeja` picks its tree by this flag.
  visited_ = visited;
  const nlohmann::json* tree = Tree(visited);
  // A key's position is its slot in `siluetaMascota`: "Color" is at 3, where the head tint looks
  // for it. The null at 6 keeps that slot empty and the later ones aligned.
  static constexpr const char* kKeys[] = {"Cabeza", "Orejas", "Ojos",  "Color", "Cejas",
                                          "Genero", nullptr,  "Nariz", "Boca",  "Patron"};
  // The vector is a public field and may have been replaced by a shorter one; slots up to 10 are
  // written below.
  if (siluetaMascota.size() < 11) siluetaMascota.resize(11);
  // Another player's save may lack a key: its entry is left empty and the tints still run.
  for (std::size_t i = 0; i < 10; ++i)
    siluetaMascota[i] = kKeys[i] ? PortraitValueText(tree, kKeys[i]).value_or("") : "";
  // Slot 10 is left alone when the key is missing. `DefineColorCeja` tests for the key again, so
  // an older text there is not used.
  if (tree && tree->is_object() && tree->contains("colorCeja"))
    siluetaMascota[10] = PortraitValueText(tree, "colorCeja").value_or("");
  DefineColorCabeza();
  DefineColorCeja();
}

void PetBookReader::DefineColorCabeza() {
  const PetParts* parts = petParts.Get();
  if (!parts || siluetaMascota.size() < 4) return;
  // A colour that is neither a palette number nor a 32-bit integer leaves the head as it was.
  if (auto colour = portrait::BodyColourOf(*parts, siluetaMascota[3])) AsignarColor(*colour);
}

// Three outcomes: no "colorCeja" key leaves the brows as they are, a 32-bit integer is unpacked
// into a colour, and other text such as "abc" falls back to the palette's `black1`. Only the
// fallback needs `PetParts`.
void PetBookReader::DefineColorCeja() {
  const nlohmann::json* tree = Tree(visited_);
  if (!tree || !tree->is_object() || !tree->contains("colorCeja") || siluetaMascota.size() < 11) return;
  const std::optional<std::int32_t> packed = portrait::Int32Text(siluetaMascota[10]);
  if (packed) return AsignarColorCeja(PackedPetColour(*packed));
  if (const PetParts* parts = petParts.Get()) AsignarColorCeja(parts->black1);  // an unreadable brow colour
}

void PetBookReader::AsignarColor(engine::Color colour) {
  portrait::Tint(cabeza, colour);
}

void PetBookReader::AsignarColorCeja(engine::Color colour) {
  portrait::Tint(ceja, colour);
}

}  // namespace game
