// Every reply that reads rebuilds the entries, an empty mailbox too, so gifts that arrive later show at
// the next check. A reply that does not read (a token or gifts value that does not decrypt, a quantity
// that is no number, too few message or content pieces) takes the failure road and changes no entry.
#include "game/online/social/get_gifts.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/script_manager.h"
#include "game/online/account/account_requests.h"
#include "game/online/social/gift_prefab_instance.h"

namespace game {
namespace {

// Fetches the waiting mail in two requests and turns the answer into a grid of pressable entries.
// The first request trades the username for a token, the second sends that token and brings the
// mailbox, whose parsed records stay in records_ for the rebuild. The loading picture spans both
// requests, and a failed step in either one ends in FallaChequeo, which takes down the waiting
// visuals and swaps the mailbox panel for the error panel. The scene references are tested before
// use, so a missing one skips its own step.
constexpr int kColumns = 4;
constexpr float kEntrySize = 200, kEntryGap = 24;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Fill(GiftPrefabInstance& entry, const MailRecord& record) {
  entry.itemID = record.itemID;
  entry.itemRegalosDBID = record.itemRegalosDBID;
  entry.sender = record.sender;
  entry.message = record.message;
  entry.fecha = record.fecha;
  entry.cantidad = record.cantidad;
  // Contents and wrap are copied for gifts alone; a note's entry keeps the values its template
  // came with.
  if (record.kind != MailRecord::Kind::kGift) return;
  entry.contained = record.contained;
  entry.wrap = record.wrap;
}

}  // namespace

void GetGifts::Register() {
  ScriptManager::RegisterManager<GetGifts>("getGifts", &ScriptManager::getGifts);
}

// The same pass phrase reads both replies: the token in the handshake and the mailbox itself.
GetGifts::GetGifts()
    : checkGiftsURL(GameSettings::PetsUrl("checaregalos")),
      getKeyURL(GameSettings::PetsUrl("preconfg")),
      password(GameSettings::ReplyPassPhrase()) {}

void GetGifts::Start() {
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
}

void GetGifts::SwitchImagenBloqueadora(bool _valor) {
  Show(imagenBloqueadora, _valor);
}

void GetGifts::DesactivaPanelError() {
  Show(panelError, false);
}

void GetGifts::IniciaChecandoRegalos() {
  StartCoroutine(PermisoParaChecarRegalos(GameManager::Current().username));
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the co_await.
engine::Task GetGifts::PermisoParaChecarRegalos(std::string _username) {
  ShowEmptyMail(false);
  Show(imgCargando, true);
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(getKeyURL, UsernameField(_username));
  const std::optional<std::string> token = ReadHandshakeToken(reply, password);
  if (!token) {
    engine::Log::Warning("mailbox: no token (" + (reply.Ok() ? reply.body : reply.errorText) + ")");
    co_return FallaChequeo();
  }
  // The loading picture is left on here, so it does not flicker between the two requests. The
  // username is read afresh from the game state.
  StartCoroutine(ChecaRegalos(GameManager::Current().username, *token));
}

engine::Task GetGifts::ChecaRegalos(std::string username, std::string _hash) {
  // While the request runs, the empty-mailbox text shows if no entries are left from an earlier
  // check.
  ShowEmptyMail(!GridHoldsEntries());
  engine::FormFields fields;
  fields.emplace_back("usernamePost", std::move(username));
  fields.emplace_back("hash", std::move(_hash));
  Show(imgCargando, true);
  // Both ways out must hide this again: the last line on success, FallaChequeo on failure.
  Show(imagenBloqueoGridRegalos, true);
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(checkGiftsURL, std::move(fields));
  Show(imgCargando, false);
  if (!reply.Ok()) {
    engine::Log::Warning("mailbox: the list did not arrive (" + reply.errorText + ")");
    co_return FallaChequeo();
  }
  // An empty body is not parsed and is not a failure: the entries and records stay, and no error
  // panel opens.
  if (!reply.body.empty() && !LeeRespuesta(reply.body)) {
    engine::Log::Warning("mailbox: the reply does not read; the entries stay as they were");
    co_return FallaChequeo();
  }
  Show(imagenBloqueoGridRegalos, false);
}

bool GetGifts::LeeRespuesta(std::string_view body) {
  // The whole reply is read into a local first, so returning false leaves each member as it was.
  std::optional<MailboxReply> read = mailbox::Read(body, password);
  if (!read) return false;
  itemsDataString = read->itemsDataString;
  _mensajes = read->mensajes;
  _contenidos = read->contenidos;
  items = std::move(read->items);
  mensajes = std::move(read->mensajesList);
  contenidos = std::move(read->contenidosList);
  records_ = std::move(read->records);
  InstanciaRegalos();
  return true;
}

// The overlay goes with the panel: the error panel's close then gives the room back.
void GetGifts::FallaChequeo() {
  Show(imagenBloqueadora, false);
  Show(imgCargando, false);
  Show(imagenBloqueoGridRegalos, false);
  Show(panelRegalos, false);
  Show(panelError, true);
}

bool GetGifts::GridHoldsEntries() const {
  const engine::GameObject* grid = panelRegalosGRID.Get();
  return grid && grid->transform().childCount() > 0;
}

void GetGifts::ShowEmptyMail(bool shown) {
  if (engine::Text* text = emptyMail.Get()) text->gameObject().SetActive(shown);
}

void GetGifts::InstanciaRegalos() {
  engine::GameObject* grid = panelRegalosGRID.Get();
  if (!grid) return;
  // Removed entries go at the end of the frame, and until then still count for the empty-mailbox text.
  const bool held = grid->transform().childCount() > 0;
  // Destruction waits for the end of the frame, so the child list can be walked while its members
  // are being destroyed.
  for (engine::Transform* child : grid->transform().children()) engine::Destroy(child->gameObject());
  bool made = false;
  for (const MailRecord& record : records_) {
    const bool gift = record.kind == MailRecord::Kind::kGift;
    engine::GameObject* look = gift                                     ? prefabRegalo.Get()
                               : record.kind == MailRecord::Kind::kNote ? prefabNota.Get()
                                                                        : nullptr;
    // Records that are neither gift nor note, and kinds whose template is not assigned, get no
    // entry.
    if (!look) continue;
    engine::GameObject& made_entry = engine::Instantiate(*look, &grid->transform());
    made_entry.SetActive(true);
    if (gift)
      if (auto* picture = made_entry.GetComponent<engine::Image>())
        picture->SetSprite(engine::Pictures::LoadSprite("Prefabs/Wrap" + std::to_string(record.wrap)));
    auto* entry = made_entry.GetComponent<GiftPrefabInstance>();
    if (!entry) continue;
    Fill(*entry, record);
    made = true;
    if (auto* press = made_entry.GetComponent<engine::Button>()) {
      // The listener holds a Ref, not the raw pointer, and tests it on each press, so an entry
      // that is gone is skipped.
      const engine::Ref<GiftPrefabInstance> pressed(entry);
      press->onClick().AddListener([pressed] {
        if (GiftPrefabInstance* e = pressed.Get())
          e->InicializaPanelGiftCard(), e->DesactivaPanelCuadriculaRegalos(), e->EnviameADestruir();
      });
    }
  }
  ShowEmptyMail(!held && !made);
  AcomodaEntradas();
}

// Four to a row from the top, in the order received; the grid grows so the view scrolls over all.
void GetGifts::AcomodaEntradas() {
  engine::GameObject* grid = panelRegalosGRID.Get();
  if (!grid) return;
  int n = 0;
  for (engine::Transform* child : grid->transform().children()) {
    // Old entries awaiting removal may still be among the children; counting them would push the
    // new ones down the grid.
    if (!child->gameObject().IsAlive()) continue;
    auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    // Anchor and pivot are the top left corner, so y runs negative. Entry n = 5 is column 1, row
    // 1: x = 24 + 224 = 248, y = -24 - 224 = -248.
    rect->SetAnchoredPosition({kEntryGap + (n % kColumns) * (kEntrySize + kEntryGap),
                               -kEntryGap - (n / kColumns) * (kEntrySize + kEntryGap)});
    ++n;
  }
  // Rounds up to whole rows: 5 entries give (5 + 3) / 4 = 2 rows and a height of 24 + 2 * 224 =
  // 472. An empty grid keeps one gap, 24.
  const int rows = (n + kColumns - 1) / kColumns;
  if (auto* rect = grid->GetComponent<engine::RectTransform>())
    rect->SetSizeDelta({rect->sizeDelta().x, kEntryGap + rows * (kEntrySize + kEntryGap)});
}

// The texts are set at each opening, so a language change shows the next time the panel opens.
void GetGifts::ActivaPanelRegalos() {
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* title = panelRegalosTitle.Get()) title->SetText(lang.getString("label_mailbox"));
  if (engine::Text* empty = emptyMail.Get()) empty->SetText(lang.getString("label_no_mail"));
  if (engine::ScrollRect* scroll = scrollRegalos.Get()) scroll->SetVerticalNormalizedPosition(0);
  Show(panelRegalos, true);
}

void GetGifts::DesactivaPanelRegalos() {
  Show(imagenBloqueadora, false);
  Show(panelRegalos, false);
  // Closing the panel counts the mail as seen: the flag in the game state and the marker in the
  // room are cleared together.
  GameManager::Current().tieneRegalosEnBandeja = false;
  Show(indicadorNuevoRegalo, false);
}

void GetGifts::DesactivaPanelCartaCajaRegalo() {
  Show(panelCajaRegalos, false);
}

}  // namespace game
