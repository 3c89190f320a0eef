// The scene "PetStylist": the balances and the way out at the top, name and gender, the pet with the
// clothes, picker and face-layout buttons beside it, the palette, the seven feature tabs with their
// priced part buttons, the save button, and the panels of the save road and the colour picker.
#include "game/pet/creator/pet_stylist_scene.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/pet/creator/color_picker.h"
#include "game/pet/creator/creator_choices.h"
#include "game/pet/creator/feature_tabs.h"
#include "game/pet/creator/part_pages.h"
#include "game/pet/creator/pet_anatomy_changer.h"
#include "game/pet/creator/pet_customization_stylist.h"
#include "game/pet/creator/stylist_styles.h"
#include "game/pet/loaders/leer_mascota_stylist.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/look/pet_stage.h"

namespace game {
namespace {

using ui::Place;

// Builds the stylist scene in code. BuildPetStylist first makes the part catalogue, the figure and
// the components that do the work, then the canvas, and the helpers fill it with widgets. Each
// helper stores references to its widgets in the loader, stylist, changer or tabs, and those
// components later write the texts and swap the pictures. Presses go the other way, through
// callbacks that hold references to the components. The tabs must be built before the colour
// picker, which reads one of their sections, and the panels follow the widgets they cover.
const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);
const engine::Color kDim = engine::Color::FromBytes(40, 24, 48, 140);
constexpr float kPetY = 1.55f;
constexpr float kPetScale = 0.62f;

// Adds a listener and replaces none, so a second call for the same button makes a press run both.
void OnClick(engine::Button& button, std::function<void()> call) {
  button.onClick().AddListener(std::move(call));
}

engine::Button& PictureButton(engine::Transform& parent, std::string name, const Place& place,
                              std::string_view picture) {
  // Picture and button sit on one object, which is why callers can fetch the Image from the button
  // to tint it or swap its sprite.
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, picture);
  return image.gameObject().AddComponent<engine::Button>();
}

// A coloured button with a white sign on it.
engine::Button& SignButton(engine::Transform& parent, std::string name, const Place& place,
                           std::string_view picture, std::string_view sign) {
  // The text is left empty because the sign takes its place. The sign is a square sized by the
  // button's height: a button 120 high gets a sign 84 by 84.
  engine::Button& button = ui::MakeButton(parent, std::move(name), place, "", picture).button;
  ui::MakeImage(button.transform(), "Sign", Place::At(0.5f, 0.55f, place.size.y * 0.7f, place.size.y * 0.7f),
                sign)
      .SetRaycastTarget(false);
  return button;
}

// A round button with an icon on it.
engine::Button& IconButton(engine::Transform& parent, std::string name, const Place& place,
                           std::string_view icon) {
  // The icon takes 0.66 of each side, so a button of 120 shows an icon of about 79 with the round
  // edge visible around it.
  engine::Button& button = PictureButton(parent, std::move(name), place, "UI/ButtonRound");
  ui::MakeImage(button.transform(), "Icon", Place::At(0.5f, 0.5f, place.size.x * 0.66f, place.size.y * 0.66f),
                icon)
      .SetRaycastTarget(false);
  return button;
}

engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, int size = 40,
                    engine::TextAnchor anchor = engine::TextAnchor::kMiddleCenter) {
  // Starts empty; the component that receives the reference writes the words. Raycasts are off so
  // that a press goes through the text to what lies beneath.
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size, anchor, kInk);
  text.SetRaycastTarget(false);
  return text;
}

// A plate with a currency mark and its number.
engine::Text& Balance(engine::Transform& parent, std::string name, const Place& place,
                      std::string_view mark) {
  // The name is still needed here for the plate and is moved into the label only in the last
  // statement; moving it earlier would leave one of them without its name.
  engine::Image& plate = ui::MakeImage(parent, name + "Plate", place, "UI/ButtonYellow");
  plate.SetRaycastTarget(false);
  // The mark is 64 wide and centred 44 from the plate's left edge, so it covers 12 to 76. The
  // number's place is shifted to the right to clear it.
  ui::MakeImage(plate.transform(), "Mark", Place::At(0, 0.5f, 64, 64, 44), mark).SetRaycastTarget(false);
  return Label(plate.transform(), std::move(name), Place{{0, 0}, {34, 0}, {84, 8}, true, {1, 1}}, 40);
}

// The components and the canvas that the helpers share. The value is a local of BuildPetStylist,
// so a callback must capture the component it needs, as in "&stylist = b.stylist", and never the
// Built itself, which is gone by the time a button is pressed.
struct Built {
  engine::Transform& canvas;
  LeerMascotaStylist& loader;
  PetCustomizationStylist& stylist;
  PetAnatomyChanger& changer;
  SeccionesMascota& tabs;
};

