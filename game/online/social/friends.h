// The friend panel of every house scene: the followed players as portrait tiles, 16 a page, the one
// import of the server's follow list per account, adding a friend by name, search, pages and the
// random visit. The list itself is the save's `amis`; adding a friend sends nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/online/social/pagination_friends.h"
#include "game/pet/loaders/called_friend.h"

namespace engine {
class Button;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class FriendButton;
class Gifting;
class ScriptManager;

class Friends : public engine::Behaviour, public CallFriendPanel, public VisitedFriendEntry {
 public:
  static void Register();
  static constexpr int kMaxTiles = 200;

  void Awake() override;
  void Start() override;
  // The visit's rewrite of the visited friend's entry in the save's friend list (the list this panel
  // shows), in place.
  bool RewriteVisitedFriend(const std::string& user, const nlohmann::json& visitedSave) override;

  // The room's friend button: visit mode on page 1.
  void ActivaPanelAmigos();
  // The gift flow: page 1 redrawn; the caller shows the panel and sets the gift mode.
  void ActivaPanelAmigosRegalos();
  void DesactivaPanelAmigos();
  // "izquierda" turns back, any other text on.
  void CambiaPagina(std::string_view direction);
  void BusquedaAmigos(std::string_view word);
  void RecibirASeguir(const std::string& text) { usuarioAAnadir = text; }
  void InicializaAgregarSeguidor();
  void DesactivaAlertaUsername();
  void MakeRandomVisit();
  void LlamarVecino();
  void OpenForCall() override;
  void ShowCallRefused() override;
  void ClearCallSelection() override;
  void CloseAfterCall(float delay) override;
  void EliminaAmigoF();
  void IniciaChecandoSeguidos();
  void RecargaSeguidos() {}
  // One user's record from the server as a tile at the end (no control offers it).
  void InstanciaBloqueAmigo(std::string user);
  // The panels' DataValueRecord reader: none when the key does not occur.
  static std::optional<std::string> GetDataValue(std::string_view record, std::string_view key);

  // The list built from the save's entries; the page on show drawn.
  void InstanciaCasillasSeguidores();
  // The decrypted follow list appended to the save's entries, its last piece (after the final ";")
  // dropped.
  void ImportaSeguidores(const std::string& plain);
  void InstanciaPagSeguidores();
  // Turns off the selection outline of every tile of the container.
  void ApagaOutlines();
  // Shows or hides a named child of the panel.
  void MuestraHijo(std::string_view name, bool shown);

  std::string nuevoSeguido;
  engine::Ref<engine::GameObject> panelAmigos;
  engine::Ref<engine::GameObject> casillaAmigo;  // the tile every tile is copied from
  engine::Ref<engine::GameObject> panelContenedorAmigos;
  std::string usuarioAAnadir;
  std::string followUserURL, getFollowingUsersURL, getFollowingUserDataURL;
  engine::Ref<engine::Text> textoAlerta;
  engine::Ref<engine::GameObject> textoAlertaGO;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> inputAddFriend, botonAddFriend;
  engine::Ref<Gifting> gifting;
  engine::Ref<engine::Text> panelAmigosTitle;
  engine::Ref<engine::GameObject> imagenLoading;
  engine::Ref<engine::ScrollRect> scrollRedPanelAmigos;
  engine::Ref<engine::Button> botonReload;
  engine::Ref<engine::Text> friendUsernamePlaceholder;
  std::string password;
  engine::Ref<engine::GameObject> randonVisitButton;
  engine::Ref<engine::Text> buscarAmigoText;
  std::optional<PaginationFriends> pagination;

 private:
  void InicializaAmigos();
  engine::Task ObtenerListaDeSeguidores(std::string username);
  engine::Task PideBloqueAmigo(std::string user);
  void EndFetch();
  void AgregarSeguidor();
  void CloseCalledPanel();
  void Alerta(const char* key);
  // A tile for the entry at the end of the container, filled; `shownName` replaces the pet name.
  FriendButton* NuevaCasilla(const std::string& entry, const std::string* shownName = nullptr);
  void AcomodaCasillas();
  std::vector<engine::GameObject*> Casillas() const;
  engine::GameObject* Hijo(std::string_view path) const;
};

}  // namespace game
