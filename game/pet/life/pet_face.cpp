/*
 * Finds parts by name under a figure's PetFace child and swaps, switches or places them. Each
 * lookup goes through FaceChild, and a missing part is passed over, so the same calls serve a
 * figure with an incomplete face. Nothing is stored here: RestoreEyes takes its pictures from the
 * driver, which has to have remembered them before.
 */
#include "game/pet/life/pet_face.h"

#include <string>

#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/look/eye_mouse_follow.h"

namespace game {
namespace {

constexpr std::string_view kEyelashes[] = {"PetEyelashRight", "PetEyelashLeft", "PetEyelashRightUp",
                                           "PetEyelashLeftUp"};

engine::GameObject* FaceChild(const engine::GameObject& figure, std::string_view child) {
  engine::Transform* found = figure.transform().Find("PetFace/" + std::string(child));
  return found ? &found->gameObject() : nullptr;
}

}  // namespace

engine::SpriteRenderer* FaceRenderer(const engine::GameObject& figure, std::string_view child) {
  engine::GameObject* found = FaceChild(figure, child);
  return found ? found->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetEyeFollow(const engine::GameObject& figure, bool on) {
  for (std::string_view eye : {"PetEyeLeft", "PetEyeRight"}) {
    if (engine::GameObject* found = FaceChild(figure, eye))
      if (auto* follow = found->GetComponent<EyeMouseFollow>()) follow->SetEnabled(on);
  }
}

void SetEyelashes(const engine::GameObject& figure, bool on) {
  for (std::string_view lash : kEyelashes)
    if (auto* r = FaceRenderer(figure, lash)) r->SetEnabled(on);
}

void ShowEyes(const engine::GameObject& figure, const std::shared_ptr<engine::Sprite>& picture) {
  for (std::string_view eye : {"PetEyeLeft", "PetEyeRight"})
    if (auto* r = FaceRenderer(figure, eye)) r->SetSprite(picture);
}

void RestoreEyes(const engine::GameObject& figure, const PetAnimationsManager& driver) {
  auto* left = FaceRenderer(figure, "PetEyeLeft");
  auto* right = FaceRenderer(figure, "PetEyeRight");
  if (left) left->SetSprite(driver.spriteOjoActual);
  // Read from the left eye after it was restored, so the left has to be set first. For other pairs
  // the right eye gets the left one's picture, and spriteOjoActual2 is ignored.
  const bool asymmetric = left && left->sprite() && left->sprite()->name() == "petEyes56";
  if (right) right->SetSprite(asymmetric ? driver.spriteOjoActual2 : driver.spriteOjoActual);
}

void ReopenFace(const engine::GameObject& figure, const PetAnimationsManager& driver) {
  SetEyeFollow(figure, true);
  SetEyelashes(figure, true);
  RestoreEyes(figure, driver);
}

void PlaceEyesAtRest(const engine::GameObject& figure) {
  struct Rest {
    std::string_view eye;
    engine::Vector3 position, scale;
  };
  // Local to the eyes' parent, nearly mirrored at x -0.67 and 0.67. These are fixed values, not
  // offsets, so CancelOnPanel can apply them frame after frame without the eyes drifting.
  static constexpr Rest kRest[] = {{"PetEyeLeft", {-0.669704f, -0.29f, 0}, {1.543222f, 1.500678f, 1}},
                                   {"PetEyeRight", {0.66976696f, -0.29f, 0}, {1.543222f, 1.537157f, 1}}};
  for (const Rest& rest : kRest) {
    if (engine::GameObject* eye = FaceChild(figure, rest.eye)) {
      eye->transform().SetLocalPosition(rest.position);
      eye->transform().SetLocalScale(rest.scale);
    }
  }
}

}  // namespace game
