// The creator's component: the record being built, the part setters, gender and name, the creation
// report and the first save, and the upload road that sends the new pet to the server.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/http_request.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/state/save_data.h"
#include "game/pet/creator/creator_choices.h"

namespace game {

class LeerMascota;
class PetParts;
class SeccionesMascota;

class PetCustomization : public engine::Behaviour {
 public:
  std::string updatePetCreatedURL;
  std::string permisoEnviarBackup;
  std::string permisoEnviarMascota;
  std::string UploadPetURL;
  std::string requestURLdata;
  std::string password;

  engine::Ref<engine::GameObject> panelError;
  engine::Ref<engine::Text> textoCreandoMascota;
  engine::Ref<engine::GameObject> GOCreandoMascota;
  engine::Ref<engine::Button> botonConfirmarMascota;
  engine::Ref<engine::Button> botonCancelarConfirmacionMascota;
  engine::Ref<engine::Text> nombreMascotaVacioText;
  engine::Ref<engine::Text> confirmaMascotaText;
  engine::Ref<engine::GameObject> panelNombreVacio;
  engine::Ref<engine::GameObject> panelMascotaConfirmacion;
  engine::Ref<engine::GameObject> imagenBloqueo;
  engine::Ref<engine::Image> GeneroMasculino;
  engine::Ref<engine::Image> GeneroFemenino;
  std::shared_ptr<engine::Sprite> GeneroMasculinoActivado, GeneroMasculinoDesactivado;
  std::shared_ptr<engine::Sprite> GeneroFemeninoActivado, GeneroFemeninoDesactivado;
  // The preview: the one pet reader draws the figure from the record's look.
  engine::Ref<LeerMascota> preview;
  engine::Ref<PetParts> petParts;
  engine::Ref<SeccionesMascota> seccion;
  // The palette buttons in palette order, painted with their colours when the scene starts.
  std::vector<engine::Ref<engine::Image>> swatches;
  // The error panel's message, in the player's language.
  engine::Ref<engine::Text> errorText;

  SAVEDATA Progreso;
  bool MascotaGenero = true;
  std::string NombreMascota;

  PetCustomization();
  void Start() override;

  void ChangeHead(const std::string& style);
  void ChangeEar(const std::string& style);
  void ChangeEyes(const std::string& style);
  void ChangeEyebrow(const std::string& style);
  void ChangeNose(const std::string& style);
  void ChangeMouth(const std::string& style);
  void CambiarPatron(const std::string& style);
  void ChangeColor(const std::string& paletteName);
  void AsignarColorCuerpo(engine::Color colour);
  void GeneroMasculinoFunc();
  void GeneroFemeninoFunc();
  void CambiaSpritesGenero();

  void RecibirNombreMascota(const std::string& name);
  void VerificaParametrosMascota();
  void CierraPanelEmptyName();
  void CrearNuevaMascota();
  void DeclinaNuevaMascota();
  void DesactivaPanelError();
  engine::Task UpdatePetCreatedDB(std::string username);
  void Guardar();
  engine::Task CambiaDeNivel();

  // The upload road: token, save upload, second token, pet upload, then the room. With
  // `enterRoomOnFailure` (the road after the first save) a failure logs and still enters the room,
  // since the pet is already saved on the device and the next backup sends it.
  void PermisoParaEnviarBackup(const std::string& username, bool enterRoomOnFailure = false);

  // Seconds the report waits before it is sent, so the indicator is seen.
  static constexpr float kReportDelaySeconds = 2.5f;

  // Whether a creation report's reply says the server took it: any body but the refusal words.
  static bool IsCreationAccepted(const std::string& body);
  // The forms of the save upload and the pet upload, fields in the order they are sent.
  engine::FormFields SaveUploadForm(const std::string& token) const;
  engine::FormFields PetUploadForm(const std::string& hash) const;

 private:
  engine::Task UploadRoad(std::string username, bool enterRoomOnFailure);
  engine::Task CambiaOjosAlInicio();
  void ShowError();
  void RoadFailed(bool enterRoomOnFailure, bool clearProgress, const char* why);
  void SetStyle(const CreatorPart& part, const std::string& style, std::int32_t& field,
                void (*draw)(LeerMascota&));
  void Redraw(void (*draw)(LeerMascota&));
  void TintIcons(engine::Color colour);
};

}  // namespace game
