// A stand-in for the pet creator: it says so and names the new player, until the creator is built.
#include "game/pet/creator/pet_creator_scene.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"

namespace game {
namespace {

// Writes the player's name when the scene starts (the title sets it just before it leaves).
class PetCreatorPlaceholder : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> playerLabel;
  void Start() override {
    if (playerLabel) playerLabel->SetText(GameManager::Current().username);
  }
};

void BuildPetCreator(engine::Scene& scene) {
  ui::MakeCamera(scene);
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  engine::Transform& root = canvas.transform();
  ui::MakeImage(root, "Fondo", ui::Place::At(0.5f, 0.5f, 3414, 1920), "Backgrounds/Title");
  ui::MakeImage(root, "Panel", ui::Place::At(0.5f, 0.5f, 900, 900), "UI/Panel");
  ui::MakeImage(root, "Mascot", ui::Place::At(0.5f, 0.5f, 420, 420, 0, 150),
                "ItemIcons/CandyTeddyBearPlushieIcon");
  ui::MakeText(root, "Notice", ui::Place::At(0.5f, 0.5f, 780, 160, 0, -150),
               "The pet creator is not built yet.", 48);
  auto& placeholder = scene.CreateObject("PetCreatorController").AddComponent<PetCreatorPlaceholder>();
  placeholder.playerLabel =
      &ui::MakeText(root, "PlayerName", ui::Place::At(0.5f, 0.5f, 780, 100, 0, -290), "", 52);
}

}  // namespace

void RegisterPetCreatorScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kPetCreator), BuildPetCreator);
}

}  // namespace game
