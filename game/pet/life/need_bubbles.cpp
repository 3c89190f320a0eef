// The hunger bubble draws its food from the run's random source; both kinds sit over the pet on screen.
#include "game/pet/life/need_bubbles.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/run_random.h"

namespace game {
namespace {

// Only the first seven pictures are ever drawn, however many the list holds.
constexpr int kBubbleFoods = 7;
constexpr float kBubbleSeconds = 20;
constexpr float kIconSeconds = 1.4f;

// Returns false and leaves `shown` where it is when there is no pet or no main camera. kAbovePet
// is added to the pet's y before the projection, so the gap on screen follows the camera's zoom.
bool PlaceAbovePet(engine::Transform& shown, const engine::GameObject* pet) {
  const engine::Camera* camera = engine::Camera::main();
  if (!pet || !camera) return false;
  const engine::Vector3 p = pet->transform().position();
  shown.SetPosition(camera->WorldToScreenPoint({p.x, p.y + kAbovePet, p.z}));
  return true;
}

}  // namespace

void HambreDialogBox::OnEnable() {
  const int r = randomRange(0, kBubbleFoods - 1);
  engine::Image* image = comidaSprite ? comidaSprite->GetComponent<engine::Image>() : nullptr;
  // Without an image, or when the list has no entry at r, the bubble opens with the picture it
  // already shows.
  if (image && r < static_cast<int>(comidas.size())) image->SetSprite(comidas[r]);
  Mascota = runtime()->FindWithTag("Mascota");
  FollowPet();
  Invoke([this] { gameObject().SetActive(false); }, kBubbleSeconds);
}

void HambreDialogBox::Update() {
  FollowPet();
}

void HambreDialogBox::FollowPet() {
  PlaceAbovePet(transform(), Mascota.Get());
}

void MovimientoIconoHambre::OnEnable() {
  Invoke(
      [this] {
        // Back to 0 before hiding, or the next rise would start at the speed this one ended with.
        altura = 0;
        gameObject().SetActive(false);
      },
      kIconSeconds);
}

void MovimientoIconoHambre::Update() {
  // The speed gains 1 unit a second with each frame: at a steady 60 frames a second the first step
  // is 1/60 unit and the sixtieth is 1 unit.
  altura += 1;
  transform().Translate({0, altura * engine::Time::deltaTime(), 0});
}

void ShowRisingIcon(engine::GameObject& icon) {
  // Placed before it is switched on, so that a hidden icon doesn't flash up where its last rise
  // ended.
  PlaceAbovePet(icon.transform(), icon.runtime()->FindWithTag("Mascota"));
  icon.SetActive(true);
}

engine::GameObject& BuildNeedBubbles(engine::Transform& canvas) {
  using ui::Place;
  engine::Image& bubble =
      ui::MakeImage(canvas, "DialogoHambre", Place::At(0, 0, 190, 160), "UI/HungerBubble");
  // Neither the bubble nor its food catches taps, which go on to whatever lies beneath.
  bubble.SetRaycastTarget(false);
  engine::Image& food =
      ui::MakeImage(bubble.transform(), "Comida", Place::At(0.5f, 0.6f, 90, 90), "UI/HungerFood1");
  food.SetRaycastTarget(false);
  auto& box = bubble.gameObject().AddComponent<HambreDialogBox>();
  box.comidaSprite = &food.gameObject();
  for (int n = 1; n <= kBubbleFoods; ++n)
    box.comidas.push_back(engine::Pictures::SpriteOrPlaceholder("UI/HungerFood" + std::to_string(n)));
  bubble.gameObject().SetActive(false);
  // ShowNeedIcon looks these names up under the canvas, so they have to match IconName in
  // pet_house.cpp letter for letter.
  const std::pair<const char*, const char*> icons[] = {{"IconoSubiendoHambre", "UI/NeedFood"},
                                                       {"IconoSubiendoHigiene", "UI/NeedClean"},
                                                       {"IconoSubiendoSalud", "UI/NeedLove"}};
  for (const auto& [name, picture] : icons) {
    engine::Image& icon = ui::MakeImage(canvas, name, Place::At(0, 0, 90, 90), picture);
    icon.SetRaycastTarget(false);
    icon.gameObject().AddComponent<MovimientoIconoHambre>();
    icon.gameObject().SetActive(false);
  }
  return bubble.gameObject();
}

}  // namespace game
