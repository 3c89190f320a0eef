// The follow list is asked once per account: a reply that gets a list or "no friends" sets the save's
// `friendsChecked`, and every later scene builds from the save alone. Whatever the server answers, the
// entries the save holds are kept.
#include "game/online/social/friends.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/net/http_await.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/morvel_crypto.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/scene_utilities.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friend_entry.h"
#include "game/online/social/friend_lists.h"
#include "game/online/social/friend_tiles.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gifting.h"
#include "game/online/social/visiting.h"

namespace game {
namespace {

constexpr float kListBuildDelay = 0.5f;
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const char* key) {
  if (engine::Text* t = text.Get()) t->SetText(CurrentLanguage::Table().getString(key));
}

// Folds A to Z only; other bytes, such as those of accented letters in UTF-8, pass through
// unchanged.
std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

bool InOwnRoom(const engine::Component& from) {
  const RoomOnShow* room = engine::FindService<RoomOnShow>(from);
  return room && room->ActualRoom() < 50;
}

}  // namespace

void Friends::Register() {
  ScriptManager::RegisterManager<Friends>("friends", &ScriptManager::friends);
}

std::optional<std::string> Friends::GetDataValue(std::string_view record, std::string_view key) {
  return friends::EntryValue(record, key);
}

void Friends::Awake() {
  engine::OfferService<CallFriendPanel>(*this);
  engine::OfferService<VisitedFriendEntry>(*this);
}

bool Friends::RewriteVisitedFriend(const std::string& user, const nlohmann::json& visitedSave) {
  DataInicialization* data = HouseData(*this);
  return data && friends::RewriteVisitedFriend(data->amis, user, visitedSave);
}

void Friends::Start() {
  if (engine::Runtime* world = runtime()) {
    scriptManager = world->FindObjectOfType<ScriptManager>();
    if (!gifting) gifting = world->FindObjectOfType<Gifting>();
  }
  if (getFollowingUsersURL.empty()) getFollowingUsersURL = GameSettings::PetsUrl("getfollowingusersv3");
  if (getFollowingUserDataURL.empty()) getFollowingUserDataURL = GameSettings::PetsUrl("getdatauserv2");
  if (followUserURL.empty()) followUserURL = GameSettings::PetsUrl("followuserv2");
  if (password.empty()) password = GameSettings::ReplyPassPhrase();
  Invoke([this] { InicializaAmigos(); }, kListBuildDelay);
  // One press turns one page: the arrows lose their hold-to-repeat.
  const engine::Ref<Friends> self(this);
  for (const auto& [arrow, direction] : {std::pair{"MovIzq", "izquierda"}, {"MovDer", "derecha"}}) {
    engine::GameObject* object = Hijo(arrow);
    if (!object) continue;
    if (auto* hold = object->GetComponent<UI_HoldButtonCooldown>()) engine::Destroy(*hold);
    auto* button = object->GetComponent<engine::Button>();
    if (!button) button = &object->AddComponent<engine::Button>();
    button->onClick().AddListener([self, turn = std::string(direction)] {
      if (Friends* f = self.Get()) f->CambiaPagina(turn);
    });
  }
}

