/*
 * Plays the first-play tour as a step counter: Start sets the scene and shows the greeting, Update
 * turns taps into calls to Advance, and EnterStep turns the new number into speech, hands,
 * animation or camera movement. After each advance the tap flag stays off until the delayed call
 * of esperaParaContinuar raises it again. The skip question breaks this chain, and one of its two
 * answers has to resume it. End releases the locks, hands over to the help panel and disables the
 * component, which stops Update.
 */
#include "game/progress/guided_tour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/online/social/get_gifts.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/progress/level_controller.h"

namespace game {
namespace {

// Orthographic sizes, where a larger number shows more of the room: the tour opens at 5.5, closes
// in to 4.5 and finally rests at 5.0.
constexpr float kOpeningSize = 5.5f, kCloseSize = 4.5f, kRestSize = 5.0f;
// Closer than this the zoom is there: a lerp by a small factor never quite reaches its target.
constexpr float kZoomSnap = 0.001f;

// (step, hand) of the steps that show a pointing hand.
constexpr std::array<std::pair<int, int>, kTourHands> kHandSteps = {{{16, 0},
                                                                     {17, 1},
                                                                     {18, 2},
                                                                     {20, 3},
                                                                     {22, 4},
                                                                     {23, 5},
                                                                     {24, 6},
                                                                     {26, 7},
                                                                     {29, 8},
                                                                     {30, 9},
                                                                     {32, 10},
                                                                     {34, 11},
                                                                     {36, 12},
                                                                     {37, 13}}};

// Speeches are numbered one below the step that shows them, so step 16 reads
// label_tobble_tutorial_15.
std::string Speech(int number) {
  return CurrentLanguage::Table().getString("label_tobble_tutorial_" + std::to_string(number));
}

std::string Localised(const char* key) {
  return CurrentLanguage::Table().getString(key);
}

// Moves the camera size towards `target`; true once it is there.
bool ZoomTowards(float target, float factor) {
  engine::Camera* camera = engine::Camera::main();
  // Without a camera the zoom counts as finished, so Update drops its flag instead of trying again
  // every frame.
  if (!camera) return true;
  float size = camera->orthographicSize();
  // The clamp keeps a long frame from overshooting: at 5 * dt a frame of 0.3 s gives 1.5, which is
  // cut to 1 and lands on the target. A frame of 0.02 s gives 0.1, so 5.5 moves to 5.4 on the way
  // to 4.5.
  size += (target - size) * std::clamp(factor, 0.0f, 1.0f);
  if (std::fabs(size - target) < kZoomSnap) size = target;
  camera->SetOrthographicSize(size);
  // The exact comparison works because the snap above assigns the target itself.
  return size == target;
}

void SetCameraSize(float size) {
  if (engine::Camera* camera = engine::Camera::main()) camera->SetOrthographicSize(size);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A box that also carries a falling body keeps standing on the floor: switched off, the figure would drop
// out of the room. Its taps are refused by the pet's flags instead.
void LockTouch(engine::GameObject* object, bool locked) {
  auto* box = object ? object->GetComponent<engine::BoxCollider2D>() : nullptr;
  if (!box) return;
  auto* body = object->GetComponent<engine::Rigidbody2D>();
  if (body && body->bodyType() == engine::RigidbodyType2D::kDynamic) return;
  box->SetEnabled(!locked);
}

}  // namespace

// A step missing from the table gives -1, and EnterStep then leaves the hands alone: hand 2 of
// step 18 stays up through step 19 until step 20 brings hand 3.
int TourHandOfStep(int step) {
  for (const auto& [at, hand] : kHandSteps)
    if (at == step) return hand;
  return -1;
}

// Both objects are looked up anew on each call, the light switch by its exact name under the
// tagged container, so they must already be in the room. One that is not found is skipped.
void TutorialTobble::LockTouches(bool locked) {
  engine::Runtime& world = *runtime();
  LockTouch(world.FindWithTag("Mascota"), locked);
  engine::GameObject* items = world.FindWithTag("RoomItemContainer");
  engine::Transform* light = items ? items->transform().Find("WelcomeLightSwitch(Clone)") : nullptr;
  LockTouch(light ? &light->gameObject() : nullptr, locked);
}

// Ordinary buttons stay visible and merely stop responding, while the camera buttons are hidden
// altogether.
void TutorialTobble::LockButtons(bool locked) {
  for (auto& button : botonesABloquear)
    if (button) button->SetInteractable(!locked);
  for (auto& camera : botonesCamara) Show(camera, !locked);
}

void TutorialTobble::Start() {
  scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  LockTouches(true);
  if (tapToContinue) {
    tapToContinue->SetText(Localised("label_tap_to_continue"));
    tapToContinue->gameObject().SetActive(true);
  }
  if (!GameManager::Current().primeraVezJugando) return;
  puedeHacerTapParaContinuar = true;
  IniciaZoomLento();
  SetCameraSize(kOpeningSize);
  InteractuablePetController* pet = scriptManager ? scriptManager->interactPet.Get() : nullptr;
  // The pet is searched for in the scene when ScriptManager does not hold it; End does the same.
  if (!pet) pet = runtime()->FindObjectOfType<InteractuablePetController>();
  if (pet) {
    pet->canAutoControlIA = pet->permitidoCaminar = pet->estaCaminando = pet->IACaminado = false;
    pet->puedeInteractuar = false;
    pet->tocoJuguete = true;
  }
  // Step 2 is the greeting put up here with speech 1, so the first tap leads to step 3 and speech
  // 2. That tap needs no pause, as puedePasarSiguienteInstruccion starts out true.
  tutorialIndex = 2;
  Show(Tobble, true);
  Show(goDialogTobble, true);
  if (dialogoTextTobble) dialogoTextTobble->SetText(Speech(1));
  LockButtons(true);
}

// Raises a flag after 1.2 s and leaves the movement to Update; until then the camera stays at the
// opening size.
void TutorialTobble::IniciaZoomLento() {
  Invoke([this] { zoomInicial = true; }, 1.2f);
}

// The tap flag and the prompt come back in one delayed call. It stays pending after Advance
// returns, so whatever halts the tour has to cancel it.
void TutorialTobble::esperaParaContinuar() {
  Invoke(
      [this] {
        puedePasarSiguienteInstruccion = true;
        if (tapToContinue) tapToContinue->gameObject().SetActive(true);
      },
      kTourPause);
}

void TutorialTobble::Update() {
  const float dt = engine::Time::deltaTime();
  // The zoom in eases five times as fast as the zoom out. Each flag drops when its target is
  // reached, and the camera is then left alone.
  if (zoomInicial && ZoomTowards(kCloseSize, 5 * dt)) zoomInicial = false;
  if (zoomFinal && ZoomTowards(kRestSize, dt)) zoomFinal = false;
  // Two separate conditions: the first flag is the pause between steps, the second stays off for
  // as long as the skip question is open.
  if (engine::Input::GetMouseButtonDown(0) && puedePasarSiguienteInstruccion && puedeHacerTapParaContinuar)
    Advance();
}

void TutorialTobble::Advance() {
  ++tutorialIndex;
  puedePasarSiguienteInstruccion = false;
  if (tapToContinue) tapToContinue->gameObject().SetActive(false);
  LayOutSpeech();
  // The pause must start before the step is entered. AskToSkip and End cancel pending calls, and
  // one started after them would survive and bring the prompt back.
  esperaParaContinuar();
  EnterStep(tutorialIndex);
}

void TutorialTobble::Say(int speech) {
  if (dialogoTextTobble) dialogoTextTobble->SetText(Speech(speech));
}

void TutorialTobble::EnterStep(int step) {
  if (step == kTourEnd) return End();
  if (step == kTourSkipStep) return AskToSkip();
  Say(step - 1);
  if (const int hand = TourHandOfStep(step); hand >= 0) ActivaManitaApuntando(hand);
  if (step == 16) {
    engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
    engine::Transform* dock = canvas ? canvas->transform().Find("DockPanel") : nullptr;
    // The menu is the dock's second child, so the count is checked before index 1 is used.
    engine::Transform* menu = dock && dock->childCount() > 1 ? dock->GetChild(1) : nullptr;
    if (auto* animator = menu ? menu->gameObject().GetComponent<engine::Animator>() : nullptr)
      animator->SetTrigger("MenuTab");
    if (imagenContrasteOscura) {
      // The copy is kept in instanciaImgOscura so that End can destroy it.
      instanciaImgOscura = &runtime()->Instantiate(*imagenContrasteOscura);
      instanciaImgOscura->SetActive(true);
    }
  }
  // Only raises the flag; Update eases the camera over the following frames, and End sets the
  // resting size outright if the player gets there first.
  if (step == 38) zoomFinal = true;
  if (step == kTourLastSpeech && tobbleAnimator) tobbleAnimator->SetTrigger("PetGreeting");
}

// The question stops every pending step of the tour, the pause just started among them, so the prompt
// does not come back while it is open.
void TutorialTobble::AskToSkip() {
  StopAllCoroutines();
  CancelInvoke();
  if (noButtonTxt) noButtonTxt->SetText(Localised("label_tobble_skip_tutorial_no"));
  if (yesButtonTxt) yesButtonTxt->SetText(Localised("label_tobble_skip_tutorial_yes"));
  // With this off, a tap on one of the answers is not also taken as a step.
  puedeHacerTapParaContinuar = false;
  if (tapToContinue) tapToContinue->gameObject().SetActive(false);
  Say(kTourSkipStep - 1);
  for (auto& option : botonesOpcion) Show(option, true);
}

// Resumes the tour from step 14, where the question left it. Continuing gives step 15 with speech
// 14; skipping adds 27, which gives step 41 with speech 40, so the next accepted tap ends the
// tour. EnterStep is not called on this path, which is why the greeting animation is triggered
// here too.
void TutorialTobble::Answer(int steps, int speech) {
  puedeHacerTapParaContinuar = true;
  tutorialIndex += steps;
  puedePasarSiguienteInstruccion = false;
  if (tapToContinue) tapToContinue->gameObject().SetActive(true);
  Say(speech);
  if (tutorialIndex == kTourLastSpeech && tobbleAnimator) tobbleAnimator->SetTrigger("PetGreeting");
  LayOutSpeech();
  esperaParaContinuar();
  for (auto& option : botonesOpcion) Show(option, false);
}

void TutorialTobble::ContinuarTutorial() {
  Answer(1, kTourSkipStep);
}

void TutorialTobble::SaltarTutorial() {
  Answer(kTourLastSpeech - kTourSkipStep, kTourLastSpeech - 1);
}

void TutorialTobble::LayOutSpeech() {
  if (!dialogoTextTobble) return;
  const bool arabic = CurrentLanguage::Get() == LanguageNames::kArabic;
  ui::InicializarTextoMultilinea(*dialogoTextTobble, arabic, !arabic, false);
}

void TutorialTobble::ActivaManitaApuntando(int _manitaIndexActivar) {
  // Hiding comes before the range check, so at most one hand of the list points at a time and an
  // index outside the list leaves none.
  for (auto& hand : manitasApuntando)
    if (hand && hand->activeSelf()) hand->SetActive(false);
  if (_manitaIndexActivar >= 0 && _manitaIndexActivar < static_cast<int>(manitasApuntando.size()))
    Show(manitasApuntando[static_cast<std::size_t>(_manitaIndexActivar)], true);
}

// Everything back as it was, then the help panel. The pause the last tap started is stopped with the
// rest, so no prompt comes back after the end.
void TutorialTobble::End() {
  StopAllCoroutines();
  CancelInvoke();
  // Hand 13 belongs to step 37, and no later step replaces it, so it would still be pointing here.
  if (manitasApuntando.size() > 13) Show(manitasApuntando[13], false);
  LockTouches(false);
  InteractuablePetController* pet = scriptManager ? scriptManager->interactPet.Get() : nullptr;
  if (!pet) pet = runtime()->FindObjectOfType<InteractuablePetController>();
  if (pet) pet->canAutoControlIA = pet->permitidoCaminar = pet->estaCaminando = pet->IACaminado = true;
  // GuideOnScreenOrDue stops counting the tour from here on; the help panel is put up a few lines
  // below in the same call and takes over.
  GameManager::Current().primeraVezJugando = false;
  Show(goDialogTobble, false);
  if (tapToContinue) tapToContinue->gameObject().SetActive(false);
  Show(panelTutorial, true);
  if (auto* gifts = runtime()->FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(true);
  if (auto* level = runtime()->FindObjectOfType<LevelController>()) Show(level->Mayor, true);
  Show(Tobble, false);
  LockButtons(false);
  SetCameraSize(kRestSize);
  if (instanciaImgOscura) runtime()->Destroy(*instanciaImgOscura);
  zoomInicial = zoomFinal = false;
  SetEnabled(false);
}

}  // namespace game