void BuildFigure(engine::Scene& scene) {
  engine::GameObject* figure = MakePetFigure("Mascota", {0, kPetY, 0});
  // Without a figure the rest of the scene is still built; the stylist's own code checks for a
  // missing pet.
  if (!figure) return;
  // The stylist finds the pet by this tag, so the two words must stay equal.
  figure->SetTag("Mascota");
  figure->transform().SetLocalScale({kPetScale, kPetScale, 1});
  // A child of the figure, so it moves and scales with the pet: 3.2 times the pet's 0.62 gives a
  // scale of about 1.98 in the scene.
  engine::GameObject& smoke = scene.CreateObject("Smoke", &figure->transform());
  smoke.transform().SetLocalPosition({0, 0.9f, 0});
  smoke.transform().SetLocalScale({3.2f, 3.2f, 1});
  auto& puff = smoke.AddComponent<engine::SpriteRenderer>();
  puff.SetSprite(engine::Pictures::LoadSprite("UI/Stylist/Smoke"));
  // A high order draws the smoke over renderers of the same layer with a lower one.
  puff.SetSortingOrder(200);
  // Hidden from the start, after its sprite and order are set, so it is ready when switched on.
  smoke.SetActive(false);
}

void BuildHeader(const Built& b) {
  engine::Button& exit =
      IconButton(b.canvas, "BotonSalir", Place::At(0, 0.965f, 120, 120, 80), "UI/ArrowLeft");
  // Only opens the question about unsaved changes; the scene is left from that panel's yes button.
  OnClick(exit, [&stylist = b.stylist] { stylist.EstadoPanelSalirSinGuardar(true); });
  // The loader receives both balance texts, which are empty until they are written.
  b.loader.monedasBalance =
      &Balance(b.canvas, "MonedasBalance", Place::At(0.5f, 0.965f, 260, 92, -160), "UI/Coin");
  b.loader.bcBalance = &Balance(b.canvas, "BCBalance", Place::At(0.5f, 0.965f, 220, 92, 90), "UI/StarCoin");
  // Anchored to the right edge: 250 wide and centred 150 inside it, the plate ends 25 short of the
  // edge.
  engine::Image& total =
      ui::MakeImage(b.canvas, "TotalPlate", Place::At(1, 0.965f, 250, 92, -150), "UI/ButtonPink");
  total.SetRaycastTarget(false);
  ui::MakeImage(total.transform(), "Mark", Place::At(0, 0.5f, 64, 64, 44), "UI/Coin").SetRaycastTarget(false);
  // The stylist writes this number on each Update, so it needs no first value here.
  b.stylist.totalCostoTXT =
      &Label(total.transform(), "TotalCosto", Place{{0, 0}, {34, 0}, {84, 8}, true, {1, 1}});
}

void BuildNameAndGender(const Built& b) {
  engine::Image& strip = ui::MakeImage(b.canvas, "InputNombreMascota", Place::At(0.5f, 0.875f, 620, 92, -160),
                                       "UI/ProgressBarBack");
  // The field sits on the strip itself, so the whole strip is the area that takes the press.
  auto& field = strip.gameObject().AddComponent<engine::InputField>();
  engine::Text& typed = Label(strip.transform(), "Text", Place{{0, 0}, {}, {48, 12}, true, {1, 1}}, 44);
  // Without wrapping a long name stays on the one line the strip has room for.
  typed.SetWrap(false);
  typed.SetSupportRichText(false);  // a typed name shows as typed
  engine::Text& hint =
      ui::MakeText(strip.transform(), "Placeholder", Place{{0, 0}, {}, {48, 12}, true, {1, 1}}, "", 36,
                   engine::TextAnchor::kMiddleCenter, engine::Color::FromBytes(150, 136, 158));
  hint.SetRaycastTarget(false);
  field.SetTextComponent(&typed);
  field.SetPlaceholder(&hint);
  // Limits typing only; the name is checked again through AcceptedName before it is used.
  field.SetCharacterLimit(static_cast<int>(kMaxPetNameLetters));
  // Each edit goes to the stylist at once, so the name needs no reading from the field at save
  // time. A saved name is put in without notifying and does not pass through here.
  field.onValueChanged().AddListener(
      [&stylist = b.stylist](const std::string& name) { stylist.RecibirNombreMascota(name); });
  b.stylist.inputNombreMascota = &field;
  // The same text serves the field, which uses it as its placeholder, and the tabs, which hold it
  // as a label.
  b.tabs.placeHolderNombreLabel = &hint;
  b.tabs.nombreLabel = &Label(b.canvas, "NombreLabel", Place::At(0.5f, 0.875f, 620, 56, -160, 70), 36);
  // Centred at 370, halfway between the two gender buttons at 310 and 430.
  b.tabs.generoNombreLabel = &Label(b.canvas, "GeneroLabel", Place::At(0.5f, 0.875f, 260, 56, 370, 70), 36);
  // Both gender buttons begin with the off picture. The stylist's Start lights one of them from
  // the save, once the on and off sprites below are set.
  engine::Button& male = PictureButton(b.canvas, "GeneroMasculino", Place::At(0.5f, 0.875f, 104, 104, 310),
                                       "UI/Creator/GenderMaleOff");
  engine::Button& female = PictureButton(b.canvas, "GeneroFemenino", Place::At(0.5f, 0.875f, 104, 104, 430),
                                         "UI/Creator/GenderFemaleOff");
  // The images are kept beside the buttons because the stylist changes only their sprites.
  b.stylist.GeneroMasculino = male.gameObject().GetComponent<engine::Image>();
  b.stylist.GeneroFemenino = female.gameObject().GetComponent<engine::Image>();
  b.stylist.GeneroMasculinoActivado = engine::Pictures::LoadSprite("UI/Creator/GenderMaleOn");
  b.stylist.GeneroMasculinoDesactivado = engine::Pictures::LoadSprite("UI/Creator/GenderMaleOff");
  b.stylist.GeneroFemeninoActivado = engine::Pictures::LoadSprite("UI/Creator/GenderFemaleOn");
  b.stylist.GeneroFemeninoDesactivado = engine::Pictures::LoadSprite("UI/Creator/GenderFemaleOff");
  OnClick(male, [&stylist = b.stylist] { stylist.GeneroMasculinoFunc(); });
  OnClick(female, [&stylist = b.stylist] { stylist.GeneroFemeninoFunc(); });
}

