// The face steps the pet's animation states share: eye follow and eyelashes off and on, face pictures
// swapped and put back from what the driver remembers.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class PetAnimationsManager;

// The renderer of "PetFace/<child>" of a figure; none when missing.
engine::SpriteRenderer* FaceRenderer(const engine::GameObject& figure, std::string_view child);
void SetEyeFollow(const engine::GameObject& figure, bool on);
void SetEyelashes(const engine::GameObject& figure, bool on);
// Both eyes show `picture`.
void ShowEyes(const engine::GameObject& figure, const std::shared_ptr<engine::Sprite>& picture);
// Left eye the remembered one; the right eye its own only for the asymmetric pair ("petEyes56").
void RestoreEyes(const engine::GameObject& figure, const PetAnimationsManager& driver);
// Eye follow on, eyelashes shown, eyes restored.
void ReopenFace(const engine::GameObject& figure, const PetAnimationsManager& driver);
// The eyes back at the first face layout's places and sizes.
void PlaceEyesAtRest(const engine::GameObject& figure);

}  // namespace game
