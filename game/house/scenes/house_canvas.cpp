// The house canvas laid out for a portrait phone; names are the ones the game's code looks up.
#include "game/house/scenes/house_canvas.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/world/scene_utilities.h"
#include "game/house/rooms/doors.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_table.h"
#include "game/house/scenes/house_scenes.h"
#include "game/online/meeting/called_pet_actions.h"
#include "game/online/meeting/visit_actions.h"
#include "game/online/social/get_gifts.h"
#include "game/pet/portraits/pet_info_board.h"
#include "game/pet/portraits/pet_info_panel.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/cookie_purchase_controller.h"

namespace game {
namespace {

using engine::TextAnchor;
using ui::Place;

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);
// The ink colour at alpha 150 of 255, about 0.59, so the panel shows through a text's shadow.
const engine::Color kShadow = engine::Color::FromBytes(74, 58, 84, 150);
const engine::Color kWhite = engine::Color::White();

// Adds the call beside any listener the button already has, so a second use on one button makes
// both run. The button keeps the call, so the callers capture engine::Ref handles and test Get()
// on each tap instead of holding plain pointers.
void OnClick(engine::Button& button, std::function<void()> call) {
  button.onClick().AddListener(std::move(call));
}

// The back image is both the button's picture and its tap area, and the icon on it gives up taps
// so they reach the button. The icon takes 60% of the button's size: 110 by 110 gives 66 by 66. An
// empty icon builds no child, for buttons whose back is already the whole picture.
engine::Button& IconButton(engine::Transform& parent, std::string name, const Place& place,
                           std::string_view icon, std::string_view back = "UI/ButtonRound") {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, back);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  if (!icon.empty())
    ui::MakeImage(image.transform(), "Icon", Place::At(0.5f, 0.5f, place.size.x * 0.6f, place.size.y * 0.6f),
                  icon)
        .SetRaycastTarget(false);
  return button;
}

// The text starts empty and is left for others to fill, by name or through the pointer a builder
// hands out. It takes no taps, so a label lying over a button, such as BuyText, doesn't block it.
engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, int size,
                    engine::Color color = kInk, TextAnchor alignment = TextAnchor::kMiddleCenter) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size, alignment, color);
  text.SetRaycastTarget(false);
  return text;
}

// A counter with its shadow drawn first, slightly down and right.
void Counter(engine::Transform& panel, std::string_view icon, std::string text, std::string shadow, float x) {
  // substr(3) cuts the "UI/" prefix, so "UI/Coin" names the picture "CoinIcon". An icon path
  // passed here needs that prefix of three characters.
  ui::MakeImage(panel, std::string(icon.substr(3)) + "Icon", Place::At(0.5f, 1, 80, 80, x - 120, -62), icon)
      .SetRaycastTarget(false);
  Label(panel, std::move(shadow), Place::At(0.5f, 1, 220, 70, x + 33, -65), 46, kShadow,
        TextAnchor::kMiddleLeft);
  Label(panel, std::move(text), Place::At(0.5f, 1, 220, 70, x + 30, -62), 46, kWhite,
        TextAnchor::kMiddleLeft);
}

// Builds the band across the top: three counters at -340, 0 and 340 from the middle, the level bar
// near the lower edge and a column of event buttons. The panel must keep the name CoinsPanel,
// which UnderThePanels looks up to place the shop and news buttons.
void BuildHeader(engine::Transform& canvas) {
  engine::Transform& panel =
      ui::MakeImage(canvas, "CoinsPanel", Place::At(0.5f, 1, 1080, 250, 0, -125), "UI/PanelHeader")
          .transform();
  Counter(panel, "UI/Coin", "TMPTextGC", "TMPTextGCS", -340);
  Counter(panel, "UI/StarCoin", "TMPTextBC", "TMPTextBCS", 0);
  Counter(panel, "UI/CookieCoin", "TMPTextCC", "TMPTextCCS", 340);
  engine::Transform& bar =
      ui::MakeImage(panel, "BarraNivel", Place::At(0.5f, 0, 820, 80, 0, 70), "UI/LevelBar").transform();
  ui::MakeImage(bar, "LevelStar", Place::At(0, 0.5f, 96, 96, 40, 0), "UI/Star").SetRaycastTarget(false);
  Label(bar, "TMPTextLVL", Place::At(0, 0.5f, 96, 96, 40, 0), 38);
  // The shadow is made before the text because later siblings draw over earlier ones. It lies 3
  // units right and 3 down: -57, -3 against -60, 0.
  Label(bar, "LevelNameS", Place::At(0.5f, 0.5f, 380, 70, -57, -3), 38, kShadow);
  Label(bar, "LevelName", Place::At(0.5f, 0.5f, 380, 70, -60, 0), 38, kWhite);
  Label(bar, "TMPTextXP", Place::At(1, 0.5f, 300, 70, -230, 0), 26, kInk, TextAnchor::kMiddleRight);
  Label(canvas, "PetName", Place::At(0.5f, 1, 600, 70, 0, -290), 44);
  const std::pair<std::string_view, std::string_view> events[] = {
      {"BIY", "UI/Star"}, {"Misiones", "UI/Heart"}, {"Lottery", "UI/Coin"}};
  float y = -70;  // a column under the header's left end
  for (const auto& [name, icon] : events) {
    // The buttons hang from the panel's lower left corner, so a negative y puts them below it:
    // -70, -195, -320. Steps of 125 leave 15 units between buttons 110 high.
    IconButton(panel, std::string(name), Place::At(0, 0, 110, 110, 80, y), icon);
    y -= 125;
  }
}

