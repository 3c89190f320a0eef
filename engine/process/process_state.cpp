/*
 * Puts process-wide state back by asking each owner in turn to drop what it holds; nothing is
 * stored here, and the calls pass nothing to one another.
 */
#include "engine/process/process_state.h"

#include <optional>

#include "engine/assets/resources.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/rewarded_video.h"
#include "engine/platform/system_locale.h"
#include "engine/render/picture_library.h"

namespace engine {

void ResetProcessState() {
  assets::Resources::Reset();
  Pictures::ClearCache();
  PhysicsMaterial2D::ClearRegistry();
  LocalClock::Reset();
  SetRewardedVideos(nullptr);
  OverrideSystemLanguage(std::nullopt);
  OverrideCultureName(std::nullopt);
}

}  // namespace engine
