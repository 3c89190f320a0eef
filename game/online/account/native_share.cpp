// The restore runs whatever the capture or the share gives: a failed photo never leaves the interface
// hidden or the pet stopped. The light comes back as it was before the panel changed it, so a photo of a
// dark room does not light it for good, and the camera pans back to where the player had it.
#include "game/online/account/native_share.h"

#include <system_error>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/share_sheet.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/house/house_services.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/object_tags.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/move_camera.h"
#include "game/online/account/panel_texts.h"
#include "game/online/account/photo_framing.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"

namespace game {
namespace {

constexpr std::string_view kCalledPetTag = "PetFriend";
constexpr float kPortraitSize = 2.5f, kPortraitY = -0.77f, kCalledPetShift = 1.5f;
constexpr float kRoomPhotoSize = 5, kRestSize = 5, kScreenPhotoY = -0.13f;
constexpr int kPortraitBackdropOrder = 51;
constexpr float kRestAlpha = 0.6f;
// The light object's place and size in the framed screen photo.
constexpr engine::Vector3 kScreenLightScale{454.3083f, 56.25677f, 29.54621f};
constexpr engine::Vector3 kScreenLightPlace{18.26f, 0.073f, -0.9342204f};

// An unset reference is skipped, so a scene may leave out parts of the panel.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void ShowPicture(const engine::Ref<engine::SpriteRenderer>& picture, bool shown) {
  if (engine::SpriteRenderer* p = picture.Get()) p->gameObject().SetActive(shown);
}

// The controller's own driver is preferred; the search below the pet serves when there is no
// controller or its reference is unset. Null when both ways fail, which callers must check.
PetAnimationsManager* DriverOf(const engine::GameObject* pet, const InteractuablePetController* controller) {
  if (controller)
    if (PetAnimationsManager* driver = controller->petAnimatorManager.Get()) return driver;
  return pet ? pet->GetComponentInChildren<PetAnimationsManager>(true) : nullptr;
}

}  // namespace

NativeShare::NativeShare() : ScreenshotName("wuzzleholmphoto.png") {}

std::filesystem::path NativeShare::PhotoPath() const {
  return GameServices::Data().Root() / ScreenshotName;
}

// Called by hand from the photo methods as well, to look the pet up afresh. The shadow is taken
// from the controller only while petS is still unset.
void NativeShare::start() {  // NOLINT(bugprone-virtual-near-miss)
  if (engine::Runtime* world = runtime()) Pet = world->FindWithTag(kPetTag);
  if (!petS)
    if (InteractuablePetController* controller = PetController()) petS = controller->petShadow;
}

// The labels are written at each opening, before the panel becomes visible.
void NativeShare::MuestraPanelFoto() {
  account::Write(retratoText, "label_portrait_camera");
  account::Write(retratoBText, "label_room_camera");
  account::Write(pantallaText, "label_screen_camera");
  account::Write(tituloCamPanel, "label_camera_title");
  Show(PanelFotografia, true);
  if (engine::Image* overlay = imagenBloqueadora.Get()) overlay->gameObject().SetActive(true);
}

void NativeShare::DesactivaPanelFoto() {
  Show(PanelFotografia, false);
  if (engine::Image* overlay = imagenBloqueadora.Get()) overlay->gameObject().SetActive(false);
}

InteractuablePetController* NativeShare::PetController() const {
  return SceneManager(*this, &ScriptManager::interactPet);
}

// With keepPlace the pet's present position is stored as the controller's petPos. The driver's
// movement flags are cleared even without a controller, since DriverOf can find the driver through
// the pet.
void NativeShare::StopPet(bool keepPlace) {
  InteractuablePetController* controller = PetController();
  if (controller) {
    if (keepPlace && Pet) controller->petPos = Pet->transform().position();
    controller->estaCaminando = controller->permitidoCaminar = true;
    controller->clickeoObjetoAtras = controller->clickeoObjetoDelante = false;
    controller->caminandoIzquierda = controller->caminandoDerecha = false;
  }
  if (PetAnimationsManager* driver = DriverOf(Pet.Get(), controller))
    driver->estaVolando = driver->estaCaminandoIzquierda = driver->estaCaminandoDerecha = false;
}