// A column down the right edge in steps of 125, from -380 to -755. In a visited home
// BuildPortraits puts the info book at -880, the next step, so a fifth button added here would
// land on it.
void BuildCornerButtons(engine::Transform& canvas) {
  IconButton(canvas, "SettingsButton", Place::At(1, 1, 110, 110, -80, -380), "UI/Settings");
  IconButton(canvas, "LockRoomButton", Place::At(1, 1, 110, 110, -80, -505), "UI/Lock");
  IconButton(canvas, "callFriendButtonX", Place::At(1, 1, 110, 110, -80, -630), "UI/Heart");
  // The empty icon leaves the UI/HidePet picture alone as the whole button.
  IconButton(canvas, "HidePet", Place::At(1, 1, 110, 110, -80, -755), "", "UI/HidePet");
  for (std::string_view name : {"RestaBCText", "RestaBCTextS"})
    Label(canvas, std::string(name), Place::At(0.5f, 1, 300, 80, 0, -360), 52).gameObject().SetActive(false);
}

// Builds the bottom dock in two layers: a back picture that ignores taps and, over it, the
// DockButtons holder. Both names matter, since BuildPortraits finds the path DockPanel/DockButtons
// to add its info button. The room list button also carries the roomIndex label handed to the
// navigation.
void BuildDock(engine::Transform& canvas, RoomNavigation& navigation) {
  engine::Transform& dock =
      ui::MakeElement(canvas, "DockPanel", Place::At(0.5f, 0, 1060, 200, 0, 120)).transform();
  ui::MakeImage(dock, "DockBack", Place::Fill(), "UI/Dock").SetRaycastTarget(false);
  engine::Transform& buttons = ui::MakeElement(dock, "DockButtons", Place::Fill()).transform();
  const std::pair<std::string_view, std::string_view> icons[] = {{"BagButton", "UI/Star"},
                                                                 {"ClosetButton", "UI/Heart"},
                                                                 {"FoodButton", "UI/CookieCoin"},
                                                                 {"FriendsButton", "UI/Heart"},
                                                                 {"MailButton", "Prefabs/Wrap1"}};
  // The five buttons run at -420, -250, -80, 90 and 260. One more step of 170 gives 430, where the
  // slightly larger room list button stands.
  float x = -420;
  for (const auto& [name, icon] : icons) {
    IconButton(buttons, std::string(name), Place::At(0.5f, 0.5f, 140, 140, x, 0), icon);
    x += 170;
  }
  // The mailbox marker of waiting gifts.
  if (engine::Transform* mail = buttons.Find("MailButton")) {
    // The marker is a child of the mail button, so it moves and hides with it. It takes no taps,
    // so a tap on the star reaches the button beneath.
    engine::Image& marker =
        ui::MakeImage(*mail, "IndicadorNuevoRegalo", Place::At(1, 1, 48, 48, -12, -12), "UI/Star");
    marker.SetRaycastTarget(false);
    marker.gameObject().SetActive(false);
  }
  engine::Button& rooms =
      IconButton(buttons, "RoomListButton", Place::At(0.5f, 0.5f, 150, 150, 430, 0), "UI/Home");
  navigation.roomIndex = &Label(rooms.transform(), "RoomIndex", Place::At(0.5f, 0, 120, 60, 0, 12), 36, kInk,
                                TextAnchor::kMiddleCenter);
  // The click holds a Ref instead of the reference itself: if Get() gives null, the tap does
  // nothing.
  engine::Ref<RoomNavigation> nav = &navigation;
  OnClick(rooms, [nav] {
    // The panel is opened first and then turned to its first page, so the list starts there
    // however it was left.
    if (RoomNavigation* n = nav.Get()) n->ActivaPanelRoom(), n->StatusNormalRooms(true);
  });
}

void BuildInventoryBar(engine::Transform& canvas) {
  // Built inactive, so it is neither seen nor tapped until something activates it.
  IconButton(canvas, "CancelInvButton", Place::At(1, 0, 110, 110, -80, 420), "", "UI/ButtonClose")
      .gameObject()
      .SetActive(false);
}

// Decides by name whether Panel makes a child a text label. A mark may stand anywhere in the name
// and case counts: "DescNotificationBox" matches by "Desc", "CloseButton" matches nothing. Panel
// asks this first, so a name with both a mark and "Button" would become a label, not a button.
bool IsTextName(std::string_view name) {
  for (std::string_view mark :
       {"Text", "Descripcion", "Nota", "Escribir", "Alerta", "Desc", "Rank", "Titulo"})
    if (name.find(mark) != std::string_view::npos) return true;
  return false;
}

