// Room moves: test the target's requirement, then block touches and change scene, or refuse.
#include "game/house/rooms/room_navigation.h"

#include <memory>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/save_data.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/room_table.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/visited_home.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/xray.h"

namespace game {
namespace {

std::string Localised(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Tables A and B: the operation names of the own and the visited list.
const std::unordered_map<std::string_view, int>& OwnMoves() {
  // The number is the area's, not the one in the name: the first two gardens take 10 and 11, so
  // GoToRoom10 leads to area 12. The keys view string literals, which live as long as the program.
  static const std::unordered_map<std::string_view, int> moves = {
      {"GoToRoom1", 1},    {"GoToRoom2", 2},    {"GoToRoom3", 3},    {"GoToRoom4", 4},
      {"GoToRoom5", 5},    {"GoToRoom6", 6},    {"GoToRoom7", 7},    {"GoToRoom8", 8},
      {"GoToRoom9", 9},    {"GoToGarden", 10},  {"GoToGarden2", 11}, {"GoToRoom10", 12},
      {"GoToRoom11", 13},  {"GoToRoom12", 14},  {"GoToRoom13", 15},  {"GoToRoom14", 16},
      {"GoToRoom15", 17},  {"GoToRoom16", 18},  {"GoToRoom17", 19},  {"GoToRoom18", 20},
      {"GoToRoom19", 21},  {"GoToGarden3", 22}, {"GoToGarden4", 23}, {"GoToTreeHouse", 24},
      {"GoToIgloo", 25},   {"GoToLava", 26},    {"GoToRainbow", 27}, {"GoToRainbowGarden", 28},
      {"GoToRoom29", 29},  {"GoToRoom30", 30},  {"GoToRoom31", 31},  {"GoToGarden5", 32},
      {"GoToGarden6", 33}, {"GoToRoom34", 34},  {"GoToGarden7", 35}};
  return moves;
}

const std::unordered_map<std::string_view, int>& VisitedMoves() {
  // Visited numbers are no fixed offset from the own ones: GoToGarden3 is 22 but its visitor move
  // is 75, and the tree house goes from 24 to 72. Two pairs of names share a number, such as
  // GoToRoom32Visitor and GoToGarden5Visitor at 82.
  static const std::unordered_map<std::string_view, int> moves = {
      {"GoToRoom1Visitor", 51},         {"GoToRoom2Visitor", 52},   {"GoToRoom3Visitor", 53},
      {"GoToRoom4Visitor", 54},         {"GoToRoom5Visitor", 55},   {"GoToRoom6Visitor", 56},
      {"GoToRoom7Visitor", 57},         {"GoToRoom8Visitor", 58},   {"GoToRoom9Visitor", 59},
      {"GoToGardenVisitor", 60},        {"GoToGarden2Visitor", 61}, {"GoToRoom10Visitor", 62},
      {"GoToRoom11Visitor", 63},        {"GoToRoom12Visitor", 64},  {"GoToRoom13Visitor", 65},
      {"GoToRoom14Visitor", 66},        {"GoToRoom15Visitor", 67},  {"GoToRoom16Visitor", 68},
      {"GoToRoom17Visitor", 69},        {"GoToRoom18Visitor", 70},  {"GoToRoom19Visitor", 71},
      {"GoToTreeHouseVisitor", 72},     {"GoToIglooVisitor", 73},   {"GoToLavaVisitor", 74},
      {"GoToGarden3Visitor", 75},       {"GoToGarden4Visitor", 76}, {"GoToRainbowVisitor", 77},
      {"GoToRainbowGardenVisitor", 78}, {"GoToRoom29Visitor", 79},  {"GoToRoom30Visitor", 80},
      {"GoToRoom31Visitor", 81},        {"GoToRoom32Visitor", 82},  {"GoToGarden5Visitor", 82},
      {"GoToRoom33Visitor", 83},        {"GoToGarden6Visitor", 83}, {"GoToRoom34Visitor", 84},
      {"GoToGarden7Visitor", 85}};
  return moves;
}

// The item number of an area's cookie-coin offer, by its DataValues field.
std::int32_t OfferItem(const DataValues& values, std::string_view offer) {
  // The table holds pointers to members, so the item number is read from the given DataValues at
  // each call. An offer name missing here yields 0.
  static const std::unordered_map<std::string_view, int DataValues::*> fields = {
      {"room18", &DataValues::room18},   {"room19", &DataValues::room19},
      {"room20", &DataValues::room20},   {"room21", &DataValues::room21},
      {"room29", &DataValues::room29},   {"room30", &DataValues::room30},
      {"room31", &DataValues::room31},   {"garden3", &DataValues::garden3},
      {"garden4", &DataValues::garden4}, {"garden5", &DataValues::garden5},
      {"garden6", &DataValues::garden6}, {"treeHouse", &DataValues::treeHouse}};
  auto field = fields.find(offer);
  return field == fields.end() ? 0 : values.*(field->second);
}

// The gates read the house data of the navigator's scene; a scene without one opens no gated room.
bool OwnTest(const engine::Component& from, const RoomArea& area) {
  const DataInicialization* data = HouseData(from);
  return data && OwnTestPasses(area, data->nivel, GameManager::Current(), data->Progreso);
}

bool TwinTest(const RoomArea& area) {
  // The tree pointer may be null, and then each gated twin counts as closed.
  const std::shared_ptr<const nlohmann::json>& visited = DataVisitorInitialization::itemData();
  return visited && TwinTestPasses(area, *visited);
}

}  // namespace

void RoomNavigation::Register() {
  ScriptManager::RegisterManager<RoomNavigation>("roomNavigation", &ScriptManager::roomNavigation);
}

void RoomNavigation::Awake() {
  // The one object is offered under three interfaces, so a caller asks for the role it needs and
  // need not know this class.
  engine::OfferService<RoomOnShow>(*this);
  engine::OfferService<RoomListLocks>(*this);
  engine::OfferService<VisitorRoomEntry>(*this);
}

void RoomNavigation::Start() {
  scriptManager = engine::FindObjectOfType<ScriptManager>();
  // Both colours must be set before ChecaRoomYCambiaColor, which paints the current room's button
  // with one of them.
  colorVerde = engine::Color(0.514f, 1, 0.576f, 1);
  colorAzul = engine::Color(0.42f, 0.929f, 1, 1);
  ChecaRoomYCambiaColor();
  loadingManager = engine::FindObjectOfType<NextScene>();
}

// A name's index in kButtonNames is also its index in buttons, so the two must keep the same
// order. The result is null for an unknown name and for a reference that holds no object.
engine::GameObject* RoomNavigation::Button(std::string_view field) const {
  for (std::size_t i = 0; i < kButtonNames.size(); ++i)
    if (kButtonNames[i] == field) return buttons[i].Get();
  return nullptr;
}

void RoomNavigation::ChecaRoomYCambiaColor() {
  // The own numbers are tried first and the visited twins second; a number in neither leaves the
  // list as it is. Later, own being null is what marks a visited house.
  const RoomArea* own = OwnArea(actualRoom);
  const RoomArea* area = own ? own : AreaOfVisitedTwin(actualRoom);
  if (!area) return;
  engine::GameObject* button = Button(area->button);
  if (button) {
    // Visited rooms are all green. Of the own ones, 1 to 9 and 12 to 17 are green and the rest
    // blue: 11 fails both ranges and turns blue, 12 passes the second.
    const bool verde = !own || (area->number <= 9) || (area->number >= 12 && area->number <= 17);
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(verde ? colorVerde : colorAzul);
    if (auto* pressable = button->GetComponent<engine::Button>()) {
      // The room on show cannot be chosen again from the list. The button's transition is switched
      // off too, so that its disabled state does not tint over the colour just set.
      pressable->SetInteractable(false);
      pressable->SetTransition(engine::Selectable::Transition::kNone);
    }
  }
  SetText(roomIndex, std::string(own ? area->label : area->visitedLabel));
}

// True shows the first page and false the second. The arrow sprites follow: on the first page only
// the right one looks enabled, on the second only the left one.
void RoomNavigation::StatusNormalRooms(bool estado) {
  if (auto* right = botonRight.Get()) right->SetSprite(estado ? botonHabilitadoNext : botonInhabilitadoNext);
  if (auto* left = botonLeft.Get()) left->SetSprite(estado ? botonInhabilitadoNext : botonHabilitadoNext);
  // Visited numbers start at 51 and own ones end at 35, so 50 splits them. The choice decides
  // whether the gates are tested against the player's own progress or the visited save.
  if (actualRoom >= 50)
    ChecaSiEstaDesbloqueadaVisitado();
  else
    ChecaSiEstaDesbloqueada();
  // Comparing with estado serves both pages: index 30 is below 31, so it shows when estado is
  // true, and index 31 shows when it is false.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (engine::GameObject* button = buttons[i].Get()) button->SetActive((i < kFirstPageButtons) == estado);
  // Each page shows its own title only.
  if (engine::Text* title = textoRooms.Get()) title->gameObject().SetActive(estado);
  if (engine::Text* title = textoExtraRooms.Get()) title->gameObject().SetActive(!estado);
}

// Icons are only ever switched off here; nothing in this class puts one back, so an opened area
// keeps its icon hidden while its button object lives.
void RoomNavigation::HideLockIcon(const RoomArea& area) {
  engine::GameObject* button = Button(area.button);
  if (!button) return;
  if (engine::Transform* icon = button->transform().Find("LockIcon")) icon->gameObject().SetActive(false);
}

void RoomNavigation::ChecaSiEstaDesbloqueada() {
  SetText(textoRooms, Localised("label_normal_rooms"));
  SetText(textoExtraRooms, Localised("label_secret_rooms"));
  engine::Log::Info("Checando indices casa local");
  // Areas without a requirement are passed over, as they have no gate to test. The others are
  // tested afresh on each call, so an area opened since the last look loses its icon now.
  for (const RoomArea& area : RoomAreas())
    if (area.requirement != Requirement::kNone && OwnTest(*this, area)) HideLockIcon(area);
}

void RoomNavigation::ChecaSiEstaDesbloqueadaVisitado() {
  engine::Log::Info("Checando indices casa visitada");
  for (const RoomArea& area : RoomAreas())
    if (area.requirement != Requirement::kNone && TwinTest(area)) HideLockIcon(area);
}

void RoomNavigation::ActivaPanelRoom() {
  Show(panelRoom, true);
  // The blocking screen is switched on only when it is off, since another popup may already have
  // it up.
  if (engine::GameObject* screen = pantallaBloqueoPopUps.Get(); screen && !screen->activeSelf())
    screen->SetActive(true);
}

// The blocking screen goes down with the list, so a caller that opens another panel next must
// raise the screen again.
void RoomNavigation::DesactivaPanelRoom() {
  Show(panelRoom, false);
  Show(pantallaBloqueoPopUps, false);
}

void RoomNavigation::DesactivaPanelHabitacionBloqueada() {
  Show(panelContenidoBloqueado, false);
}

// The order matters: DesactivaPanelRoom also hides the blocking screen, so the screen is shown
// after it and not before.
void RoomNavigation::ShowLockedPanel() {
  DesactivaPanelRoom();
  Show(pantallaBloqueoPopUps, true);
  Show(panelContenidoBloqueado, true);
}

// The title is found as a child named "ErrorText"; if the panel, the child or its text component
// is absent, the title stays as it was.
void RoomNavigation::SetLockedTitle(std::string_view key) {
  engine::GameObject* panel = panelContenidoBloqueado.Get();
  engine::Transform* title = panel ? panel->transform().Find("ErrorText") : nullptr;
  if (auto* label = title ? title->gameObject().GetComponent<engine::Text>() : nullptr)
    label->SetText(Localised(key));
}

void RoomNavigation::GoToRoomNotAvailable() {
  SetText(mensajePanelContBloqueado, Localised("label_room_not_available"));
  SetLockedTitle("label_ups2");
  DesactivaPanelRoom();
  Show(pantallaBloqueoPopUps, true);
  Show(panelContenidoBloqueado, true);
}

// Builds the message from the localised label, a space and the level, shows it in the locked panel
// and returns the same text. It opens no panel itself; Refuse does that first through
// ShowLockedPanel.
std::string RoomNavigation::RetornaRequerimientoNivelRoom(const std::string& nivel) {
  SetLockedTitle("label_ups2");
  std::string message = Localised("label_level_required_room") + " " + nivel;
  SetText(mensajePanelContBloqueado, message);
  return message;
}

std::string RoomNavigation::RetornaRequerimientoNivelJardin(const std::string& nivel) {
  SetLockedTitle("label_ups2");
  std::string message = Localised("label_level_required_garden") + " " + nivel;
  SetText(mensajePanelContBloqueado, message);
  return message;
}

// The blocking image belongs to the gifts component, reached through the script manager. If either
// is absent nothing is blocked and the move still goes ahead.
void RoomNavigation::BlockRoomPanel() {
  ScriptManager* registry = scriptManager.Get();
  GetGifts* gifts = registry ? registry->getGifts.Get() : nullptr;
  if (gifts) Show(gifts->imagenBloqueoGridRegalos, true);
}

// Touches are blocked first, so a second press cannot start another move while the scene loads.
// The target name is stored in the holder before the loader scene is requested, because that
// request carries no target. The loader comes in additively, on top of the current scene; without
// a holder the target is entered directly. The room number changes last and is written on both
// paths.
void RoomNavigation::PassMove(std::string_view scene, int number) {
  BlockRoomPanel();
  if (NextScene* holder = loadingManager.Get()) {
    holder->nextScene = std::string(scene);
    runtime()->LoadScene(scenes::kSceneLoader, engine::LoadSceneMode::kAdditive);
  } else {
    GoToScene(scene);
  }
  actualRoom = number;
}

void RoomNavigation::GoToOwnArea(int number) {
  const RoomArea* area = OwnArea(number);
  if (!area) return;
  if (number == 27)
    engine::Log::Info(std::string("Rainbow desbloqueado: ") +
                      (GameManager::Current().isRainbowUnlocked ? "True" : "False"));
  // The gate comes before any change of state, so a refused move leaves the room number and the
  // greeting flag alone.
  if (!OwnTest(*this, *area)) return Refuse(*area);
  if (number == 1) GameManager::Current().estaSaludandoVisita = false;
  PassMove(area->scene, number);
}

// Tells the player why an own area stayed shut, by the kind of its requirement. GoToOwnArea calls
// it after a failed test; visited moves do not use it.
void RoomNavigation::Refuse(const RoomArea& area) {
  switch (area.requirement) {
    case Requirement::kNone:
      return;
    case Requirement::kLevel:
      ShowLockedPanel();
      // Area 11 is a garden, so it gets the garden wording; the other level-gated areas get the
      // room wording.
      if (area.number == 11)
        RetornaRequerimientoNivelJardin(std::to_string(area.level));
      else
        RetornaRequerimientoNivelRoom(std::to_string(area.level));
      return;
    case Requirement::kOffer: {
      ScriptManager* registry = scriptManager.Get();
      CookiePurchaseController* offer = registry ? registry->cookiePurchaseController.Get() : nullptr;
      DataValues* values = registry ? registry->dataValues.Get() : nullptr;
      if (!offer) return engine::Log::Error("no cookie-coin purchase panel in this scene");
      // The item number and the three flags are filled in before the panel opens, so it starts
      // with this offer and not with the one before. Without DataValues the item number is 0.
      offer->purchasingItem = values ? OfferItem(*values, area.offer) : 0;
      offer->isAnItem = false;
      offer->isDailyItem = false;
      offer->isCookieItem = true;
      offer->EstadoPanelCompra(true);
      return;
    }
    case Requirement::kSpecialItem:
      ShowLockedPanel();
      SetText(mensajePanelContBloqueado, Localised("label_special_item_required"));
      return;
    case Requirement::kBuildItYourself: {
      XRay* checker = engine::FindObjectOfType<XRay>();
      // This stands when the scene has no checker, so the player then gets the build hint.
      std::string outcome = "Locked";
      if (checker) {
        // Area 34 is judged by the room's build status, any other area of this kind by the
        // garden's. The check runs first, and only then is its status text read.
        if (area.number == 34) {
          checker->ChecaRoomBIY();
          outcome = checker->estatusRoomBIY;
        } else {
          checker->ChecaJardinBIY();
          outcome = checker->estatusJardinBIY;
        }
      }
      ShowLockedPanel();
      SetText(mensajePanelContBloqueado, outcome == "Locked"
                                             ? "Locked!  \n You can build it in \n-Build It Yourself Panel- "
                                             : "Checking your room...\n Estatus: " + outcome);
      return;
    }
  }
}

// Unlike an own move, a failed gate here ends silently: no panel opens and the room number stays.
void RoomNavigation::GoToVisitedArea(int visitedNumber) {
  const RoomArea* area = AreaOfVisitedTwin(visitedNumber);
  if (!area) return;
  if (area->requirement != Requirement::kNone && !TwinTest(*area)) return;
  PassMove(area->visitedScene, visitedNumber);
}

// The result tells whether the name is known, not whether the move happened: a locked room still
// returns true after its refusal. The lists share no name, since the visited ones end in
// "Visitor", so the order of the searches does not matter.
bool RoomNavigation::GoTo(std::string_view operation) {
  if (auto own = OwnMoves().find(operation); own != OwnMoves().end()) {
    GoToOwnArea(own->second);
    return true;
  }
  if (auto visited = VisitedMoves().find(operation); visited != VisitedMoves().end()) {
    GoToVisitedArea(visited->second);
    return true;
  }
  return false;
}

// The flag is passed as a pointer to member, so one method serves all five doors. It is set before
// the move and stays set afterwards. GoToOwnArea is bypassed, so no gate is tested.
void RoomNavigation::DoorMove(bool GameManager::*flag, int number) {
  GameManager::Current().*flag = true;
  if (const RoomArea* area = OwnArea(number)) PassMove(area->scene, number);
}

void RoomNavigation::GoToTreeHouseDoor() {
  DoorMove(&GameManager::isTreeHouseUnlocked, 24);
}
void RoomNavigation::GoToIglooDoor() {
  DoorMove(&GameManager::isIglooUnlocked, 25);
}
void RoomNavigation::GoToLavaDoor() {
  DoorMove(&GameManager::isLavaRoomUnlocked, 26);
}
void RoomNavigation::GoToRainbowDoor() {
  DoorMove(&GameManager::isRainbowUnlocked, 27);
}
void RoomNavigation::GoToRainbowGardenDoor() {
  DoorMove(&GameManager::isRainbowGardenUnlocked, 28);
}

// Scene and number are used as given, with no lookup and no gate, so the caller must pass a pair
// that belongs together.
void RoomNavigation::GoToMainRoomVisitor(const std::string& room, int number) {
  PassMove(room, number);
}

// Without a main room the visit lands in area 51 through the usual visited move. With one, the
// landing table supplies scene and number together, and the gates are skipped.
void RoomNavigation::GoToVisitedMainRoom(std::optional<std::int64_t> mainRoom) {
  if (!mainRoom) return GoToRoom1Visitor();
  const VisitLanding landing = LandingForMainRoom(mainRoom);
  GoToMainRoomVisitor(std::string(landing.scene), landing.number);
}

// The three flags are set before the scene change begins. PassMove is not used, so the room number
// keeps its last value and the gift grid is not blocked.
void RoomNavigation::GoToCity() {
  GameManager& game = GameManager::Current();
  game.estaSaludandoVisita = false;
  game.enMinijuego = false;
  game.yaSaludo = true;
  if (NextScene* holder = loadingManager.Get()) {
    holder->nextScene = ItemDB::cityPath();
    runtime()->LoadScene(scenes::kSceneLoader, engine::LoadSceneMode::kAdditive);
  } else {
    GoToScene(ItemDB::cityPath());
  }
}

}  // namespace game
