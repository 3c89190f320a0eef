// The scene "PetCreator": the pet preview, name and gender at the top, the palette, the seven feature
// tabs with their part buttons, the create button and the panels of the confirm road.
#include "game/pet/creator/pet_creator_scene.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/scenes/fading.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/pet/creator/creator_choices.h"
#include "game/pet/creator/feature_tabs.h"
#include "game/pet/creator/pet_customization.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/look/pet_stage.h"

namespace game {
namespace {

// BuildPetCreator puts together the camera, backdrop, preview, starter values, controller and
// canvas, and RegisterPetCreatorScenes hands it to the runtime under the scene's name. The two
// components PetCustomization and SeccionesMascota are made before the widgets, because the build
// functions store widget pointers in them and bind clicks to them by reference. After building,
// control runs through those click listeners: part buttons and swatches call setters, tab buttons
// switch sections, and the create button starts the confirm road. The table kPartTabs drives the
// tabs, their sections and their part buttons.
const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);
// The alpha of 140 out of 255 leaves the creator visible, but darkened, behind an open panel.
const engine::Color kDim = engine::Color::FromBytes(40, 24, 48, 140);

// Starter values of the scene; a content test keeps them equal to content/items/data_values.json.
constexpr const char* kCreatorSceneValues = R"({
  "starterRoomItems": [100, 103, 106, 109, 112, 115, 118, 121, 124, 127, 130, 133],
  "miStarterInventoryItems": [200, 202, 204, 206],
  "miStarterInventoryFood": [300],
  "miStarterInventoryClothes": [400, 403, 406, 409],
  "starterCoins": 500,
  "starterPremiumCoins": 20
})";

// One setter per tab, with the picture kind its buttons show and whether the icon takes the body colour.
struct PartTab {
  // Supplies the style names for the section and the prefix that is cut off to get a picture
  // number.
  const CreatorPart* part;
  const char* sectionName;
  // Middle piece of an icon's path: the parts folder comes before it and the style number after
  // it.
  const char* picture;
  // Used twice after the word Tab, for the name of the tab object and for its picture file.
  const char* tabIcon;
  bool bodyColoured;
  // Called with the whole style name, not with its number; the setter works out the number itself.
  void (PetCustomization::*setter)(const std::string&);
};

// The order is shared: index i here also picks the entry of kFeatureTabArguments, the slot in
// tabs.sections and the tag baseTab with i + 1. Moving a row without its counterparts would make a
// tab open another section.
const PartTab kPartTabs[] = {
    {&kCreatorHead, "HeadSection", "petHead", "Head", true, &PetCustomization::ChangeHead},
    {&kCreatorEar, "EarSection", "petEar", "Ears", true, &PetCustomization::ChangeEar},
    {&kCreatorEyes, "EyeSection", "petEyes", "Eyes", false, &PetCustomization::ChangeEyes},
    {&kCreatorBrow, "EyeBrowSection", "petEyebrow", "Brows", false, &PetCustomization::ChangeEyebrow},
    {&kCreatorNose, "NoseSection", "petNose", "Nose", false, &PetCustomization::ChangeNose},
    {&kCreatorMouth, "MouthSection", "petMouth", "Mouth", false, &PetCustomization::ChangeMouth},
    {&kCreatorPattern, "FacefillSection", "patron", "Pattern", true, &PetCustomization::CambiarPatron},
};

constexpr int kGridColumns = 8;
// The preview stands small enough to leave the palette free below it.
constexpr float kPreviewY = 1.75f;
constexpr float kPreviewScale = 0.72f;
// Side of a part button; with the gap of 8 the buttons repeat every 126 units.
constexpr float kSlot = 118;

// The button keeps the call for later presses, so whatever it captures by reference must live as
// long as the button can be pressed.
void OnClick(engine::Button& button, std::function<void()> call) {
  button.onClick().AddListener(std::move(call));
}

