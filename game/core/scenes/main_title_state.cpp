// The title screen's reset of the game-wide state.
#include "game/core/scenes/main_title_state.h"

#include "game/core/state/run_state.h"

namespace game {
namespace {

// Makes the random run identifier and hands the player reset on to RunState, which holds the state
// being cleared.
constexpr std::string_view kRunIdentifierLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::string NewRunIdentifier(engine::text::RandomSource& random) {
  const int length = random.Int(5, 15);
  std::string identifier;
  for (int i = 0; i < length; ++i) {
    // The upper bound is exclusive: Int(0, 36) yields 0 to 35, the last valid index.
    identifier += kRunIdentifierLetters[random.Int(0, static_cast<int>(kRunIdentifierLetters.size()))];
  }
  return identifier;
}

void ClearPreviousPlayer() {
  RunState::Current().ClearPlayer();
}

}  // namespace game
