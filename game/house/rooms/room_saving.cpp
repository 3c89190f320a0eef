// The room capture and the pet and inventory capture, read off the live scene into the holder.
#include "game/house/rooms/room_saving.h"

#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/object_tags.h"
#include "game/core/state/script_manager.h"
#include "game/garden/dirt_plot.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/rooms/room_layout_copy.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/house/rooms/room_table.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"

namespace game {

namespace {

// A list as the capture reads it; none while the scene has not filled it from the save yet, so a capture
// that early keeps the stored list.
std::optional<std::vector<CapturedSlot>> LiveSlots(const SlotList& list, bool loaded) {
  // None and an empty result mean different things: a loaded list with no slots returns an empty
  // vector, which then replaces the stored list with an empty one.
  if (!loaded) return std::nullopt;
  std::vector<CapturedSlot> slots;
  slots.reserve(list.size());
  for (const NuevoSlotItem& slot : list) slots.push_back({slot.id(), slot.quantity, slot.contained});
  return slots;
}

// Hundredths, an exact half to the even neighbour, on the double value of the coordinate.
float RoundToHundredthsHalfEven(float coordinate) {
  // The product is taken in double so that a half is judged on the coordinate's own value: 1.125
  // gives 112.5, whole 112 is even and stays, result 1.12; 1.375 gives 137.5, 137 is odd and goes
  // up, result 1.38. Floor leaves the rest between 0 and 1 for negatives too, so -0.125 becomes
  // -13 with rest 0.5 and ends at -0.12.
  const double scaled = static_cast<double>(coordinate) * 100.0;
  double whole = std::floor(scaled);
  const double rest = scaled - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<float>(whole / 100.0);
}

// Compares the squared distance with 1e-10, which means within 0.00001 units of (-4.7, -3.7, 0).
// An exact comparison would fail, because a float holding -4.7 differs slightly from the double
// constant.
bool AtRoomOneRemovalPlace(const engine::Vector3& p) {
  const double dx = p.x + 4.7, dy = p.y + 3.7, dz = p.z;
  return dx * dx + dy * dy + dz * dz < 1e-10;
}

// A sorting group on the second child takes precedence over the item's own sprite. An item with
// neither gives 0, so the layer list still gets an entry for it.
int DrawingOrder(const engine::GameObject& item) {
  const engine::Transform& t = item.transform();
  if (t.childCount() > 1) {
    if (auto* group = t.GetChild(1)->gameObject().GetComponent<engine::SortingGroup>())
      return group->sortingOrder();
  }
  auto* sprite = item.GetComponent<engine::SpriteRenderer>();
  return sprite ? sprite->sortingOrder() : 0;
}

// Items without the component give an empty text rather than no entry, which keeps the content
// list as long as the item list.
std::string ContentText(const engine::GameObject& item) {
  auto* custom = item.GetComponent<ContainableCustomItem>();
  return custom ? custom->contained : std::string();
}

// The one worn piece under an anchor, or none when it holds no piece or more than one.
engine::GameObject* OnlyPiece(engine::Transform* figure, std::string_view anchorPath) {
  engine::Transform* anchor = figure ? figure->Find(anchorPath) : nullptr;
  if (!anchor || anchor->childCount() != 1) return nullptr;
  return &anchor->GetChild(0)->gameObject();
}

// -1 stands for no piece and also for a piece without item information, so callers need not check
// the pointer from OnlyPiece first.
std::int32_t PieceId(engine::GameObject* piece) {
  auto* info = piece ? piece->GetComponent<ObjetoInfo>() : nullptr;
  return info ? info->ID : -1;
}

// True unless the picture is one of the first eye set, "petEyes1" to "petEyes52".
bool ShowsNewerEyes(std::string_view pictureName) {
  constexpr std::string_view prefix = "petEyes";
  if (!pictureName.starts_with(prefix)) return true;
  const std::string_view digits = pictureName.substr(prefix.size());
  // A leading zero or a third digit already rules the name out of the first set, so "petEyes07"
  // and "petEyes123" return true. The length limit also keeps the number below 100, so the sum
  // cannot overflow. "petEyes52" returns false and "petEyes53" true.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return true;
  int number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return true;
    number = number * 10 + (c - '0');
  }
  return number < 1 || number > 52;
}

// Rebuilds the three lists in step, so index i describes the same slot in each. With keepContents
// off, the text list is still filled with empty strings to hold that pairing.
void CaptureSlots(const std::vector<CapturedSlot>& slots, std::vector<std::int32_t>& ids,
                  std::vector<std::int32_t>& amounts, std::vector<std::string>& contents, bool keepContents) {
  ids.clear();
  amounts.clear();
  contents.clear();
  for (const CapturedSlot& slot : slots) {
    ids.push_back(slot.id);
    amounts.push_back(slot.quantity);
    contents.push_back(keepContents ? slot.contained : std::string());
  }
}

}  // namespace