// A coloured button with a white sign on it.
engine::Button& SignButton(engine::Transform& parent, std::string name, const ui::Place& place,
                           std::string_view picture, std::string_view sign) {
  // The label is left empty because the sign takes its place.
  engine::Button& button = ui::MakeButton(parent, std::move(name), place, "", picture).button;
  // The sign is a square of 70 percent of the button's height, 77 for a button 110 high. It takes
  // no raycasts, so a press on it reaches the button below.
  ui::MakeImage(button.transform(), "Sign",
                ui::Place::At(0.5f, 0.55f, place.size.y * 0.7f, place.size.y * 0.7f), sign)
      .SetRaycastTarget(false);
  return button;
}

engine::Button& PictureButton(engine::Transform& parent, std::string name, const ui::Place& place,
                              std::string_view picture) {
  // Image and Button sit on the same object, which lets callers get the picture back with
  // GetComponent, as the swatches and gender buttons do.
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, picture);
  return image.gameObject().AddComponent<engine::Button>();
}

void BuildSection(engine::Transform& parent, const PartTab& tab, PetCustomization& creator,
                  SeccionesMascota& tabs, std::size_t index) {
  engine::GameObject& section =
      ui::MakeElement(parent, tab.sectionName, ui::Place{{0, 0}, {}, {0, 0}, true, {1, 1}});
  // The section is entered in two places, by fixed index here and in order of building in the list
  // below.
  tabs.sections[index] = &section;
  tabs.secciones.push_back(&section);
  // Each style name serves three times: as the button's object name, as the source of the picture
  // number and as the argument of the setter.
  const std::vector<std::string> styles = CreatorStyleNames(*tab.part);
  for (std::size_t i = 0; i < styles.size(); ++i) {
    // Eight columns are centred on the section: column 0 lies at -3.5 * 126 = -441 and column 7 at
    // 441. Index 8 starts the next row at -441 again.
    const float x = (static_cast<float>(i % kGridColumns) - (kGridColumns - 1) / 2.0f) * (kSlot + 8);
    // The whole-number division gives the row. Places hang from the top edge, so row 0 is centred
    // at -59, which puts its upper side on that edge, and row 1 at -185.
    const float y = -static_cast<float>(i / kGridColumns) * (kSlot + 8) - kSlot / 2;
    engine::Button& slot = PictureButton(section.transform(), styles[i],
                                         ui::Place::At(0.5f, 1, kSlot, kSlot, x, y), "UI/Creator/PartSlot");
    // Relies on the style name starting with the part's prefix; a prefix of eyes would leave 3
    // from eyes3.
    const std::string number = styles[i].substr(tab.part->prefix.size());
    engine::Image& icon =
        ui::MakeImage(slot.transform(), "Icon", ui::Place{{0, 0}, {}, {18, 18}, true, {1, 1}},
                      std::string(kPetPartsFolder) + tab.picture + number);
    icon.SetPreserveAspect(true);
    // The icon covers most of the slot and would otherwise catch the presses meant for it.
    icon.SetRaycastTarget(false);
    // The tag marks the icons that take the body colour; those of the other sections stay untagged
    // and keep their own colours.
    if (tab.bodyColoured) icon.gameObject().SetTag(std::string(kItemIconTag));
    // The style is copied into the listener because the list of names ends with this function,
    // while the creator outlives it and is held by reference.
    OnClick(slot, [&creator, setter = tab.setter, style = styles[i]] { (creator.*setter)(style); });
  }
}

