/*
 * Carries a connection error over a scene change: a failed restore raises a flag in the run state,
 * and the next scene's start takes it down and shows the error.
 */
#include "game/garden/garden_time_failure.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/run_state.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

struct CarriedGardenError {
  bool waiting = false;
  void ClearPlayer() { waiting = false; }
};

bool& Waiting() {
  return RunState::Current().Get<CarriedGardenError>().waiting;
}

void ShowError(GetGifts& gifts) {
  if (engine::GameObject* panel = gifts.panelError.Get()) panel->SetActive(true);
  gifts.SwitchImagenBloqueadora(true);
}

}  // namespace

void LeaveGardenForRoom1(engine::Runtime& runtime) {
  engine::Log::Error("garden: the network time could not be read; back to the main room");
  if (auto* gifts = runtime.FindObjectOfType<GetGifts>()) ShowError(*gifts);
  Waiting() = true;
  GoToScene(scenes::kRoom1, false);
}

void ShowCarriedGardenError(GetGifts& gifts) {
  if (!Waiting()) return;
  // Taken down before the error is shown, so one failure is reported on one arrival and later
  // starts return at the check above.
  Waiting() = false;
  ShowError(gifts);
}

}  // namespace game