// The buttons beside the pet: clothes on and off, and the colour picker.
void BuildPetButtons(const Built& b) {
  // Begins with the clothes-on picture to match the stylist's flag, which starts true; a different
  // first picture would be wrong until the first press.
  engine::Button& clothes =
      PictureButton(b.canvas, "QuitaPrendas", Place::At(0, 0.74f, 130, 130, 100), "UI/Stylist/ClothesOn");
  b.stylist.quitaPrendasBtn = &clothes;
  b.stylist.prendaActivaSprite = engine::Pictures::LoadSprite("UI/Stylist/ClothesOn");
  b.stylist.prendaInactivaSprite = engine::Pictures::LoadSprite("UI/Stylist/ClothesOff");
  OnClick(clothes, [&stylist = b.stylist] { stylist.EjecutaEstadoRopa(); });
  engine::Button& picker =
      IconButton(b.canvas, "ColorPickerButton", Place::At(1, 0.74f, 130, 130, -100), "UI/Stylist/Picker");
  // Shows the panel without setting a colour; the picker gets its starting colour separately,
  // through PrimeColourPicker.
  OnClick(picker, [&stylist = b.stylist] { stylist.StatusColorPicker(true); });
  // One button stands for both face layouts: it starts with the first layout's picture, and the
  // changer holds the sprites for both states.
  engine::Button& face =
      PictureButton(b.canvas, "Face1", Place::At(0, 0.64f, 130, 130, 100), "UI/Stylist/FaceFirst");
  b.changer.Face1 = &face;
  b.changer.Face1Activado = engine::Pictures::LoadSprite("UI/Stylist/FaceFirst");
  b.changer.Face1Desactivado = engine::Pictures::LoadSprite("UI/Stylist/FaceSecond");
  OnClick(face, [&changer = b.changer] { changer.Cambiar(); });
}

void BuildPalette(const Built& b, const PetParts& parts) {
  engine::GameObject& palette = ui::MakeElement(b.canvas, "Palette", Place::At(0.5f, 0.53f, 1040, 150));
  for (std::size_t i = 0; i < kPaletteNames.size(); ++i) {
    // Thirteen swatches go in the upper row and the rest below. With a step of 78 the upper row
    // runs from -468 to 468, and the twelve of the lower row from -429 to 429, so both are
    // centred. The subtraction of 13 is done only for the lower row, where the unsigned index
    // cannot wrap.
    const bool firstRow = i < 13;
    const float column = firstRow ? static_cast<float>(i) - 6 : static_cast<float>(i - 13) - 5.5f;
    engine::Button& swatch =
        PictureButton(palette.transform(), std::string(kPaletteNames[i]),
                      Place::At(0.5f, 0.5f, 70, 70, column * 78, firstRow ? 38 : -38), "UI/Creator/Swatch");
    // Palette numbers count from 1, hence the added one: the swatch at index 0 shows body colour
    // 1. A number without a colour is shown white, as in the stylist's ChangeColor.
    swatch.gameObject().GetComponent<engine::Image>()->SetColor(
        parts.BodyColour(static_cast<int>(i) + 1).value_or(engine::Color::White()));
    // The name is copied into the callback as its own string; the stylist turns it back into a
    // palette number.
    OnClick(swatch,
            [&stylist = b.stylist, name = std::string(kPaletteNames[i])] { stylist.ChangeColor(name); });
  }
}

// Indexed by tab, in the same order as the StylistFeature values, the tab icons and the tab
// arguments. A change of order must be made in each of them.
const char* const kSectionNames[] = {"HeadSection", "EarSection",   "EyeSection",     "EyeBrowSection",
                                     "NoseSection", "MouthSection", "FacefillSection"};
