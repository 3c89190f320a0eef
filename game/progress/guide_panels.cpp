/*
 * Builds the missions panel, the help panel and the guided tour on a house canvas and hands their
 * pieces to the components that run them. The builders create elements, store pointers to them in
 * component fields and connect buttons through references that are checked at click time. Mission
 * pieces share one slot number, made of a line (the visit action) and a tier, which indexes the
 * parallel arrays of MisionesCompletadas. BuildProgressGuides fixes the order: the tour comes
 * after the help panel because it uses that panel and locks its HelpButton.
 */
#include "game/progress/guide_panels.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/online/meeting/visit_actions.h"
#include "game/online/social/get_gifts.h"
#include "game/progress/guided_tour.h"
#include "game/progress/help_panel.h"
#include "game/progress/progress_panels.h"
#include "game/progress/visit_missions.h"

namespace game {
namespace {

using engine::TextAnchor;
using ui::Place;

constexpr engine::Color kInk = engine::Color::FromBytes(74, 58, 84);
constexpr engine::Color kPlum = engine::Color::FromBytes(140, 96, 160);
// After the house start-up, which reads the save and restores the room.
constexpr int kAfterStartUp = 110;

// The listener holds a Ref instead of a plain pointer, so a click after the target has gone does
// nothing.
template <class T>
void OnClick(engine::Button& button, engine::Ref<T> target, void (T::*call)()) {
  button.onClick().AddListener([target, call] {
    if (T* t = target.Get()) (t->*call)();
  });
}

// The text starts empty; callers or the owning component fill it in. Raycasts are off so that a
// label lying on a button doesn't take the button's clicks.
engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, int size,
                    TextAnchor alignment = TextAnchor::kMiddleCenter, engine::Color colour = kInk) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size, alignment, colour);
  text.SetRaycastTarget(false);
  return text;
}

// The icon is a square of 0.7 times the button's height, so a 110 high button gets a 77 wide icon.
// An empty icon name leaves just the back picture.
engine::Button& IconButton(engine::Transform& parent, std::string name, const Place& place,
                           std::string_view icon, std::string_view back) {
  ui::ButtonParts parts = ui::MakeButton(parent, std::move(name), place, "", back);
  if (!icon.empty())
    ui::MakeImage(parts.button.transform(), "Icon",
                  Place::At(0.5f, 0.5f, place.size.y * 0.7f, place.size.y * 0.7f), icon)
        .SetRaycastTarget(false);
  return parts.button;
}

// Gives null for a path that isn't on this canvas, so callers can skip controls a scene doesn't
// have.
engine::GameObject* FindOn(engine::Transform& canvas, std::string_view path) {
  engine::Transform* found = canvas.Find(path);
  return found ? &found->gameObject() : nullptr;
}

// ---- missions ----

constexpr std::array<std::string_view, kMissionLines> kActionIcons = {
    "UI/ActionHug", "UI/ActionKiss", "UI/ActionDance", "UI/ActionFight", "UI/ActionBath"};
// Same line order as kActionIcons and the page list in BuildMissionsPanel. The letters become part
// of object names, for the totals and for the prize displays.
constexpr std::array<char, kMissionLines> kLineLetters = {'H', 'K', 'D', 'F', 'B'};

// Splits the slot back into its parts: the quotient by kMissionTiers is the line and the remainder
// is the tier.
std::string MissionName(std::string_view prefix, int slot) {
  return std::string(prefix) + kMissionLineNames[static_cast<std::size_t>(slot / kMissionTiers)] +
         kMissionTierNames[static_cast<std::size_t>(slot % kMissionTiers)];
}

constexpr float kCardInside = 110;  // of the card's 150

