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
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

constexpr float kLetterCloseDelay = 4;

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
  if (!savedTree.is_object()) return 0;
  int found = Count(savedTree, "misItems", piece);
  for (int room = 1; room <= 26; ++room)
    found += Count(savedTree, "room" + std::to_string(room) + "Items", piece);
  return found;
}

void XRay::ChecaRoomBIY() {
  estatusRoomBIY = Check(HouseData(*this), savedTree, kPiezaRoom34, &DataInicialization::isRoom34Unlocked);
}

void XRay::ChecaJardinBIY() {
  estatusJardinBIY = Check(HouseData(*this), savedTree, kPiezaJardin7, &DataInicialization::Jardin7);
}

std::vector<int> ParsePrizeList(std::string_view text) {
  std::vector<int> prizes;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view piece = text.substr(start, comma - start);
    if (const std::optional<int> id = engine::text::ParseInt(piece))
      prizes.push_back(*id);
    else if (!piece.empty())
      engine::Log::Warning("the letter's prize list holds \"" + std::string(piece) + "\"; skipped");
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
