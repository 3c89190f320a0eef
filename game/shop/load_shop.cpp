/*
 * Builds a shop floor from its layout and carries the player's balances and purchases from the
 * stored save through the visit and back. Start picks the layout, begins the task that places
 * items, tags and camera limits a frame later, then reads the save and fills the balances and the
 * buy queue. During the visit the money stands in `gc` and `bc` and the purchases in the
 * GameManager's queue. The saving methods all go through Store, which refuses to write unless the
 * save was read first. Leaving for the city commits the visit and is called off when that fails.
 */
#include "game/shop/load_shop.h"

#include <cmath>
#include <exception>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/shape_colliders.h"
#include "engine/platform/system_locale.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/text/text_case.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/object_tags.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/move_camera.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/wearables/garment_measures.h"
#include "game/pet/wearables/limb_pieces.h"
#include "game/shop/shop_floors.h"

namespace game {
namespace {

using engine::GameObject;

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

template <class T>
bool Keeps(const engine::Component& c) {
  return engine::ComponentAs<T>(&c) != nullptr;
}

// The floor's picture, tap box, catalogue data, preview measures and animation.
bool KeptOnFloor(const engine::Component& c) {
  // This is an allow-list: a component type not named here is stripped from every placed item.
  // ObjetoInfo has to stay because limited offers find their item by its ID, and the measures
  // because DressForFloor tells the garments apart by them.
  return Keeps<engine::Transform>(c) || Keeps<engine::RectTransform>(c) || Keeps<engine::SpriteRenderer>(c) ||
         Keeps<ObjetoInfo>(c) || Keeps<engine::BoxCollider2D>(c) || Keeps<MedidasAlas>(c) ||
         Keeps<MedidasCamisa>(c) || Keeps<MedidasPants>(c) || Keeps<MedidasZapatos>(c) ||
         Keeps<engine::Animator>(c);
}

// The behaviour T of the object's child `index`, removed so the piece stays where the template draws it.
template <class T>
void RemovePiece(GameObject& object, int index) {
  engine::Transform* child = object.transform().GetChild(index);
  if (T* piece = child ? child->gameObject().GetComponent<T>() : nullptr) engine::Destroy(*piece);
}

void FitSurface(GameObject& object, engine::Vector3 scale) {
  object.transform().SetLocalScale(scale);
  // Whatever tap box the prototype came with is replaced by a 1 by 1 box with no offset.
  if (auto* box = object.GetComponent<engine::BoxCollider2D>()) {
    box->SetOffset({0, 0});
    box->SetSize({1, 1});
  }
}

// The layout's wallpaper and floor sizes, and the limb pieces that would go looking for a pet.
void DressForFloor(GameObject& object) {
  if (engine::text::ContainsIgnoreCase(object.name(), "Wallpaper")) FitSurface(object, {1.3f, 1.4f, 2.46f});
  if (engine::text::ContainsIgnoreCase(object.name(), "Floor")) FitSurface(object, {1.25f, 1.25f, 1.19f});
  // The pieces removed below sit at child indexes up to 2, so an object with fewer than three
  // children is left alone.
  if (object.transform().childCount() <= 2) return;
  if (object.GetComponent<MedidasCamisa>()) {
    RemovePiece<LongArmLeft>(object, 1);
    RemovePiece<LongArmRight>(object, 2);
  }
  if (object.GetComponent<MedidasZapatos>()) {
    RemovePiece<LeftShoe>(object, 0);
    RemovePiece<RightShoe>(object, 1);
  }
  if (object.GetComponent<MedidasPants>()) {
    RemovePiece<LongLegLeft>(object, 1);
    RemovePiece<LongLegRight>(object, 2);
  }
}

// False for NaN and for either infinity; PlaceItems and PlaceTags leave out an entry whose place
// fails this.
bool Finite(engine::Vector2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

// The culture is looked up at each call. In an English one 1234567 reads "1,234,567".
std::string GroupedFigure(std::int32_t value) {
  return engine::text::FormatGrouped(value, engine::text::Culture::ByName(engine::CurrentCultureName()));
}

void PriceTag::VisitFields(engine::FieldVisitor& visit) {
  visit("type", type);
}

void ShopController::GoToCity() {
  engine::Runtime* world = runtime();
  if (!world) return;
  // A failed commit keeps the player on the floor, since leaving would lose the visit. In a scene
  // without a LoadShop there is nothing to commit and the city loads at once.
  if (auto* floor = world->FindObjectOfType<LoadShop>(); floor && !floor->ExitShop()) return;
  world->LoadScene(ItemDB::cityPath().empty() ? scenes::kCity : std::string_view(ItemDB::cityPath()));
}

void LoadShop::Start() {
  engine::Runtime* world = runtime();
  if (!world) return;
  scriptManager = world->FindObjectOfType<ScriptManager>();
  loadingManager = NextScene::Find();
  if (const ShopFloor* floor = FloorOfLayout(tiendaACargar)) {
    // `floor->config` is a pointer to a member of DataTables, so each floor's entry selects its
    // own layout text. Problems in the reading are logged, and the layout that came with them is
    // still used.
    const ShopLayoutReading reading = ReadPlaceableShopJson(DataTables::Current().*floor->config);
    for (const std::string& problem : reading.problems)
      engine::Log::Warning("shop floor \"" + tiendaACargar + "\": " + problem);
    itemData = reading.layout;
    StartCoroutine(InicializaObjetosEnTienda());
  } else {
    engine::Log::Warning("shop floor: no layout is named \"" + tiendaACargar + "\"; the floor stays empty");
  }
  if (!ReadSave()) return;
  // Coins come from the house's live balance and star coins from the save record. A commit writes
  // both to the save and hands the coins back to the live balance.
  gc = DataInicialization::coins();
  bc = Progreso.PremiumCoins;
  RebuildQueue();
  UpdateShopBalances();
}

// Loads and decrypts the stored save into the record and the tree. `saveRead_` is set only at the
// end, so after a failure Store refuses to replace the stored text with a default record.
bool LoadShop::ReadSave() {
  jsonString = GameServices::Prefs().GetString(kSaveDataKey);
  try {
    const std::string plain = DecryptFromHexText(jsonString, GameSettings::DataKey());
    if (!DataVisitorInitialization::IsValidJson(plain)) throw SaveFormatError("the save is not JSON");
    SaveReading read = ReadSaveWithTree(plain);
    Progreso = std::move(read.record);
    userData = std::move(read.tree);
  } catch (const std::exception& e) {
    // The stored save stays as it is: no commit of this floor writes over it.
    engine::Log::Error(std::string("shop floor: the stored save cannot be read, back to the title: ") +
                       e.what());
    if (engine::Runtime* world = runtime()) world->LoadScene(scenes::kMainTitle);
    return false;
  }
  GameManager::Current().playerData = jsonString;
  saveRead_ = true;
  return true;
}

// The queue starts with what the save already holds, so the committed totals must start empty;
// otherwise the first commit would count those items twice.
void LoadShop::RebuildQueue() {
  GameManager& gm = GameManager::Current();
  // Whatever the static queue held is in the save already, or was never paid for.
  gm.itemsBought = Progreso.itemsBought;
  gm.xpearned = Progreso.xpearned;
  gm.itemsComprados = Progreso.itemsCompradosT;
  committedQueue_.clear();
  committedBought_ = committedXp_ = 0;
}

void LoadShop::UpdateShopBalances() {
  Write(txt_gc, GroupedFigure(gc));
  Write(txt_gcs, GroupedFigure(gc));
  Write(txt_bc, GroupedFigure(bc));
  Write(txt_bcs, GroupedFigure(bc));
}

// Builds the new save from a copy of the floor's record and changes memory only after the
// preference store has accepted the text. A failure at any step therefore leaves the record, the
// live coins and `playerData` as they were. Without `withQueue`, the queue and counters written
// are those of the record.
bool LoadShop::Store(bool withQueue, bool commit) {
  if (!saveRead_) {
    engine::Log::Error("shop floor: the save was not read, so nothing is written over it");
    return false;
  }
  SAVEDATA record = Progreso;
  record.Coins = gc;
  record.PremiumCoins = bc;
  GameManager& gm = GameManager::Current();
  if (withQueue) {
    // A commit adds what was bought since the last one to what that one stored.
    record.itemsBought = committedQueue_;
    // For example, a save with 2 queued items and 1 bought gives a first commit of 0 + 3. ExitShop
    // then moves those 3 to the committed side, and one more purchase makes the next commit 3 + 1.
    record.itemsBought.insert(record.itemsBought.end(), gm.itemsBought.begin(), gm.itemsBought.end());
    record.itemsCompradosT = committedBought_ + gm.itemsComprados;
    record.xpearned = committedXp_ + gm.xpearned;
  }
  std::string saveText;
  try {
    saveText = EncryptToHexText(WriteSaveJson(record), GameSettings::DataKey());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("shop floor: the visit was not saved: ") + e.what());
    return false;
  }
  if (!GameServices::Prefs().SetString(kSaveDataKey, saveText)) {
    engine::Log::Error("shop floor: the preference store refused the save text");
    return false;
  }
  if (commit) {
    Progreso = std::move(record);
    DataInicialization::coins() = gc;
  }
  // Done even without a commit, so `playerData` matches the stored text after every successful
  // write.
  gm.playerData = std::move(saveText);
  return true;
}

bool LoadShop::ExitShop() {
  if (!Store(true)) return false;
  GameManager& gm = GameManager::Current();
  // Store has just put the combined queue and counters into Progreso, so these copies are the full
  // totals so far. The static queue is emptied afterwards because Store adds the two together.
  committedQueue_ = Progreso.itemsBought;
  committedBought_ = Progreso.itemsCompradosT;
  committedXp_ = Progreso.xpearned;
  gm.itemsComprados = 0;
  gm.itemsBought.clear();
  gm.xpearned = 0;
  engine::Log::Info("Se ha guardado la visita a la tienda");
  return true;
}

bool LoadShop::Save() {
  return Store(false);
}

bool LoadShop::SavePurchases() {
  return Store(true, false);
}

void LoadShop::GoToCity() {
  GameManager& gm = GameManager::Current();
  gm.estaSaludandoVisita = false;
  gm.yaSaludo = true;
  gm.enMinijuego = false;
  NextScene* holder = loadingManager.Get();
  engine::Runtime* world = runtime();
  if (!holder || !world) {
    engine::Log::Error("shop floor: no next-scene holder, the player stays");
    return;
  }
  // The destination goes into the holder before the load, because LoadScene is given only the
  // loading scene's name.
  holder->nextScene = ItemDB::cityPath().empty() ? std::string(scenes::kCity) : ItemDB::cityPath();
  world->LoadScene(scenes::kSceneLoader, engine::LoadSceneMode::kAdditive);
}

void LoadShop::ExitToCity() {
  if (ExitShop()) GoToCity();
}

void LoadShop::DestroyAllComponent1(GameObject& object) {
  for (const auto& component : object.components())
    if (!component->IsRemoved() && !KeptOnFloor(*component)) engine::Destroy(*component);
}

// The helpers use `runtime()` unchecked and rely on the test here. A scene without the item
// container still gets its price tags and camera limits.
engine::Task LoadShop::InicializaObjetosEnTienda() {
  co_await engine::NextFrame();
  engine::Runtime* world = runtime();
  if (!world) co_return;
  if (GameObject* container = world->FindWithTag(kRoomItemContainerTag)) PlaceItems(*container);
  PlaceTags();
  SetCameraLimits();
}

void LoadShop::PlaceItems(GameObject& container) {
  engine::Runtime& world = *runtime();
  // Placed under a hidden parent and stripped before they wake: no room behaviour starts on the floor.
  container.SetActive(false);
  // Positions are read by the index of the ID list, so both lists must have the same length. An
  // entry that cannot be placed is skipped, and the rest keep their own positions.
  for (std::size_t i = 0; i < itemData.itemsID.size(); ++i) {
    const engine::Vector2 at = itemData.itemsPosition[i];
    Item* item = ItemDB::Catalogue().InitDatabaseItem(itemData.itemsID[i]);
    const GameObject* prototype = item ? item->ObjetoRoot() : nullptr;
    if (!prototype || !Finite(at)) {
      engine::Log::Warning(
          "shop floor \"" + tiendaACargar + "\": item " + std::to_string(itemData.itemsID[i]) +
          (prototype ? " has no finite place" : " is not in the catalogue") + " and is left out");
      continue;
    }
    GameObject& placed = world.Instantiate(*prototype, {at.x, at.y, 0}, engine::Quaternion::Identity(),
                                           &container.transform());
    placed.SetTag(std::string(kRoomItemTag));
    placed.SetLayer(kItemLayer);
    // Stripping comes before dressing: the measures that DressForFloor asks for survive it, and
    // the children's limb pieces, which it does not reach, are removed there.
    DestroyAllComponent1(placed);
    DressForFloor(placed);
  }
  container.SetActive(true);
}

void LoadShop::PlaceTags() {
  engine::Runtime& world = *runtime();
  GameObject* canvas = world.Find("CanvasPrices");
  if (!canvas) return;
  // Prices, positions and types are parallel lists that share one index. A true type takes the
  // star-coin template, a false one the coin template.
  for (std::size_t i = 0; i < itemData.tagsPrices.size(); ++i) {
    const engine::Vector2 at = itemData.tagsPosition[i];
    const GameObject* prototype = (itemData.tagsType[i] ? pricetbc : pricetgc).Get();
    if (!prototype || !Finite(at)) continue;
    GameObject& tag =
        world.Instantiate(*prototype, {at.x, at.y, 0}, engine::Quaternion::Identity(), &canvas->transform());
    tag.SetActive(true);
    // LimitedOffer looks for this mark when it searches for an item's price tag, so a tag without
    // it would stay visible after its item is hidden.
    tag.SetTag("Purchaser");
    engine::Transform* label = tag.transform().childCount() > 1 ? tag.transform().GetChild(1) : nullptr;
    if (auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr)
      text->SetText(std::to_string(itemData.tagsPrices[i]));
  }
}

void LoadShop::SetCameraLimits() {
  // Without a MoveCamera in the scene the layout's limits are simply not applied.
  if (auto* camera = runtime()->FindObjectOfType<MoveCamera>()) {
    camera->limiteCamDerecha = itemData.limXDer;
    camera->limiteCamIzquierda = itemData.limXIzq;
  }
}

}  // namespace game