// A hidden panel with its named children stacked down its middle ("a/b" nests b in a).
engine::GameObject& Panel(engine::Transform& canvas, std::string name,
                          const std::vector<std::string_view>& children) {
  engine::GameObject& panel = ui::MakePanel(canvas, std::move(name), Place::At(0.5f, 0.5f, 900, 1100));
  // Direct children are 100 high and step down by 110, which leaves 10 between them. In
  // PanelAdvertencia the text sits at -120 and ToggleDoNotShow at -230, while Check and ToggleText
  // fill the toggle and use up no row.
  float y = -120;
  for (std::string_view path : children) {
    engine::Transform* parent = &panel.transform();
    std::string_view leaf = path;
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) {
      // "ToggleDoNotShow/Check" splits at its last slash into the parent path ToggleDoNotShow and
      // the leaf Check. The parent must come earlier in the list; a child whose parent isn't found
      // is left out silently.
      parent = panel.transform().Find(path.substr(0, slash));
      leaf = path.substr(slash + 1);
      if (!parent) continue;
    }
    const bool nested = parent != &panel.transform();
    const Place place = nested ? Place::Fill() : Place::At(0.5f, 1, 760, 100, 0, y);
    if (IsTextName(leaf))
      Label(*parent, std::string(leaf), place, 40);
    else if (leaf.find("Button") != std::string_view::npos || leaf.find("Btn") != std::string_view::npos)
      IconButton(*parent, std::string(leaf), place, "", "UI/ButtonBlue");
    else
      ui::MakeImage(*parent, std::string(leaf), place, "UI/Panel");
    if (!nested) y -= 110;
  }
  return panel;
}

// Builds the panels that other code finds by name; an empty list of children still gives that code
// a panel to find. BuildPortraits later fills PanelPetInfo, so this has to run before it.
void BuildPanels(engine::Transform& canvas, bool visitedHome) {
  Panel(canvas, "PanelAdvertencia",
        {"AdvertenciaText", "ToggleDoNotShow", "ToggleDoNotShow/Check", "ToggleDoNotShow/ToggleText"});
  Panel(canvas, "PanelBlockRoom",
        {"Bloquear", "Bloquear/Text", "Desbloquear", "Desbloquear/Text", "Descripcion", "Escribir", "Nota"});
  Panel(canvas, "PanelDeformation", {});
  Panel(canvas, "PanelCustomChest", {"CloseBtn", "CurrentObj", "CurrentObj/CurrentObj"});
  Panel(canvas, "PanelPetInfo", {"Rank"});
  // Each home has its own action panel; the other's name stays a blank panel for the code that looks.
  if (visitedHome) {
    BuildVisitActionPanel(canvas);
    Panel(canvas, "PanelAccionesVisita", {});
  } else {
    Panel(canvas, "PanelAcciones", {});
    BuildCalledPetActionPanel(canvas);
  }
  Panel(canvas, "PanelCartaRegalo", {});
  Panel(canvas, "TreasureNear", {});
  Panel(canvas, "CloudLandX", {});
}

// The close button hides the panel and then has the mailbox switch off its blocking screen. The
// two handles are tested apart, so the panel still closes when the mailbox is gone.
void BuildBaneo(engine::Transform& canvas, GetGifts& gifts) {
  // Panel makes CloseButton a real button because of its name, and the click below relies on that
  // when it uses the Button component without a test. A new name would need "Button" or "Btn" and
  // no text mark.
  engine::GameObject& panel = Panel(canvas, "PanelBaneo", {"Titulo", "Descripcion", "CloseButton"});
  engine::Ref<GetGifts> mailbox = &gifts;
  engine::Ref<engine::GameObject> shown = &panel;
  if (auto* close = panel.transform().Find("CloseButton"))
    OnClick(*close->gameObject().GetComponent<engine::Button>(), [mailbox, shown] {
      if (auto* p = shown.Get()) p->SetActive(false);
      if (auto* g = mailbox.Get()) g->SwitchImagenBloqueadora(false);
    });
}

// The trophy notice pops in, stays a while and closes itself near the end of its one state
// (NotificationBoxBehaviour); each showing plays it from the start.
constexpr float kNoticeSeconds = 4.5f;

// Builds the notice's one animation state. Keys are pairs of time and scale: 0.6 at the start,
// 1.05 at 0.25 s, 1 from 0.4 s to 4 s, then back to 0.6 at 4.5 s. Width and height share the keys,
// so the box keeps its shape. The static controller is made on the first call and returned again
// by later ones.
std::shared_ptr<const engine::AnimatorController> NoticeController() {
  const nlohmann::json pop = {
      {0, 0.6}, {0.25, 1.05}, {0.4, 1}, {kNoticeSeconds - 0.5, 1}, {kNoticeSeconds, 0.6}};
  static const auto controller = engine::AnimatorController::FromJson(
      {{"layers",
        {{{"name", "Base"},
          {"weight", 1},
          {"defaultState", "Mostrar"},
          {"states",
           {{{"name", "Mostrar"},
             {"clip",
              {{"name", "NotificationBox"},
               {"length", kNoticeSeconds},
               {"loop", false},
               {"curves",
                {{{"path", ""}, {"property", "localScale.x"}, {"keys", pop}},
                 {{"path", ""}, {"property", "localScale.y"}, {"keys", pop}}}}}},
             {"behaviours", {{{"type", "NotificationBoxBehaviour"}}}}}}}}}}});
  return controller;
}

