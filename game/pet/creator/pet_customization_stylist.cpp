// The stylist screen: its start, the total, the palette, gender, name, clothes and its panels.
#include "game/pet/creator/pet_customization_stylist.h"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/render/picture_library.h"
#include "engine/text/arabic_shaper.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/pet/creator/color_picker.h"
#include "game/pet/creator/creator_choices.h"
#include "game/pet/creator/feature_tabs.h"
#include "game/pet/look/eye_styles.h"
#include "game/pet/look/pet_parts.h"

namespace game {
namespace {

// Keeps the stylist screen's figure, labels, panels and record in step with the player's choices.
// Start finds the loader and loads the part pictures; after that a palette or gender choice
// changes what is shown first and then writes the loader's record. Record() gives that record only
// once the save has been read, so an earlier choice changes the picture alone. Update adds the
// section prices into the total, which Total() hands to the loader. The notices share one blocking
// image, so a panel and the block are shown and hidden together.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// One kind of part picture: the field stem, the resource kind and the numbers loaded.
struct PictureKind {
  // The same number is put after both words: stem "eye" and resource "petEyes" with 23 store the
  // picture petEyes23 under the key "eye23".
  const char* stem;
  const char* resource;
  // Both ends of a run are loaded. A number between runs, such as eye 21 or 60, gets no entry from
  // this table.
  std::vector<std::pair<int, int>> runs;
};

const PictureKind kPictureKinds[] = {
    {"ear", "petEar", {{1, 14}}},
    {"patron", "patron", {{0, 37}}},
    {"slash", "slash", {{1, 20}, {22, 37}, {40, 55}, {57, 60}, {62, 63}, {65, 65}, {69, 69}, {71, 71}}},
    {"lashes", "lashes", {{53, 55}, {57, 69}, {71, 71}}},
    {"head", "petHead", {{1, 20}}},
    {"eye", "petEyes", {{1, 20}, {22, 37}, {40, 59}, {61, 71}}},
    {"mouth", "petMouth", {{23, 30}, {40, 59}}},
    {"eyebrow", "petEyebrow", {{0, 32}}},
    {"nose", "petNose", {{0, 34}}},
};

std::shared_ptr<engine::Sprite> Load(const std::string& resource) {
  return engine::Pictures::LoadSprite(std::string(kPetPartsFolder) + resource);
}

// A slot's one worn piece shown or hidden; a slot with none or with several stays as it is.
void ShowOnlyChild(engine::Transform* slot, bool shown) {
  if (slot && slot->childCount() == 1) slot->GetChild(0)->gameObject().SetActive(shown);
}

}  // namespace

// Joins prefix, number and suffix, so Italiano with 120 gives "Totale: 120 monete". Shaping comes
// after the join because it has to work on the whole Arabic sentence. With no result the caller
// leaves its label as it was.
std::optional<std::string> TotalSentence(std::string_view language, int total) {
  struct Words {
    std::string_view language, prefix, suffix;
  };
  static constexpr Words kWords[] = {
      {"English", "Total: ", " coins"},         {"Spanish", "Total: ", " coins"},
      {"Italiano", "Totale: ", " monete"},      {"French", "Total: ", " pièces"},
      {"Indonesian", "Total: ", " koin"},       {"SimplifiedChinese", "共： ", " 金币"},
      {"TraditionalChinese", "共： ", " 金幣"}, {"Arabic", "المجموع:  ", "  نقدا"},
  };
  for (const Words& w : kWords) {
    if (w.language != language) continue;
    const std::string sentence = std::string(w.prefix) + std::to_string(total) + std::string(w.suffix);
    return language == LanguageNames::kArabic ? engine::text::ShapeArabic(sentence) : sentence;
  }
  return std::nullopt;
}

void PetCustomizationStylist::Awake() {
  engine::OfferService<StylistScreen>(*this);
}

PetFigureLinks& PetCustomizationStylist::Figure() {
  // A search that finds no pet leaves Pet empty, so the next call searches again; once found, the
  // bound renderers are reused.
  if (!Pet) {
    Pet = runtime()->FindWithTag("Mascota");
    if (engine::GameObject* pet = Pet.Get()) figure = PetFigureLinks::Bind(*pet);
  }
  return figure;
}

void PetCustomizationStylist::Start() {
  Figure();
  leerMascota = runtime()->FindObjectOfType<LeerMascotaStylist>();
  LoadPictures();
  // The account name comes from the loader's record, so the loader must have read the save before
  // this runs. Without a loader the button is hidden.
  if (engine::GameObject* button = privilegedEyes.Get())
    button->SetActive(leerMascota && IsPrivilegedAccount(leerMascota->Progreso.username));
  CambiaSpritesGenero();
  // Copies the picture of the renderer found by path to the bound right brow. If either is absent
  // the brow keeps what it has.
  if (engine::GameObject* pet = Pet.Get())
    if (auto* right = FigureRenderer(*pet, "PetFace/PetEyebrowDer"); right && figure.petEyebrowDer)
      figure.petEyebrowDer->SetSprite(right->sprite());
}

void PetCustomizationStylist::LoadPictures() {
  for (const PictureKind& kind : kPictureKinds)
    for (const auto& [from, to] : kind.runs)
      for (int n = from; n <= to; ++n) {
        const std::string number = std::to_string(n);
        // A picture that fails to load gets no entry, and Picture() then answers with none.
        if (auto picture = Load(kind.resource + number)) pictures_[kind.stem + number] = picture;
      }
  // Ears 15 to 20 show the ear-14 picture.
  for (int n = 15; n <= 20; ++n) pictures_["ear" + std::to_string(n)] = Picture("ear14");
  // These two keys end in "x" and fit no numbered run, so they are loaded by name.
  pictures_["eye56x"] = Load("petEyes56x");
  pictures_["eyebrow32x"] = Load("petEyebrow32x");
}

std::shared_ptr<engine::Sprite> PetCustomizationStylist::Picture(std::string_view field) const {
  // The map compares with std::less<>, so a string_view is looked up without building a string
  // first.
  auto found = pictures_.find(field);
  return found == pictures_.end() ? nullptr : found->second;
}

void PetCustomizationStylist::SetScenePicture(std::string field, std::shared_ptr<engine::Sprite> picture) {
  pictures_[std::move(field)] = std::move(picture);
}

void PetCustomizationStylist::Update() {
  // The sum is rebuilt every frame, so whoever changes a section price need not touch the total.
  // Total() returns the sum of the last Update, and a price changed since then is not in it yet.
  totalCosto = seccion1 + seccion2 + seccion3 + seccion4 + seccion5 + seccion6 + seccion7;
  if (engine::Text* number = totalCostoTXT.Get()) number->SetText(std::to_string(totalCosto));
  if (engine::Text* sentence = totalCostoPanelConf.Get())
    if (auto words = TotalSentence(Lenguajes::lenguaje(), totalCosto)) sentence->SetText(*words);
}

SAVEDATA* PetCustomizationStylist::Record() const {
  // The pointer leads into the loader's own record, so use it at once and do not keep it. Callers
  // must expect null.
  LeerMascotaStylist* loader = leerMascota.Get();
  return loader && loader->saveRead ? &loader->Progreso : nullptr;
}

void PetCustomizationStylist::ChangeColor(const std::string& colorname) {
  const auto* parts = runtime()->FindObjectOfType<PetParts>();
  // The palette is refilled before the name is checked, so even an unknown name refreshes it. A
  // colour the parts lack becomes white; without PetParts the old entries stay.
  for (int n = 1; n <= 25 && parts; ++n)
    palette[n - 1] = parts->BodyColour(n).value_or(engine::Color::White());
  const std::optional<int> number = PaletteNumber(colorname);
  if (!number) return;
  // Palette numbers count from 1 and the array from 0: number 7 paints palette[6]. The record
  // stores the 7, not the colour itself.
  AsignarColorCuerpo(palette[*number - 1]);
  if (SAVEDATA* record = Record()) record->Color = *number;
}

void PetCustomizationStylist::AsignarColorCuerpo(engine::Color colour) {
  // Goes through Figure() and not the field, because the loader can call this before Start has
  // bound the renderers.
  for (const auto& renderer : Figure().cuerpo)
    if (renderer) renderer->SetColor(colour);
  seccion = runtime()->FindObjectOfType<SeccionesMascota>();
  if (SeccionesMascota* tabs = seccion.Get(); tabs && !tabs->secciones.empty())
    tabs->TintShownIcons(colour, true);
}

void PetCustomizationStylist::AsignarColorCeja(engine::Color colour) {
  if (LeerMascotaStylist* loader = leerMascota.Get()) loader->AsignarColorCeja(colour);
}

void PetCustomizationStylist::StatusColorPicker(bool estado) {
  Show(colorPicker, estado);
}

void PetCustomizationStylist::RecibirNombreMascota(const std::string& nombre) {
  NombreMascota = nombre;
}

void PetCustomizationStylist::ShowGender(bool male) {
  if (engine::Image* image = GeneroMasculino.Get())
    image->SetSprite(male ? GeneroMasculinoActivado : GeneroMasculinoDesactivado);
  if (engine::Image* image = GeneroFemenino.Get())
    image->SetSprite(male ? GeneroFemeninoDesactivado : GeneroFemeninoActivado);
}

void PetCustomizationStylist::CambiaSpritesGenero() {
  const LeerMascotaStylist* loader = leerMascota.Get();
  if (!loader || !loader->itemData) return;
  const nlohmann::json& tree = *loader->itemData;
  // The saved tree wins when it holds a boolean "Genero"; a missing key, another type or a tree
  // that is no object falls back to the record's field.
  const auto saved = tree.is_object() ? tree.find("Genero") : tree.end();
  ShowGender(saved != tree.end() && saved->is_boolean() ? saved->get<bool>() : loader->Progreso.Genero);
}

void PetCustomizationStylist::GeneroMasculinoFunc() {
  ShowGender(true);
  if (SAVEDATA* record = Record()) record->Genero = true;
}

void PetCustomizationStylist::GeneroFemeninoFunc() {
  ShowGender(false);
  if (SAVEDATA* record = Record()) record->Genero = false;
}

void PetCustomizationStylist::EjecutaEstadoRopa() {
  // The flag starts true, so the first press hides the clothes. It flips before the button picture
  // and the figure are set, since both follow the new value.
  estadoPrendas = !estadoPrendas;
  if (engine::Button* button = quitaPrendasBtn.Get())
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
      image->SetSprite(estadoPrendas ? prendaActivaSprite : prendaInactivaSprite);
  EstadoPrendasMascota(estadoPrendas);
}

// Only switches the visibility of the worn pieces; the record is not touched, so hidden clothes
// are still worn.
void PetCustomizationStylist::EstadoPrendasMascota(bool estado) {
  engine::GameObject* pet = Pet.Get();
  if (!pet) return;
  engine::Transform& root = pet->transform();
  for (const char* slot : {"PetHead/PetHat", "PetTop/PetTailCloth", "PetHead/PetGlasses", "PetHead/PetMask",
                           "PetHead/PetWig", "PetTop/PetPantsCloth", "PetTop/PetTopCloth", "PetTop/PetWings",
                           "PetTop/PetShoes", "PetTop/PetLeftArm"})
    ShowOnlyChild(root.Find(slot), estado);
  // The right arm has no single-piece rule: its direct children are switched however many there
  // are.
  if (engine::Transform* arm = root.Find("PetTop/PetRightArm"))
    for (engine::Transform* child : arm->children()) child->gameObject().SetActive(estado);
  // The first two children of each leg are slots themselves, so the single-piece rule applies one
  // level deeper. The count check skips a leg with fewer slots.
  engine::Transform* legs[] = {root.Find("PetTop/PetLeftLeg"), root.Find("PetTop/PetRightLeg")};
  for (int index = 0; index < 2; ++index)
    for (engine::Transform* leg : legs)
      if (leg && leg->childCount() > index) ShowOnlyChild(leg->GetChild(index), estado);
}

void PetCustomizationStylist::EstadoPanelSalirSinGuardar(bool estado) {
  if (engine::Text* question = salirSinGuardarText.Get())
    question->SetText(CurrentLanguage::Table().getString("label_discard_changes"));
  Show(panelSalirSinGuardar, estado);
  Show(imagenBloqueo, estado);
}

void PetCustomizationStylist::SalirSinGuardarCambios() {
  // The block stays on while the scene is left, and nothing is stored here.
  Show(panelSalirSinGuardar, false);
  runtime()->LoadScene(StylistCityScene());
}

void PetCustomizationStylist::CierraPanelEmptyName() {
  Show(panelNombreVacio, false);
  Show(imagenBloqueo, false);
}

void PetCustomizationStylist::DesactivaPanelMonedasInsuficientes() {
  Show(panelMonedasInsuficientes, false);
  Show(imagenBloqueo, false);
}

void PetCustomizationStylist::DeclinaNuevaMascota() {
  Show(panelMascotaConfirmacion, false);
  Show(imagenBloqueo, false);
}

void PetCustomizationStylist::DesactivaPanelError() {
  Show(panelError, false);
  Show(imagenBloqueo, false);
}

void PetCustomizationStylist::ShowSavedName(const std::string& name) {
  // The name is set directly because the field is filled without notifying, so its change listener
  // will not pass it on.
  NombreMascota = name;
  if (engine::InputField* field = inputNombreMascota.Get()) field->SetTextWithoutNotify(name);
}

std::optional<std::string> PetCustomizationStylist::AcceptedName() const {
  if (!IsAcceptablePetName(NombreMascota)) return std::nullopt;
  return NombreMascota;
}

void PetCustomizationStylist::PrimeColourPicker(int savedColour) {
  engine::GameObject* panel = colorPicker.Get();
  auto* picker = panel ? panel->GetComponent<ColorPicker>() : nullptr;
  const auto* parts = runtime()->FindObjectOfType<PetParts>();
  if (!picker) return;
  // A palette number starts the picker at its palette colour; the record keeps the number until the
  // picker is used.
  const std::optional<engine::Color> paletteColour = parts ? parts->BodyColour(savedColour) : std::nullopt;
  // A saved value with a palette colour, such as 7, starts at that colour; another value is
  // unpacked as a colour number. Without PetParts every value takes the second way.
  const engine::text::Color32 start =
      paletteColour ? engine::text::ToColor32(*paletteColour) : getColor32(savedColour);
  picker->setup(start);
  // A palette number is packed into the picker's form from red, green and blue, without alpha; a
  // value that is already a colour number goes in unchanged.
  picker->selectedColor = paletteColour ? picker::Pack({start.r, start.g, start.b}) : savedColour;
}

void PetCustomizationStylist::ShowNotice(Notice notice) {
  switch (notice) {
    case Notice::kEmptyName:
      Show(panelNombreVacio, true);
      break;
    case Notice::kConfirmation:
      Show(panelMascotaConfirmacion, true);
      break;
    case Notice::kNotEnoughCoins:
      Show(panelMonedasInsuficientes, true);
      break;
    case Notice::kSaveFailed:
      // Only this notice gets its message here, read at the moment it is shown so that it follows
      // the current language.
      if (engine::Text* text = errorText.Get())
        text->SetText(CurrentLanguage::Table().getString("label_error"));
      Show(panelError, true);
      break;
  }
  // Runs after every notice; the method that closes a panel has to hide the block again.
  Show(imagenBloqueo, true);
}

}  // namespace game
