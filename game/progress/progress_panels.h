// The pieces of the house screen that progression owns, built into a scene's canvas: the level-up panel
// with the mayor and the confetti, the unlock notice box, the experience bar and the trophy book.
#pragma once

#include <string>

namespace engine {
class Animator;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class LevelBarController;
class LevelController;
class PetAchievements;

// The level-up panel (hidden), its confetti, the mayor (hidden) and the unlock notice box (hidden); the
// panel's close control closes it.
LevelController& BuildLevelUpPanel(engine::Scene& scene, engine::Transform& canvas);
// The bar (back and fill) at the top of the status area.
LevelBarController& BuildLevelBar(engine::Transform& canvas);
// An animation machine on the object: still until `trigger` fires, then a sway of `degrees` either way.
engine::Animator& SwayOn(engine::GameObject& object, const std::string& trigger, float degrees);
// The trophy book (hidden), its open control on the canvas and its close control inside it.
PetAchievements& BuildTrophyBook(engine::Transform& canvas);

}  // namespace game