void BuildTabs(engine::Transform& root, PetCustomization& creator, SeccionesMascota& tabs) {
  engine::GameObject& bar = ui::MakeElement(root, "Tabs", ui::Place::At(0.5f, 0.47f, 1040, 112));
  engine::GameObject& sections =
      ui::MakeElement(root, "Sections", ui::Place::At(0.5f, 0.25f, 1040, 760, 0, -20));
  for (std::size_t i = 0; i < std::size(kPartTabs); ++i) {
    // Subtracting 3 centres the seven tabs: they run from -438 to 438, with 10 units between
    // buttons 136 wide.
    const float x = (static_cast<float>(i) - 3) * 146;
    engine::Button& tab = PictureButton(bar.transform(), std::string("Tab") + kPartTabs[i].tabIcon,
                                        ui::Place::At(0.5f, 0.5f, 136, 112, x), "UI/Creator/Tab");
    // The tags count from 1, so the first tab is baseTab1 and the last baseTab7.
    tab.gameObject().SetTag("baseTab" + std::to_string(i + 1));
    ui::MakeImage(tab.transform(), "Icon", ui::Place{{0, 0}, {}, {40, 24}, true, {1, 1}},
                  std::string("UI/Creator/Tab") + kPartTabs[i].tabIcon)
        .SetRaycastTarget(false);
    OnClick(tab, [&tabs, argument = kFeatureTabArguments[i]] { tabs.SeccionesControllerEnable(argument); });
    BuildSection(sections.transform(), kPartTabs[i], creator, tabs, i);
  }
}

void BuildPalette(engine::Transform& root, PetCustomization& creator) {
  engine::GameObject& palette = ui::MakeElement(root, "Palette", ui::Place::At(0.5f, 0.54f, 1040, 150));
  for (std::size_t i = 0; i < kPaletteNames.size(); ++i) {
    const bool firstRow = i < 13;
    // The first 13 swatches fill columns -6 to 6, from -468 to 468. The rest start at -5.5, or
    // -429, which centres a row of twelve in the gaps of the row above.
    const float column = firstRow ? static_cast<float>(i) - 6 : static_cast<float>(i - 13) - 5.5f;
    engine::Button& swatch = PictureButton(
        palette.transform(), std::string(kPaletteNames[i]),
        ui::Place::At(0.5f, 0.5f, 70, 70, column * 78, firstRow ? 38 : -38), "UI/Creator/Swatch");
    // Must be filled in palette order, since PetCustomization::Start paints entry i with body
    // colour number i + 1.
    creator.swatches.push_back(swatch.gameObject().GetComponent<engine::Image>());
    OnClick(swatch, [&creator, name = std::string(kPaletteNames[i])] { creator.ChangeColor(name); });
  }
}