// A notice of one picture and one line: the picture square on top, the line under it, the close mark in
// the corner.
void LayOutNotificationBox(engine::GameObject& box) {
  // Moves one child to a new place. Both anchors get the same point, so the size is fixed and
  // doesn't stretch with the box. A child that is missing or has no RectTransform is skipped.
  const auto place = [&box](std::string_view child, const Place& at) {
    engine::Transform* part = box.transform().Find(child);
    auto* rect = part ? part->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchors(at.anchor, at.anchor);
    rect->SetSizeDelta(at.size);
    rect->SetAnchoredPosition(at.offset);
  };
  // Shrinks the box from Panel's 900 by 1100 to 760 by 560; the places below are chosen for this
  // smaller size.
  if (auto* rect = box.GetComponent<engine::RectTransform>()) rect->SetSizeDelta({760, 560});
  place("ImgNotificationBox", Place::At(0.5f, 1, 200, 200, 0, -170));
  place("DescNotificationBox", Place::At(0.5f, 0, 680, 160, 0, 150));
  place("CloseButton", Place::At(1, 1, 100, 100, -40, -40));
  // Panel gave this button the plain blue back, so the close picture has to be set here.
  if (engine::Transform* close = box.transform().Find("CloseButton"))
    if (auto* image = close->gameObject().GetComponent<engine::Image>())
      image->SetSprite(engine::Pictures::SpriteOrPlaceholder("UI/ButtonClose"));
}

// The trophy notice box the visit and the other trophy lines show.
void BuildNotificationBox(engine::Transform& canvas) {
  // The names choose the kinds in Panel: ImgNotificationBox becomes a picture, DescNotificationBox
  // a label and CloseButton a button. Their stacked places don't last, since LayOutNotificationBox
  // moves all three at the end.
  engine::GameObject& box =
      Panel(canvas, "NotificationBox", {"ImgNotificationBox", "DescNotificationBox", "CloseButton"});
  box.AddComponent<engine::Animator>().SetController(NoticeController());
  engine::Ref<engine::GameObject> shown = &box;
  if (auto* close = box.transform().Find("CloseButton"))
    OnClick(*close->gameObject().GetComponent<engine::Button>(), [shown] {
      if (auto* b = shown.Get()) b->SetActive(false);
    });
  LayOutNotificationBox(box);
}

// Makes two full-screen blockers and hands both to the gift code: a dim one and a fully
// transparent one. Both start inactive. BuildPanels runs after this, so its panels are later
// siblings and draw over the dim instead of under it.
void BuildOverlays(engine::Transform& canvas, GetGifts& gifts) {
  engine::Image& dim =
      ui::MakeImage(canvas, "ImagenBloqueadora", Place::Fill(), {}, engine::Color(0, 0, 0, 0.45f));
  // While it shows, a panel covers the room: the pet and the movers ignore taps.
  dim.gameObject().AddComponent<ImagenBloqueadora>();
  dim.gameObject().SetActive(false);
  gifts.imagenBloqueadora = &dim.gameObject();
  engine::Image& grid =
      ui::MakeImage(canvas, "ImagenBloqueadoraParaRegalos", Place::Fill(), {}, engine::Color(0, 0, 0, 0));
  grid.gameObject().SetActive(false);
  gifts.imagenBloqueoGridRegalos = &grid.gameObject();
}

// Finds the area that owns this button name, wires the tap to its own or visited number and
// returns, so one call adds one listener. The number is copied into the click, which then needs
// nothing from the area table. A name that no area lists falls through to GoToRoomNotAvailable.
void WireRoomButton(engine::Button& button, RoomNavigation& navigation, std::string_view field,
                    bool visited) {
  engine::Ref<RoomNavigation> nav = &navigation;
  for (const RoomArea& area : RoomAreas()) {
    if (area.button != field) continue;
    const int target = visited ? area.visitedNumber : area.number;
    OnClick(button, [nav, target, visited] {
      if (RoomNavigation* n = nav.Get()) visited ? n->GoToVisitedArea(target) : n->GoToOwnArea(target);
    });
    return;
  }
  OnClick(button, [nav] {
    if (RoomNavigation* n = nav.Get()) n->GoToRoomNotAvailable();
  });
}

// Gives the text on a room button, from its area's own or visited label. A button with no area
// shows "G8"; it is also the kind that Lockable gives a padlock and WireRoomButton sends to
// GoToRoomNotAvailable.
std::string_view LabelOfButton(std::string_view field, bool visited) {
  for (const RoomArea& area : RoomAreas())
    if (area.button == field) return visited ? area.visitedLabel : area.label;
  return "G8";
}

// A button whose area has an entry test, or that stands for no area: it starts with its padlock.
bool Lockable(std::string_view field) {
  for (const RoomArea& area : RoomAreas())
    if (area.button == field) return area.requirement != Requirement::kNone;
  return true;
}

