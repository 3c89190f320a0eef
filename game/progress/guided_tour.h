// The mascot's first-play walk through the house screen: the guide appears, the camera zooms in, the pet
// holds still and the buttons are locked; each tap (after a short pause) moves one step on. At step 14 it
// asks whether to skip the rest; later steps point at the screen with hands. The end gives everything
// back and opens the help panel. It runs only in the run in which the pet was just created.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ScriptManager;

inline constexpr int kTourHands = 14;
inline constexpr int kTourSkipStep = 14;
inline constexpr int kTourLastSpeech = 41;
inline constexpr int kTourEnd = 42;
// The pause after each advance before a tap counts again.
inline constexpr float kTourPause = 1.5f;

// The pointing hand a step shows, or -1 when the step keeps the hand it had.
int TourHandOfStep(int step);

class TutorialTobble : public engine::Behaviour {
 public:
  int tutorialIndex = 1;
  bool puedePasarSiguienteInstruccion = true;
  bool puedeHacerTapParaContinuar = false;
  bool zoomInicial = false;
  bool zoomFinal = false;

  engine::Ref<engine::GameObject> Tobble;
  engine::Ref<engine::Animator> tobbleAnimator;  // its "PetGreeting" state
  engine::Ref<engine::GameObject> goDialogTobble;
  engine::Ref<engine::Text> dialogoTextTobble;
  engine::Ref<engine::Text> tapToContinue;
  std::vector<engine::Ref<engine::Button>> botonesABloquear;
  std::vector<engine::Ref<engine::GameObject>> botonesCamara;
  std::vector<engine::Ref<engine::GameObject>> manitasApuntando;
  engine::Ref<engine::GameObject> imagenContrasteOscura;
  std::vector<engine::Ref<engine::GameObject>> botonesOpcion;
  engine::Ref<engine::Text> yesButtonTxt;
  engine::Ref<engine::Text> noButtonTxt;
  engine::Ref<engine::GameObject> panelTutorial;
  engine::Ref<engine::GameObject> instanciaImgOscura;
  engine::Ref<ScriptManager> scriptManager;

  // After the house start-up has restored the room (the light switch is one of its items).
  void Start() override;
  void Update() override;

  void ActivaManitaApuntando(int _manitaIndexActivar);
  // The skip question's answers.
  void ContinuarTutorial();
  void SaltarTutorial();

 private:
  void IniciaZoomLento();
  void esperaParaContinuar();
  void LockTouches(bool locked);
  void LockButtons(bool locked);
  void Advance();
  void EnterStep(int step);
  void AskToSkip();
  void Answer(int steps, int speech);
  void Say(int speech);
  void LayOutSpeech();
  void End();
};

}  // namespace game