// Looks below the panel only; a path such as "PanelOutfit/Free" reaches nested children. Null when
// the panel or the child is absent, which lets MuestraHijo and the openers pass over parts a
// scene's panel does not have.
engine::GameObject* Friends::Hijo(std::string_view path) const {
  engine::GameObject* panel = panelAmigos.Get();
  engine::Transform* found = panel ? panel->transform().Find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

void Friends::MuestraHijo(std::string_view name, bool shown) {
  if (engine::GameObject* child = Hijo(name)) child->SetActive(shown);
}

void Friends::InicializaAmigos() {
  const DataInicialization* data = HouseData(*this);
  // Two signs that asking again is needless: the save's flag from an earlier fetch, or a list
  // already received during this run.
  if ((data && data->friendsChecked) || FriendLists::Current().seguidosTemp)
    return InstanciaCasillasSeguidores();
  IniciaChecandoSeguidos();
}

// Also the reload button's action. Once the save is marked as checked, the task asks nothing and
// only builds the lists anew from the save.
void Friends::IniciaChecandoSeguidos() {
  StartCoroutine(ObtenerListaDeSeguidores(GameManager::Current().username));
}

// Takes the name by value, because the task goes on after its caller has returned. Every exit
// after the loading picture is shown goes through EndFetch; otherwise the picture would stay and
// the reload button remain locked.
engine::Task Friends::ObtenerListaDeSeguidores(std::string username) {
  const DataInicialization* data = HouseData(*this);
  if (data && data->friendsChecked) {
    InstanciaCasillasSeguidores();
    co_return;
  }
  // Locked while the request runs: a second reply would append the same entries to the save's list
  // again.
  if (engine::Button* reload = botonReload.Get()) reload->SetInteractable(false);
  Show(imagenLoading, true);
  Show(textoAlertaGO, false);
  engine::FormFields fields;
  fields.emplace_back("usernamePost", std::move(username));
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(getFollowingUsersURL, std::move(fields));
  // `friendsChecked` stays unset on this and the two failures below, so a later press of reload
  // asks again.
  if (!reply.Ok()) {
    engine::Log::Warning("friend list: the follow list did not arrive (" + reply.errorText + ")");
    co_return EndFetch();
  }
  // Cleared before the reply is judged, so a refused or undecryptable one leaves no list, and
  // InicializaAmigos of a later scene asks again.
  FriendLists::Current().seguidosTemp.reset();
  if (reply.body == "error") {
    engine::Log::Warning("friend list: the server refused the follow list");
    co_return EndFetch();
  }
  // "no friends" is a valid answer with nothing to decrypt: it skips the import but still marks
  // the save as checked.
  if (reply.body != "no friends") {
    const std::optional<std::string> plain = MorvelCrypto::TryDecryptReply(reply.body, password);
    if (!plain) {
      engine::Log::Warning("friend list: the follow list does not decrypt; nothing imported");
      co_return EndFetch();
    }
    ImportaSeguidores(*plain);
  }
  // Looked up again rather than reusing `data`, since the scene's data may have changed during the
  // wait.
  if (DataInicialization* checked = HouseData(*this)) checked->friendsChecked = true;
  InstanciaCasillasSeguidores();
  EndFetch();
}

// Each entry is followed by ";": the piece after the last one is not an entry.
void Friends::ImportaSeguidores(const std::string& plain) {
  std::vector<std::string> pieces;
  // The text "a;b;" splits into "a", "b" and an empty last piece, of which `amis` takes the first
  // two. An empty text gives one empty piece and adds nothing.
  for (std::size_t at = 0;;) {
    const std::size_t end = plain.find(';', at);
    pieces.push_back(plain.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  if (DataInicialization* data = HouseData(*this))
    data->amis.insert(data->amis.end(), pieces.begin(), pieces.end() - 1);
  // Holds a value from here on even if no entry came; that alone tells InicializaAmigos the list
  // was fetched.
  FriendLists::Current().seguidosTemp = std::move(pieces);
}

void Friends::EndFetch() {
  Show(imagenLoading, false);
  if (engine::Button* reload = botonReload.Get()) reload->SetInteractable(true);
}

void Friends::InstanciaCasillasSeguidores() {
  FriendLists& lists = FriendLists::Current();
  // Binding comes first: seguidos() gives its own separate list until an owner is set, and later
  // additions would miss the save.
  if (DataInicialization* data = HouseData(*this)) lists.BindSeguidos(*data);
  // A copy, so a search can narrow what the pages show without touching the save's list. No tile
  // is made here; that waits until an opener, a search or a page turn calls
  // InstanciaPagSeguidores.
  lists.seguidosFilter = lists.seguidos();
  pagination.emplace(static_cast<int>(lists.seguidos().size()));
}

std::vector<engine::GameObject*> Friends::Casillas() const {
  return friend_tiles::Of(panelContenedorAmigos.Get());
}

void Friends::InstanciaPagSeguidores() {
  const std::vector<engine::GameObject*> tiles = Casillas();
  if (tiles.empty()) return;
  // Starts at 1 to keep the fixed tile. The destroyed ones no longer count for friend_tiles::Of,
  // so the layout at the end sees just the new page.
  for (std::size_t i = 1; i < tiles.size(); ++i) engine::Destroy(*tiles[i]);
  tiles.front()->SetActive(false);
  if (!pagination) return;
  const std::vector<std::string>& shown = FriendLists::Current().seguidosFilter;
  // Page 0 is a request, set by the openers and the search, to count the pages anew from the
  // filtered list.
  if (pagination->actualPage == 0) pagination.emplace(static_cast<int>(shown.size()));
  // The limits may run past both ends of the list: an index below zero stands for the fixed tile,
  // which thus shows only on a page whose range includes one, and an index past the last entry
  // leaves its place empty.
  for (int index = pagination->LowerLimit(); index < pagination->UpperLimit(); ++index) {
    if (index < 0) {
      tiles.front()->SetActive(true);
    } else if (index < static_cast<int>(shown.size())) {
      NuevaCasilla(shown[index]);
    }
  }
  AcomodaCasillas();
}

FriendButton* Friends::NuevaCasilla(const std::string& entry, const std::string* shownName) {
  FriendButton* button = friend_tiles::Make(casillaAmigo.Get(), panelContenedorAmigos.Get(), entry,
                                            &FriendButton::PreparaAccionAmigo, shownName);
  if (button) button->friends = this;
  return button;
}

void Friends::AcomodaCasillas() {
  friend_tiles::LayOut(panelContenedorAmigos.Get(), friend_tiles::Grid{});
}

// Opens the panel in its plain mode, so it ends gift mode and shows again the add, random visit
// and reload parts that OpenForCall hides. Outside the own room the call parts stay as they were.
// The last search's filter is kept.
void Friends::ActivaPanelAmigos() {
  Write(buscarAmigoText, "label_search_friend");
  Write(panelAmigosTitle, "label_friends");
  Write(friendUsernamePlaceholder, "label_friend_username_placeholder");
  GameManager::Current().giftingActivado = false;
  Show(panelAmigos, true);
  if (Gifting* gifts = gifting.Get()) gifts->OcultaParteDeRegalo();
  Show(inputAddFriend, true);
  Show(botonAddFriend, true);
  Show(randonVisitButton, true);
  MuestraHijo("ReloadButton", true);
  if (InOwnRoom(*this)) {
    MuestraHijo("callFriendButton", true);
    MuestraHijo("InvitadoText", false);
    MuestraHijo("CallButton", false);
    MuestraHijo("AddFriendButton", true);
  }
  if (pagination) pagination->actualPage = 0;
  InstanciaPagSeguidores();
}

void Friends::ActivaPanelAmigosRegalos() {
  if (pagination) pagination->actualPage = 0;
  InstanciaPagSeguidores();
}

void Friends::DesactivaPanelAmigos() {
  GameManager& state = GameManager::Current();
  state.giftingActivado = false;
  // Left set, this flag would make the add button open the outfit choice the next time; see
  // InicializaAgregarSeguidor.
  state.callFriendActivado = false;
  ApagaOutlines();
  Show(panelAmigos, false);
  MuestraHijo("ReloadButton", true);
}

void Friends::ApagaOutlines() {
  friend_tiles::OutlinesOff(panelContenedorAmigos.Get());
}

void Friends::CambiaPagina(std::string_view direction) {
  if (!pagination) return;
  pagination->Turn(direction);
  InstanciaPagSeguidores();
}

// The word is matched against the whole entry text, key names too: "cabeza" finds everyone.
void Friends::BusquedaAmigos(std::string_view word) {
  FriendLists& lists = FriendLists::Current();
  // Searches the full list, not the previous result, so deleting letters widens the page again.
  lists.seguidosFilter = friend_tiles::Matching(lists.seguidos(), word);
  if (pagination) pagination->actualPage = 0;
  InstanciaPagSeguidores();
}

void Friends::Alerta(const char* key) {
  Write(textoAlerta, key);
  Show(textoAlertaGO, true);
}

void Friends::DesactivaAlertaUsername() {
  if (engine::Text* text = textoAlerta.Get()) text->SetText(" ");
  Show(textoAlertaGO, false);
}

void Friends::InicializaAgregarSeguidor() {
  // In call mode the same press leads to the outfit choice and adds nobody.
  if (GameManager::Current().callFriendActivado) return MuestraHijo("PanelOutfit", true);
  usuarioAAnadir = Lowered(usuarioAAnadir);
  if (usuarioAAnadir == GameManager::Current().username) return Alerta("label_insert_different_username");
  if (usuarioAAnadir.empty()) return Alerta("label_username_placeholder");
  if (Casillas().size() >= kMaxTiles) return Alerta("label_no_more_friends");
  Invoke([this] { AgregarSeguidor(); }, 0);
}

void Friends::AgregarSeguidor() {
  const std::string entry = friends::PlaceholderEntry(usuarioAAnadir);
  NuevaCasilla(entry);
  AcomodaCasillas();
  if (engine::ScrollRect* scroll = scrollRedPanelAmigos.Get()) scroll->SetVerticalNormalizedPosition(0);
  Show(imagenLoading, false);
  // With the list bound, this is also the list seguidos() returns, so the next search can find the
  // new friend. Without house data the tile shows but nothing is stored.
  if (DataInicialization* data = HouseData(*this)) data->amis.push_back(entry);
}

void Friends::MakeRandomVisit() {
  GameManager::Current().visitaRandom = true;
  if (Visiting* visit = scriptManager ? scriptManager->visiting.Get() : nullptr) {
    visit->HacerVisitaRandom();
  } else {
    engine::Log::Info("friend panel: no visit window in this scene for the random visit");
  }
}

void Friends::LlamarVecino() {
  engine::GameObject* outfit = Hijo("PanelOutfit");
  // The call needs the outfit panel open, since the choice made there decides how the pet is
  // dressed.
  if (!outfit || !outfit->activeSelf()) return;
  if (ClickToCallFriend* call = ClickToCallFriend::OfScene()) {
    call->LlamaAmigo();
  } else {
    engine::Log::Info("friend panel: no called-friend component in this scene; no pet is called");
  }
  // Closed whether or not a holder took the call, and the marks go too, so the next opening starts
  // without a choice shown.
  MuestraHijo("PanelError", false);
  MuestraHijo("PanelOutfit", false);
  for (const char* choice : {"PanelOutfit/Bride", "PanelOutfit/Groom", "PanelOutfit/Free"})
    if (engine::GameObject* chosen = Hijo(std::string(choice) + "/Outline")) chosen->SetActive(false);
}

// Opens the same panel for picking a pet to call: the adding, random visit and gift parts are
// hidden, while search and pages stay. It does not set the call mode flag; it changes only what is
// shown.
void Friends::OpenForCall() {
  Show(panelAmigos, true);
  for (const engine::Ref<engine::GameObject>* part : {&inputAddFriend, &textoAlertaGO, &randonVisitButton})
    Show(*part, false);
  if (engine::Button* reload = botonReload.Get()) reload->gameObject().SetActive(false);
  for (const char* part :
       {"callFriendButton", "InvitadoText", "CallButton", "AddFriendButton", "PanelQTYRegalos",
        "SlotItemGift", "GiftingDesc", "DestinatarioText", "SendGiftButton"})
    MuestraHijo(part, false);
  if (engine::GameObject* free = Hijo("PanelOutfit/Free")) free->SetActive(true);
  if (pagination) pagination->actualPage = 0;
  InstanciaPagSeguidores();
}

void Friends::ShowCallRefused() {
  MuestraHijo("PanelError", true);
}

void Friends::ClearCallSelection() {
  ApagaOutlines();
  for (const char* choice : {"PanelOutfit/Bride", "PanelOutfit/Groom", "PanelOutfit/Free"})
    if (engine::GameObject* chosen = Hijo(std::string(choice) + "/Outline")) chosen->SetActive(false);
}

void Friends::CloseAfterCall(float delay) {
  Invoke([this] { CloseCalledPanel(); }, delay);
}

// Switches the canvas to the state of a called pet being present: the visit actions appear and
// three parts of the coin panel go away. EliminaAmigoF reverses this canvas change, so a change to
// the list of paths belongs in both.
void Friends::CloseCalledPanel() {
  Show(panelAmigos, false);
  if (engine::Runtime* world = runtime())
    if (GetGifts* overlay = world->FindObjectOfType<GetGifts>()) overlay->SwitchImagenBloqueadora(false);
  MuestraHijo("PanelOutfit", false);
  MuestraHijo("PanelError", false);
  engine::GameObject* canvas = runtime() ? runtime()->FindWithTag("Canvas") : nullptr;
  const auto canvasChild = [canvas](std::string_view path) -> engine::GameObject* {
    engine::Transform* found = canvas ? canvas->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
  };
  if (engine::GameObject* actions = canvasChild("PanelAccionesVisita")) actions->SetActive(true);
  for (const char* path : {"CoinsPanel/Lottery", "CoinsPanel/BIY", "CoinsPanel/Misiones"})
    if (engine::GameObject* hidden = canvasChild(path)) hidden->SetActive(false);
}

void Friends::EliminaAmigoF() {
  engine::Runtime* world = runtime();
  engine::GameObject* pet = world ? world->FindWithTag("PetFriend") : nullptr;
  // Without a called pet nothing is touched, so the canvas parts are not switched back when no
  // call switched them.
  if (!pet) return;
  engine::Destroy(*pet);
  MuestraHijo("PanelError", false);
  MuestraHijo("PanelOutfit", false);
  for (const char* choice : {"PanelOutfit/Bride", "PanelOutfit/Groom", "PanelOutfit/Free"})
    if (engine::GameObject* chosen = Hijo(std::string(choice) + "/Outline")) chosen->SetActive(false);
  engine::GameObject* canvas = world->FindWithTag("Canvas");
  const auto canvasChild = [&](std::string_view path) -> engine::GameObject* {
    engine::Transform* found = canvas ? canvas->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
  };
  if (engine::GameObject* actions = canvasChild("PanelAccionesVisita")) actions->SetActive(false);
  for (const char* path : {"CoinsPanel/Lottery", "CoinsPanel/BIY", "CoinsPanel/Misiones"})
    if (engine::GameObject* shown = canvasChild(path)) shown->SetActive(true);
  ApagaOutlines();
}

void Friends::InstanciaBloqueAmigo(std::string user) {
  StartCoroutine(PideBloqueAmigo(std::move(user)));
}

engine::Task Friends::PideBloqueAmigo(std::string user) {
  engine::FormFields fields;
  fields.emplace_back("user", user);
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(getFollowingUserDataURL, std::move(fields));
  if (!reply.Ok()) co_return;
  nuevoSeguido = reply.body;
  // A reply without a pet name is not taken as an entry, which also stops an empty body.
  if (GetDataValue(nuevoSeguido, "nombre:").value_or("").empty()) co_return;
  // `user` is passed as the name to show on the tile. The entry is only displayed; nothing here
  // adds it to the save's list.
  if (FriendButton* tile = NuevaCasilla(nuevoSeguido, &user)) {
    tile->nombreUsuarioAmigo = user;
    // True when the entry has no head value, and so no full look to draw.
    tile->MuestraManiqui(GetDataValue(nuevoSeguido, "cabeza:").value_or("").empty());
  }
  AcomodaCasillas();
}

}  // namespace game