// A page holds 7 times 3, so 21 buttons. The page break and the button positions both use these
// values.
constexpr int kColumns = 7, kRows = 3;
// The side of a part button; the spacing in PartButton is worked out from it.
constexpr float kSlot = 132;

// The picture a style's button shows: the one the figure will show.
std::string IconOf(StylistFeature feature, int n) {
  const std::string number = std::to_string(n);
  switch (feature) {
    case StylistFeature::kHead:
      return "petHead" + number;
    case StylistFeature::kEars:
      // Ears above 14 share the ear-14 picture, as in the stylist's LoadPictures: style 17 shows
      // petEar14.
      return "petEar" + std::to_string(std::min(n, 14));
    case StylistFeature::kEyes:
      // Eye style 60 has no picture of its own in the stylist's table and borrows number 56 here.
      return "petEyes" + std::string(n == 60 ? "56" : number);
    case StylistFeature::kBrows:
      return "petEyebrow" + number;
    case StylistFeature::kNose:
      return "petNose" + number;
    case StylistFeature::kMouth:
      return "petMouth" + number;
    case StylistFeature::kPattern:
      // Patterns leave the switch and take the return below, which also gives the function a
      // result after its last case.
      break;
  }
  return "patron" + number;
}

bool BodyColoured(StylistFeature feature) {
  // These features take the body colour, so their icons receive the item-icon tag in PartButton;
  // eyes, brows, noses and mouths do not.
  return feature == StylistFeature::kHead || feature == StylistFeature::kEars ||
         feature == StylistFeature::kPattern;
}

void Choose(PetCustomizationStylist& stylist, StylistFeature feature, const std::string& style) {
  // There is no default case, so a compiler that checks enum switches can point out a feature
  // added without a setter.
  switch (feature) {
    case StylistFeature::kHead:
      return stylist.ChangeHead(style);
    case StylistFeature::kEars:
      return stylist.ChangeEar(style);
    case StylistFeature::kEyes:
      return stylist.ChangeEyes(style);
    case StylistFeature::kBrows:
      return stylist.ChangeEyebrow(style);
    case StylistFeature::kNose:
      return stylist.ChangeNose(style);
    case StylistFeature::kMouth:
      return stylist.ChangeMouth(style);
    case StylistFeature::kPattern:
      return stylist.CambiarPatron(style);
  }
}

// One part button: the part's picture (child 0) and its price tag (child 1: the coin, then the price).
engine::Button& PartButton(engine::Transform& page, const StylistStyle& style, StylistFeature feature,
                           int slot, PetCustomizationStylist& stylist) {
  // Slots fill a row from left to right. The step is 146, so slot 0 lies at -438, slot 3 at 0 and
  // slot 6 at 438.
  const float x = (static_cast<float>(slot % kColumns) - (kColumns - 1) / 2.0f) * (kSlot + 14);
  // Measured down from the top of the page with a row step of 182: the rows are centred at -72,
  // -254 and -436. The 50 between rows leaves room for the price tag, which hangs 34 below its
  // button.
  const float y = -static_cast<float>(slot / kColumns) * (kSlot + 50) - kSlot / 2 - 6;
  engine::Button& button =
      PictureButton(page, style.name, Place::At(0.5f, 1, kSlot, kSlot, x, y), "UI/Creator/PartSlot");
  // Made before the price tag so that it becomes child 0; swapping the two blocks would swap the
  // children.
  engine::Image& icon = ui::MakeImage(button.transform(), "Icon", Place{{0, 0}, {}, {20, 20}, true, {1, 1}});
  icon.SetSprite(engine::Pictures::LoadSprite(std::string(kPetPartsFolder) + IconOf(feature, style.number)));
  if (!icon.sprite()) icon.SetColor(engine::Color::Clear());  // "no nose": an empty slot
  // The part pictures differ in shape, and this keeps them from being stretched to the square
  // slot.
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  if (BodyColoured(feature)) icon.gameObject().SetTag(std::string(kItemIconTag));
  // Centred 14 below the button's lower edge and 40 high, so it overlaps the button by 6.
  engine::Image& tag = ui::MakeImage(button.transform(), "PriceTag", Place::At(0.5f, 0, 124, 40, 0, -14),
                                     "UI/Stylist/PriceTag");
  tag.SetRaycastTarget(false);
  ui::MakeImage(tag.transform(), "Coin", Place::At(0, 0.5f, 34, 34, 22), "UI/Coin").SetRaycastTarget(false);
  Label(tag.transform(), "Price", Place{{0, 0}, {18, 0}, {40, 0}, true, {1, 1}}, 26)
      .SetText(std::to_string(style.price));
  // The style name is copied because the callback runs long after this call; the stylist is held
  // by reference and lives in the same scene.
  OnClick(button, [&stylist, feature, name = style.name] { Choose(stylist, feature, name); });
  return button;
}