// Builds the card of one slot and enters its pieces in the arrays of missions at that same index.
// A piece left out would leave its entry unset for that slot.
void BuildMissionCell(engine::Transform& row, MisionesCompletadas& missions, int slot) {
  const int tier = slot % kMissionTiers;
  const auto s = static_cast<std::size_t>(slot);
  // The first tier has a frame name without a number; tier 2, for instance, uses UI/SlotFrame2.
  const std::string frame = tier == 0 ? "UI/SlotFrameDefault" : "UI/SlotFrame" + std::to_string(tier);
  // Cards are 0.185 of the 860 wide row apart, about 159, which leaves a gap of about 9 between
  // cards 150 wide. Tier 2 sits at 0.67.
  auto& cell =
      ui::MakeImage(row, MissionName("Mision", slot), Place::At(0.3f + 0.185f * tier, 0.5f, 150, 300), frame);
  // The frame's dark border takes about an eighth of the card on each side: texts stay inside it, where
  // the ink shows, and shrink to fit there in every language.
  auto& title =
      Label(cell.transform(), MissionName("logro", slot), Place::At(0.5f, 0.88f, kCardInside, 40), 22);
  auto& desc =
      Label(cell.transform(), MissionName("desc_logro", slot), Place::At(0.5f, 0.64f, kCardInside, 100), 16);
  desc.SetWrap(true);
  auto& quantity = Label(cell.transform(), MissionName("quantity_logro", slot),
                         Place::At(0.5f, 0.4f, kCardInside, 40), 24, TextAnchor::kMiddleCenter, kPlum);
  // The upper limits repeat the sizes the labels were made with, so best fit can only shrink a
  // text, down to 10.
  title.SetResizeTextForBestFit(true), title.SetResizeTextMinSize(10), title.SetResizeTextMaxSize(22);
  desc.SetResizeTextForBestFit(true), desc.SetResizeTextMinSize(10), desc.SetResizeTextMaxSize(16);
  engine::Button& claim = IconButton(cell.transform(), MissionName("Boton", slot),
                                     Place::At(0.5f, 0.16f, 124, 64), "UI/Coin", "UI/ButtonYellow");
  claim.SetInteractable(false);  // until the counter reaches the tier
  auto& tick = ui::MakeImage(cell.transform(), "OkBtn", Place::At(0.88f, 0.4f, 40, 40), "UI/Tick");
  tick.SetRaycastTarget(false);
  // The tick starts hidden, and MisionesCompletadas gets its object below so that it can show it.
  tick.gameObject().SetActive(false);
  missions.logro[s] = &title;
  missions.desc_logro[s] = &desc;
  missions.quantity_logro[s] = &quantity;
  missions.Boton[s] = &claim;
  missions.OkBtn[s] = &tick.gameObject();
  // Every tier of a line gets the same action picture, since the index is the line and not the
  // slot.
  missions.Acciones[s] = engine::Pictures::SpriteOrPlaceholder(kActionIcons[s / kMissionTiers]);
  // The slot is captured by value, so each button claims its own mission after the building loop
  // has moved on.
  claim.onClick().AddListener([ref = engine::Ref<MisionesCompletadas>(missions), slot] {
    if (ref) ref->Reclama(slot);
  });
}

// Rows go down from 0.8 in steps of 0.3, so rows 0, 1 and 2 sit at 0.8, 0.5 and 0.2 and a fourth
// would fall below the display.
void PrizeRow(engine::Transform& display, int row, std::string_view icon, const std::string& amount) {
  const float y = 0.8f - 0.3f * static_cast<float>(row);
  if (!icon.empty()) ui::MakeImage(display, "Icono" + std::to_string(row), Place::At(0.3f, y, 90, 90), icon);
  Label(display, "Cantidad" + std::to_string(row), Place::At(0.62f, y, 260, 90), 54, TextAnchor::kMiddleLeft);
  display.Find("Cantidad" + std::to_string(row))->gameObject().GetComponent<engine::Text>()->SetText(amount);
}

