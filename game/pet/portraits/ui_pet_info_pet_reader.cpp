/*
 * Draws the pet info window's portrait from a save held as a JSON tree, either the player's own or
 * that of the visited home. Start and OnEnable both ask for a delayed draw, which picks the tree,
 * copies its values into siluetaMascota and then paints part by part from those texts. Start also
 * fills a table of named placements that the eye and mouth steps consult beside the part
 * catalogue. Text outside a part's drawn range gets a default picture, so a redraw for another pet
 * doesn't keep the previous shape.
 */
#include "game/pet/portraits/ui_pet_info_pet_reader.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/portrait_steps.h"

namespace game {
namespace {

using engine::Vector2;
using portrait::ExactNumber;
using portrait::IsOneOf;

// Draws are put off by this delay instead of being made at once, so that the catalogue and table
// set in Start can be in place when a draw asked for by OnEnable runs.
constexpr float kDrawDelay = 0.02f;

// Where a style's eye or eyelash images are placed from: nowhere, the window's own table, or positions
// from the table and sizes from the catalogue.
enum class Placed { kNot, kOwn, kOwnSizesOnly, kOwnPositionsCatalogueSizes };

// One eye style resolved: the catalogue names of its two pictures, and where each pair of images
// is placed from. By default the images stay where they are.
struct InfoEyeRow {
  std::string eye, lash;
  Placed eyes = Placed::kNot, lashes = Placed::kNot;
};

// Chooses pictures and placement sources for an eye text. None covers both unreadable text and
// numbers this window doesn't draw, and the caller then uses a default row.
std::optional<InfoEyeRow> InfoEyeRowOf(std::string_view text) {
  const std::optional<int> found = ExactNumber(text, 1, 52);
  if (!found) return std::nullopt;
  const int n = *found;
  const std::string same = std::to_string(n);
  InfoEyeRow row{"eye" + same, "slash" + same};
  // Styles 2 and 3 take each other's lash picture, and 26 and 27 borrow number 8; other styles use
  // their own number for both.
  if (n == 2) row.lash = "slash3";
  if (n == 3) row.lash = "slash2";
  if (n == 26 || n == 27) row.lash = "slash8";
  // Must come before the 13 to 20 branch: style 17 places just its eyes, and the lash table has no
  // row for it.
  if (n == 6 || n == 17) {
    row.eyes = Placed::kOwn;
  } else if (n == 9) {
    row.eyes = Placed::kOwnSizesOnly;
  } else if (n == 26 || n == 27) {
    row.eyes = Placed::kOwnPositionsCatalogueSizes;
  } else if (n == 7 || (n >= 13 && n <= 20)) {
    row.eyes = row.lashes = Placed::kOwn;
  } else if ((n >= 22 && n <= 25) || n == 28 || n == 29) {
    row.eyes = row.lashes = Placed::kOwnPositionsCatalogueSizes;
  } else if (n > 12 && n < 50) {
    return std::nullopt;  // 21, 30 to 49 draw the fallback in this window
  }
  // Styles that met no branch, such as 1, 8, 12 or 50, arrive here with pictures only and keep the
  // images' present placement.
  return row;
}

struct OwnEyes {
  int style;
  Vector2 leftPos, leftSize, rightPos, rightSize;  // sizes unused where the catalogue gives them
};

// Style 9 has zero positions because it uses kOwnSizesOnly, which skips them. From 22 on the sizes
// are zero because the catalogue supplies them; changing such a style to kOwn without filling
// these in would set its eyes to size zero.
constexpr OwnEyes kOwnEyes[] = {
    {6, {-9.5956f, -3.7956f}, {17, 16}, {10.94f, -3.8755f}, {17, 16}},
    {7, {-9.292414f, -3.946824f}, {12.5f, 13.159f}, {10.758f, -3.9122f}, {12.5f, 13.159f}},
    {9, {}, {16, 16}, {}, {16, 16}},
    {13, {-8.76f, -3.98f}, {14.8f, 14.8f}, {12.9f, -3.98f}, {15.241f, 15.543f}},
    {14, {-9.45f, -1.447f}, {16.808f, 15.197f}, {11.26f, -1.447f}, {15.241f, 13.919f}},
    {15, {-9.41f, -2.396f}, {15.73f, 16.709f}, {10.64f, -2.59f}, {15.66f, 17.098f}},
    {16, {-9.31f, -2.461f}, {14.168f, 13.968f}, {10.6f, -2.629f}, {14.436f, 14.304f}},
    {17, {-9.2241f, -4.1772f}, {15.848f, 16.724f}, {10.497f, -3.9555f}, {16.035f, 16.88f}},
    {18, {-8.56f, -3.1965f}, {15.612f, 16.669f}, {9.8988f, -3.279f}, {15.229f, 15.834f}},
    {19, {-8.889f, -4.0365f}, {16.772f, 16.322f}, {10.8329f, -3.995002f}, {17.105f, 16.405f}},
    {20, {-8.93f, -4.3845f}, {15.81f, 15.035f}, {10.754f, -4.3845f}, {15.441f, 15.716f}},
    {22, {-9.05f, -2.3f}, {}, {10.21f, -2.3f}, {}},
    {23, {-7.96f, -2.2f}, {}, {9.83f, -2.2f}, {}},
    {24, {-7.96f, -2.2f}, {}, {9.83f, -2.2f}, {}},
    {25, {-9, -2.3f}, {}, {9.8f, -2.3f}, {}},
    {26, {-9.7f, -2.3f}, {}, {10.3f, -2.3f}, {}},
    {27, {-9.7f, -1.9f}, {}, {10.3f, -1.9f}, {}},
    {28, {-7.93f, -3.2f}, {}, {9.46f, -3.2f}, {}},
    {29, {-7.93f, -3.2f}, {}, {9.46f, -3.2f}, {}},
};

// The right side comes first here, the reverse of OwnEyes. Rows are filled by position, so values
// copied between the tables must be reordered.
struct OwnLashes {
  int style;
  Vector2 rightPos, rightSize, leftPos, leftSize;
};

// Style 22 also places its lashes but has no row: its positions come from the eyeLash22PosL and
// eyeLash22PosR members.
constexpr OwnLashes kOwnLashes[] = {
    {7, {10.758f, -0.37f}, {24.61f, 14.95f}, {-9.6812f, -0.37f}, {24.61f, 14.95f}},
    {13, {12.9f, -1}, {22.62f, 24.75f}, {-11.399f, -1.239f}, {22.62f, 25.648f}},
    {14, {11.843f, -0.174f}, {23.171f, 20.373f}, {-9.78f, -0.2096f}, {23.695f, 20.899f}},
    {15, {11.144f, -0.8239f}, {27.259f, 22.897f}, {-9.422f, -0.67126f}, {28.99f, 23.78f}},
    {16, {12.695f, 0.127f}, {22.098f, 19.816f}, {-11.3826f, 0.1761f}, {22.578f, 20.999f}},
    {18, {12.59f, -0.944f}, {23.31f, 20.174f}, {-11.403f, -0.597f}, {22.806f, 22.003f}},
    {19, {12.182f, -0.8954f}, {20.791f, 14.95f}, {-10.675f, -0.8954f}, {20.777f, 14.95f}},
    {20, {13.132f, -2.2034f}, {21.281f, 18.974f}, {-11.273f, -1.93f}, {21.067f, 21.346f}},
    {23, {12.28f, 0.4f}, {}, {-10.66f, 0.4f}, {}},
    {24, {12.28f, 0.4f}, {}, {-10.66f, 0.4f}, {}},
    {25, {12.12f, 0.6f}, {}, {-11.03f, 0.6f}, {}},
    {28, {11.25f, -0.7f}, {}, {-9.69f, -0.7f}, {}},
    {29, {11.25f, -0.7f}, {}, {-9.69f, -0.7f}, {}},
};

// Positions only; AsignaBoca takes the matching sizes from the catalogue.
constexpr std::pair<int, Vector2> kMouthPositions[] = {
    {17, {0.8f, -11.8f}}, {18, {0.485f, -11.6f}}, {19, {0.485f, -11.6f}},
    {20, {0.58f, -11}},   {21, {0.59f, -11.9f}},
};

}  // namespace

// Reads one value from a save that may be absent or of the wrong shape. A null tree, a tree that
// isn't an object and a missing key all give none.
std::optional<std::string> PortraitValueText(const nlohmann::json* tree, std::string_view key) {
  if (!tree || !tree->is_object()) return std::nullopt;
  auto it = tree->find(key);
  if (it == tree->end()) return std::nullopt;
  // AsignaColorGenero compares against these exact words, capital letters included, so the two
  // places must change together.
  if (it->is_boolean()) return it->get<bool>() ? "True" : "False";
  return LookValueText(*it);
}

void UIPetInfoPetReader::Start() {
  petParts = runtime()->FindObjectOfType<PetParts>();
  database = runtime()->FindObjectOfType<ItemDB>();
  dataInit = runtime()->FindObjectOfType<DataInicialization>();
  // The table is filled before the draw is scheduled, because a name missing from it is silently
  // skipped and would leave eyes or mouth in their old place.
  FillPlacementTable();
  AsignaPartesFaciales();
}

// Showing the window again redraws the portrait, which picks up changes to the save made in the
// meantime. A draw that Start has also scheduled merely repeats the same steps.
void UIPetInfoPetReader::OnEnable() {
  AsignaPartesFaciales();
}

void UIPetInfoPetReader::FillPlacementTable() {
  for (const OwnEyes& e : kOwnEyes) {
    const std::string eye = "eye" + std::to_string(e.style);
    placements_[eye + "PosL"] = e.leftPos, placements_[eye + "PosR"] = e.rightPos;
    // Keys are built from text, as in "eye7PosL" and "eye7scaleL". The lower-case "scale" matters,
    // since AsignaOjos builds the same names for this table and for the catalogue.
    placements_[eye + "scaleL"] = e.leftSize, placements_[eye + "scaleR"] = e.rightSize;
  }
  for (const OwnLashes& l : kOwnLashes) {
    const std::string lash = "eyeLash" + std::to_string(l.style);
    placements_[lash + "PosL"] = l.leftPos, placements_[lash + "PosR"] = l.rightPos;
    placements_[lash + "scaleL"] = l.leftSize, placements_[lash + "scaleR"] = l.rightSize;
  }
  // The members are copied once, when Start runs; changing them later doesn't alter the table.
  placements_["eyeLash22PosL"] = eyeLash22PosL;
  placements_["eyeLash22PosR"] = eyeLash22PosR;
  for (auto [mouth, position] : kMouthPositions)
    placements_["mouth" + std::to_string(mouth) + "Pos"] = position;
}

std::optional<Vector2> UIPetInfoPetReader::Placement(std::string_view name) const {
  auto it = placements_.find(name);
  if (it == placements_.end()) return std::nullopt;
  return it->second;
}

void UIPetInfoPetReader::AsignaPartesFaciales() {
  Invoke([this] { DrawNow(); }, kDrawDelay);
}

// Chooses the save at each draw, not once at the start. The pointer is borrowed from its holder
// and may be null when no save is loaded or no DataInicialization was found.
const nlohmann::json* UIPetInfoPetReader::Tree() const {
  if (esMascotaForanea) return DataVisitorInitialization::itemData().get();
  const DataInicialization* data = dataInit.Get();
  return data ? data->itemData.get() : nullptr;
}

void UIPetInfoPetReader::ReadLook(const nlohmann::json* tree) {
  // A key's place in this list is its entry number: "Ojos" is third and so fills entry 2. The null
  // at 6 keeps the later keys in step, and that entry is emptied without a warning.
  static constexpr const char* kKeys[] = {"Cabeza", "Orejas", "Ojos",  "Color", "Cejas",
                                          "Genero", nullptr,  "Nariz", "Boca",  "Patron"};
  // The list is only ever lengthened here, so entries from 10 up keep whatever they hold.
  if (siluetaMascota.size() < 10) siluetaMascota.resize(10);
  for (std::size_t i = 0; i < 10; ++i) {
    // Another player's save may lack a key or hold a value of another kind: that part draws its
    // fall-back and the rest is drawn.
    const std::optional<std::string> text = kKeys[i] ? PortraitValueText(tree, kKeys[i]) : std::nullopt;
    if (kKeys[i] && !text) engine::Log::Warning(std::string("the pet portrait's save has no ") + kKeys[i]);
    // A missing value clears the entry, so the text of a pet drawn earlier can't show through.
    siluetaMascota[i] = text.value_or("");
  }
}

void UIPetInfoPetReader::DrawNow() {
  if (!petParts) {
    engine::Log::Error("the pet info portrait found no part catalogue in its scene");
    return;
  }
  const nlohmann::json* tree = Tree();
  // Returning here leaves the picture from an earlier draw untouched.
  if (!tree) {
    engine::Log::Warning("the pet info portrait has no save to draw");
    return;
  }
  // Has to come first, as every step below works from the entries and not from the tree.
  ReadLook(tree);
  AsignaCabeza();
  AsignaOrejas();
  AsignaOjos();
  AsignaCejas();
  DefineColorCabeza();
  AsignaBoca();
  AsignaNariz();
  AsignaColorGenero();
  AsignaPatron();
}

const std::string& UIPetInfoPetReader::Entry(std::size_t index) const {
  static const std::string kNone;
  return index < siluetaMascota.size() ? siluetaMascota[index] : kNone;
}

// The common step for a part that needs a picture and no placement: numbers in the drawn ranges
// are used, and anything else becomes the fallback. The fallback is drawn without a warning.
void UIPetInfoPetReader::Simple(engine::Image* image, std::size_t entry, const char* kind,
                                std::initializer_list<std::pair<int, int>> drawn, int fallback) {
  const std::string& text = Entry(entry);
  // The conversion can't throw, since IsOneOf has already accepted the text as an exact number.
  const int n = IsOneOf(text, drawn) ? std::stoi(text) : fallback;
  portrait::SetPicture(image, petParts->Sprite(kind, n));
}

void UIPetInfoPetReader::AsignaCabeza() {
  Simple(petHeadUI.Get(), 0, "head", {{1, 20}}, 1);
}

void UIPetInfoPetReader::AsignaOrejas() {
  Simple(petEarsUI.Get(), 1, "ear", {{1, 20}}, 1);
}

// Both brows hang on this one image. Number 0 counts as drawn, while 26 and above become brow 1.
void UIPetInfoPetReader::AsignaCejas() {
  Simple(petEyebrowUI.Get(), 4, "eyebrow", {{0, 25}}, 1);
}

// The gap at 21 and 22, and numbers from 31 up, draw nose 1.
void UIPetInfoPetReader::AsignaNariz() {
  Simple(petNoseUI.Get(), 7, "nose", {{0, 20}, {23, 30}}, 1);
}

void UIPetInfoPetReader::AsignaPatron() {
  // Here the fallback is 0, not 1, so text outside 0 to 24 gives the plain pattern.
  Simple(petFaceFillUI.Get(), 9, "patron", {{0, 24}}, 0);
}

void UIPetInfoPetReader::AsignaBoca() {
  // The picture is set for every text, with 51 and above falling back to mouth 1. Just 17 to 21 go
  // on to the placement below.
  Simple(petMouthUI.Get(), 8, "mouth", {{1, 21}, {23, 30}, {40, 50}}, 1);
  const std::optional<int> n = ExactNumber(Entry(8), 17, 21);
  if (!n) return;  // other mouths keep the placement they have
  const std::string mouth = "mouth" + std::to_string(*n);
  if (auto position = Placement(mouth + "Pos")) portrait::SetPosition(petMouthUI.Get(), *position);
  // The position came from this window's table and the size comes from the catalogue: mouth 17
  // sits at (0.8, -11.8) with the size stored as "mouth17Scale".
  if (auto size = petParts->Placement(mouth + "Scale")) portrait::SetSize(petMouthUI.Get(), *size);
}

void UIPetInfoPetReader::AsignaOjos() {
  const std::optional<InfoEyeRow> found = InfoEyeRowOf(Entry(2));
  // The default is the same pair of pictures that style 3 gets, with no placement.
  const InfoEyeRow row = found.value_or(InfoEyeRow{"eye3", "slash2"});
  for (auto* eye : {petEyeLeftUI.Get(), petEyeRightUI.Get()})
    portrait::SetPicture(eye, petParts->Sprite(row.eye));
  for (auto* lash : {petEyelashLeft.Get(), petEyelashRight.Get()})
    portrait::SetPicture(lash, petParts->Sprite(row.lash));
  // The raw text can go into the names below, because a text that wasn't recognised has a row with
  // kNot, and place then returns before any lookup.
  const std::string style = Entry(2);
  // Places one image from names such as "eye22PosL" and "eye22scaleL". For style 22 the left eye
  // goes to (-9.05, -2.3) from the window's table and takes its size from the catalogue; for style
  // 9 the position is skipped and the 16 by 16 size applied. A name that isn't found leaves that
  // property alone.
  auto place = [&](engine::Image* image, const std::string& stem, const char* side, Placed how) {
    if (how == Placed::kNot) return;
    if (how != Placed::kOwnSizesOnly)
      if (auto position = Placement(stem + "Pos" + side)) portrait::SetPosition(image, *position);
    const std::string size = stem + "scale" + side;
    const auto value =
        how == Placed::kOwnPositionsCatalogueSizes ? petParts->Placement(size) : Placement(size);
    if (value) portrait::SetSize(image, *value);
  };
  place(petEyeLeftUI.Get(), "eye" + style, "L", row.eyes);
  place(petEyeRightUI.Get(), "eye" + style, "R", row.eyes);
  place(petEyelashRight.Get(), "eyeLash" + style, "R", row.lashes);
  place(petEyelashLeft.Get(), "eyeLash" + style, "L", row.lashes);
}

void UIPetInfoPetReader::DefineColorCabeza() {
  // A colour that is neither a palette number nor a 32-bit integer leaves the tint as it was.
  if (auto colour = portrait::BodyColourOf(*petParts, Entry(3))) AsignarColor(*colour);
}

void UIPetInfoPetReader::AsignarColor(engine::Color colour) {
  // Colours every image listed in cabeza, so the parts that follow the body colour are decided by
  // that list and not here.
  portrait::Tint(cabeza, colour);
}

// The texts come from a boolean in the save, as PortraitValueText spells it. Without a usable
// value the mark from before stays.
void UIPetInfoPetReader::AsignaColorGenero() {
  if (Entry(5) == "False") portrait::SetPicture(genderUI.Get(), generoF);
  if (Entry(5) == "True") portrait::SetPicture(genderUI.Get(), generoM);
}

// ReadLook doesn't write the entries used for worn pieces, 10 to 12. When they are absent or
// empty, the image is left as it is.
void UIPetInfoPetReader::ShowAccessory(engine::Image* image, std::size_t entry) {
  portrait::ShowWornPiece(image, Entry(entry));
}

void UIPetInfoPetReader::AsignaLentes() {
  ShowAccessory(petGlassesUI.Get(), 10);
}

void UIPetInfoPetReader::AsignaSombrero() {
  ShowAccessory(petHatUI.Get(), 11);
}

void UIPetInfoPetReader::AsignaMascara() {
  ShowAccessory(petMaskUI.Get(), 12);
}

}  // namespace game
