#include "game/shop/xray.h"

#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/net/http_await.h"
#include "engine/render/picture_library.h"
#include "engine/text/number_parse.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "game/shop/rewards.h"

namespace game {
namespace {

constexpr float kLetterCloseDelay = 4;
constexpr float kCheckDelay = 2;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

int Count(const nlohmann::json& tree, const std::string& key, std::int32_t piece) {
  auto list = tree.find(key);
  if (list == tree.end() || !list->is_array()) return 0;
  int found = 0;
  for (const auto& entry : *list)
    if (entry.is_number_integer() && entry.get<std::int64_t>() == piece) ++found;
  return found;
}

// Sets the house data's flag and saves when the piece is there (the save puts the flag into the record
// the room list tests); returns the status word.
std::string Check(DataInicialization* data, const nlohmann::json& tree, std::int32_t piece,
                  bool DataInicialization::*flag) {
  const bool found = CuentaPiezas(tree, piece) > 0;
  if (data) data->*flag = found;
  if (found && data) data->GuardarJuego();
  return found ? "Unlocked" : "Locked";
}

}  // namespace

int CuentaPiezas(const nlohmann::json& savedTree, std::int32_t piece) {
  return CuentaGuardados(savedTree, {piece});
}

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
  if (estado || CuentaGuardados(savedTree, tesorosToCheck) <= 11) co_return;
  DataInicialization* data = HouseData(*this);
  Inventario* bag = SceneManager(*this, &ScriptManager::inventory);
  const Item* prize = ItemDB::Catalogue().InitDatabaseItem(kCollectionPrize);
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
  data->eec = true;
  data->GuardarJuego();
}

bool XRay::ChecaExistencia(std::int32_t id) const {
  for (const NuevoSlotItem& slot : Inventario::nuevaListaItems())
    if (slot.id() == id) return true;
  return Count(savedTree, "misItems", id) > 0;
}

void XRay::AnalizaRewardItem() {
  rwItemX = ParseCommaList(DataTables::Current().rwItemX, "reward list");
  DataInicialization* data = HouseData(*this);
  if (rwItemX.size() < 2) {
    engine::Log::Warning("the reward list holds no item to draw; the won reward stays as it was");
    IDRI = 0;
    return;
  }
  IDRI = rwItemX[static_cast<std::size_t>(randomRange(1, static_cast<int>(rwItemX.size()) - 1))];
  if (!data) return;
  if (data->IDRewardItem == 0) {
    data->RewardItem = false;
  } else if (data->IDRewardItem == IDRI) {
    data->RewardItem = true;
  } else {
    data->RewardItem = false;
    data->IDRewardItem = 0;
  }
}

void XRay::ChecandoPiezas() {
  rwItemXE = ParseCommaList(DataTables::Current().rwItemXE, "piece list");
  Piezas = 0;
  auto saved = savedTree.is_object() ? savedTree.find("misItems") : savedTree.end();
  if (savedTree.is_object() && saved != savedTree.end() && saved->is_array())
    for (const auto& entry : *saved)
      for (int piece : rwItemXE)
        if (entry.is_number_integer() && entry.get<std::int64_t>() == piece) ++Piezas;
  StartCoroutine(ChecaCantidades());
}

engine::Task XRay::ChecaCantidades() {
  co_await engine::WaitForSeconds(kCheckDelay);
  for (const NuevoSlotItem& slot : Inventario::nuevaListaItems())
    for (std::size_t k = 0; k < rwItemXE.size() && k < Cantidades.size(); ++k)
      if (slot.id() == rwItemXE[k]) Cantidades[k] = slot.quantity;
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

std::vector<int> ParseCommaList(std::string_view text, std::string_view what) {
  std::vector<int> prizes;
  std::size_t start = 0;
  while (start <= text.size()) {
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

engine::Task XRay::SendPrizeSanta(std::string _item, std::string _uname) {
  engine::FormFields fields;
  fields.emplace_back("item", std::move(_item));
  fields.emplace_back("user", std::move(_uname));
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(santaURL, std::move(fields));
  co_await engine::WaitForSeconds(kLetterCloseDelay);
  Show(panelSendingLetter, false);
  Show(santaLetter, false);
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

void SantaButton::SelectPrize() {
  XRay* letter = runtime() ? runtime()->FindObjectOfType<XRay>() : nullptr;
  if (!letter) return;
  letter->choosenPrize = id;
  if (engine::Button* send = letter->sendButton.Get()) send->SetInteractable(true);
}

void SantaButton::InitButton() {
  engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  auto* image = first ? first->gameObject().GetComponent<engine::Image>() : nullptr;
  const Item* item = id ? ItemDB::Catalogue().InitDatabaseItem(id) : nullptr;
  if (image && item) image->SetSprite(item->Sprite);
  if (!item && id) engine::Log::Warning("letter prize " + std::to_string(id) + " is not in the catalogue");
}

void SantaLetter::IrAEscena(const std::string& _nombreEscena) {
  GoToScene(_nombreEscena);
}

}  // namespace game