// Makes one window for all missions, with a hidden display per slot on the same spot. The displays
// have to be shown one at a time, or their rows would overlap.
void BuildPrizeWindow(engine::Transform& canvas, MisionesCompletadas& missions) {
  auto& window = ui::MakePanel(canvas, "VentanaPremio", Place::At(0.5f, 0.5f, 760, 860), "UI/Panel", true);
  auto& icon = ui::MakeImage(window.transform(), "IconoAccion", Place::At(0.5f, 0.82f, 200, 200));
  for (int slot = 0; slot < kMissions; ++slot) {
    const MissionPrize& prize = PrizeOf(slot);
    // The name joins the line's letter and the tier's threshold, so changing a threshold also
    // renames the object.
    const std::string name =
        std::string("Premio") + kLineLetters[static_cast<std::size_t>(slot / kMissionTiers)] +
        std::to_string(kMissionThresholds[static_cast<std::size_t>(slot % kMissionTiers)]);
    auto& display = ui::MakeElement(window.transform(), name, Place::At(0.5f, 0.4f, 600, 440));
    // Only prizes that exist take a row, so no gaps appear: coins and food without star coins use
    // rows 0 and 1.
    int row = 0;
    if (prize.coins) PrizeRow(display.transform(), row++, "UI/Coin", "+" + std::to_string(prize.coins));
    if (prize.starCoins)
      PrizeRow(display.transform(), row++, "UI/StarCoin", "+" + std::to_string(prize.starCoins));
    if (prize.food) {
      // The empty icon makes PrizeRow write just the amount. The food picture is made here
      // instead, at the same height, because missions needs a pointer to it to set the sprite
      // later. Food is the last row, so the counter isn't raised.
      PrizeRow(display.transform(), row, "", "x" + std::to_string(prize.units));
      missions.comidaPremio[static_cast<std::size_t>(slot)] = &ui::MakeImage(
          display.transform(), "Comida", Place::At(0.3f, 0.8f - 0.3f * static_cast<float>(row), 110, 110));
    }
    display.SetActive(false);
    missions.Premio[static_cast<std::size_t>(slot)] = &display;
  }
  engine::Button& close =
      IconButton(window.transform(), "CerrarPremio", Place::At(0.5f, 0.08f, 150, 150), "", "UI/ButtonOk");
  // Closing hides the window as a whole and leaves the displays inside as they are.
  close.onClick().AddListener([ref = engine::Ref<engine::GameObject>(window)] {
    if (ref) ref->SetActive(false);
  });
  missions.IconoAccion = &icon;
  missions.ventanaPremio = &window;
}

// ---- help ----

struct TabLook {
  // The names given to a tab's objects, its picture, and the Tutorial method that its button
  // calls.
  std::string_view page, title, description, button, picture;
  void (Tutorial::*open)();
};
// The order is a rule: an entry's index is also its index in Tutorial::tabs and is compared with
// kSelling and kGifting, so entries can't be moved on their own.
constexpr std::array<TabLook, kHelpTabs> kTabs = {{
    {"panelDecoration", "decorationTitle", "decorationDescription", "decoButtonImg", "UI/HelpDecoration",
     &Tutorial::ActivaDecoration},
    {"panelFeeding", "feedingTitle", "feedingDescription", "feedingButtonImg", "UI/HelpFeeding",
     &Tutorial::ActivaFeeding},
    {"panelDressing", "dressingTitle", "dressingDescription", "dressingButtonImg", "UI/HelpDressing",
     &Tutorial::ActivaDressing},
    {"panelPlanting", "plantingTitle", "plantingDescription", "plantingButtonImg", "UI/HelpPlanting",
     &Tutorial::ActivaPlanting},
    {"panelSelling", "sellingTitle", "sellingDescription", "sellingButtonImg", "UI/HelpSelling",
     &Tutorial::ActivaSelling},
    {"panelGifting", "giftingTitle", "giftingDescription", "giftingButtonImg", "UI/HelpGifting",
     &Tutorial::ActivaGifting},
}};