// Builds the room list and gives the navigation a handle to the parts it works with: the dim
// screen, the panel, both titles, the room buttons and the arrows. The screen is made before the
// panel so that it lies behind it. With visited set, labels and targets come from the visited side
// of each area.
void BuildRoomList(engine::Transform& canvas, RoomNavigation& navigation, bool visited) {
  // A plain dark image: it dims the room behind the list and the refusal panel, and takes their taps.
  engine::Image& dim =
      ui::MakeImage(canvas, "ImagenBloqueadoraParaPopUps", Place::Fill(), {}, engine::Color(0, 0, 0, 0.45f));
  engine::Button& screen = dim.gameObject().AddComponent<engine::Button>();
  screen.SetTargetGraphic(&dim);
  screen.gameObject().SetActive(false);
  navigation.pantallaBloqueoPopUps = &screen.gameObject();
  engine::Ref<RoomNavigation> nav = &navigation;
  // The whole screen is a button: a tap beside the panels closes the refusal panel and the list
  // together, whichever of them is open.
  OnClick(screen, [nav] {
    if (RoomNavigation* n = nav.Get()) n->DesactivaPanelHabitacionBloqueada(), n->DesactivaPanelRoom();
  });

  engine::GameObject& panel = ui::MakePanel(canvas, "PanelRoom", Place::At(0.5f, 0.5f, 1000, 1300));
  navigation.panelRoom = &panel;
  panel.AddComponent<IndexHouseReader>().habitacionVisita = visited;
  engine::Transform& root = panel.transform();
  // Both titles share one place, so just one of them may be active at a time.
  navigation.textoRooms = &Label(root, "TextoRooms", Place::At(0.5f, 1, 700, 90, 0, -70), 50);
  navigation.textoExtraRooms = &Label(root, "TextoExtraRooms", Place::At(0.5f, 1, 700, 90, 0, -70), 50);
  navigation.textoExtraRooms->gameObject().SetActive(false);  // the list opens on its first page
  // The index ties a name in kButtonNames to the same entry of navigation.buttons, so a change in
  // the order of the names also changes the order the navigation sees.
  for (std::size_t i = 0; i < RoomNavigation::kButtonNames.size(); ++i) {
    const std::string_view field = RoomNavigation::kButtonNames[i];
    // The second page counts its slots from 0 again, so button kFirstPageButtons lands where
    // button 0 does. The pages overlap, and one of them has to be hidden while the other shows.
    const std::size_t slot =
        i < RoomNavigation::kFirstPageButtons ? i : i - RoomNavigation::kFirstPageButtons;
    // Six buttons to a row: slot 0 is at x -375 and slot 5 at 375. Slot 7 gives column 1 and row
    // 1, so x -225 and y -430. The division is done on integers before the cast, which keeps a row
    // level.
    const float x = -375 + 150.0f * static_cast<float>(slot % 6),
                y = -280 - 150.0f * static_cast<float>(slot / 6);
    ui::ButtonParts parts = ui::MakeButton(root, std::string(field), Place::At(0.5f, 1, 130, 130, x, y),
                                           std::string(LabelOfButton(field, visited)), "UI/ButtonYellow", 44);
    parts.label.SetColor(kInk);
    engine::Image& lock =
        ui::MakeImage(parts.button.transform(), "LockIcon", Place::At(1, 0, 56, 56, -10, 10), "UI/Lock");
    lock.SetRaycastTarget(false);
    // The padlock is built for each button and merely switched here, so it can be shown or hidden
    // later without being made anew.
    lock.gameObject().SetActive(Lockable(field));  // the first room and garden are always open
    WireRoomButton(parts.button, navigation, field, visited);
    navigation.buttons[i] = &parts.button.gameObject();
  }
  navigation.botonHabilitadoNext = engine::Pictures::SpriteOrPlaceholder("UI/ArrowRight");
  navigation.botonInhabilitadoNext = engine::Pictures::SpriteOrPlaceholder("UI/ButtonGrey");
  engine::Button& left = IconButton(root, "BotonLeft", Place::At(0, 0, 100, 100, 90, 90), "", "UI/ArrowLeft");
  engine::Button& right =
      IconButton(root, "BotonRight", Place::At(1, 0, 100, 100, -90, 90), "", "UI/ArrowRight");
  // IconButton puts the Image and the Button on one object, so the arrow's picture can be fetched
  // from its button.
  navigation.botonLeft = left.gameObject().GetComponent<engine::Image>();
  navigation.botonRight = right.gameObject().GetComponent<engine::Image>();
  // Left asks for the first page and right for the other. No page is counted, so a repeated tap
  // asks for the same page again.
  OnClick(left, [nav] {
    if (RoomNavigation* n = nav.Get()) n->StatusNormalRooms(true);
  });
  OnClick(right, [nav] {
    if (RoomNavigation* n = nav.Get()) n->StatusNormalRooms(false);
  });
  engine::Button& close =
      IconButton(root, "CloseRoomPanel", Place::At(1, 1, 90, 90, -40, -40), "", "UI/ButtonClose");
  OnClick(close, [nav] {
    if (RoomNavigation* n = nav.Get()) n->DesactivaPanelRoom();
  });
}