void NativeShare::HideInterface() {
  for (const engine::Ref<engine::GameObject>& object : canvasRoomObjetosAOcultar) Show(object, false);
}

// Alpha 0 lets the scene show through in the capture while the overlay object stays active;
// Restore brings back kRestAlpha.
void NativeShare::SetOverlayAlpha(float alpha) {
  if (engine::Image* overlay = imagenBloqueadora.Get()) overlay->SetColor({0, 0, 0, alpha});
}

// Only the first call before a restore stores anything. If FotoPantallaConPet has already hidden
// the light, a photo method calling this again must not record "hidden" as the state to return to.
void NativeShare::RememberLight() {
  engine::GameObject* light = LuzRoom.Get();
  if (!light || lightBefore_) return;
  lightBefore_ =
      LightState{light->activeSelf(), light->transform().localScale(), light->transform().localPosition()};
}

// Clearing the stored state at the end lets the next photo remember the light anew. With nothing
// stored, the light is left alone.
void NativeShare::PutLightBack() {
  engine::GameObject* light = LuzRoom.Get();
  if (!light || !lightBefore_) return;
  light->transform().SetLocalScale(lightBefore_->scale);
  light->transform().SetLocalPosition(lightBefore_->position);
  light->SetActive(lightBefore_->shown);
  lightBefore_.reset();
}

// Only x is kept, because Restore sets y and depth to fixed values. As with the light, the first
// call wins, so a second photo cannot store an already framed position.
void NativeShare::RememberCamera() {
  if (engine::Camera* camera = engine::Camera::main(); camera && !cameraXBefore_)
    cameraXBefore_ = camera->transform().position().x;
}

// The camera's clamp would pull a framed photo back inside the room's pan limits.
void NativeShare::PauseCameraFollow(bool paused) {
  // The position has to be stored before any framing moves the camera, so the photo methods call
  // this ahead of PortraitCamera or FrameScreenPhoto.
  if (paused) RememberCamera();
  if (engine::Camera* camera = engine::Camera::main())
    if (auto* follow = camera->gameObject().GetComponent<MoveCamera>()) follow->SetEnabled(!paused);
}

// The camera centres on the pet, moved 1.5 to the side when an object tagged kCalledPetTag is
// present: a pet at x = 2 puts the camera at 3.5. Without a pet neither size nor position changes.
void NativeShare::PortraitCamera() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !Pet) return;
  camera->SetOrthographicSize(kPortraitSize);
  float x = Pet->transform().position().x;
  if (runtime() && runtime()->FindWithTag(kCalledPetTag)) x += kCalledPetShift;
  camera->transform().SetPosition({x, kPortraitY, 0});
}

// The light is remembered before it is hidden; the other way round, Restore would leave it off.
// The picture is taken only at the end of the frame, so all the changes made here are in it.
void NativeShare::FotoRetrato() {
  RememberLight();
  Show(LuzRoom, false);
  start();
  PauseCameraFollow(true);
  // Set here too, because PortraitCamera returns early when there is no pet.
  if (engine::Camera* camera = engine::Camera::main()) camera->SetOrthographicSize(kPortraitSize);
  StopPet(false);
  if (InteractuablePetController* controller = PetController()) controller->SetEnabled(false);
  HideInterface();
  GameManager::Current().estaTomandoFoto = true;
  Show(tagFoto, true);
  PortraitCamera();
  SetOverlayAlpha(0);
  Share();
}