// The component sits on an object of its own, not on the panel, so hiding the panel doesn't switch
// off the component that has to show it again. Both help tabs with a tip share this one pop-up.
DescripcionesTutorial& BuildTipPopUp(engine::Transform& canvas) {
  auto& tips = ui::MakeElement(canvas, "DescripcionesTutorial", Place::At(0, 0, 0, 0))
                   .AddComponent<DescripcionesTutorial>();
  auto& panel = ui::MakePanel(canvas, "PanelDescripcion", Place::At(0.5f, 0.5f, 820, 760), "UI/Panel", true);
  tips.panelDescripcion = &panel;
  tips.imagenDescripcion =
      &ui::MakeImage(panel.transform(), "ImagenDescripcion", Place::At(0.5f, 0.68f, 260, 260));
  tips.tituloDescripcion =
      &Label(panel.transform(), "TituloDescripcion", Place::At(0.5f, 0.92f, 700, 80), 48);
  tips.descripcion = &Label(panel.transform(), "Descripcion", Place::At(0.5f, 0.32f, 700, 220), 38);
  tips.descripcion->SetWrap(true);
  // Both pictures are loaded now and kept by the component; the image above is made without one,
  // as its content depends on the tip asked for.
  tips.cajaRegistradora = engine::Pictures::SpriteOrPlaceholder("UI/CashRegister");
  tips.cajaRegalo = engine::Pictures::SpriteOrPlaceholder("UI/GiftBox");
  engine::Button& close = IconButton(panel.transform(), "CerrarDescripcion",
                                     Place::At(1, 1, 90, 90, -40, -40), "", "UI/ButtonClose");
  OnClick(close, engine::Ref<DescripcionesTutorial>(tips), &DescripcionesTutorial::DesactivaPanelDescripcion);
  return tips;
}

void BuildHelpTab(engine::Transform& panel, Tutorial& help, int i, DescripcionesTutorial& tips) {
  const TabLook& look = kTabs[static_cast<std::size_t>(i)];
  Tutorial::Tab& tab = help.tabs[static_cast<std::size_t>(i)];
  // Six tabs fill two rows of three. Tab 4 has column 1 and row 1, so it lands at x 0.5 and y
  // 0.78.
  const float x = 0.2f + 0.3f * static_cast<float>(i % 3), y = 0.86f - 0.08f * static_cast<float>(i / 3);
  auto& button = ui::MakeImage(panel, std::string(look.button), Place::At(x, y, 260, 100), "UI/Tab");
  auto& tabButton = button.gameObject().AddComponent<engine::Button>();
  // The image is made first and turned into a button afterwards, so the button has to be told
  // which graphic is its own.
  tabButton.SetTargetGraphic(&button);
  tab.button = &button;
  tab.title = &Label(button.transform(), std::string(look.title), Place::At(0.5f, 0.5f, 260, 80), 34);
  tab.title->SetResizeTextForBestFit(true), tab.title->SetResizeTextMinSize(18),
      tab.title->SetResizeTextMaxSize(34);
  OnClick(tabButton, engine::Ref<Tutorial>(help), look.open);
  // All pages take the same place under the tabs and start hidden; the tab's open method is what
  // brings one up.
  auto& page = ui::MakeElement(panel, std::string(look.page), Place::At(0.5f, 0.43f, 860, 820));
  ui::MakeImage(page.transform(), "Imagen", Place::At(0.5f, 0.7f, 400, 400), look.picture)
      .SetRaycastTarget(false);
  tab.description =
      &Label(page.transform(), std::string(look.description), Place::At(0.5f, 0.2f, 820, 300), 38);
  tab.description->SetWrap(true);
  tab.panel = &page;
  page.SetActive(false);
  // Only the selling and gifting pages carry a tip button, so the other tabs are finished here.
  if (i != Tutorial::kSelling && i != Tutorial::kGifting) return;
  engine::Button& tip =
      IconButton(page.transform(), i == Tutorial::kSelling ? "BotonCajaRegistradora" : "BotonCajaRegalo",
                 Place::At(0.8f, 0.86f, 110, 110), "UI/Help", "UI/ButtonRound");
  OnClick(tip, engine::Ref<DescripcionesTutorial>(tips),
          i == Tutorial::kSelling ? &DescripcionesTutorial::MuestraDescripcionRegisterMachine
                                  : &DescripcionesTutorial::MuestraDescripcionGiftingBox);
}