void RoomSaving::Awake() {
  engine::OfferService<RoomSaveShare>(*this);
}

// Only the player's own house has a room worth capturing. Elsewhere the pet and the inventories
// are still taken, but no room list is touched.
void RoomSaving::CaptureForSave(DataInicialization& data) {
  if (data.enHabitacionLocal) {
    GuardaRooms();
  } else {
    GuardaInventariosMascota();
  }
}

void RoomSaving::CopyRoomOnShow(DataInicialization& data) {
  // The game:: prefix is needed: inside the class the member of the same name hides the free
  // function, and this call would not find it.
  game::CopyRoomOnShow(*this, RoomNumber(), data.Progreso);
}

// A reference that is already set is kept; the scene search only fills an empty one.
void RoomSaving::Start() {
  if (!scriptManager) {
    if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
  }
}

// Asks the script manager's navigator first and searches the scene only when that is empty, so it
// also works before Start has run. The fallback 0 counts as no area in KindOfRoomNumber, so
// GuardaEnLista then captures neither room nor pet.
int RoomSaving::RoomNumber() const {
  RoomNavigation* navigation = scriptManager ? scriptManager->roomNavigation.Get() : nullptr;
  if (!navigation) {
    if (engine::Runtime* world = runtime()) navigation = world->FindObjectOfType<RoomNavigation>();
  }
  return navigation ? navigation->actualRoom : 0;
}

// The order matters. Shelved items must leave their shelves before CaptureItems reads their
// transforms, and HandBackPhysics comes last because it shifts the items it releases; run earlier,
// that shift would go into the saved positions.
void RoomSaving::GuardaEnLista() {
  UnloadShelves();
  const int room = RoomNumber();
  if (KindOfRoomNumber(room) == RoomNumberKind::kOwn) {
    CaptureItems(room);
    CaptureSurfaces(room);
    CapturePlots(room);
  }
  // Room 100 has no area to capture, yet the pet and inventories are saved there as in an own
  // room. Visited rooms, 51 to 85, save neither through this method.
  if (KindOfRoomNumber(room) == RoomNumberKind::kOwn || room == 100) GuardaInventariosMascota();
  HandBackPhysics();
}

void RoomSaving::GuardaInventariosMascota() {
  GuardaPartesCorporales();
  GuardaInventario();
  GuardaCloset();
  GuardaComida();
}

