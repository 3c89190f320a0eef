// A stand-in for the pet creator: a new pet, a notice and the new player's name, until the creator is built.
#include "game/pet/creator/pet_creator_scene.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/pet/look/pet_stage.h"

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
  MakeRoomBackdrop(scene, "Backgrounds/Title");
  MakePetStage(scene, StarterPetSave(), 0, 0.4f);
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  engine::Transform& root = canvas.transform();
  ui::MakeText(root, "Notice", ui::Place::At(0.5f, 0.5f, 780, 160, 0, -520),
               "The pet creator is not built yet.", 48);
  auto& placeholder = scene.CreateObject("PetCreatorController").AddComponent<PetCreatorPlaceholder>();
  placeholder.playerLabel =
      &ui::MakeText(root, "PlayerName", ui::Place::At(0.5f, 0.5f, 780, 100, 0, -660), "", 52);
}

}  // namespace

void RegisterPetCreatorScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kPetCreator), BuildPetCreator);
}

}  // namespace game
