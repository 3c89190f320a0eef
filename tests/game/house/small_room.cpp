#include "tests/game/house/small_room.h"

#include "engine/core/scene.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"
#include "game/house/scenes/house_care.h"
#include "game/house/scenes/house_scenes.h"
#include "game/pet/life/living_pet.h"
#include "game/pet/look/pet_stage.h"

namespace game {
namespace {

// Where a house scene stands its pet when its pan range starts at the middle.
constexpr engine::Vector3 kPetPlace{0, -2.6f, 0};

void BuildSmallRoom(engine::Scene& scene, const SmallRoomParts& parts) {
  ui::MakeCamera(scene);
  engine::GameObject& luz = BuildRoomContents(scene, kPetPlace);
  engine::GameObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<ScriptManager>();
  auto& data = managers.AddComponent<DataInicialization>();
  data.luz = &luz;
  data.enHabitacionLocal = true;
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  data.canvas = &canvas;
  if (parts.pet) {
    MakePetPreview(scene, kPetPlace.x, kPetPlace.y + 0.6f);
    if (engine::GameObject* pet = scene.runtime().FindWithTag("Mascota")) MakePetLiving(*pet);
    MakeRoomBounds(scene, {kPetPlace.x, kPetPlace.y - 1.1f}, 2.5f);
  }
  if (parts.care) BuildHouseCare(scene, managers, canvas);
  data.Cargar();  // as the house start-up loads it, before the care manager starts
}

}  // namespace

void SmallRoomFixture::OpenSmallRoom(SmallRoomParts parts) {
  if (!runtime) Start();
  runtime->RegisterScene(kSmallRoom, [parts](engine::Scene& scene) { BuildSmallRoom(scene, parts); });
  Open(kSmallRoom);
}

}  // namespace game