// Moves the items standing on shelves to the room item container, with their bodies made kinematic
// so that physics does not move them during the capture. A shelf qualifies only when its first
// child is named "Collider", since the stored items hang under that child. Without a container
// they are left with no parent.
void RoomSaving::UnloadShelves() {
  engine::Runtime* world = runtime();
  if (!world) return;
  engine::GameObject* container = scriptManager ? scriptManager->itemsInRoom.Get() : nullptr;
  if (!container) container = world->FindWithTag(kRoomItemContainerTag);
  for (engine::GameObject* item : world->FindGameObjectsWithTag(kRoomItemTag)) {
    auto* custom = item->GetComponent<ContainableCustomItem>();
    if (!custom || custom->typeOf != "shelf" || item->transform().childCount() == 0) continue;
    engine::Transform* shelf = item->transform().GetChild(0);
    if (shelf->gameObject().name() != "Collider") continue;
    // The count is taken before the loop because each move shortens the child list; testing the
    // live count against i would end the loop about halfway.
    const int count = shelf->childCount();
    engine::Log::Info(std::to_string(count));
    // Always the shelf's current first child: the moves stop at the first one that does not qualify.
    for (int i = 0; i < count; ++i) {
      engine::Transform* first = shelf->childCount() > 0 ? shelf->GetChild(0) : nullptr;
      if (!first || !first->gameObject().CompareTag(kRoomItemTag)) continue;
      auto* body = first->gameObject().GetComponent<engine::Rigidbody2D>();
      if (!body) continue;
      body->SetIsKinematic(true);
      first->SetParent(container ? &container->transform() : nullptr, true);
    }
  }
}

// Requires an own room number, 1 to 35: the area and the lists are dereferenced without a null
// check, and GuardaEnLista makes that test beforehand. Each item adds exactly one entry to each of
// the seven lists, because the restore pairs them by index; any new early exit inside the loop
// must not leave them uneven.
void RoomSaving::CaptureItems(int room) {
  const RoomArea& area = *OwnArea(room);
  RoomLists& lists = *Room(room);
  engine::Log::Info(area.CaptureLogLine());
  lists = RoomLists{};
  engine::Runtime* world = runtime();
  if (!world) return;
  for (engine::GameObject* item : world->FindGameObjectsWithTag(kRoomItemTag)) {
    const engine::Transform& t = item->transform();
    engine::Vector3 position = t.position();
    if (room == 1 && AtRoomOneRemovalPlace(position)) world->Destroy(*item);
    auto* info = item->GetComponent<ObjetoInfo>();
    // An item without information is stored as number 0 instead of being left out. This differs
    // from PieceId, which uses -1 for the worn pieces.
    lists.Items.push_back(info ? info->ID : 0);
    // Only room 1 stores rounded coordinates. The rounding works on the local copy, so the item on
    // show does not move.
    if (room == 1) {
      position.x = RoundToHundredthsHalfEven(position.x);
      position.y = RoundToHundredthsHalfEven(position.y);
    }
    lists.Positions.push_back({position.x, position.y});
    lists.Rotaciones.push_back(t.localRotation());
    // Stores whether a body exists, not whether it is kinematic, so items just taken off a shelf
    // are still recorded as having one.
    lists.Rigidbody.push_back(item->HasComponent<engine::Rigidbody2D>());
    lists.Capas.push_back(DrawingOrder(*item));
    lists.Escalas.push_back({t.localScale().x, t.localScale().y});
    lists.Containable.push_back(ContentText(*item));
    // The main room comes from the table row and not from the room number: a mat in garden 22
    // stores 11. A room without a mat leaves the earlier main room alone.
    if (item->HasComponent<WelcomeMat>()) {
      _mainRoom = area.welcomeMatMainRoom;
      mainRoomKnown = true;
    }
  }
  MarkRoom(room);
}