// The portrait in front of the backdrop picture: room items, light and pet shadow are hidden as
// well. Restore shows the items and the shadow again, and the light as it was remembered.
void NativeShare::FotoRetratoBlanco() {
  start();
  PauseCameraFollow(true);
  PortraitCamera();
  if (engine::SpriteRenderer* backdrop = FotoRetratoImg.Get())
    backdrop->SetSortingOrder(kPortraitBackdropOrder);
  ShowPicture(FotoRetratoImg, true);
  RememberLight();
  Show(ItemsInRoom, false);
  Show(LuzRoom, false);
  Show(petS, false);
  StopPet(true);
  if (InteractuablePetController* controller = PetController()) controller->SetEnabled(false);
  HideInterface();
  GameManager::Current().estaTomandoFoto = true;
  Show(tagFoto, true);
  SetOverlayAlpha(0);
  Share();
}

void NativeShare::FotoHabitacion() {
  PauseCameraFollow(true);
  StopPet(false);
  if (InteractuablePetController* controller = PetController()) controller->SetEnabled(false);
  HideInterface();
  Show(tagFoto, true);
  SetOverlayAlpha(0);
  Share();
  // Still in time for the photo, although it follows Share(): ShareScreenshot waits for the end of
  // the frame before it captures.
  if (engine::Camera* camera = engine::Camera::main()) camera->SetOrthographicSize(kRoomPhotoSize);
}

// Sorting orders and camera framing are looked up separately, so a room may have one without the
// other. Where no framing exists for the room and screen size, the camera stays where it is.
void NativeShare::FrameScreenPhoto() {
  const RoomOnShow* room = engine::FindService<RoomOnShow>(*this);
  if (!room) return;
  const int number = room->ActualRoom();
  if (const std::optional<BackdropOrders> orders = BackdropOrdersFor(number)) {
    if (engine::SpriteRenderer* backdrop = FotoRetratoImg.Get())
      backdrop->SetSortingOrder(orders->fotoRetratoImg);
    if (engine::SpriteRenderer* tape = TapeWall.Get()) tape->SetSortingOrder(orders->tapeWall);
  }
  const std::optional<PhotoFraming> framing =
      FramingFor(number, engine::Screen::width(), engine::Screen::height());
  engine::Camera* camera = engine::Camera::main();
  if (!framing || !camera) return;
  camera->transform().SetPosition({framing->cameraX, kScreenPhotoY, 0});
  camera->SetOrthographicSize(framing->orthographicSize);
}

void NativeShare::FotoPantalla() {
  start();
  // A light that is already off is neither remembered nor moved here, so Restore does not switch
  // it on.
  if (engine::GameObject* light = LuzRoom.Get(); light && light->activeSelf()) {
    RememberLight();
    light->transform().SetLocalScale(kScreenLightScale);
    light->transform().SetLocalPosition(kScreenLightPlace);
    light->SetActive(false);
  }
  Show(HLogo, true);
  StopPet(true);
  // With the animator and the driver disabled the pet holds its pose for the photo; Restore
  // enables both again.
  if (PetAnimationsManager* driver = DriverOf(Pet.Get(), PetController())) {
    if (engine::Animator* machine = driver->MascotaAnimator.Get()) machine->SetEnabled(false);
    driver->SetEnabled(false);
  }
  PauseCameraFollow(true);
  FrameScreenPhoto();
  start();
  if (engine::GameObject* pet = Pet.Get()) {
    // The active state of PCP decides whether the pet is in the picture, and a missing PCP counts
    // as no. A pet hidden here is shown again by Restore.
    const bool withPet = PCP && PCP->activeSelf();
    if (!withPet) pet->SetActive(false);
    if (withPet && !pet->activeSelf()) pet->SetActive(true);
  }
  HideInterface();
  ShowPicture(FotoRetratoImg, true);
  ShowPicture(TapeWall, true);
  SetOverlayAlpha(0);
  Share();
}

