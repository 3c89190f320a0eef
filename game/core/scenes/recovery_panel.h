// The offer to recover a locally kept save, built into the set-up scene's canvas and wired to
// UserPreferences.
#pragma once

#include "engine/core/transform.h"

namespace game {

class UserPreferences;

// The dimming image and the panel (hidden), the local and log-in buttons, the description and the
// recommendation, all under `canvas`.
void BuildRecoveryPanel(engine::Transform& canvas, UserPreferences& preferences);

}  // namespace game