void BuildNameAndGender(engine::Transform& root, PetCustomization& creator, SeccionesMascota& tabs) {
  engine::Image& strip = ui::MakeImage(root, "InputNombreMascota", ui::Place::At(0.5f, 0.94f, 660, 96, -150),
                                       "UI/ProgressBarBack");
  auto& field = strip.gameObject().AddComponent<engine::InputField>();
  engine::Text& typed = ui::MakeText(strip.transform(), "Text", ui::Place{{0, 0}, {}, {48, 12}, true, {1, 1}},
                                     "", 44, engine::TextAnchor::kMiddleCenter, kInk);
  // A name stays on a single line however long it gets.
  typed.SetWrap(false);
  typed.SetSupportRichText(false);  // a typed name shows as typed
  typed.SetRaycastTarget(false);
  engine::Text& hint =
      ui::MakeText(strip.transform(), "Placeholder", ui::Place{{0, 0}, {}, {48, 12}, true, {1, 1}}, "", 36,
                   engine::TextAnchor::kMiddleCenter, engine::Color::FromBytes(150, 136, 158));
  hint.SetRaycastTarget(false);
  field.SetTextComponent(&typed);
  field.SetPlaceholder(&hint);
  field.SetCharacterLimit(static_cast<int>(kMaxPetNameLetters));
  // Every edit goes straight to the creator, so the confirm road uses the name it last received
  // and does not read the field.
  field.onValueChanged().AddListener(
      [&creator](const std::string& name) { creator.RecibirNombreMascota(name); });
  // The hint and the two labels are made without text; their pointers go to the section
  // controller.
  tabs.placeHolderNombreLabel = &hint;
  tabs.nombreLabel = &ui::MakeText(root, "NombreLabel", ui::Place::At(0.5f, 0.94f, 660, 60, -150, 78), "", 40,
                                   engine::TextAnchor::kMiddleCenter, kInk);
  tabs.generoNombreLabel = &ui::MakeText(root, "GeneroLabel", ui::Place::At(0.5f, 0.94f, 260, 60, 390, 78),
                                         "", 40, engine::TextAnchor::kMiddleCenter, kInk);
  // The first pictures show male on and female off, in line with the choice
  // PetCustomization::Start makes.
  engine::Button& male = PictureButton(root, "GeneroMasculino", ui::Place::At(0.5f, 0.94f, 110, 110, 330),
                                       "UI/Creator/GenderMaleOn");
  engine::Button& female = PictureButton(root, "GeneroFemenino", ui::Place::At(0.5f, 0.94f, 110, 110, 450),
                                         "UI/Creator/GenderFemaleOff");
  creator.GeneroMasculino = male.gameObject().GetComponent<engine::Image>();
  creator.GeneroFemenino = female.gameObject().GetComponent<engine::Image>();
  // The creator swaps these four pictures whenever the gender changes, so they are loaded once
  // here.
  creator.GeneroMasculinoActivado = engine::Pictures::LoadSprite("UI/Creator/GenderMaleOn");
  creator.GeneroMasculinoDesactivado = engine::Pictures::LoadSprite("UI/Creator/GenderMaleOff");
  creator.GeneroFemeninoActivado = engine::Pictures::LoadSprite("UI/Creator/GenderFemaleOn");
  creator.GeneroFemeninoDesactivado = engine::Pictures::LoadSprite("UI/Creator/GenderFemaleOff");
  OnClick(male, [&creator] { creator.GeneroMasculinoFunc(); });
  OnClick(female, [&creator] { creator.GeneroFemeninoFunc(); });
}

// A framed panel with a message and its buttons, hidden until the confirm road shows it.
engine::GameObject& MessagePanel(engine::Transform& root, std::string name, engine::Text** message) {
  // The panel comes back by reference and its text through the pointer argument, which must not be
  // null.
  engine::GameObject& panel = ui::MakePanel(root, std::move(name), ui::Place::At(0.5f, 0.5f, 860, 560));
  *message = &ui::MakeText(panel.transform(), "Text", ui::Place::At(0.5f, 0.62f, 740, 280), "", 44);
  return panel;
}

