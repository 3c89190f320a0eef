// The visit window of the house scenes and its requests: a followed player's home or a random one is
// tested with the server, downloaded, counted with its trophies and entered; a followed player can be
// removed from the lists; and in the visited home the visit action panel is opened once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/http_reply.h"
#include "engine/time/task.h"
#include "game/online/social/visited_home.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GetGifts;
class ScriptManager;

class Visiting : public engine::Behaviour, public VisitMeetingCheck {
 public:
  static void Register();
  Visiting();

  engine::Ref<engine::GameObject> ventanaVisita;  // holds the button "RemoveFriendButton"
  engine::Ref<engine::Text> textoVisita;
  engine::Ref<engine::GameObject> imagenBloqueadoraVisitas;
  std::string usuarioAVisitar;
  engine::Ref<engine::GameObject> PanelAcciones;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> cargandoPerfilForaneoImgGO;
  engine::Ref<engine::Button> botonCancelaConfirmaVisita;
  engine::Ref<engine::GameObject> botonAmigo;
  engine::Ref<engine::Button> roomIndexButton;  // the dock's room list button, locked during the panel
  std::string removeFriendURL, checkIfVisitedURL, toCheckFriendURL, getVisitorDataURL, getKeyRandomVisitURL;
  int posicionCasilla = 0;

  void Awake() override;
  void Start() override;

  void PreparaVisita(const std::string& usuario, const std::string& nombreMascota);
  void HacerVisitaRandom() { PreparaVisitaAleatoria(); }
  void PreparaVisitaAleatoria();
  void AceptaVisita();
  void DeclinaVisita();
  void EliminarAmigo();
  void EstadoImagenBloqueadoraVisitas(bool estado);
  void PermisoParaVisitar(const std::string& /*username*/) { DescargaMascota(); }
  void DescargaMascota();
  void QuitaBolsaVisitado();
  void CheckIfUserWasVisited(const std::string& username, const std::string& friendUsername) override;

  // The question of a followed player's window in `language`; none for a language without one.
  static std::optional<std::string> Question(std::string_view language, std::string_view petName);

 private:
  engine::Task ChecaDisponibilidadMascotaForanea(std::string userToVisit);
  engine::Task PermisoParaVisitarAleatorio(std::string username, std::string gameVersion,
                                           std::string bundleVersion);
  engine::Task DescargaMascotaForanea(std::string username);
  engine::Task EliminaAmigo(std::string username, std::string friendUsername);
  engine::Task ActionPanelStep(std::string friendUsername);

  void Busy(bool busy);
  void ShowRemoveButton(bool usable);
  void CommonEnding();
  void FailureEnding(std::string_view why);
  void NotAPlayer();
  void NewerFriend();
  bool CountAndSave();
  void EnterVisitedHome(std::string visited, const nlohmann::json& save);
  void PetTouchable(bool touchable);
  GetGifts* Mailbox() const;
};

}  // namespace game
