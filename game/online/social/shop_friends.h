// The friend panel of the shop floors, for choosing whom a bought item goes to as a gift: it reads the
// friend list itself from the stored save, into a copy that nothing reaches the save from; 15 tiles a
// page, and a tile answers a press only in gift mode.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/online/social/pagination_friends.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class FriendButton;
class ShopGifting;

// The shop panel's lists, apart from the room panel's; they outlive the floor.
struct ShopFriendLists {
  static ShopFriendLists& Current();
  std::vector<std::string> seguidos, seguidosFilter;
  void ClearPlayer() { seguidos.clear(), seguidosFilter.clear(); }
};

class ShopFriends : public engine::Behaviour {
 public:
  static constexpr float kBuildDelay = 0.5f;
  static constexpr float kRecheckDelay = 1;

  void Start() override;

  // The buy-as-gift button: page 1 drawn, the panel and its blocking image shown.
  void ActivaPanelAmigosRegalos();
  // Modes cleared, outlines off, the panel and its blocking image hidden, every tile destroyed.
  void DesactivaPanelAmigos();
  // "izquierda" turns back, any other text on.
  void CambiaPagina(std::string_view direction);
  void BusquedaAmigos(std::string_view word);
  void IniciaChecandoSeguidos();
  void RecibirASeguir(const std::string& text) { usuarioAAnadir = text; }
  void DesactivaAlertaUsername();
  void ApagaOutlines();

  // The stored save read into `amis`; false, with the list empty and the alert shown, when it does not
  // decrypt to a readable save.
  bool InicializarAmigosData();
  // `seguidos` becomes the panel's own list, copied whole into the filter, with a new pager.
  void ConstruyeLista();
  void InstanciaPagSeguidores();
  // The tiles of the container that are not being removed.
  std::vector<engine::GameObject*> Casillas() const;

  engine::Ref<engine::GameObject> panelAmigos, casillaAmigo, panelContenedorAmigos, panelBloqueoAmigos;
  std::string usuarioAAnadir;
  engine::Ref<engine::Button> botonEnviarRegalo;
  engine::Ref<engine::Text> textoAlerta;
  engine::Ref<engine::GameObject> textoAlertaGO;
  engine::Ref<ShopGifting> gifting;
  engine::Ref<engine::Text> panelAmigosTitle, buscarAmigoText;
  std::optional<PaginationFriends> pagination;
  std::vector<std::string> amis;
  std::string jsonString, jsonStringDesencriptado;

 private:
  void DestroyTiles();
  FriendButton* NuevaCasilla(const std::string& entry);
  void AcomodaCasillas();
};

}  // namespace game
