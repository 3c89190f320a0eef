// The house screen's missions panel, help panel with its tips, and guided tour, built into a scene's
// canvas, with their open controls (the header's missions button, a help button).
#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class MisionesCompletadas;
class Tutorial;
class TutorialTobble;

// The missions panel (hidden) and its prize window (hidden); opened by the header's "Misiones" button.
MisionesCompletadas& BuildMissionsPanel(engine::Transform& canvas);
// The help panel (hidden) with its six tabs and the tip pop-up; the help button opens it.
Tutorial& BuildHelpPanel(engine::Transform& canvas);
// The tour's guide, bubble, hands and question (hidden), switched on only for a pet created in this run.
TutorialTobble& BuildGuidedTour(engine::Scene& scene, engine::Transform& canvas, Tutorial& help);
// The three, wired together; the help panel's automatic opening with them.
void BuildProgressGuides(engine::Scene& scene, engine::Transform& canvas);

}  // namespace game