// ---- tour ----

// Where each hand points, on the house canvas's layout: its fingertip towards the dock's buttons from
// above, the header's counter and bar from below, the side buttons from beside them, or into the room.
struct HandPlace {
  float x, y;     // reference pixels from the canvas's lower left corner
  float degrees;  // the hand points down unturned
};
// The index is the hand's number in manitasApuntando, so a new place in the middle would shift all
// later hands. 180 turns a hand to point up, -90 to the left and 90 to the right.
constexpr std::array<HandPlace, kTourHands> kHandPlaces = {{
    {540, 300, 0},     // the menu
    {120, 254, 0},     // the bag
    {540, 900, 0},     // into the room
    {290, 254, 0},     // the closet
    {460, 254, 0},     // the pantry
    {540, 1000, 0},    // onto the pet
    {800, 950, 0},     // the way out to the town
    {630, 254, 0},     // the friends
    {800, 254, 0},     // the mailbox
    {970, 264, 0},     // the room list
    {80, 1748, 180},   // the coins
    {540, 1630, 180},  // the level bar
    {205, 1475, -90},  // the missions
    {875, 1540, 90},   // the settings
}};

engine::GameObject& BuildHand(engine::Transform& layer, int index) {
  const HandPlace& at = kHandPlaces[static_cast<std::size_t>(index)];
  // Anchored at the canvas's lower left corner, so the table's pixels serve directly as the
  // offset.
  auto& hand = ui::MakeImage(layer, "Manita" + std::to_string(index), Place::At(0, 0, 96, 128, at.x, at.y),
                             "UI/PointingHand");
  // The hand may cover the control it points at, and the click has to get through to it.
  hand.SetRaycastTarget(false);
  hand.transform().SetLocalEulerAngles({0, 0, at.degrees});
  hand.gameObject().SetActive(false);
  return hand.gameObject();
}

// The buttons the tour locks: the header's, the corner's and the dock's.
void CollectLockedButtons(engine::Transform& canvas, TutorialTobble& tour) {
  // Runs once and takes what exists at that moment. HelpButton is made by BuildHelpPanel, so that
  // has to come first. A path that isn't found, or an object without a button, is left out of the
  // list.
  for (std::string_view path :
       {"CoinsPanel/BIY", "CoinsPanel/Misiones", "CoinsPanel/Lottery", "SettingsButton", "LockRoomButton",
        "callFriendButtonX", "HidePet", "HelpButton", "AbrirLibroLogros", "DockPanel/DockButtons/BagButton",
        "DockPanel/DockButtons/ClosetButton", "DockPanel/DockButtons/FoodButton",
        "DockPanel/DockButtons/FriendsButton", "DockPanel/DockButtons/MailButton",
        "DockPanel/DockButtons/RoomListButton"})
    if (engine::GameObject* object = FindOn(canvas, path))
      if (auto* button = object->GetComponent<engine::Button>()) tour.botonesABloquear.emplace_back(button);
}

// The room dims behind the screen's controls while the hands point at them.
engine::GameObject& BuildDarkOverlay(engine::Scene& scene) {
  // A scene object and not a canvas element, so it covers the room's sprites but not the
  // interface. Order 45 puts it over sprites of a lower order on the same layer.
  engine::GameObject& dark = scene.CreateObject("ImagenContrasteOscura");
  dark.transform().SetLocalScale({30, 30, 1});
  auto& renderer = dark.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Pictures::SpriteOrPlaceholder("UI/AlphaSquare"));
  renderer.SetColor(engine::Color(0.1f, 0.08f, 0.2f, 0.4f));
  renderer.SetSortingOrder(45);
  dark.SetActive(false);
  return dark;
}