// Builds the refusal panel and gives the navigation its message text to fill. It is made after the
// room list, so it draws over it. Its close button also closes the list, just as a tap on the dim
// screen does, so both ways out end in the same state.
void BuildLockedPanel(engine::Transform& canvas, RoomNavigation& navigation) {
  engine::GameObject& panel =
      ui::MakePanel(canvas, "PanelContenidoBloqueado", Place::At(0.5f, 0.5f, 860, 620));
  navigation.panelContenidoBloqueado = &panel;
  Label(panel.transform(), "ErrorText", Place::At(0.5f, 1, 760, 100, 0, -80), 54);
  navigation.mensajePanelContBloqueado =
      &Label(panel.transform(), "Mensaje", Place::At(0.5f, 0.5f, 760, 300), 42);
  engine::Ref<RoomNavigation> nav = &navigation;
  engine::Button& close =
      IconButton(panel.transform(), "CloseButton", Place::At(1, 1, 90, 90, -40, -40), "", "UI/ButtonClose");
  OnClick(close, [nav] {
    if (RoomNavigation* n = nav.Get()) n->DesactivaPanelHabitacionBloqueada(), n->DesactivaPanelRoom();
  });
}

// The home purchase panel: the offer's picture, its question, buy and close; the not-enough panel shared by
// the three currencies; the star-coin debit label and its shadow.
void BuildCookieOffer(engine::Transform& canvas, CookiePurchaseController& offer) {
  // The panel's own dark screen, apart from the shared overlay other panels dim with.
  engine::Image& dark =
      ui::MakeImage(canvas, "ImagenBloqueoCompra", Place::Fill(), {}, engine::Color(0, 0, 0, 0));
  // Carries the same component as the shared overlay, so the pet and the movers ignore taps while
  // this screen shows too.
  dark.gameObject().AddComponent<ImagenBloqueadora>();
  dark.gameObject().SetActive(false);
  offer.imagenBloqueo = &dark.gameObject();
  // Made after its screen, so the panel draws over it and its buttons get their taps.
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelCompraCookies", Place::At(0.5f, 0.5f, 860, 900));
  offer.panelCompra = &panel;
  offer.itemIcon =
      &ui::MakeImage(panel.transform(), "Icono", Place::At(0.5f, 1, 200, 200, 0, -190)).gameObject();
  offer.textoCompra = &Label(panel.transform(), "PreguntaText", Place::At(0.5f, 0.5f, 680, 300, 0, -60), 42);
  engine::Ref<CookiePurchaseController> controller = &offer;
  engine::Button& buy = IconButton(panel.transform(), "CompraButton", Place::At(0.5f, 0, 300, 110, 0, 110),
                                   "", "UI/ButtonBlue");
  // Label makes an empty text, so the caption is set by hand.
  Label(buy.transform(), "BuyText", Place::Fill(), 42, kWhite).SetText("OK");
  OnClick(buy, [controller] {
    if (auto* c = controller.Get()) c->Compra();
  });
  OnClick(
      IconButton(panel.transform(), "CloseButton", Place::At(1, 1, 90, 90, -40, -40), "", "UI/ButtonClose"),
      [controller] {
        if (auto* c = controller.Get()) c->EstadoPanelCompra(false);
      });

  engine::GameObject& poor =
      ui::MakePanel(canvas, "PanelGalletasInsuficientes", Place::At(0.5f, 0.5f, 820, 600));
  offer.panelGalletasInsuficientes = &poor;
  offer.noGalletasText =
      &Label(poor.transform(), "NoGalletasText", Place::At(0.5f, 0.5f, 720, 260, 0, 60), 42);
  engine::Button& more = IconButton(poor.transform(), "ComprarGalletas", Place::At(0.5f, 0, 320, 110, 0, 100),
                                    "", "UI/ButtonBlue");
  offer.comprarGalletasText = &Label(more.transform(), "ComprarGalletasText", Place::Fill(), 40, kWhite);
  // Both buttons of this panel run the same call, so it is named once and copied into each.
  const auto closePoor = [controller] {
    if (auto* c = controller.Get()) c->EstadoPanelMonedasInsuficientes(false);
  };
  OnClick(more, closePoor);
  OnClick(
      IconButton(poor.transform(), "CloseButton", Place::At(1, 1, 90, 90, -40, -40), "", "UI/ButtonClose"),
      closePoor);

  for (const char* name : {"RestaBCTextS", "RestaBCText"}) {
    const bool shadow = std::string_view(name) == "RestaBCTextS";
    engine::Text& label =
        Label(canvas, name, Place::At(0.5f, 1, 200, 60, shadow ? 3 : 0, shadow ? -133 : -130), 40,
              shadow ? kShadow : kWhite);
    label.gameObject().SetActive(false);
  }
}

// A room button just over the header, under every overlay and panel of the canvas.
void UnderThePanels(engine::Transform& canvas, engine::Transform& button) {
  // Takes the place right after the header and pushes later siblings up by one. With the header at
  // index 1 the first button goes to 2; the next one also takes 2 and moves the first to 3. With
  // no header the button stays where it was made, above what was built before it.
  if (engine::Transform* header = canvas.Find("CoinsPanel"))
    button.SetSiblingIndex(header->GetSiblingIndex() + 1);
}

// A banner of the daily shop or news panel, white once its picture is placed.
engine::Image& Banner(engine::Transform& panel, std::string name, const Place& place) {
  engine::Image& banner = ui::MakeImage(panel, std::move(name), place, "UI/Panel");
  // A banner is only a picture, so it leaves taps to the buttons.
  banner.SetRaycastTarget(false);
  return banner;
}

