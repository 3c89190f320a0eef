/*
 * Pays out the prize objects that the pet touches and throws the coin sprites. Both trigger
 * callbacks lead to Payout, which switches the object off, lets its kind pay, fills and shows the
 * reward popup, cancels the pet's actions, schedules a save and has the object leave. Items go
 * through AddPrize, which picks the inventory and, for custom items, a starting content. The
 * scene's managers are looked up when they are needed and may be absent, in which case the step
 * that depends on them is left out.
 */
#include "game/shop/prize_objects.h"

#include <array>

#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/custom_item_kind.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/item_kinds.h"
#include "game/plush/bunny.h"
#include "game/plush/pony.h"
#include "game/shop/load_shop.h"
#include "game/shop/queued_units.h"
#include "game/shop/rewards.h"

namespace game {
namespace {

constexpr int kGlassOfWater = 15;  // what a mystery box gives for an item no inventory takes
// Both coin bags show their popup picture at this fixed size; the box and the bundle read theirs
// from ObjetoInfo.
constexpr engine::Vector2 kBagIconSize{204, 231};
constexpr std::string_view kPrizeShirtText = "|type:customShirt|t:TOBBLE";

// One language's sentence, split around the name of the opened object. The pieces bring their own
// spaces and punctuation, as nothing is inserted when they are joined.
struct PopupRow {
  std::string_view language, before, after;
};

// The array size has to match the rows: a larger one would leave an empty row at the end, which an
// empty language name would match.
constexpr std::array<PopupRow, 8> kBoxRows{{
    {"English", "Your pet opened ", "! Contained items have been added to your inventories."},
    {"Spanish", "¡Tu mascota abrió ", "! Los objetos contenidos fueron añadidos a tus inventarios."},
    {"French", "Ton animal a ouvert ", "! Les objets contenus ont été ajoutés à ton inventaire."},
    {"Italiano", "Il tuo Pet ha aperto ", "! Gli articoli inclusi sono stati aggiunti nel tuo inventario."},
    {"Indonesian", "Peliharaanmu membuka ", "! Barang didalamnya sudah dimasukkan ke dalam peti."},
    {"SimplifiedChinese", "你的宠物打开了 ", "！内容物品已送到你的仓库。"},
    {"TraditionalChinese", "你的寵物打開了 ", "！內容物品已送到你的倉庫。"},
    {"Arabic", "حيوانك فتح  ", "! تم ارسال السلع الى المخزون."},
}};

constexpr std::array<PopupRow, 8> kStarCoinRows{{
    {"English", "Your pet opened ", "! Your coin balance has been updated"},
    {"Spanish", "¡Tu mascota abrió ", "! Tu balance de monedas ha sido actualizado"},
    {"French", "Ton animal a ouvert ", "! Ton nombre de pièce a été mis à jour."},
    {"Italiano", "Il tuo animale domestico ha aperto ", "! Il saldo delle tue monete è stato aggiornato."},
    {"Indonesian", "Peliharaanmu membuka ", "! Jumlah koinmu sudah ditambah."},
    {"SimplifiedChinese", "你的宠物打开了 ", "！你的金币数量已更新。"},
    {"TraditionalChinese", "你的寵物打開了 ", "！你的金幣數量已更新。"},
    {"Arabic", "لقد فتح  ", " ! ميزان نقودك تم تحديثه!"},
}};

constexpr std::string_view kCoinUpdated = "! Your coin balance has been updated";
// There is no Arabic row here; CoinPopupText branches off before it searches this table.
constexpr std::array<PopupRow, 7> kCoinRows{{
    {"English", "Your pet opened ", kCoinUpdated},
    {"Spanish", "¡Tu mascota abrió ", "! Tu balance de monedas ha sido actualizado"},
    {"French", "Ton animal a ouvert ", kCoinUpdated},
    {"Italiano", "Il tuo animale domestico ha aperto ", "! Il saldo delle tue monete è stato aggiornato."},
    {"Indonesian", "Peliharaanmu membuka ", kCoinUpdated},
    {"SimplifiedChinese", "你的宠物打开了 ", "！Your coin balance has been updated"},
    {"TraditionalChinese", "你的寵物打開了 ", "！Your coin balance has been updated"},
}};

// Finds the row by exact language name and joins before, name and after: "English" with "Box"
// starts "Your pet opened Box!". Arabic is shaped only after joining, because a letter's form
// depends on its neighbours and the name may bring letters of its own. No matching row gives none.
template <std::size_t N>
std::optional<std::string> Compose(const std::array<PopupRow, N>& rows, std::string_view language,
                                   std::string_view name) {
  for (const PopupRow& row : rows) {
    if (row.language != language) continue;
    std::string text = std::string(row.before) + std::string(name) + std::string(row.after);
    return language == "Arabic" ? engine::text::ShapeArabic(text) : text;
  }
  return std::nullopt;
}

// None means a plain item: it has no root object, or the root carries no CustomItemKind.
std::optional<std::string_view> CustomKindOf(const Item& item) {
  const engine::GameObject* root = item.ObjetoRoot();
  const auto* custom = root ? root->GetComponent<CustomItemKind>() : nullptr;
  if (!custom) return std::nullopt;
  return std::string_view(custom->CustomKind());
}

bool IsBagWord(std::string_view inventory) {
  return inventory == "decoration" || inventory == "decoration2";
}

// Where a prize list sends its items: any (by the item's inventory), or one inventory.
enum class PrizeList { kAny, kBag, kPantry, kCloset };

// What one payout works with. The references are what it cannot do without; the two pointers may
// be null, and then a figure of that kind is not placed. It is built for each payout and not kept,
// since it refers to objects of the scene.
struct PrizeRoads {
  Inventario& bag;
  const DataValues& values;
  Pony* pony;
  Bunny* bunny;
};

// The item is dropped with a warning and the payout goes on, so one unknown kind does not cost the
// player the rest of a bundle.
void Unplaced(int id, std::string_view kind) {
  engine::Log::Write(engine::LogLevel::kWarning, "prize item " + std::to_string(id) + " of custom kind \"" +
                                                     std::string(kind) +
                                                     "\" has no road into the inventories; skipped");
}

// A bag item: plain, or a custom container with its kind's first content (a plush figure with a fresh
// look from its maker).
void ToBag(const PrizeRoads& roads, int id, const std::optional<std::string_view>& kind) {
  const DataValues& v = roads.values;
  // A shelf is a custom kind that needs no starting content, so it goes in like a plain item.
  if (!kind || *kind == "shelf") return roads.bag.AddItemInventory(id);
  if (*kind == v.typeOfFishTank)
    return roads.bag.AddItemCustomFishTank(id, std::string(kEmptyFishTankText), v.typeOfFishTank, false);
  if (*kind == "customLootBox") return roads.bag.AddItemCustomLootBox(id, "", "customLootBox", false);
  if (*kind == "customSnowglobe")
    return roads.bag.AddItemCustomSnowglobe(id, std::string(kEmptyGlobeText), "customSnowglobe", false);
  if (*kind == "customDisplay")
    return roads.bag.AddItemCustomDisplay(id, DisplayContent(kDefaultCustomName), "customDisplay", false);
  // Without its maker there is no look to give, so the figure fails this test and ends in
  // Unplaced; the next kind works the same way.
  if (*kind == v.typeOfPony && roads.pony)
    return roads.bag.AddItemCustomPony(id, roads.pony->RandomizePonyV1(), v.typeOfPony, false);
  if (*kind == v.typeOfBunny && roads.bunny)
    return roads.bag.AddItemCustomBunny(id, roads.bunny->RandomizeBunny(), v.typeOfBunny, false);
  Unplaced(id, *kind);
}

// The closet's counterpart of ToBag: plain clothes go in by id, custom ones with a starting text.
// The kind "customSnowglobe" occurs on both roads, and here it takes the clothes call, so the list
// chosen by the caller decides where a globe ends up.
void ToCloset(const PrizeRoads& roads, int id, const std::optional<std::string_view>& kind) {
  const DataValues& v = roads.values;
  if (!kind) return roads.bag.AddItemCloset(id);
  if (*kind == v.typeOfCustomShirt)
    return roads.bag.AddItemCustomShirt(id, std::string(kPrizeShirtText), v.typeOfCustomShirt, false);
  if (*kind == v.typeOfCustomWig)
    return roads.bag.AddItemCustomWig(id, std::string(kBoughtWigText), v.typeOfCustomWig, false);
  if (*kind == "customSnowglobe")
    return roads.bag.AddItemCustomSnowglobeClothes(id, std::string(kEmptyGlobeText), "customSnowglobe",
                                                   false);
  Unplaced(id, *kind);
}

// False only for an id the catalogue does not know. An item that Unplaced dropped, or one replaced
// by the glass of water, still gives true, so the result does not prove that this very item was
// added.
bool AddPrize(const PrizeRoads& roads, int id, PrizeList list) {
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  if (!item) {
    engine::Log::Write(engine::LogLevel::kWarning,
                       "prize item " + std::to_string(id) + " is not in the catalogue; skipped");
    return false;
  }
  const std::optional<std::string_view> kind = CustomKindOf(*item);
  // The mystery box leaves the list open and the item's own inventory word decides. A bundle names
  // the list, and that word is then not consulted.
  if (list == PrizeList::kAny) {
    if (IsBagWord(item->Inventory))
      list = PrizeList::kBag;
    else if (IsClosetWord(item->Inventory))
      list = PrizeList::kCloset;
    else if (IsPantryWord(item->Inventory))
      list = PrizeList::kPantry;
    else {
      roads.bag.AddItemFood(kGlassOfWater);
      return true;
    }
  }
  switch (list) {
    case PrizeList::kBag:
      ToBag(roads, id, kind);
      break;
    case PrizeList::kCloset:
      ToCloset(roads, id, kind);
      break;
    // Pantry items go in by id alone, whatever their custom kind. kAny was resolved or returned
    // above, so its label only completes the switch.
    case PrizeList::kPantry:
    case PrizeList::kAny:
      roads.bag.AddItemFood(id);
      break;
  }
  return true;
}

// The inventory and the data values are required. Without them the callers add no items but still
// set the popup picture.
std::optional<PrizeRoads> RoadsOf(const engine::Component& from) {
  Inventario* bag = SceneManager(from, &ScriptManager::inventory);
  const DataValues* values = SceneManager(from, &ScriptManager::dataValues);
  if (!bag || !values) {
    engine::Log::Write(engine::LogLevel::kWarning, "prize object: the scene has no inventory to pay into");
    return std::nullopt;
  }
  return PrizeRoads{*bag, *values, SceneManager(from, &ScriptManager::pony),
                    SceneManager(from, &ScriptManager::bunny)};
}

// Called from Pay, before Announce opens the panel. The size is stored even when the popup has no
// icon image.
void SetIcon(Rewards* rewards, std::shared_ptr<engine::Sprite> picture, engine::Vector2 size) {
  if (!rewards) return;
  if (engine::Image* icon = rewards->imgiconoRP.Get()) icon->SetSprite(std::move(picture));
  rewards->medidaIconoRegular = size;
}

// An object without ObjetoInfo gives a zero size.
engine::Vector2 IconSizeOf(const engine::GameObject* object) {
  const auto* info = object ? object->GetComponent<ObjetoInfo>() : nullptr;
  if (!info) return {};
  return {static_cast<float>(info->medidaIconoCompraX), static_cast<float>(info->medidaIconoCompraY)};
}

}  // namespace

std::optional<std::string> BoxPopupText(std::string_view language, std::string_view name) {
  return Compose(kBoxRows, language, name);
}
std::optional<std::string> StarCoinPopupText(std::string_view language, std::string_view name) {
  return Compose(kStarCoinRows, language, name);
}
std::optional<std::string> CoinPopupText(std::string_view language, std::string_view name, bool stay) {
  // The one text that depends on how the touch was reported: entering gives this short form,
  // staying gives the table's row.
  if (language == "TraditionalChinese" && !stay) return "你的寵物打開了 " + std::string(name) + "！已更新";
  // No Arabic words of its own: the star-coin bag's say the same.
  if (language == "Arabic") return StarCoinPopupText(language, name);
  return Compose(kCoinRows, language, name);
}

// ---- the shared sequence ----

void PrizeObject::Start() {
  scriptManager = SceneRegistry(*this);
}

void PrizeObject::Payout(engine::Collider2D& other, bool stay) {
  // SwitchOff makes enabled() false, so reports that arrive after the first payment stop here.
  if (!enabled() || !other.gameObject().CompareTag("Mascota")) return;
  SwitchOff();
  Rewards* rewards = SceneManager(*this, &ScriptManager::rewards);
  // Pays before announcing, because Pay sets the icon and the size that the popup then shows.
  Pay(rewards);
  Announce(rewards, stay);
  if (InteractuablePetController* pet = SceneManager(*this, &ScriptManager::interactPet)) {
    pet->AnulaAccionesMascota();
    pet->SueltaJugueteManos();
  }
  // The timed call belongs to the data component: it runs after this object is gone.
  if (DataInicialization* data = HouseData(*this)) {
    // Resolved again when the second is over, as the data component may itself be gone by then.
    const engine::Ref<DataInicialization> saver(data);
    data->Invoke(
        [saver] {
          if (DataInicialization* d = saver.Get()) d->GuardarJuego();
        },
        1);
  }
  LeaveRoom();
}

// Turns off the behaviour and its trigger areas; solid colliders are left as they are.
void PrizeObject::SwitchOff() {
  SetEnabled(false);
  for (const auto& component : gameObject().components())
    if (auto* area = dynamic_cast<engine::Collider2D*>(component.get()); area && area->isTrigger())
      area->SetEnabled(false);
}

void PrizeObject::Announce(Rewards* rewards, bool stay) {
  if (rewards) {
    if (engine::Text* description = rewards->descriptionRP.Get()) {
      const bool arabic = CurrentLanguage::Get() == "Arabic";
      // The layout is set up before the text goes in. The coin bag asks for it only in Arabic, the
      // other kinds in each language.
      if (ArabicLayout(arabic)) ui::InicializarTextoMultilinea(*description, arabic, false, !arabic);
      if (std::optional<std::string> text = PopupText(Lenguajes::lenguaje(), stay))
        description->SetText(*text);
    }
  }
  // An enter always asks for the sound. On a stay the mystery box and the bundle are silent, while
  // the two coin bags still play it.
  if (!stay || SoundInStay())
    if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoReward();
  if (rewards) {
    rewards->ActivaItemRegularPanelVender();
    rewards->EstadoPanelRewards(true);
  }
}

void PrizeObject::LeaveRoom() {
  if (engine::Runtime* world = runtime()) world->Destroy(gameObject());
}

// Without ObjetoInfo the name is empty, and the popup sentence closes around nothing.
std::string PrizeObject::OwnName() const {
  const auto* info = gameObject().GetComponent<ObjetoInfo>();
  return info ? info->nombre : std::string();
}

std::shared_ptr<engine::Sprite> PrizeObject::OwnPicture() const {
  const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  return sprite ? sprite->sprite() : nullptr;
}

// ---- the four kinds ----

void MysteryBox::VisitFields(engine::FieldVisitor& visit) {
  PrizeObject::VisitFields(visit);
  visit("itemsContenidos", itemsContenidos);
}

void MysteryBox::Pay(Rewards* rewards) {
  if (itemsContenidos.empty()) {
    engine::Log::Write(engine::LogLevel::kWarning, "mystery box \"" + OwnName() + "\" holds no items");
    return;
  }
  // The bounds passed are the first and last index, 0 and 2 for three items. The return above
  // keeps an empty list from asking for an upper bound of -1.
  const int drawn =
      itemsContenidos[static_cast<std::size_t>(randomRange(0, static_cast<int>(itemsContenidos.size()) - 1))];
  const std::optional<PrizeRoads> roads = RoadsOf(*this);
  // The icon below is set even when the scene has no inventory, so the popup shows the drawn item
  // whether or not it was added.
  if (roads) AddPrize(*roads, drawn, PrizeList::kAny);
  // A packaged item's shop picture is in no built-in resource: its catalogue icon shows instead.
  if (const Item* item = ItemDB::Catalogue().InitDatabaseItem(drawn))
    SetIcon(rewards, item->SpriteItem ? item->SpriteItem : item->Sprite, IconSizeOf(item->ObjetoRoot()));
}

std::optional<std::string> MysteryBox::PopupText(std::string_view language, bool) const {
  return BoxPopupText(language, OwnName());
}

void CoinBag::VisitFields(engine::FieldVisitor& visit) {
  PrizeObject::VisitFields(visit);
  visit("cantidadDeCoins", cantidadDeCoins);
}

void CoinBag::Pay(Rewards* rewards) {
  // The balance is reached without an instance, so the coins are credited even when the house data
  // is absent; only the redraw needs it.
  DataInicialization::coins() += cantidadDeCoins;
  if (DataInicialization* data = HouseData(*this)) data->ActualizaStatsUI();
  SetIcon(rewards, OwnPicture(), kBagIconSize);
}

std::optional<std::string> CoinBag::PopupText(std::string_view language, bool stay) const {
  return CoinPopupText(language, OwnName(), stay);
}

void PremiumBag::VisitFields(engine::FieldVisitor& visit) {
  PrizeObject::VisitFields(visit);
  visit("cantidadDeCoins", cantidadDeCoins);
}

void PremiumBag::Pay(Rewards* rewards) {
  SetIcon(rewards, OwnPicture(), kBagIconSize);
  DataInicialization* data = HouseData(*this);
  // Star coins are kept in the data component itself, so without it nothing is credited, unlike
  // the plain coin bag. The popup still appears.
  if (!data) return;
  // Kept as the start of the count-in: a balance of 40 and a bag of 5 show 41 up to 45.
  const int before = data->premiumCoins;
  data->premiumCoins += cantidadDeCoins;
  StartCoroutine(CountIn(before, data->premiumCoins));
}

// Writes one figure per step into the header text and its shadow. The balance was already raised,
// so stopping halfway loses no coins. An amount of zero or less skips the loop and goes straight
// to the final refresh.
engine::Task PremiumBag::CountIn(int from, int to) {
  co_await engine::WaitForSeconds(0.0001f);
  for (int shown = from + 1; shown <= to; ++shown) {
    // Looked up anew on each step, since the data or its canvas may disappear during a wait; the
    // count then goes on without drawing.
    DataInicialization* data = HouseData(*this);
    engine::GameObject* canvas = data ? data->canvas.Get() : nullptr;
    if (canvas) {
      const HeaderTexts header = FindHeaderTexts(*canvas);
      const std::string figure = GroupedFigure(shown);
      if (engine::Text* stars = header.starCoinsText.Get()) stars->SetText(figure);
      if (engine::Text* shadow = header.shadowStarCoinsText.Get()) shadow->SetText(figure);
    }
    co_await engine::WaitForSeconds(0.001f);
  }
  if (DataInicialization* data = HouseData(*this)) data->ActualizaStatsUI();
}

std::optional<std::string> PremiumBag::PopupText(std::string_view language, bool) const {
  return StarCoinPopupText(language, OwnName());
}

void PremiumBag::LeaveRoom() {
  gameObject().SetTag("Untagged");  // the room capture no longer finds it
  // The object is hidden and not destroyed, because the count-in and the removal are coroutines
  // started on it.
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
  // Solid colliders go too, unlike in SwitchOff, so the invisible bag does not stand in the way.
  // The loop walks the live component list and relies on Destroy taking effect later, not during
  // the walk.
  for (const auto& component : gameObject().components())
    if (auto* box = dynamic_cast<engine::Collider2D*>(component.get())) runtime()->Destroy(*box);
  StartCoroutine(Removal());
}

engine::Task PremiumBag::Removal() {
  co_await engine::WaitForSeconds(kRemovalSeconds);
  // Brings the header to the stored balance before the bag goes, in case a long count-in has not
  // reached it yet.
  if (DataInicialization* data = HouseData(*this)) data->ActualizaStatsUI();
  runtime()->Destroy(gameObject());
}

void Bundle::VisitFields(engine::FieldVisitor& visit) {
  PrizeObject::VisitFields(visit);
  visit("inventoryItems", inventoryItems);
  visit("foodItems", foodItems);
  visit("clothesItems", clothesItems);
}

void Bundle::Pay(Rewards* rewards) {
  // Each list goes to its own inventory in stored order, and an id listed twice is added twice. An
  // id missing from the catalogue is logged and the next one follows.
  if (const std::optional<PrizeRoads> roads = RoadsOf(*this)) {
    for (int id : inventoryItems) AddPrize(*roads, id, PrizeList::kBag);
    for (int id : foodItems) AddPrize(*roads, id, PrizeList::kPantry);
    for (int id : clothesItems) AddPrize(*roads, id, PrizeList::kCloset);
  }
  SetIcon(rewards, OwnPicture(), IconSizeOf(&gameObject()));
}

std::optional<std::string> Bundle::PopupText(std::string_view language, bool) const {
  return BoxPopupText(language, OwnName());
}

// Builds the entry for one class: its finder gives the object's component of that class, or null
// when the object is of another kind.
template <class Kind>
ItemKind PrizeKind() {
  return {.find = [](const engine::GameObject& o) -> engine::Behaviour* { return o.GetComponent<Kind>(); }};
}

void RegisterPrizeKinds() {
  RegisterItemKindUnlessSet("MysteryBox", PrizeKind<MysteryBox>());
  RegisterItemKindUnlessSet("CoinBag", PrizeKind<CoinBag>());
  RegisterItemKindUnlessSet("PremiumBag", PrizeKind<PremiumBag>());
  RegisterItemKindUnlessSet("Bundle", PrizeKind<Bundle>());
}

// ---- the coin sprites ----

void CoinLerp::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("fuerza", fuerza);
  visit("tipoMoneda", tipoMoneda);
}

void CoinLerp::OnEnable() {
  // Started before the early return below, so a sprite without a rigid body is taken away as well.
  StartCoroutine(TakeAway());
  if (tipoMoneda != "arriba")
    if (engine::GameObject* pet = runtime() ? runtime()->FindWithTag("Mascota") : nullptr)
      transform().SetPosition(pet->transform().position());
  auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  // The pushes add up. With fuerza 100 a sideways coin gets 200 up and 100 aside, and "arriba"
  // gets 300 up. Any other word leaves the upward 200 alone.
  body->AddForce({0, 2 * fuerza});
  if (tipoMoneda == "izquierda") body->AddForce({-fuerza, 0});
  if (tipoMoneda == "derecha") body->AddForce({fuerza, 0});
  if (tipoMoneda == "arriba") body->AddForce({0, fuerza});
}

engine::Task CoinLerp::TakeAway() {
  co_await engine::WaitForSeconds(kLifeSeconds);
  // Only the "arriba" sprite is destroyed. The sideways ones are just switched off, so enabling
  // them again runs OnEnable and repeats the throw from the pet's current position.
  if (tipoMoneda == "arriba") runtime()->Destroy(gameObject());
  gameObject().SetActive(false);
}

}  // namespace game