// Areas with slot 0, such as gardens 10 and 11 or the tree house, have no surface record and leave
// at once. Wallpaper and floor are written and marked only as a pair, while the light is handled
// separately, so a missing surface does not stop the light from being saved.
void RoomSaving::CaptureSurfaces(int room) {
  const RoomArea& area = *OwnArea(room);
  engine::Runtime* world = runtime();
  if (!area.slot || !world) return;
  // Gardens name their two surface objects differently from rooms, so the lookup follows the
  // area's garden flag.
  auto* wallpaper = world->Find(area.garden ? "GardenWallpaper" : "RoomWallpaper");
  auto* floor = world->Find(area.garden ? "GardenFloor" : "RoomFloor");
  auto* wallpaperId = wallpaper ? wallpaper->GetComponent<game::Wallpaper>() : nullptr;
  auto* floorId = floor ? floor->GetComponent<game::Floor>() : nullptr;
  if (wallpaperId && floorId) {
    *Wallpaper(area.slot) = wallpaperId->ID;
    *Floor(area.slot) = floorId->ID;
    MarkSurface(area.slot);
  } else {
    engine::Log::Warning(area.CaptureLogLine() + ": no wallpaper or floor surface; the saved ones are kept");
  }
  if (!area.hasLight) return;
  DataInicialization* data = scriptManager ? scriptManager->dataInit.Get() : nullptr;
  if (!data) data = world->FindObjectOfType<DataInicialization>();
  // The stored value is the darkness object's own active state, so true means the lights are off.
  // Without that object the light is neither written nor marked.
  if (engine::GameObject* darkness = data ? data->luz.Get() : nullptr) {
    *Luz(area.slot) = darkness->activeSelf();
    MarkLight(area.slot);
  }
}

// Reads the plots of the area's range by tag, in two passes: tree, status and time first, then the
// fruit. A plot is marked only in the second pass, once its whole record is filled, and one that
// the scene lacks keeps its stored record.
void RoomSaving::CapturePlots(int room) {
  const RoomArea& area = *OwnArea(room);
  engine::Runtime* world = runtime();
  if (area.plots.empty() || !world) return;
  std::vector<DirtPlot*> found;
  for (int plot = area.plots.first; plot <= area.plots.last; ++plot) {
    engine::GameObject* object = world->FindWithTag("DirtPlot" + std::to_string(plot));
    DirtPlot* dirt = object ? object->GetComponent<DirtPlot>() : nullptr;
    // Missing plots are pushed as null too, since the second pass finds each by its offset: in
    // garden 32, with plots 31 to 40, plot 33 must sit at index 2.
    found.push_back(dirt);
    if (!dirt) continue;
    PlotRecord& record = *Plot(plot);
    record.TreeID = dirt->treeID;
    record.Status = dirt->isActive;
    record.Tiempo = dirt->tiempoPlantaje;
  }
  for (int plot = area.plots.first; plot <= area.plots.last; ++plot) {
    DirtPlot* dirt = found[static_cast<std::size_t>(plot - area.plots.first)];
    if (!dirt) continue;
    Plot(plot)->frutas = dirt->frutasStatus;
    MarkPlot(plot);
  }
}

