/*
 * Checks the player's saved and carried items against lists of pieces and grants what they have
 * earned, and runs the seasonal letter. The checks count entries in `savedTree`, the save as
 * loaded at scene start, while grants go to the live bag and are then saved through the house
 * data. Most item lists come as comma-separated text from the data tables and are parsed again
 * when needed. The delayed checks run as coroutines that first wait 2 s, then look up the managers
 * they need and stop if a required one is absent. For the letter, GetDataSanta fills the buttons,
 * a button's SelectPrize stores the choice, and SendLetter posts it.
 */
#include "game/shop/xray.h"

#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/net/http_await.h"
#include "engine/render/picture_library.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/number_parse.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "game/shop/biy_panel.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/rewards.h"

namespace game {
namespace {

constexpr float kLetterCloseDelay = 4;
constexpr float kCheckDelay = 2;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Counts entries, not distinct pieces or quantities: a list holding the piece three times gives 3.
// A missing key or a value that is not an array gives 0, and entries that are not whole numbers
// are passed over. The comparison is made in 64 bits, so an oversized number is not cut down into
// a false match.
int Count(const nlohmann::json& tree, const std::string& key, std::int32_t piece) {
  auto list = tree.find(key);
  if (list == tree.end() || !list->is_array()) return 0;
  int found = 0;
  for (const auto& entry : *list)
    if (entry.is_number_integer() && entry.get<std::int64_t>() == piece) ++found;
  return found;
}

int SavedBagEntries(const nlohmann::json& tree, std::int32_t item) {
  return tree.is_object() ? Count(tree, "misItems", item) : 0;
}

// Sets the house data's flag and saves when the piece is there (the save puts the flag into the record
// the room list tests); returns the status word.
std::string Check(DataInicialization* data, const nlohmann::json& tree, std::int32_t piece,
                  bool DataInicialization::*flag) {
  const bool found = CuentaPiezas(tree, piece) > 0;
  // Assigned in both cases, so a piece absent from the save clears the flag in the live data,
  // though only a found piece leads to a save here.
  if (data) data->*flag = found;
  if (found && data) data->GuardarJuego();
  return found ? "Unlocked" : "Locked";
}

}  // namespace

int CuentaPiezas(const nlohmann::json& savedTree, std::int32_t piece) {
  return CuentaGuardados(savedTree, {piece});
}

// Looks through 27 lists for each item: the bag and 26 rooms. An item twice in the bag and once in
// room 3 counts 3. A tree that is not an object, such as one never loaded, gives 0.
int CuentaGuardados(const nlohmann::json& savedTree, const std::vector<int>& items) {
  if (!savedTree.is_object()) return 0;
  int found = 0;
  for (int item : items) {
    found += Count(savedTree, "misItems", item);
    for (int room = 1; room <= 26; ++room)
      found += Count(savedTree, "room" + std::to_string(room) + "Items", item);
  }
  return found;
}

void XRay::InitCheckerTesoro(bool estado) {
  StartCoroutine(CheckTesoros(estado));
}

engine::Task XRay::CheckTesoros(bool estado) {
  co_await engine::WaitForSeconds(kCheckDelay);
  tesorosToCheck.assign(kTesoros.begin(), kTesoros.end());
  // The limit is on entries, so 11 stop here and 12 go on, and a treasure saved twice counts
  // twice. Treasures gained since the scene was loaded are not in `savedTree` and do not count
  // yet.
  if (estado || CuentaGuardados(savedTree, tesorosToCheck) <= 11) co_return;
  DataInicialization* data = HouseData(*this);
  Inventario* bag = SceneManager(*this, &ScriptManager::inventory);
  const Item* prize = ItemDB::Catalogue().InitDatabaseItem(kCollectionPrize);
  // All three are required before anything is changed, so a failed lookup leaves neither a prize
  // without a save nor a save without a prize. The popup and the sound below are optional and do
  // not hold up the grant.
  if (!data || !bag || !prize) co_return;
  bag->AddItemCloset(kCollectionPrize);
  if (Rewards* rewards = SceneManager(*this, &ScriptManager::rewards)) {
    rewards->ActivaItemRegularPanelVender();
    if (engine::Text* text = rewards->descriptionRP.Get())
      text->SetText(CurrentLanguage::Table().getString("label_collection_completed"));
    if (engine::Image* icon = rewards->imgiconoRP.Get()) {
      icon->SetSprite(prize->SpritePet);
      if (auto* rect = icon->gameObject().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({204, 250});
    }
    rewards->EstadoPanelRewards(true);
  }
  if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoReward();
  // Set before the save, so that the mark and the granted prize go into it together.
  data->eec = true;
  data->GuardarJuego();
}

// The live bag is asked first because an item gained in this session is not in `savedTree`. The
// rooms are not searched, so a piece that stands only as furniture does not count.
bool XRay::ChecaExistencia(std::int32_t id) const {
  for (const NuevoSlotItem& slot : Inventario::nuevaListaItems())
    if (slot.id() == id) return true;
  return SavedBagEntries(savedTree, id) > 0;
}

void XRay::AnalizaRewardItem() {
  rwItemX = ParseCommaList(DataTables::Current().rwItemX, "reward list");
  DataInicialization* data = HouseData(*this);
  // The draw starts at index 1, so entry 0 is never chosen. With two entries both bounds are 1;
  // with one entry the upper bound would be 0, below the lower, hence this guard.
  if (rwItemX.size() < 2) {
    engine::Log::Warning("the reward list holds no item to draw; the won reward stays as it was");
    IDRI = 0;
    return;
  }
  IDRI = rwItemX[static_cast<std::size_t>(randomRange(1, static_cast<int>(rwItemX.size()) - 1))];
  if (!data) return;
  // Three cases: no won item on record, so nothing is won; the same item drawn again, so it stays
  // won; a different item, so both the mark and the id are cleared. The result stays in the live
  // data, as nothing is saved here.
  if (data->IDRewardItem == 0) {
    data->RewardItem = false;
  } else if (data->IDRewardItem == IDRI) {
    data->RewardItem = true;
  } else {
    data->RewardItem = false;
    data->IDRewardItem = 0;
  }
}

// The claim's refusals in their order: a won reward the saved home still holds, a skipped claim, too
// few saved pieces, a closed event; and a reward list with nothing to draw.
bool XRay::ClaimRefused(bool estado) {
  const DataInicialization* data = HouseData(*this);
  if (!data) return true;
  // Reads the mark in `Progreso`, not data->RewardItem, which AnalizaRewardItem rewrites. Both
  // conditions are needed: a reward marked as won but no longer in the bag or a room does not
  // refuse the claim at this point.
  if (CuentaGuardados(savedTree, rwItemX) >= 1 && data->Progreso.RewardItem) return true;
  if (estado) return true;
  rwItemXE = ParseCommaList(DataTables::Current().rwItemXE, "piece list");
  int pieces = 0;
  // Adds up bag entries over all pieces, so three copies of one piece weigh as much as three
  // different ones. Furniture in the rooms is left out.
  for (int piece : rwItemXE) pieces += SavedBagEntries(savedTree, piece);
  const GameManager& gm = GameManager::Current();
  if (pieces < gm.numItemsForReward) return true;
  if (gm.RewardItemEnabled) return true;
  // Claim draws from index 1 without a check of its own and relies on this refusal for a list that
  // is too short.
  if (rwItemX.size() < 2) {
    engine::Log::Warning("the reward list holds no item to draw; nothing is claimed");
    return true;
  }
  return false;
}

void XRay::InitCheckerTesoroRewardItem(bool estado) {
  StartCoroutine(Claim(estado));
}

engine::Task XRay::Claim(bool estado) {
  // Filled before the wait and before ClaimRefused, which reads `rwItemX` and does not parse it
  // itself.
  rwItemX = ParseCommaList(DataTables::Current().rwItemX, "reward list");
  co_await engine::WaitForSeconds(kCheckDelay);
  if (ClaimRefused(estado)) co_return;
  DataInicialization* data = HouseData(*this);
  Inventario* bag = SceneManager(*this, &ScriptManager::inventory);
  // A draw of its own, independent of the `IDRI` that AnalizaRewardItem chose, so the two can
  // differ.
  ItemRewardE = rwItemX[static_cast<std::size_t>(randomRange(1, static_cast<int>(rwItemX.size()) - 1))];
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(ItemRewardE);
  if (!data || !bag) co_return;
  // An item that is unknown or that no inventory accepts ends the claim before the popup and
  // before the won marks are set.
  if (!item || !GrantByInventoryKind(*bag, *item)) {
    engine::Log::Warning("reward item " + std::to_string(ItemRewardE) + " fits no inventory; not granted");
    data->GuardarJuego();
    co_return;
  }
  AnnounceReward(*item);
  data->RewardItem = true;
  data->IDRewardItem = item->ID;
  // The area flags are set by hand because `savedTree` is not updated by the grant, so the piece
  // checks would not find the new piece in it during this scene.
  if (item->Inventory == "decoration" || item->Inventory == "decoration2") {
    if (item->ID == kPiezaJardin7) data->Jardin7 = true;
    if (item->ID == kPiezaRoom34) data->isRoom34Unlocked = true;
  }
  data->GuardarJuego();
}

// Prepares the popup's regular item view first, then fills in text and picture, and shows the
// panel last. Without a Rewards manager the sound is skipped as well, unlike in CheckTesoros.
void XRay::AnnounceReward(const Item& item) {
  Rewards* rewards = SceneManager(*this, &ScriptManager::rewards);
  if (!rewards) return;
  rewards->ActivaItemRegularPanelVender();
  if (engine::Text* text = rewards->descriptionRP.Get()) {
    const bool arabic = CurrentLanguage::Get() == "Arabic";
    ui::InicializarTextoMultilinea(*text, arabic, !arabic, false);
    text->SetAlignment(engine::TextAnchor::kMiddleCenter);
    if (auto* rect = text->gameObject().GetComponent<engine::RectTransform>()) {
      rect->SetSizeDelta({726.1f, 158.9f});
      rect->transform().SetLocalPosition({2, -117, 0});
    }
    // A language without a row leaves the popup's text as it was.
    if (auto line = RewardCongratulation(Lenguajes::lenguaje(), item.Name)) text->SetText(*line);
  }
  if (engine::Image* icon = rewards->imgiconoRP.Get()) {
    icon->SetSprite(item.SpriteItem);
    // The icon takes its size from the item's own object; without that information it keeps the
    // size it has.
    const engine::GameObject* root = item.ObjetoRoot();
    const auto* info = root ? root->GetComponent<ObjetoInfo>() : nullptr;
    if (auto* rect = icon->gameObject().GetComponent<engine::RectTransform>(); rect && info)
      rect->SetSizeDelta(
          {static_cast<float>(info->medidaIconoCompraX), static_cast<float>(info->medidaIconoCompraY)});
  }
  rewards->EstadoPanelRewards(true);
  if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoReward();
}

std::optional<std::string> RewardCongratulation(std::string_view language, std::string_view name) {
  struct Row {
    std::string_view language, before, after;
  };
  static constexpr Row kRows[] = {
      {"English", "¡Congratulations! \n You have built <color=#00a0b0>",
       "!</color> \nThe item have been added to your inventory. "},
      {"Italiano", "¡Congratulazioni! \n Hai costruito <color=#00a0b0>",
       "!</color> \nL'articolo è stato aggiunto al tuo inventario. "},
      {"SimplifiedChinese", "¡恭喜啦! \n 您已经建立 <color=#00a0b0>",
       "!</color> \n该项目已添加到您的库存。. "},
      {"French", "¡Toutes nos félicitations! \n Vous avez construit <color=#00a0b0>",
       "!</color> \nL'article a été ajouté à votre inventaire. "},
      {"TraditionalChinese", "¡恭喜啦! \n 您已經建立 <color=#00a0b0>",
       "!</color> \n該項目已添加到您的庫存。 "},
      {"Spanish", "¡Felicidades! \n Has construido <color=#00a0b0>",
       "!</color> \nEl objeto se ha añadido a tu inventario. "},
      {"Indonesian", "¡Selamat! \n Anda telah membangun <color=#00a0b0>",
       "!</color> \nItem telah ditambahkan ke inventaris Anda. "},
      {"Arabic", "¡تهانينا! \n لقد قمت ببناء <color=#00a0b0>",
       "!</color> \nتمت إضافة العنصر إلى المخزون الخاص بك. "},
  };
  for (const Row& row : kRows) {
    if (row.language != language) continue;
    std::string text = std::string(row.before) + std::string(name) + std::string(row.after);
    // Shaped only after the name is put in, so that the whole line, name included, is shaped as
    // one text.
    return language == "Arabic" ? engine::text::ShapeArabic(text) : text;
  }
  return std::nullopt;
}

void XRay::ChecandoPiezas() {
  rwItemXE = ParseCommaList(DataTables::Current().rwItemXE, "piece list");
  // Reset first, since this can be called more than once and the loop only adds.
  Piezas = 0;
  for (int piece : rwItemXE) Piezas += SavedBagEntries(savedTree, piece);
  StartCoroutine(ChecaCantidades());
}

engine::Task XRay::ChecaCantidades() {
  co_await engine::WaitForSeconds(kCheckDelay);
  // `Cantidades[k]` belongs to the k-th piece of the list. The loop is bounded by both sizes: a
  // list of six fills only the four places, and a list of two leaves the last two alone.
  for (const NuevoSlotItem& slot : Inventario::nuevaListaItems())
    for (std::size_t k = 0; k < rwItemXE.size() && k < Cantidades.size(); ++k)
      if (slot.id() == rwItemXE[k]) Cantidades[k] = slot.quantity;
}

void XRay::ChecaPiezas() {
  engine::GameObject* child = panelBIY.Get();
  auto* panel = child ? child->GetComponent<PanelBIY>() : nullptr;
  if (!panel) return;
  // The panel is started before it is made visible. Within 2 s of ChecandoPiezas it still works
  // with the earlier `Cantidades`, as the live quantities arrive only after that wait.
  panel->start();
  child->SetActive(true);
}

void XRay::ChecaRoomBIY() {
  estatusRoomBIY = Check(HouseData(*this), savedTree, kPiezaRoom34, &DataInicialization::isRoom34Unlocked);
}

void XRay::ChecaJardinBIY() {
  estatusJardinBIY = Check(HouseData(*this), savedTree, kPiezaJardin7, &DataInicialization::Jardin7);
}

std::vector<int> ParsePrizeList(std::string_view text) {
  return ParseCommaList(text, "letter's prize list");
}

// The text "12,,x,7" gives 12 and 7: the empty piece is dropped silently and "x" is logged.
// Dropped entries leave no gap, so later ones move up, which matters where a position picks a
// button or a quantity. Empty text gives an empty list.
std::vector<int> ParseCommaList(std::string_view text, std::string_view what) {
  std::vector<int> prizes;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further comma the piece runs to the end of the text, and `start` then becomes one
    // past the size, which ends the loop before `substr` could throw.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view piece = text.substr(start, comma - start);
    if (const std::optional<int> id = engine::text::ParseInt(piece))
      prizes.push_back(*id);
    else if (!piece.empty())
      engine::Log::Warning("the " + std::string(what) + " holds \"" + std::string(piece) + "\"; skipped");
    start = comma + 1;
  }
  return prizes;
}

XRay::XRay() : santaURL(GameSettings::PetsUrl("santaPrize2")) {}

void XRay::GetDataSanta() {
  Show(santaLetter, true);
  regalos = ParsePrizeList(DataTables::Current().regalos);
  if (regalos.size() < static_cast<std::size_t>(kLetterPrizes))
    engine::Log::Warning("the letter's prize list holds " + std::to_string(regalos.size()) +
                         " prizes; the buttons without one stay hidden");
  for (int i = 0; i < kLetterPrizes; ++i) {
    engine::GameObject* button = b[static_cast<std::size_t>(i)].Get();
    auto* prize = button ? button->GetComponent<SantaButton>() : nullptr;
    if (!prize) continue;
    // With 16 prizes, buttons 0 to 15 get an id and are shown, while 16 and 17 get id 0 and are
    // hidden. Entries beyond the eighteenth are not used.
    const bool held = static_cast<std::size_t>(i) < regalos.size();
    prize->id = held ? regalos[static_cast<std::size_t>(i)] : 0;
    button->SetActive(held);
  }
  for (const auto& button : b)
    if (auto* prize = button ? button->GetComponent<SantaButton>() : nullptr) prize->InitButton();
}

void XRay::SendLetter() {
  Show(panelSendingLetter, true);
  StartCoroutine(SendPrizeSanta(std::to_string(choosenPrize), GameManager::Current().username));
}

void XRay::DisableLetter() {
  Show(santaLetter, false);
}

// The strings are taken by value because the coroutine outlives the caller's temporaries. It also
// means a prize chosen while the request is under way does not alter it.
engine::Task XRay::SendPrizeSanta(std::string _item, std::string _uname) {
  engine::FormFields fields;
  fields.emplace_back("item", std::move(_item));
  fields.emplace_back("user", std::move(_uname));
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(santaURL, std::move(fields));
  co_await engine::WaitForSeconds(kLetterCloseDelay);
  Show(panelSendingLetter, false);
  Show(santaLetter, false);
  // Success is a good status with an empty body; text in a good reply is treated as a refusal and
  // logged. By now the letter is closed in either case, so a failure shows the gifts' error panel
  // over the scene instead.
  if (reply.Ok() && reply.body.empty()) {
    NotaEnviada();
    GameManager::Current().santaLSent = true;
    if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
    co_return;
  }
  engine::Log::Warning("the letter was not taken (" + (reply.Ok() ? reply.body : reply.errorText) + ")");
  if (GetGifts* gifts = SceneManager(*this, &ScriptManager::getGifts)) {
    Show(gifts->panelError, true);
    gifts->SwitchImagenBloqueadora(true);
  }
}

// The note-sent notice on the canvas's notification box.
void XRay::NotaEnviada() {
  DataInicialization* data = HouseData(*this);
  if (!data) return;
  if (engine::Text* text = data->descNotificationBox.Get())
    text->SetText(CurrentLanguage::Table().getString("label_note_sent"));
  if (engine::Image* picture = data->imgNotificationBox.Get())
    picture->SetSprite(engine::Pictures::SpriteOrPlaceholder("Prefabs/Nota"));
  Show(data->notificationBox, true);
}

void SantaButton::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("id", id);
}

// Only records the choice and unlocks the send button, so a later tap on another prize replaces it
// until SendLetter reads it.
void SantaButton::SelectPrize() {
  XRay* letter = runtime() ? runtime()->FindObjectOfType<XRay>() : nullptr;
  if (!letter) return;
  letter->choosenPrize = id;
  if (engine::Button* send = letter->sendButton.Get()) send->SetInteractable(true);
}

void SantaButton::InitButton() {
  engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  auto* image = first ? first->gameObject().GetComponent<engine::Image>() : nullptr;
  // Id 0 stands for a button without a prize, so it is neither looked up nor logged. An id the
  // catalogue does not know is logged, and the picture stays as it was.
  const Item* item = id ? ItemDB::Catalogue().InitDatabaseItem(id) : nullptr;
  if (image && item) image->SetSprite(item->Sprite);
  if (!item && id) engine::Log::Warning("letter prize " + std::to_string(id) + " is not in the catalogue");
}

void SantaLetter::IrAEscena(const std::string& _nombreEscena) {
  GoToScene(_nombreEscena);
}

}  // namespace game