void BuildPanels(engine::Transform& root, PetCustomization& creator) {
  // Made after the other controls and before the panels, so in child order it lies over the former
  // and under the latter. It fills the canvas and starts hidden.
  engine::Image& block = ui::MakeImage(root, "IMGB", ui::Place::Fill(), {}, kDim);
  block.gameObject().SetActive(false);
  creator.imagenBloqueo = &block.gameObject();

  // One pointer serves all three panels in turn; each text has to be stored before the next
  // MessagePanel call overwrites it.
  engine::Text* text = nullptr;
  engine::GameObject& emptyName = MessagePanel(root, "PanelNombreVacio", &text);
  creator.panelNombreVacio = &emptyName;
  creator.nombreMascotaVacioText = text;
  OnClick(SignButton(emptyName.transform(), "BotonCerrar", ui::Place::At(0.5f, 0.18f, 300, 110),
                     "UI/ButtonBlue", "UI/Creator/Check"),
          [&creator] { creator.CierraPanelEmptyName(); });

  engine::GameObject& confirm = MessagePanel(root, "PanelMascotaConfirmacion", &text);
  creator.panelMascotaConfirmacion = &confirm;
  creator.confirmaMascotaText = text;
  engine::Button& yes =
      SignButton(confirm.transform(), "BotonConfirmar", ui::Place::At(0.5f, 0.18f, 280, 110, 170),
                 "UI/ButtonGreen", "UI/Creator/Check");
  engine::Button& no =
      SignButton(confirm.transform(), "BotonCancelar", ui::Place::At(0.5f, 0.18f, 280, 110, -170),
                 "UI/ButtonGrey", "UI/Creator/Cross");
  // The creator needs both buttons, not just their clicks, because it disables them while the
  // creation report is on its way.
  creator.botonConfirmarMascota = &yes;
  creator.botonCancelarConfirmacionMascota = &no;
  OnClick(yes, [&creator] { creator.CrearNuevaMascota(); });
  OnClick(no, [&creator] { creator.DeclinaNuevaMascota(); });
  engine::Image& busy =
      ui::MakeImage(confirm.transform(), "GOCreandoMascota", ui::Place::At(0.5f, 0.18f, 120, 120), "UI/Star");
  // Stays hidden until the creation report starts, and is hidden again when an error is shown.
  busy.gameObject().SetActive(false);
  creator.GOCreandoMascota = &busy.gameObject();

  engine::GameObject& error = MessagePanel(root, "PanelError", &text);
  creator.panelError = &error;
  // Both members point to the same text. RoadFailed may clear it through this one, and ShowError
  // then writes the message through the other, so the clearing has to come first.
  creator.textoCreandoMascota = text;
  creator.errorText = text;
  OnClick(SignButton(error.transform(), "BotonCerrar", ui::Place::At(0.5f, 0.18f, 300, 110), "UI/ButtonBlue",
                     "UI/Creator/Check"),
          [&creator] { creator.DesactivaPanelError(); });
}

void BuildPetCreator(engine::Scene& scene) {
  ui::MakeCamera(scene);
  MakeRoomBackdrop(scene, "Backgrounds/Title");
  LeerMascota& reader = MakePetPreview(scene, 0, kPreviewY);
  // The scale goes on the root object of the figure, found by its tag among the scene's roots, so
  // the whole pet shrinks together.
  for (engine::GameObject* root : scene.rootObjects())
    if (root->CompareTag("Mascota")) root->transform().SetLocalScale({kPreviewScale, kPreviewScale, 1});
  auto& values = scene.CreateObject("DataValues").AddComponent<DataValues>();
  // PetCustomization::Start builds the new record from this component, so its fields are filled
  // while the scene is being built.
  values.ReadFields(nlohmann::json::parse(kCreatorSceneValues));

  // CambiaDeNivel finds this object by its exact name to reach the Fading on it; under another
  // name the room would load without a fade.
  engine::GameObject& controller = scene.CreateObject("PetCreatorController");
  controller.AddComponent<Fading>();
  auto& creator = controller.AddComponent<PetCustomization>();
  // Set here so that Start already has a reader to give its value source to.
  creator.preview = &reader;
  creator.SetExecutionOrder(100);  // after the reader has bound its figure

  engine::GameObject& canvas = ui::MakeCanvas(scene);
  engine::Transform& root = canvas.transform();
  // Made before the build calls that fill it. The creator gets no pointer to it and searches for
  // it by type when icons are first tinted.
  auto& tabs = scene.CreateObject("SeccionesMascota").AddComponent<SeccionesMascota>();
  BuildNameAndGender(root, creator, tabs);
  BuildPalette(root, creator);
  BuildTabs(root, creator, tabs);
  OnClick(SignButton(root, "BotonCrear", ui::Place::At(0.5f, 0.04f, 420, 120), "UI/ButtonPink",
                     "UI/Creator/Check"),
          [&creator] { creator.VerificaParametrosMascota(); });
  // Comes last so that the block and the panels follow all other controls under the canvas.
  BuildPanels(root, creator);
}

}  // namespace

void RegisterPetCreatorScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kPetCreator), BuildPetCreator);
}

}  // namespace game