// Puts the same 90 by 90 close button in a panel's upper right corner and runs the given call on a
// tap. The call is kept by the button, so it should reach its target through a Ref, as the callers
// here do.
engine::Button& CloseControl(engine::Transform& panel, std::function<void()> call) {
  engine::Button& close =
      IconButton(panel, "CloseButton", Place::At(1, 1, 90, 90, -40, -40), "", "UI/ButtonClose");
  OnClick(close, std::move(call));
  return close;
}

// The daily shop: the day's item over the three daily cookie offers, each banner with its price and a
// buy control; the buttons that open it and the news under the header.
void BuildDailyShop(engine::Transform& canvas, CoinPurchase& shop, CookiePurchaseController& offer,
                    bool withButton) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelTiendaDiaria", Place::At(0.5f, 0.5f, 980, 1240));
  engine::Transform& root = panel.transform();
  shop.panelDailyShop = &panel;
  shop.dailyShop = &Label(root, "DailyShopText", Place::At(0.5f, 1, 760, 90, 0, -100), 56);
  shop.imagenItemDiario = &Banner(root, "ImagenItemDiario", Place::At(0.5f, 1, 600, 360, 0, -350));
  // The panel serves two objects: its texts and pictures go to the coin shop, while buying the
  // day's item goes to the cookie controller.
  engine::Ref<CookiePurchaseController> controller = &offer;
  OnClick(IconButton(root, "BotonItemDiario", Place::At(0.5f, 1, 110, 110, 250, -520), "UI/CookieCoin",
                     "UI/ButtonBlue"),
          [controller] {
            if (auto* c = controller.Get()) c->CompraItemDiario();
          });
  // Each row points at the fields to fill, so one loop sets three members spread over two objects.
  // The suffixes 0, 2 and 3 are parts of object names, not positions; the column comes from x.
  const struct {
    const char* suffix;
    engine::Ref<engine::Image>* banner;
    engine::Ref<engine::Text>* price;
    engine::Ref<engine::GameObject>* button;
  } offers[] = {{"0", &shop.imagenItemDiario0, &shop.dspt0, &offer.botonDaily0},
                {"2", &shop.imagenItemDiario2, &shop.dspt2, &offer.botonDaily2},
                {"3", &shop.imagenItemDiario3, &shop.dspt3, &offer.botonDaily3}};
  float x = -310;
  // The columns stand at x -310, 0 and 310 with banners 290 wide, so 20 units stay free between
  // them. Below each banner come the cookie and its price at -830 and the button at -940.
  for (const auto& o : offers) {
    const std::string suffix = o.suffix;
    *o.banner = &Banner(root, "ImagenItemDiario" + suffix, Place::At(0.5f, 1, 290, 174, x, -690));
    ui::MakeImage(root, "CookieIcon" + suffix, Place::At(0.5f, 1, 56, 56, x - 50, -830), "UI/CookieCoin")
        .SetRaycastTarget(false);
    *o.price = &Label(root, "PrecioDaily" + suffix, Place::At(0.5f, 1, 120, 60, x + 30, -830), 44, kInk,
                      TextAnchor::kMiddleLeft);
    *o.button = &IconButton(root, "BotonDaily" + suffix, Place::At(0.5f, 1, 100, 100, x, -940),
                            "UI/CookieCoin", "UI/ButtonBlue")
                     .gameObject();
    x += 310;
  }
  shop.itemsNotGiftableText = &Label(root, "NotGiftableText", Place::At(0.5f, 1, 820, 120, 0, -1080), 36);
  engine::Ref<CoinPurchase> daily = &shop;
  CloseControl(root, [daily] {
    if (auto* d = daily.Get()) d->EstadoPanelDailyShop(false);
  });
  // Without the button only the way in is left out: the panel and its fields are still set, but
  // shop.shopButton isn't assigned here, so its users must allow for that.
  if (withButton) {
    engine::Button& open =
        IconButton(canvas, "DailyShopButton", Place::At(0.5f, 1, 100, 100, -120, -520), "UI/DailyShop");
    OnClick(open, [daily] {
      if (auto* d = daily.Get()) d->EstadoPanelDailyShop(true);
    });
    shop.shopButton = &open.gameObject();
    // A button made this late would draw over the panels built before it, so it is moved down to
    // the header.
    UnderThePanels(canvas, open.transform());
  }
  shop.iconoDailyShop = engine::Pictures::SpriteOrPlaceholder("UI/GiftBox");
  // A transparent full-screen image, made after the shop panel so that it lies over it once
  // switched on.
  engine::GameObject& wait =
      ui::MakeImage(canvas, "PanelCompraBloqueo", Place::Fill(), {}, engine::Color(0, 0, 0, 0)).gameObject();
  wait.SetActive(false);
  shop.panelCompraBloqueo = &wait;
}