// The make-up groups the loader locks without their kit, and the style kept for listed accounts.
void Group(LeerMascotaStylist& loader, PetCustomizationStylist& stylist, int eyes, engine::Button& button) {
  // The number ranges do not overlap, so a button joins at most one group; a style such as 53
  // joins none. The lists hold pointers to the buttons.
  if (eyes >= 62 && eyes <= 66) loader.HalloweenFeatures.push_back(&button);
  if (eyes >= 67 && eyes <= 70) loader.RainbowFeatures.push_back(&button);
  if (eyes >= 57 && eyes <= 61) loader.SweetFeatures.push_back(&button);
  // The stylist's Start decides from the account whether this button is shown.
  if (eyes == 71) stylist.privilegedEyes = &button.gameObject();
}

engine::Button& PageArrow(engine::Transform& section, const char* name, float x, const char* picture) {
  // Anchored to the lower edge of the section, 40 above it, so the arrow keeps its place whatever
  // page is shown.
  return PictureButton(section, name, Place::At(0.5f, 0, 90, 90, x, 40), picture);
}

// The section of one feature: its styles in pages of 21, the normal and the special eyes on pages of
// their own.
engine::GameObject& BuildPartSection(engine::Transform& parent, std::size_t tab,
                                     PetCustomizationStylist& stylist, LeerMascotaStylist& loader) {
  // The tab index is used directly as the feature, so it must be one of the seven values.
  const auto feature = static_cast<StylistFeature>(tab);
  engine::GameObject& section = ui::MakeElement(parent, kSectionNames[tab], Place::Fill());
  auto& pages = section.AddComponent<PartPages>();
  engine::GameObject* page = nullptr;
  // Starts as if a page were full, so the first style opens page 1 without a separate case, and a
  // feature without styles makes no page.
  int slot = kColumns * kRows;
  for (const StylistStyle& style : StylistStyles(feature)) {
    // Eye style 53 begins the special eyes. It opens a new page even when the current one has free
    // slots, which relies on the style list keeping the special eyes together from 53 on.
    const bool specialStart = feature == StylistFeature::kEyes && style.number == 53;
    // One test covers both reasons, so a page that is full just when style 53 comes is followed by
    // one new page and not two. With 30 plain styles the pages hold 21 and 9.
    if (slot == kColumns * kRows || specialStart) {
      page = &ui::MakeElement(section.transform(), "Page" + std::to_string(pages.pages.size() + 1),
                              Place::Fill());
      pages.pages.push_back(page);
      slot = 0;
    }
    // The slot is counted up after use, so the first button on a page gets slot 0.
    engine::Button& button = PartButton(page->transform(), style, feature, slot++, stylist);
    if (feature == StylistFeature::kEyes) Group(loader, stylist, style.number, button);
  }
  // The arrows belong to the section and not to a page, so turning a page does not hide them.
  pages.previous = &PageArrow(section.transform(), "MovIzq", -470, "UI/ArrowLeft");
  pages.next = &PageArrow(section.transform(), "MovDer", 470, "UI/ArrowRight");
  pages.previousOn = engine::Pictures::LoadSprite("UI/ArrowLeft");
  pages.previousOff = engine::Pictures::LoadSprite("UI/ArrowLeftOff");
  pages.nextOn = engine::Pictures::LoadSprite("UI/ArrowRight");
  pages.nextOff = engine::Pictures::LoadSprite("UI/ArrowRightOff");
  // The callback refers to the PartPages component on the section, not to a local object, so it
  // stays valid after this function returns.
  OnClick(*pages.previous, [&pages] { pages.Turn(-1); });
  OnClick(*pages.next, [&pages] { pages.Turn(1); });
  // Comes last because the pages, both arrows and their on and off pictures have to be in place
  // before the first page is shown.
  pages.Show(0);
  return section;
}