// Copies the worn pieces, their texts, the eyes and the hand accessory from the figure.
// outfitCaptured is set only at the end, so without a pet figure nothing is changed and the flag
// is not raised.
void RoomSaving::GuardaPartesCorporales() {
  engine::Runtime* world = runtime();
  engine::GameObject* pet = world ? world->FindWithTag("Mascota") : nullptr;
  if (!pet) {
    engine::Log::Warning("no pet figure: the saved outfit is kept");
    return;
  }
  engine::Transform* figure = &pet->transform();
  const engine::Vector3 where = figure->position();
  // Beyond room 17 the horizontal position is replaced by -2 and only the height is kept. In room
  // 20, a pet at (6, 1) is stored as (-2, 1).
  _petPos = RoomNumber() <= 17 ? engine::Vector2{where.x, where.y} : engine::Vector2{-2.0f, where.y};

  _Top = PieceId(OnlyPiece(figure, "PetTop/PetTopCloth"));
  _Mascara = PieceId(OnlyPiece(figure, "PetHead/PetMask"));
  // Number 0 is turned into -1 for the mask, so both read as no mask; the other pieces keep a 0 as
  // it is.
  if (_Mascara == 0) _Mascara = -1;
  _Pants = PieceId(OnlyPiece(figure, "PetTop/PetPantsCloth"));
  _Lentes = PieceId(OnlyPiece(figure, "PetHead/PetGlasses"));
  _Sombrero = PieceId(OnlyPiece(figure, "PetHead/PetHat"));
  _Tail = PieceId(OnlyPiece(figure, "PetTop/PetTailCloth"));
  _Alas = PieceId(OnlyPiece(figure, "PetTop/PetWings"));
  _Zapatos = PieceId(OnlyPiece(figure, "PetTop/PetShoes"));
  _Peluca = PieceId(OnlyPiece(figure, "PetHead/PetWig"));

  // A text stays as it was when its anchor does not hold exactly one piece.
  if (auto* top = OnlyPiece(figure, "PetTop/PetTopCloth")) _configPetShirt = ContentText(*top);
  engine::Log::Info("ConfiPetShirt es: " + _configPetShirt);
  if (auto* hat = OnlyPiece(figure, "PetHead/PetHat")) _configPetHat = ContentText(*hat);
  if (auto* wig = OnlyPiece(figure, "PetHead/PetWig")) _configPetWig = ContentText(*wig);

  engine::Transform* eye = figure->Find("PetFace/PetEyeRight");
  auto* eyeSprite = eye ? eye->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  // A missing eye, renderer or picture passes an empty name, which ShowsNewerEyes answers with
  // true.
  const bool hasPicture = eyeSprite && eyeSprite->sprite();
  _SLMUKOjos =
      ShowsNewerEyes(hasPicture ? std::string_view(eyeSprite->sprite()->name()) : std::string_view());

  // Reset first, so that a removed accessory does not survive from the previous capture. The hand
  // may hold other children, so the first one whose item type matches decides.
  _AccesorioMano = -1;
  if (engine::Transform* hand = figure->Find("PetTop/PetRightArm/Acc")) {
    for (engine::Transform* child : hand->children()) {
      auto* info = child->gameObject().GetComponent<ObjetoInfo>();
      if (info && info->itemType == "handAccessory") {
        _AccesorioMano = info->ID;
        break;
      }
    }
  }
  outfitCaptured = true;
}

// The captured flag is raised only when the list was loaded, and GuardaCloset and GuardaComida
// keep the same rule with their own flags. An early save therefore leaves both the holder's lists
// and the flag untouched.
void RoomSaving::GuardaInventario() {
  if (const auto slots = LiveSlots(Inventario::nuevaListaItems(), GameManager::Current().inventarioCargado)) {
    CaptureSlots(*slots, _itemsToSave, _itemsAmount, _containedInventory, true);
    bagCaptured = true;
  }
}

void RoomSaving::GuardaCloset() {
  if (const auto slots = LiveSlots(Inventario::nuevaListaClothes(), GameManager::Current().ropaCargado)) {
    CaptureSlots(*slots, _clothesToSave, _clothAmount, _containedClothes, true);
    closetCaptured = true;
  }
}

void RoomSaving::GuardaComida() {
  if (const auto slots = LiveSlots(Inventario::nuevaListaFood(), GameManager::Current().foodCargado)) {
    // Food keeps no content text: false fills that list with empty strings of the same count.
    CaptureSlots(*slots, _foodToSave, _foodAmount, _containedFood, false);
    pantryCaptured = true;
  }
}

// Releases every kinematic room item, not only those UnloadShelves froze, and runs for any room
// number. An item that should stay kinematic through a save would not survive this step.
void RoomSaving::HandBackPhysics() {
  engine::Runtime* world = runtime();
  if (!world) return;
  for (engine::GameObject* item : world->FindGameObjectsWithTag(kRoomItemTag)) {
    auto* body = item->GetComponent<engine::Rigidbody2D>();
    if (!body || !body->isKinematic()) continue;
    engine::Log::Info("Se encontro Kinematic");
    // The small lift is applied while the body is still kinematic, so the item is already 0.01
    // higher when physics takes over.
    engine::Vector3 p = item->transform().position();
    p.y += 0.01f;
    item->transform().SetPosition(p);
    body->SetIsKinematic(false);
  }
}

}  // namespace game