void BuildNews(engine::Transform& canvas, CoinPurchase& shop, bool withButton) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelNews", Place::At(0.5f, 0.5f, 980, 960));
  engine::Transform& root = panel.transform();
  shop.panelNews = &panel;
  shop.newsdate = &Label(root, "NewsDate", Place::At(0.5f, 1, 760, 90, 0, -100), 48);
  shop.imagenNews = &Banner(root, "ImagenNews", Place::At(0.5f, 1, 600, 360, 0, -350));
  float x = -310;
  // The name's number is worked out from the column: x of -310, 0 and 310 gives 0, 1 and 2. A new
  // start or step for x must be changed in this formula too.
  for (auto* image : {&shop.imagenNews0, &shop.imagenNews1, &shop.imagenNews2}) {
    *image = &Banner(root, "ImagenNews" + std::to_string(static_cast<int>((x + 310) / 310)),
                     Place::At(0.5f, 1, 290, 174, x, -700));
    x += 310;
  }
  engine::Ref<CoinPurchase> news = &shop;
  CloseControl(root, [news] {
    if (auto* n = news.Get()) n->EstadoPanelNews(false);
  });
  // The panel and its fields are set in either case; just the button that opens it is optional.
  if (!withButton) return;
  engine::Button& open = IconButton(canvas, "NewsButton", Place::At(0.5f, 1, 100, 100, 0, -520), "UI/News");
  OnClick(open, [news] {
    if (auto* n = news.Get()) n->EstadoPanelNews(true);
  });
  UnderThePanels(canvas, open.transform());
}

// The pet info window with its dock button (and in a visited home the info book beside the corner
// buttons), and the friend panel's slot template kept hidden for its pages.
void BuildPortraits(engine::Transform& canvas, bool visitedHome) {
  // Both parts are found by name, so BuildPanels and BuildDock must have run. If either is
  // missing, neither the board nor a button to open it is built.
  engine::Transform* info = canvas.Find("PanelPetInfo");
  engine::Transform* dock = canvas.Find("DockPanel/DockButtons");
  if (!info || !dock) return;
  engine::Ref<PetInfoBoard> board = &BuildPetInfoPanel(info->gameObject(), canvas.gameObject(), visitedHome);
  auto open = [board] {
    // The pet's info is requested before the panel is shown, and both buttons share this call, so
    // they open the window in the same way.
    if (PetInfoBoard* b = board.Get()) b->GetPetInfo(), b->EstadoPanelInfo(true);
  };
  // Anchored to the dock's upper left corner and moved 40 right and 40 up, so it stands mostly
  // above the dock, clear of the row of buttons.
  OnClick(IconButton(*dock, "InfoButton", Place::At(0, 1, 96, 96, 40, 40), "UI/PetInfoBook"), open);
  if (!visitedHome) return;
  engine::Button& book =
      IconButton(canvas, "BiografiaPetIcon", Place::At(1, 1, 110, 110, -80, -880), "UI/PetInfoBook");
  book.gameObject().SetTag("BiografiaPetIcon");
  OnClick(book, open);
}

}  // namespace

// Builds the whole canvas and fills the fields of the linked objects as it goes. The order of the
// calls matters twice over. Later siblings draw over earlier ones, so the shared overlays come
// before the panels. Some builders also look up what others made: BuildPortraits needs the dock
// and PanelPetInfo, and the shop and news buttons need the header. The links are captured as
// handles by the clicks, which do nothing once a handle gives null.
engine::GameObject& BuildHouseCanvas(engine::Scene& scene, const HouseScene& house,
                                     const HouseCanvasLinks& links) {
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  engine::Transform& root = canvas.transform();
  // Until it goes, half a second after the start-up, the fade takes every tap: no mode opens before the
  // bag, closet and pantry are refilled.
  engine::Image& fade = ui::MakeImage(root, "FadeImg", Place::Fill(), {}, engine::Color(1, 1, 1, 0));
  // The start-up switches the fade in on.
  auto& fadeIn = fade.gameObject().AddComponent<FadeImage>();
  // The picture is set and the component disabled here, so the fade is ready but doesn't run until
  // it is enabled.
  fadeIn.imagen = &fade;
  fadeIn.SetEnabled(false);
  BuildHeader(root);
  BuildCornerButtons(root);
  BuildDock(root, links.navigation);
  BuildInventoryBar(root);
  BuildOverlays(root, links.gifts);
  // Rooms 51 to 85 get the panels of a visited home, both ends included; the same test decides
  // whether the info book is added.
  BuildPanels(root, house.room >= 51 && house.room <= 85);
  BuildPortraits(root, house.room >= 51 && house.room <= 85);
  // This range starts at 50, one lower than the panels' range: room 50 has the panels of the
  // player's own home, but its list shows visited labels and leads to visited areas.
  BuildRoomList(root, links.navigation, house.room >= 50 && house.room <= 85);
  BuildLockedPanel(root, links.navigation);
  // The pet-only scenes (the dig areas) keep their room free of the house's shop buttons.
  const bool withShopButtons = house.look.kind != HouseKind::kPetOnly;
  // The shop and news panels are built in pet-only scenes too, so the linked fields they fill are
  // set there as well; the flag leaves out just the two buttons.
  BuildDailyShop(root, links.dailyShop, links.cookieOffer, withShopButtons);
  BuildNews(root, links.dailyShop, withShopButtons);
  BuildCookieOffer(root, links.cookieOffer);
  BuildBaneo(root, links.gifts);
  BuildNotificationBox(root);
  return canvas;
}

}  // namespace game