// The seven tabs and their sections of priced part buttons.
void BuildTabs(const Built& b) {
  // The tab bar is a separate element from the sections, so switching a section leaves the tabs in
  // view.
  engine::GameObject& bar = ui::MakeElement(b.canvas, "Tabs", Place::At(0.5f, 0.455f, 1040, 112));
  ui::MakeImage(b.canvas, "SectionsBack", Place::At(0.5f, 0.255f, 1060, 660), "UI/Panel")
      .SetRaycastTarget(false);
  engine::GameObject& sections =
      ui::MakeElement(b.canvas, "Sections", Place::At(0.5f, 0.255f, 1040, 640, 0, 0));
  const char* icons[] = {"Head", "Ears", "Eyes", "Brows", "Nose", "Mouth", "Pattern"};
  for (std::size_t i = 0; i < 7; ++i) {
    // Seven tabs around the centre, from -438 to 438. Each is 136 wide and the step is 146, which
    // leaves 10 between neighbours.
    const float x = (static_cast<float>(i) - 3) * 146;
    engine::Button& tab = PictureButton(bar.transform(), std::string("Tab") + icons[i],
                                        Place::At(0.5f, 0.5f, 136, 112, x), "UI/Creator/Tab");
    // The tags count from 1, so the first tab is "baseTab1" while its section has index 0.
    tab.gameObject().SetTag("baseTab" + std::to_string(i + 1));
    ui::MakeImage(tab.transform(), "Icon", Place{{0, 0}, {}, {40, 24}, true, {1, 1}},
                  std::string("UI/Creator/Tab") + icons[i])
        .SetRaycastTarget(false);
    // The argument is copied for each tab, so the callback does not depend on the loop variable.
    OnClick(tab, [&tabs = b.tabs, argument = kFeatureTabArguments[i]] {
      tabs.SeccionesControllerEnable(argument);
    });
    engine::GameObject& section = BuildPartSection(sections.transform(), i, b.stylist, b.loader);
    // A section is stored twice: in "sections" by fixed index, which the colour picker uses, and
    // in "secciones" as a list, which the stylist checks for being empty before it tints icons.
    b.tabs.sections[i] = &section;
    b.tabs.secciones.push_back(&section);
  }
}

void BuildSaveButton(const Built& b) {
  engine::Button& save = SignButton(b.canvas, "BotonGuardar", Place::At(0.5f, 0.045f, 420, 120),
                                    "UI/ButtonPink", "UI/Creator/Check");
  // The press starts the save road in the loader; GuardaMascota is called only from the yes button
  // of the confirmation panel.
  OnClick(save, [&loader = b.loader] { loader.PreparaGuardadoMascota(); });
}

// A framed panel with a message and its buttons, hidden until the save road shows it.
engine::GameObject& MessagePanel(engine::Transform& canvas, std::string name, engine::Text** message) {
  // The text is returned through the pointer argument, and the next call with the same variable
  // overwrites it. Callers store it in its component before building another panel.
  engine::GameObject& panel = ui::MakePanel(canvas, std::move(name), Place::At(0.5f, 0.5f, 860, 560));
  *message = &Label(panel.transform(), "Text", Place::At(0.5f, 0.64f, 700, 260), 40);
  // The language is read while the scene is built, so the text layout suits the language in use at
  // that moment.
  const bool arabic = Lenguajes::lenguaje() == LanguageNames::kArabic;
  ui::InicializarTextoMultilinea(**message, arabic, false, !arabic);
  return panel;
}

engine::Button& OkButton(engine::GameObject& panel, std::string name = "BotonCerrar") {
  // The panels that use the default name have a child called the same; only the panel above it
  // tells such buttons apart.
  return SignButton(panel.transform(), std::move(name), Place::At(0.5f, 0.18f, 300, 110), "UI/ButtonBlue",
                    "UI/Creator/Check");
}

void YesNo(engine::GameObject& panel, std::function<void()> yes, std::function<void()> no,
           const char* yesName, const char* noName) {
  // Yes goes to the right and no to the left. At 170 from the centre and 280 wide, the two buttons
  // leave 60 between them.
  OnClick(SignButton(panel.transform(), yesName, Place::At(0.5f, 0.18f, 280, 110, 170), "UI/ButtonGreen",
                     "UI/Creator/Check"),
          std::move(yes));
  OnClick(SignButton(panel.transform(), noName, Place::At(0.5f, 0.18f, 280, 110, -170), "UI/ButtonGrey",
                     "UI/Creator/Cross"),
          std::move(no));
}

