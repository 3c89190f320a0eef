// The photo component of the house scenes: its panel's modes stop the pet, hide the interface, frame the
// camera, capture the drawn frame into a PNG in the app's data folder and hand it to the platform's share
// operation; then the room, the pet and the interface come back.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class InteractuablePetController;

class NativeShare : public engine::Behaviour {
 public:
  static constexpr const char* kChooserTitle = "Share photo";
  static constexpr const char* kPhotoType = "image/png";
  // The entries of the hidden list the restore treats apart.
  static constexpr std::size_t kAlwaysHiddenEntry = 8, kCalledPetEntry = 12;

  NativeShare();

  std::string ShareMessage;
  bool isProcessing = false;
  std::string ScreenshotName;
  engine::Ref<engine::GameObject> PanelFotografia;
  engine::Ref<engine::Image> imagenBloqueadora;
  std::vector<engine::Ref<engine::GameObject>> canvasRoomObjetosAOcultar;
  engine::Ref<engine::GameObject> tagFoto;
  engine::Ref<engine::SpriteRenderer> FotoRetratoImg, TapeWall;
  engine::Ref<engine::GameObject> ItemsInRoom, LuzRoom, petS, HLogo, PCP;
  engine::Ref<engine::Image> PCPS;
  std::array<std::shared_ptr<engine::Sprite>, 2> PCPSP;
  engine::Ref<engine::Text> retratoText, retratoBText, habitacionText, pantallaText, tituloCamPanel;
  engine::Ref<engine::GameObject> Pet;

  void MuestraPanelFoto();
  void DesactivaPanelFoto();
  void FotoRetrato();
  void FotoRetratoBlanco();
  void FotoHabitacion();
  void FotoPantalla();
  void FotoPantallaConPet();
  void Share();
  void Salir();
  // Looks the pet up again; a scene control, not the start-up of the object.
  void start();  // NOLINT(bugprone-virtual-near-miss)

  // Where the photo is written: the app's data folder and ScreenshotName.
  std::filesystem::path PhotoPath() const;

 private:
  struct LightState {
    bool shown = false;
    engine::Vector3 scale, position;
  };

  engine::Task ShareScreenshot();
  void Restore();
  void StopPet(bool keepPlace);
  void HideInterface();
  void PortraitCamera();
  void FrameScreenPhoto();
  void SetOverlayAlpha(float alpha);
  void RememberLight();
  void PutLightBack();
  void PauseCameraFollow(bool paused);
  void RememberCamera();
  InteractuablePetController* PetController() const;

  // The camera's horizontal place before a mode moved it; the restore pans back there.
  std::optional<float> cameraXBefore_;
  // The light as it was before the photo panel first changed it; the restore puts it back.
  std::optional<LightState> lightBefore_;
};

}  // namespace game
