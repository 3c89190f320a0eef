// The guided tour driven as a new player meets it in the first room after the pet creator: each tap
// after the pause moves one step on, the skip question, the hands, the zooms, and the end that gives
// everything back, opens the help panel and brings no prompt back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/pet/creator/first_save.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/progress/guided_tour.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

// 95 frames come to about 1.58 seconds.
constexpr int kPauseFrames = 95;  // a little over the pause at 60 frames a second

// The expected text comes from the table of the current language, so the checks compare which
// speech is shown, not its wording.
std::string Speech(int number) {
  return CurrentLanguage::Table().getString("label_tobble_tutorial_" + std::to_string(number));
}

class GuidedTour : public HouseFixture {
 protected:
  // What the pet creator does: the first save, then the first room.
  void ArriveAsNewPlayer() {
    // The save has to be written before the room opens, because the tour decides at the start of
    // the scene whether this is a new player.
    SAVEDATA newPet;
    newPet.Color = 8;
    newPet.Cabeza = newPet.Orejas = newPet.Ojos = newPet.Cejas = newPet.Nariz = newPet.Boca = 1;
    WriteFirstSave(newPet);
    Open("Room1");
  }
  TutorialTobble& Tour() const { return *runtime->FindObjectOfType<TutorialTobble>(); }
  // A tap on the room, away from every control.
  void TapRoom() {
    // The point is given as fractions of the screen, so it stays in the same part of the room at
    // any resolution.
    const engine::Vector2 at{engine::Screen::width() * 0.3f, engine::Screen::height() * 0.55f};
    // Press and release go into separate frames so that the game sees the pointer go down before
    // it comes up. One tap therefore takes two frames.
    input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
    runtime->Step();
    input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
    runtime->Step();
  }
  // The pause passes without frames; `watched`, on frames, for what moves while it passes.
  void Next(bool watched = false) {
    // Zooms and other movement need real frames to advance, so a step that checks them passes
    // true. The other steps take the quicker jump in time.
    if (watched) {
      runtime->RunFrames(kPauseFrames);
    } else {
      PassTime(kPauseFrames / 60.0);
    }
    TapRoom();
  }
  bool Shown(std::string_view name) const {
    // An object that does not exist counts as not shown, and so does an active one under an
    // inactive parent. A misspelt name would therefore pass a check that expects false.
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  std::string SpeechShown() const { return TextOf("DialogoTextTobble")->text(); }
  int HandShown() const {
    // The scan does not stop at the first hand, so a second one showing at the same time is
    // reported as a failure. The result is -1 when no hand shows.
    int shown = -1;
    for (int i = 0; i < kTourHands; ++i)
      if (Shown("Manita" + std::to_string(i))) {
        EXPECT_EQ(shown, -1) << "two hands at once";
        shown = i;
      }
    return shown;
  }
  bool Locked() const {
    // This is true only when both buttons are off. A false result means that at least one of them
    // can be used.
    return !FindAny("BagButton")->GetComponent<engine::Button>()->interactable() &&
           !FindAny("SettingsButton")->GetComponent<engine::Button>()->interactable();
  }
  bool PetTouchable() const {
    return runtime->FindWithTag("Mascota")->GetComponent<engine::BoxCollider2D>()->enabled();
  }
  float PetHeight() const { return runtime->FindWithTag("Mascota")->transform().position().y; }
  float CameraSize() const { return engine::Camera::main()->orthographicSize(); }
  // A new player starts at step 2, and each accepted tap adds one. The loop depends on that: if
  // taps stopped counting, it would not end.
  void ReachQuestion() {
    while (Tour().tutorialIndex < kTourSkipStep) Next();
  }
  // After the end: the scene as a player gets it back, the help panel open, and no prompt coming back.
  void ExpectEndedWell() {
    // Both ways out of the tour, the full walk and the skip, are held to this same list.
    EXPECT_FALSE(Tour().enabled());
    EXPECT_FALSE(GameManager::Current().primeraVezJugando);
    EXPECT_FALSE(Shown("Tobble"));
    EXPECT_FALSE(Shown("DialogTobble"));
    EXPECT_EQ(HandShown(), -1);
    EXPECT_TRUE(Shown("PanelTutorial"));
    EXPECT_TRUE(Shown("ImagenBloqueadora"));
    EXPECT_TRUE(Shown("Mayor"));
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(PetTouchable());
    EXPECT_FLOAT_EQ(CameraSize(), 5.0f);
    EXPECT_EQ(FindAny("ImagenContrasteOscura(Clone)"), nullptr);
    auto* pet = runtime->FindObjectOfType<InteractuablePetController>();
    EXPECT_TRUE(pet->canAutoControlIA && pet->permitidoCaminar && pet->estaCaminando && pet->IACaminado);
    // Three pauses, 4.75 seconds, go by so that a prompt timer left running would have time to
    // show itself. The tap that follows must leave the finished tour at its end step.
    PassTime(3 * kPauseFrames / 60.0);
    EXPECT_FALSE(TextOf("TapToContinue")->gameObject().activeSelf()) << "the prompt came back after the end";
    TapRoom();
    EXPECT_EQ(Tour().tutorialIndex, kTourEnd);
  }
};

TEST_F(GuidedTour, ANewPlayerIsWalkedThroughEveryStepToTheHelpPanel) {
  ArriveAsNewPlayer();
  TutorialTobble& tour = Tour();
  ASSERT_TRUE(tour.enabled());
  // The step number runs one ahead of the speech: step 2 shows speech 1. The loops below use the
  // same offset.
  EXPECT_EQ(tour.tutorialIndex, 2);
  EXPECT_TRUE(Shown("Tobble"));
  EXPECT_EQ(SpeechShown(), Speech(1));
  EXPECT_EQ(TextOf("TapToContinue")->text(), "Tap to continue");
  EXPECT_TRUE(Locked());
  auto* pet = runtime->FindObjectOfType<InteractuablePetController>();
  EXPECT_FALSE(pet->canAutoControlIA || pet->permitidoCaminar || pet->puedeInteractuar);
  EXPECT_TRUE(pet->tocoJuguete);

  // The zoom-in starts 1.2 s after the start, from 5.5 to 4.5; a tap before then already counts.
  EXPECT_FLOAT_EQ(CameraSize(), 5.5f);
  TapRoom();
  EXPECT_EQ(tour.tutorialIndex, 3);
  // 150 frames are 2.5 seconds, enough for the 1.2 second wait and the zoom after it.
  runtime->RunFrames(150);
  EXPECT_FLOAT_EQ(CameraSize(), 4.5f);
  EXPECT_GT(PetHeight(), -3.0f) << "the still pet stands on the floor";

  for (int step = 4; step < kTourSkipStep; ++step) {
    Next();
    ASSERT_EQ(tour.tutorialIndex, step);
    EXPECT_EQ(SpeechShown(), Speech(step - 1));
    EXPECT_EQ(HandShown(), -1);
  }
  Next();
  ASSERT_EQ(tour.tutorialIndex, kTourSkipStep);
  EXPECT_EQ(SpeechShown(), Speech(13));
  EXPECT_TRUE(Shown("BotonSaltar"));
  EXPECT_EQ(tour.noButtonTxt->text(), "No, show me!");
  EXPECT_EQ(tour.yesButtonTxt->text(), "Yes, skip it");
  // Two full pauses pass because the tap that opened the question could also have started the
  // timer for the prompt.
  PassTime(2 * kPauseFrames / 60.0);
  EXPECT_FALSE(Shown("TapToContinue")) << "the pause's prompt stops with the question";
  TapRoom();
  EXPECT_EQ(tour.tutorialIndex, kTourSkipStep) << "taps on the room do not answer the question";

  Tap("BotonContinuar");
  ASSERT_EQ(tour.tutorialIndex, 15);
  EXPECT_EQ(SpeechShown(), Speech(14));
  EXPECT_FALSE(Shown("BotonSaltar"));
  // Each step's hand; a hand stays until the next one shows.
  const int hands[] = {0, 1, 2, 2,  3,  3,  4,  5,  6,  6,  7,  7,  7,
                       8, 9, 9, 10, 10, 11, 11, 12, 13, 13, 13, 13, 13};
  // The table starts at step 16, so step 20 reads entry 4, which is hand 3. It needs one entry for
  // every step up to kTourLastSpeech; adding a step means adding a hand.
  for (int step = 16; step <= kTourLastSpeech; ++step) {
    // The zoom starts at step 38, so the steps after it run frame by frame. A jump in time would
    // not show the camera arriving at 5.0.
    Next(step > 38);
    ASSERT_EQ(tour.tutorialIndex, step);
    EXPECT_EQ(SpeechShown(), Speech(step - 1));
    EXPECT_EQ(HandShown(), hands[step - 16]) << "step " << step;
    if (step == 16) {
      EXPECT_NE(FindAny("ImagenContrasteOscura(Clone)"), nullptr);
    }
  }
  EXPECT_NEAR(CameraSize(), 5.0f, 0.01f) << "the slow zoom back from step 38";
  Next();
  ExpectEndedWell();
}

TEST_F(GuidedTour, TapsDuringThePauseAreIgnoredNotQueued) {
  ArriveAsNewPlayer();
  TapRoom();
  ASSERT_EQ(Tour().tutorialIndex, 3);
  EXPECT_FALSE(Shown("TapToContinue"));
  // The two early taps fall about 30 and 62 frames into the pause, well short of its end.
  runtime->RunFrames(30);
  TapRoom();
  runtime->RunFrames(30);
  TapRoom();
  EXPECT_EQ(Tour().tutorialIndex, 3);
  // By now a full pause has passed since the last early tap, so the prompt is up. The step is
  // still 3, which shows that neither tap was kept for later.
  runtime->RunFrames(kPauseFrames);
  EXPECT_TRUE(Shown("TapToContinue"));
  EXPECT_EQ(Tour().tutorialIndex, 3) << "an early tap did not wait for the pause";
  TapRoom();
  EXPECT_EQ(Tour().tutorialIndex, 4);
}

TEST_F(GuidedTour, SkippingJumpsToTheGoodbyeAndTheEndStillGivesEverythingBack) {
  ArriveAsNewPlayer();
  ReachQuestion();
  // The skip goes from the question straight to the last speech, passing over every step that
  // shows a hand or the dark overlay. That is why neither may be visible below.
  Tap("BotonSaltar");
  ASSERT_EQ(Tour().tutorialIndex, kTourLastSpeech);
  EXPECT_EQ(SpeechShown(), Speech(40));
  EXPECT_TRUE(Shown("TapToContinue")) << "the prompt shows at once";
  TapRoom();
  EXPECT_EQ(Tour().tutorialIndex, kTourLastSpeech) << "but taps count only after the pause";
  EXPECT_EQ(HandShown(), -1);
  EXPECT_EQ(FindAny("ImagenContrasteOscura(Clone)"), nullptr);
  Next();
  ExpectEndedWell();
}

TEST_F(GuidedTour, InArabicTheSpeechIsLaidOutFromTheRightFromTheFirstAdvance) {
  struct Case {
    const char* language;
    engine::TextAnchor alignment;
    float spacing;
  };
  for (const Case& c : {Case{"Arabic", engine::TextAnchor::kUpperRight, -1},
                        Case{"English", engine::TextAnchor::kUpperLeft, 1}}) {
    SCOPED_TRACE(c.language);
    // The old runtime goes before the language changes, so each case builds its scene from the
    // start in its own language.
    runtime.reset();
    CurrentLanguage::Change(c.language);
    ArriveAsNewPlayer();
    // The layout is checked after one advance, since that is when the tour applies it to the
    // speech.
    TapRoom();
    const engine::Text& speech = *TextOf("DialogoTextTobble");
    EXPECT_EQ(speech.alignment(), c.alignment);
    EXPECT_FLOAT_EQ(speech.lineSpacing(), c.spacing);
  }
}

// No first save is written here, so the game does not take the player for a new one.
TEST_F(GuidedTour, APlayerWithAnOlderPetGetsNoTourButTheHelpPanelOpensByItself) {
  Open("Room1");
  EXPECT_FALSE(Tour().enabled());
  EXPECT_FALSE(Shown("Tobble"));
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(Shown("PanelTutorial"));
  PassTime(5 + 10 / 60.0);
  EXPECT_TRUE(Shown("PanelTutorial"));
  EXPECT_TRUE(Shown("Mayor"));
}

TEST_F(GuidedTour, TheHelpPanelWaitsForTheEndOfTheTour) {
  ArriveAsNewPlayer();
  // This is the same wait after which the panel opens by itself for a player without the tour.
  // Here the running tour must hold it back.
  PassTime(5 + 10 / 60.0);
  EXPECT_FALSE(Shown("PanelTutorial"));
  EXPECT_TRUE(Tour().enabled());
}

}  // namespace
}  // namespace game