void BuildPanels(const Built& b) {
  PetCustomizationStylist& stylist = b.stylist;
  LeerMascotaStylist& loader = b.loader;
  // One dimming image covers the whole canvas for every panel here. It is made before them so that
  // they come after it in the canvas, and it starts hidden.
  engine::Image& block = ui::MakeImage(b.canvas, "IMGB", Place::Fill(), {}, kDim);
  block.gameObject().SetActive(false);
  stylist.imagenBloqueo = &block.gameObject();

  // Reused for each panel in turn; its value is always that of the panel built last.
  engine::Text* text = nullptr;
  engine::GameObject& leave = MessagePanel(b.canvas, "PanelSalirSinGuardar", &text);
  stylist.panelSalirSinGuardar = &leave;
  stylist.salirSinGuardarText = text;
  // Yes leaves the scene without storing. No calls the method that opened the panel, with false,
  // which also removes the block.
  YesNo(
      leave, [&stylist] { stylist.SalirSinGuardarCambios(); },
      [&stylist] { stylist.EstadoPanelSalirSinGuardar(false); }, "BotonSalirSinGuardar", "BotonQuedarse");

  engine::GameObject& emptyName = MessagePanel(b.canvas, "PanelNombreVacio", &text);
  stylist.panelNombreVacio = &emptyName;
  // The panel belongs to the stylist but its words to the loader; the two messages below for
  // saving and for missing coins are split in the same way.
  loader.nombreMascotaVacioText = text;
  OnClick(OkButton(emptyName), [&stylist] { stylist.CierraPanelEmptyName(); });

  engine::GameObject& confirm = MessagePanel(b.canvas, "PanelMascotaConfirmacion", &text);
  stylist.panelMascotaConfirmacion = &confirm;
  loader.textoConfirmarCambiosMascota = text;
  // A second text under the message, for the total sentence that the stylist's Update writes; the
  // message itself stays with the loader.
  stylist.totalCostoPanelConf = &Label(confirm.transform(), "TotalText", Place::At(0.5f, 0.4f, 740, 80), 44);
  YesNo(
      confirm, [&loader] { loader.GuardaMascota(); }, [&stylist] { stylist.DeclinaNuevaMascota(); },
      "BotonConfirmar", "BotonCancelar");

  engine::GameObject& poor = MessagePanel(b.canvas, "PanelMonedasInsuficientes", &text);
  stylist.panelMonedasInsuficientes = &poor;
  loader.monedasInsuficientesText = text;
  OnClick(OkButton(poor), [&stylist] { stylist.DesactivaPanelMonedasInsuficientes(); });

  engine::GameObject& buy = MessagePanel(b.canvas, "PanelCompraAnatomy", &text);
  // The changer gets the panel and its text, while the block remains with the stylist. That is why
  // the two callbacks below deal with the block themselves.
  b.changer.PanelCompraAnatomy = &buy;
  b.changer.Desc = text;
  YesNo(
      buy,
      [&changer = b.changer, &loader, &stylist] {
        changer.CompraAnatomy();
        // The block is lifted only when the record says the second layout is bought; after an
        // attempt that did not succeed it stays on.
        if (loader.Progreso.Anatomy2Purchased) stylist.imagenBloqueo->SetActive(false);
      },
      [&buy, &stylist] {
        // Closes the panel directly and lifts the block with it. The block was assigned at the top
        // of this function, before this callback could run.
        buy.SetActive(false);
        stylist.imagenBloqueo->SetActive(false);
      },
      "BotonComprar", "BotonCerrarCompra");

  engine::GameObject& error = MessagePanel(b.canvas, "PanelError", &text);
  stylist.panelError = &error;
  stylist.errorText = text;
  OnClick(OkButton(error), [&stylist] { stylist.DesactivaPanelError(); });
}

engine::Slider& ChannelSlider(engine::Transform& parent, std::string name, float y, std::string_view track) {
  engine::Image& bar = ui::MakeImage(parent, std::move(name), Place::At(0.72f, y, 460, 56), track);
  auto& slider = bar.gameObject().AddComponent<engine::Slider>();
  // The full range of one byte, the form in which a colour channel is stored.
  slider.SetRange(0, 255);
  engine::Image& handle =
      ui::MakeImage(bar.transform(), "Handle", Place::At(0, 0.5f, 60, 60), "UI/ButtonRound");
  handle.SetRaycastTarget(false);
  // The handle is created as a child of the bar first, because the slider needs its rectangle to
  // move it along the track.
  slider.SetHandleRect(handle.gameObject().GetComponent<engine::RectTransform>());
  return slider;
}