// Builds the guide figure and its speech bubble, both hidden, and gives the tour the animator and
// the texts. Neither takes raycasts, so taps on them reach what lies behind.
void BuildGuideAndBubble(engine::Transform& layer, TutorialTobble& tour) {
  auto& tobble = ui::MakeImage(layer, "Tobble", Place::At(0.16f, 0.46f, 300, 300), "UI/Tobble");
  tobble.SetRaycastTarget(false);
  tour.tobbleAnimator = &SwayOn(tobble.gameObject(), "PetGreeting", 10);
  tour.Tobble = &tobble.gameObject();
  auto& bubble = ui::MakeImage(layer, "DialogTobble", Place::At(0.58f, 0.63f, 760, 500), "UI/SpeechBubble");
  bubble.SetRaycastTarget(false);
  tour.goDialogTobble = &bubble.gameObject();
  tour.dialogoTextTobble = &Label(bubble.transform(), "DialogoTextTobble", Place::At(0.5f, 0.6f, 660, 300),
                                  40, TextAnchor::kUpperLeft);
  tour.dialogoTextTobble->SetWrap(true);
  tour.tapToContinue = &Label(bubble.transform(), "TapToContinue", Place::At(0.55f, 0.18f, 560, 60), 30,
                              TextAnchor::kMiddleCenter, kPlum);
  // Hidden separately from the bubble, so showing the bubble doesn't bring up this hint with it.
  tour.tapToContinue->gameObject().SetActive(false);
  tobble.gameObject().SetActive(false);
  bubble.gameObject().SetActive(false);
}

void BuildSkipQuestion(engine::Transform& layer, TutorialTobble& tour) {
  const engine::Ref<TutorialTobble> ref(tour);
  // The first pass makes the continue button on the left, the second the skip button on the right.
  // botonesOpcion keeps that order: 0 continues, 1 skips. The "yes" text belongs to skipping and
  // the "no" text to continuing.
  for (const bool skip : {false, true}) {
    ui::ButtonParts option = ui::MakeButton(layer, skip ? "BotonSaltar" : "BotonContinuar",
                                            Place::At(skip ? 0.76f : 0.42f, 0.5f, 320, 120), "",
                                            skip ? "UI/ButtonYellow" : "UI/ButtonBlue", 36);
    (skip ? tour.yesButtonTxt : tour.noButtonTxt) = &option.label;
    OnClick(option.button, ref, skip ? &TutorialTobble::SaltarTutorial : &TutorialTobble::ContinuarTutorial);
    option.button.gameObject().SetActive(false);
    tour.botonesOpcion.emplace_back(&option.button.gameObject());
  }
}

}  // namespace

