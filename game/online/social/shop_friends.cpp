// A stored save that does not read leaves the list empty with the corrupted-save line: the floor keeps
// running, and nothing here ever writes the save.
#include "game/online/social/shop_friends.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_state.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friend_tiles.h"
#include "game/online/social/shop_gifting.h"

namespace game {
namespace {

// An empty handle is skipped, so a floor may leave panels unset.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

ShopFriendLists& ShopFriendLists::Current() {
  return RunState::Current().Get<ShopFriendLists>();
}

void ShopFriends::Start() {
  if (!gifting && runtime()) gifting = runtime()->FindObjectOfType<ShopGifting>();
  InicializarAmigosData();
  // Until this runs there is no pager, and a panel opened in that half second shows no tiles. The
  // shared lists may also still hold what the last floor left in them.
  Invoke([this] { ConstruyeLista(); }, kBuildDelay);
}

bool ShopFriends::InicializarAmigosData() {
  // Cleared before anything can fail, so a failed read never leaves the former friends behind.
  amis.clear();
  jsonString = GameServices::Prefs().GetString(kSaveDataKey);
  jsonStringDesencriptado = DecryptFromHexText(jsonString, GameSettings::DataKey());
  nlohmann::json tree;
  if (DataVisitorInitialization::IsValidJson(jsonStringDesencriptado))
    tree = nlohmann::json::parse(jsonStringDesencriptado, nullptr, false);
  // Text that fails the check leaves `tree` null, and a failed parse gives a discarded value
  // instead of throwing. Both end here, as does valid JSON that is not an object.
  if (!tree.is_object()) {
    engine::Log::Error("shop friends: the stored save does not read; the list stays empty");
    if (engine::Text* alert = textoAlerta.Get())
      alert->SetText(CurrentLanguage::Table().getString("label_corrupted_savedata"));
    Show(textoAlertaGO, true);
    return false;
  }
  // Takes the text still encrypted, as stored, and only once it has proved readable.
  GameManager::Current().playerData = jsonString;
  // Entries that are not strings are skipped. A save without an "amis" array still counts as read,
  // with no friends.
  if (const auto found = tree.find("amis"); found != tree.end() && found->is_array())
    for (const nlohmann::json& entry : *found)
      if (entry.is_string()) amis.push_back(entry.get<std::string>());
  return true;
}

// Resets the filter as well, so a search is dropped and the pager returns to page 1. Tiles already
// on show are not redrawn.
void ShopFriends::ConstruyeLista() {
  ShopFriendLists& lists = ShopFriendLists::Current();
  lists.seguidos = amis;
  lists.seguidosFilter = lists.seguidos;
  pagination.emplace(static_cast<int>(lists.seguidos.size()));
}

// Rebuilds from `amis` as last read; the save is not read again.
void ShopFriends::IniciaChecandoSeguidos() {
  Invoke([this] { ConstruyeLista(); }, kRecheckDelay);
}

void ShopFriends::ActivaPanelAmigosRegalos() {
  // Page 0 makes the draw below build a new pager over the filtered list, so an earlier search
  // still applies. The draw only adds tiles and relies on the panel's closing to have emptied the
  // container.
  if (pagination) pagination->actualPage = 0;
  InstanciaPagSeguidores();
  Show(panelAmigos, true);
  Show(panelBloqueoAmigos, true);
}

void ShopFriends::DesactivaPanelAmigos() {
  GameManager& state = GameManager::Current();
  state.giftingActivado = false;
  state.callFriendActivado = false;
  ApagaOutlines();
  Show(panelAmigos, false);
  Show(panelBloqueoAmigos, false);
  DestroyTiles();
}

void ShopFriends::CambiaPagina(std::string_view direction) {
  // Old tiles go first because the draw only adds. At the last page, turning on draws the same
  // page again.
  DestroyTiles();
  if (!pagination) return;
  pagination->Turn(direction);
  InstanciaPagSeguidores();
}

// The page is turned after the search, so more than 15 matches end on the second page.
void ShopFriends::BusquedaAmigos(std::string_view word) {
  ShopFriendLists& lists = ShopFriendLists::Current();
  lists.seguidosFilter = friend_tiles::Matching(lists.seguidos, word);
  if (pagination) pagination->actualPage = 0;
  // This draw is needed for its new pager, which replaces page 0 before the turn. CambiaPagina
  // then destroys the tiles, former and new, and draws again: 20 matches end on page 2 with
  // indices 15 to 19, 10 stay on page 1.
  InstanciaPagSeguidores();
  CambiaPagina("derecha");
}

void ShopFriends::DesactivaAlertaUsername() {
  if (engine::Text* text = textoAlerta.Get()) text->SetText(" ");
  Show(textoAlertaGO, false);
}

void ShopFriends::ApagaOutlines() {
  friend_tiles::OutlinesOff(panelContenedorAmigos.Get());
}

std::vector<engine::GameObject*> ShopFriends::Casillas() const {
  return friend_tiles::Of(panelContenedorAmigos.Get());
}

void ShopFriends::DestroyTiles() {
  // Casillas returns its own list, so destroying tiles does not disturb the loop.
  for (engine::GameObject* tile : Casillas()) engine::Destroy(*tile);
}

// Index -1, the room panel's fixed tile, shows nothing here: page 1 holds 15 friends.
void ShopFriends::InstanciaPagSeguidores() {
  if (!pagination) return;
  const std::vector<std::string>& shown = ShopFriendLists::Current().seguidosFilter;
  if (pagination->actualPage == 0) pagination.emplace(static_cast<int>(shown.size()));
  // Page 1 starts at -1, raised to 0, and ends below 15. The size test covers lists emptied after
  // the pager was made, as ClearPlayer can do.
  for (int index = std::max(0, pagination->LowerLimit()); index < pagination->UpperLimit(); ++index)
    if (index < static_cast<int>(shown.size())) NuevaCasilla(shown[index]);
  AcomodaCasillas();
}

// The tile's press runs the send-as-gift action, and `shopFriends` leads it back to this panel.
// Gives null when no tile could be made.
FriendButton* ShopFriends::NuevaCasilla(const std::string& entry) {
  FriendButton* button = friend_tiles::Make(casillaAmigo.Get(), panelContenedorAmigos.Get(), entry,
                                            &FriendButton::PreparaAccionEnviarComoRegalo);
  if (button) button->shopFriends = this;
  return button;
}

// Runs once after a page's tiles are all made, placing the whole container together.
void ShopFriends::AcomodaCasillas() {
  friend_tiles::LayOut(panelContenedorAmigos.Get(), friend_tiles::Grid{});
}

}  // namespace game