// The colour picker panel: the pad, the four sliders (the brightness one over the painted strip), the
// swatch, the hex and channel texts, and its close button.
void BuildColourPicker(const Built& b) {
  engine::GameObject& panel = ui::MakePanel(b.canvas, "ColorPickerPanel", Place::At(0.5f, 0.3f, 1040, 800));
  b.stylist.colorPicker = &panel;
  // Placed on the panel itself, since the stylist's PrimeColourPicker looks for the picker on the
  // object stored as colorPicker.
  auto& picker = panel.AddComponent<ColorPicker>();
  engine::Transform& t = panel.transform();
  engine::Image& pad = ui::MakeImage(t, "ColorPad", Place::At(0.27f, 0.58f, 440, 440), "UI/Stylist/ColorPad");
  // The press component sits on the pad's own object and passes on to the picker through this
  // pointer.
  pad.gameObject().AddComponent<ColourPadPress>().picker = &picker;
  picker.colorpad = &pad;
  picker.redSlider = &ChannelSlider(t, "RedSlider", 0.86f, "UI/ProgressBarBack");
  picker.greenSlider = &ChannelSlider(t, "GreenSlider", 0.72f, "UI/ProgressBarBack");
  picker.blueSlider = &ChannelSlider(t, "BlueSlider", 0.58f, "UI/ProgressBarBack");
  // Takes no track picture, because the picker uses this bar's image as its gradient strip.
  engine::Slider& brightness = ChannelSlider(t, "BrightnessSlider", 0.44f, "");
  // The middle of 0 to 255. It is set without notifying, so building the panel does not count as a
  // choice of colour.
  brightness.SetValueWithoutNotify(127.5f);
  picker.bwSlider = &brightness;
  picker.bwgradient = brightness.gameObject().GetComponent<engine::Image>();
  // The four sliders report when they are released and not while they are dragged, so sliderUp
  // runs once at the end of a movement.
  for (engine::Slider* slider :
       {picker.redSlider.Get(), picker.greenSlider.Get(), picker.blueSlider.Get(), &brightness})
    slider->onRelease().AddListener([&picker](float) { picker.sliderUp(); });
  // The channel texts stand 48 above their bars: a bar reaches 28 up from its centre and a text 20
  // down from its own, so the two just meet.
  picker.redText = &Label(t, "RedText", Place::At(0.72f, 0.86f, 460, 40, 0, 48), 30);
  picker.greenText = &Label(t, "GreenText", Place::At(0.72f, 0.72f, 460, 40, 0, 48), 30);
  picker.blueText = &Label(t, "BlueText", Place::At(0.72f, 0.58f, 460, 40, 0, 48), 30);
  engine::Image& swatch = ui::MakeImage(t, "Swatch", Place::At(0.27f, 0.17f, 150, 150), "UI/Creator/Swatch");
  swatch.SetRaycastTarget(false);
  picker.swatch = &swatch;
  picker.hexText = &Label(t, "HexText", Place::At(0.6f, 0.22f, 380, 70), 44);
  // Index 3 is the eyebrow section. It is filled by BuildTabs, so that must have run before, or
  // the picker would get no section.
  picker.PanelCejas = b.tabs.sections[3];
  engine::Button& close =
      SignButton(t, "CerrarPicker", Place::At(0.72f, 0.09f, 300, 100), "UI/ButtonBlue", "UI/Creator/Check");
  OnClick(close, [&picker, &stylist = b.stylist] {
    // The choice is confirmed before the panel is hidden, so the picker is still active while it
    // handles it.
    picker.OKButtonPressed();
    stylist.StatusColorPicker(false);
  });
}

void BuildPetStylist(engine::Scene& scene) {
  ui::MakeCamera(scene);
  MakeRoomBackdrop(scene, "Backgrounds/Stylist");
  // Made before the figure and the palette; the palette takes its swatch colours from it.
  const PetParts& parts = MakePartCatalogue(scene);
  BuildFigure(scene);
  // The loader reads the save before any other start step of the scene.
  auto& loader = scene.CreateObject("LeerMascotaStylist").AddComponent<LeerMascotaStylist>();
  loader.SetExecutionOrder(-100);
  // The kits belong to the eye groups that Group collects into the loader's lists.
  loader.MakeUpHalloween = kHalloweenMakeUpKit;
  loader.MakeUpRainbow = kRainbowMakeUpKit;
  loader.MakeUpSweet = kSweetMakeUpKit;
  loader.lockIcon = engine::Pictures::LoadSprite("UI/Lock");

  // Stylist and changer share one object, and the piece painter is added to the same one.
  engine::GameObject& controller = scene.CreateObject("PetCreatorController");
  auto& stylist = controller.AddComponent<PetCustomizationStylist>();
  auto& changer = controller.AddComponent<PetAnatomyChanger>();
  // The room editor's painter draws the worn custom shirts, hats and wigs.
  if (!engine::ComponentRegistry::Global().Add(controller, "WornPiecePainting"))
    engine::Log::Warning("the stylist has no painter: custom pieces keep their template look");
  // Supplies mouths 1 to 22 and 31 to 38. The stylist loads 23 to 30 and 40 to 59 itself, so no
  // key is set twice.
  for (int n = 1; n <= 38; ++n)
    if (n <= 22 || n >= 31)
      stylist.SetScenePicture(
          "mouth" + std::to_string(n),
          engine::Pictures::LoadSprite(std::string(kPetPartsFolder) + "petMouth" + std::to_string(n)));

  engine::GameObject& canvas = ui::MakeCanvas(scene);
  auto& tabs = scene.CreateObject("SeccionesMascota").AddComponent<SeccionesMascota>();
  // Set before the tabs' first start step, so they know from the beginning which screen they
  // serve.
  tabs.enEstilista = true;
  // Gathers references only, so every component has to exist by now; the widgets come after this
  // line.
  const Built built{canvas.transform(), loader, stylist, changer, tabs};
  BuildHeader(built);
  BuildNameAndGender(built);
  BuildPetButtons(built);
  BuildPalette(built, parts);
  BuildTabs(built);
  BuildSaveButton(built);
  // Has to follow BuildTabs because it reads the eyebrow section from the tabs.
  BuildColourPicker(built);
  // Comes last so that the block and the panels are added after the rest of the canvas and can
  // cover it, the colour picker included.
  BuildPanels(built);
}

}  // namespace

void RegisterPetStylistScenes(engine::Runtime& runtime) {
  // Hands over the builder under the scene's name; nothing is built until that scene is loaded.
  runtime.RegisterScene(std::string(scenes::kPetStylist), BuildPetStylist);
}

}  // namespace game
