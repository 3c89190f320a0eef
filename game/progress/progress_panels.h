// The pieces of the house screen that progression owns, built into a scene's canvas: the level-up panel
// with the mayor and the confetti, the unlock notice box, the experience bar and the trophy book.
#pragma once

namespace engine {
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
// The trophy book (hidden), its open control on the canvas and its close control inside it.
PetAchievements& BuildTrophyBook(engine::Transform& canvas);

}  // namespace game