// Builds the panel, its five pages, the arrows and the prize window, and connects the header's
// missions button if the canvas has one.
MisionesCompletadas& BuildMissionsPanel(engine::Transform& canvas) {
  auto& panel = ui::MakePanel(canvas, "PanelMisiones", Place::At(0.5f, 0.47f, 1000, 1700), "UI/Panel", true);
  // On an object of its own: the counts are read once, when the scene starts, not at the first opening.
  auto& missions = ui::MakeElement(canvas, "MisionesCompletadas", Place::At(0, 0, 0, 0))
                       .AddComponent<MisionesCompletadas>();
  missions.SetExecutionOrder(kAfterStartUp);
  missions.panelMisiones = &panel;
  // One page a visit action, turned by the two arrows; the panel opens on the page last shown.
  auto& pages = panel.AddComponent<ArrowsMisionesVisitas>();
  // Pointers to members let the loop below fill five separately named fields. Their order must be
  // that of the mission lines, or an arrow would turn to the wrong page.
  std::array<engine::Ref<engine::GameObject> ArrowsMisionesVisitas::*, kMissionLines> page = {
      &ArrowsMisionesVisitas::Hug, &ArrowsMisionesVisitas::Kiss, &ArrowsMisionesVisitas::Dance,
      &ArrowsMisionesVisitas::Fight, &ArrowsMisionesVisitas::Bath};
  for (int line = 0; line < kMissionLines; ++line) {
    auto& row = ui::MakeElement(panel.transform(), std::string("Linea") + kMissionLineNames[line],
                                Place::At(0.5f, 0.6f, 860, 310));
    // The scale enlarges the row with everything in it: 860 by 310 becomes about 963 by 496, which
    // still fits the 1000 wide panel.
    row.transform().SetLocalScale({1.12f, 1.6f, 1});
    pages.*page[static_cast<std::size_t>(line)] = &row;
    // The rows lie on one spot, so just the first, Hug, starts visible.
    row.SetActive(line == 0);
    ui::MakeImage(row.transform(), "Accion", Place::At(0.1f, 0.62f, 120, 120), kActionIcons[line]);
    missions.Total[static_cast<std::size_t>(line)] = &Label(
        row.transform(), std::string("Total") + kLineLetters[line], Place::At(0.1f, 0.3f, 150, 60), 40);
    for (int tier = 0; tier < kMissionTiers; ++tier)
      BuildMissionCell(row.transform(), missions, MissionSlot(line, tier));
  }
  // Entry 0 is the picture for an arrow with no page left in its direction, entry 1 the usual one.
  pages.Arrows = {engine::Pictures::SpriteOrPlaceholder("UI/MissionPageArrowEnd"),
                  engine::Pictures::SpriteOrPlaceholder("UI/MissionPageArrow")};
  const engine::Ref<ArrowsMisionesVisitas> turner(pages);
  // The left arrow, at -220, calls Siguiente and the right one, at 220, calls Atras, which leads
  // towards Bath. Each image is stored in the field of the same name so that its picture can
  // change with the page.
  for (const auto& [name, x, towardsBath] :
       {std::tuple{"BotonSig", -220.0f, false}, {"BotonAtras", 220.0f, true}}) {
    engine::Button& arrow =
        IconButton(panel.transform(), name, Place::At(0.5f, 0, 130, 130, x, 230), "", "UI/MissionPageArrow");
    if (towardsBath) arrow.transform().SetLocalScale({-1, 1, 1});  // the one picture, pointing right
    auto* image = arrow.gameObject().GetComponent<engine::Image>();
    (towardsBath ? pages.BotonAtras : pages.BotonSig) = image;
    // The flag is copied into the listener as a plain bool, so it doesn't depend on the loop's
    // variables.
    arrow.onClick().AddListener([turner, towardsBath = towardsBath] {
      if (ArrowsMisionesVisitas* t = turner.Get()) towardsBath ? t->Atras() : t->Siguiente();
    });
  }
  // Hug is the first page, so the arrow leading that way starts with the end picture.
  if (engine::Image* first = pages.BotonSig.Get()) first->SetSprite(pages.Arrows[0]);
  engine::Button& close = IconButton(panel.transform(), "CerrarMisiones", Place::At(1, 1, 100, 100, -45, -45),
                                     "", "UI/ButtonClose");
  close.onClick().AddListener([ref = engine::Ref<engine::GameObject>(panel)] {
    if (ref) ref->SetActive(false);
  });
  if (engine::GameObject* open = FindOn(canvas, "CoinsPanel/Misiones"))
    if (auto* button = open->GetComponent<engine::Button>())
      button->onClick().AddListener([ref = engine::Ref<engine::GameObject>(panel)] {
        // Opening only shows the panel; counts and pages are left as they are.
        if (ref) ref->SetActive(true);
      });
  BuildPrizeWindow(canvas, missions);
  return missions;
}