// Flips PCP, which FotoPantalla reads later. When it was on, it goes off and sprite 0 is set; when
// it was off, it goes on and sprite 1 is set. The light is hidden on each call, even when PCP is
// missing.
void NativeShare::FotoPantallaConPet() {
  RememberLight();
  Show(LuzRoom, false);
  engine::GameObject* check = PCP.Get();
  if (!check) return;
  const bool wasOn = check->activeSelf();
  check->SetActive(!wasOn);
  if (engine::Image* button = PCPS.Get()) button->SetSprite(PCPSP[wasOn ? 0 : 1]);
}

// One share at a time: a call during a running share starts nothing, and the restore at the end of
// that share also undoes what the second photo method changed.
void NativeShare::Share() {
  if (isProcessing) return;
  StartCoroutine(ShareScreenshot());
}

engine::Task NativeShare::ShareScreenshot() {
  isProcessing = true;
  // Lets the hidden interface and the new framing be drawn before the screen is read.
  co_await engine::EndOfFrame();
  const std::filesystem::path photo = PhotoPath();
  // Filled by the two file calls so that they do not throw. It is not examined, since a missing
  // old photo is no error and a folder that cannot be used shows up as a failed capture.
  std::error_code error;
  std::filesystem::create_directories(photo.parent_path(), error);
  // A photo from before must not be shared in place of one that failed.
  std::filesystem::remove(photo, error);
  const bool captured = engine::CaptureScreen(photo);
  co_await engine::WaitForSeconds(1);
  if (!captured)
    engine::Log::Warning("photo not taken: nothing was shared");
  else if (!engine::Share({photo, kPhotoType, ShareMessage, kChooserTitle}))
    engine::Log::Warning("photo taken but not shared; it stays in the data folder");
  isProcessing = false;
  // Reached from each branch above, because a failure is only logged and does not return early.
  Restore();
  DesactivaPanelFoto();
  isProcessing = false;
}

// Leaves the panel without a photo, with the same restore that ends a share.
void NativeShare::Salir() {
  Restore();
  DesactivaPanelFoto();
  isProcessing = false;
}

// Serves all the photo kinds, so it resets everything any of them may have changed, including
// parts that a given photo left alone.
void NativeShare::Restore() {
  const bool calledPet = runtime() && runtime()->FindWithTag(kCalledPetTag);
  for (std::size_t i = 0; i < canvasRoomObjetosAOcultar.size(); ++i) {
    // Entries are shown by their place in the list, not by their state before the photo, so the
    // list's order matters. One entry stays hidden, one is shown only while a friend's pet is
    // called, and the rest are shown.
    bool shown = i != kAlwaysHiddenEntry;
    if (i == kCalledPetEntry) shown = GameManager::Current().callFriendActivado || calledPet;
    Show(canvasRoomObjetosAOcultar[i], shown);
  }
  SetOverlayAlpha(kRestAlpha);
  Show(tagFoto, false);
  Show(HLogo, false);
  GameManager::Current().estaTomandoFoto = false;
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->SetOrthographicSize(kRestSize);
    // Without a remembered x the camera keeps its present one; y returns to 0 and the depth to
    // kCameraDepth, which the framing had set to 0.
    const float x = cameraXBefore_.value_or(camera->transform().position().x);
    camera->transform().SetPosition({x, 0, MoveCamera::kCameraDepth});
  }
  cameraXBefore_.reset();
  // Following resumes only after the camera is back in place.
  PauseCameraFollow(false);
  ShowPicture(FotoRetratoImg, false);
  ShowPicture(TapeWall, false);
  Show(ItemsInRoom, true);
  Show(petS, true);
  PutLightBack();
  // Everything that does not need the pet must stay above this line, or a scene without a pet
  // would not get it back.
  if (!Pet) return;
  Pet->SetActive(true);
  InteractuablePetController* controller = PetController();
  if (controller) controller->SetEnabled(true);
  if (PetAnimationsManager* driver = DriverOf(Pet.Get(), controller)) {
    if (engine::Animator* machine = driver->MascotaAnimator.Get()) machine->SetEnabled(true);
    driver->SetEnabled(true);
  }
}

}  // namespace game