// Builds the help panel with its tabs, the tip pop-up and the round button that opens it. The
// returned Tutorial also gives the tour and the opener their panel.
Tutorial& BuildHelpPanel(engine::Transform& canvas) {
  auto& panel = ui::MakePanel(canvas, "PanelTutorial", Place::At(0.5f, 0.36f, 960, 1200), "UI/Panel", true);
  auto& help = panel.AddComponent<Tutorial>();
  help.panelTutorial = &panel;
  help.tutorialTitle = &Label(panel.transform(), "TutorialTitle", Place::At(0.5f, 0.93f, 760, 90), 56);
  // Made before the tabs, because two of them connect their tip buttons to it.
  DescripcionesTutorial& tips = BuildTipPopUp(canvas);
  for (int i = 0; i < kHelpTabs; ++i) BuildHelpTab(panel.transform(), help, i, tips);
  // Closing takes the dimming that every opening shows away with the panel.
  engine::Button& close = IconButton(panel.transform(), "CerrarTutorial", Place::At(1, 1, 100, 100, -45, -45),
                                     "", "UI/ButtonClose");
  close.onClick().AddListener([ref = engine::Ref<Tutorial>(help)] {
    if (!ref) return;
    ref->EstadoPanelTutorial(false);
    // GetGifts is looked up at each click, not while building, so it may be created later or be
    // absent, in which case only the panel closes.
    if (auto* gifts = engine::FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(false);
  });
  engine::Button& open =
      IconButton(canvas, "HelpButton", Place::At(1, 1, 110, 110, -80, -880), "UI/Help", "UI/ButtonRound");
  OnClick(open, engine::Ref<Tutorial>(help), &Tutorial::ActivaTutorial);
  // Among the corner buttons, under every panel.
  if (engine::GameObject* corner = FindOn(canvas, "HidePet"))
    open.transform().SetSiblingIndex(corner->transform().GetSiblingIndex() + 1);
  return help;
}

// Collects everything the tour needs in one component, which is enabled only when GameManager says
// this is the first time playing. The pieces are built in either case and stay hidden until the
// tour shows them.
TutorialTobble& BuildGuidedTour(engine::Scene& scene, engine::Transform& canvas, Tutorial& help) {
  auto& layer = ui::MakeElement(canvas, "TutorialTobble", Place::Fill());
  auto& tour = layer.AddComponent<TutorialTobble>();
  tour.SetExecutionOrder(kAfterStartUp);
  BuildGuideAndBubble(layer.transform(), tour);
  BuildSkipQuestion(layer.transform(), tour);
  // Added in index order, so hand i of the list stands at kHandPlaces[i].
  for (int i = 0; i < kTourHands; ++i) tour.manitasApuntando.emplace_back(&BuildHand(layer.transform(), i));
  CollectLockedButtons(canvas, tour);
  tour.imagenContrasteOscura = &BuildDarkOverlay(scene);
  // Shares the help panel instead of making a second one, so help has to be built already.
  tour.panelTutorial = help.panelTutorial;
  // The camera buttons come with the room camera; the tour hides them once they exist.
  tour.SetEnabled(GameManager::Current().primeraVezJugando);
  return tour;
}

// The entry point for a house canvas. The canvas must already hold the header, the dock and the
// corner buttons, since missing ones are skipped without notice and aren't connected again later.
void BuildProgressGuides(engine::Scene& scene, engine::Transform& canvas) {
  BuildMissionsPanel(canvas);
  Tutorial& help = BuildHelpPanel(canvas);
  BuildGuidedTour(scene, canvas, help);
  auto& opener =
      ui::MakeElement(canvas, "AbreTutorial", Place::At(0, 0, 0, 0)).AddComponent<HelpPanelOpener>();
  // The same late order as the missions and the tour, so the opener also runs after the save is
  // read.
  opener.SetExecutionOrder(kAfterStartUp);
  opener.panelTutorial = help.panelTutorial;
}

}  // namespace game
