// The second face layout's purchase and switch, on the placements of the one face layout.
#include "game/pet/creator/pet_anatomy_changer.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/pet/loaders/leer_mascota_stylist.h"

namespace game {

// A press runs Cambiar, whose coroutine ChangeAnatomy either opens the buy panel or flips Anatomy2
// in the loader's record and moves the face groups that MovesOf picks. CompraAnatomy takes the
// coins and marks the layout as bought but does not switch it, so another press is needed. Both
// work on the record reached through LMS, which Start must find first; without it they return
// early. Canvas objects and the smoke are looked up by tag and name at each use, and a missing one
// is skipped.
LayoutMoves MovesOf(const FaceClassification& newer, bool turningOn) {
  const bool onlyEyes = newer.eyes && !newer.mouth && !newer.nose;
  return {!newer.eyes, !newer.mouth, !newer.nose && !(turningOn && onlyEyes), true};
}

void PetAnatomyChanger::Start() {
  if (engine::Text* text = Desc.Get()) text->SetText(CurrentLanguage::Table().getString("label_buy_anatomy"));
  LMS = runtime()->FindObjectOfType<LeerMascotaStylist>();
  engine::GameObject* pet = runtime()->FindWithTag("Mascota");
  // Each entry pairs the address of a member with its child name under PetFace, so one loop fills
  // them all. A child that is not found leaves its member as it was.
  const std::pair<engine::Ref<engine::GameObject>*, const char*> parts[] = {
      {&CentroOjoIzq, "CentroOjoIzq"},
      {&CentroOjoDer, "CentroOjoDer"},
      {&PetEyeRight, "PetEyeRight"},
      {&PetMouth, "PetMouth"},
      {&PetNose, "PetNose"},
      {&PetEyeLeft, "PetEyeLeft"},
      {&PetEyelashLeft, "PetEyelashLeft"},
      {&PetEyelashRight, "PetEyelashRight"},
      {&PetEyebrowIzq, "PetEyebrowIzq"},
      {&PetEyebrowDer, "PetEyebrowDer"}};
  for (const auto& [part, name] : parts)
    if (engine::Transform* t = pet ? pet->transform().Find(std::string("PetFace/") + name) : nullptr)
      *part = &t->gameObject();
  // The picture has to match the layout already in the record, since no switch has run yet.
  ShowSwitch(LMS && LMS->Progreso.Anatomy2);
}

void PetAnatomyChanger::ShowSwitch(bool secondLayout) {
  engine::Button* button = Face1.Get();
  if (auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr)
    image->SetSprite(secondLayout ? Face1Desactivado : Face1Activado);
}

engine::GameObject* PetAnatomyChanger::CanvasChild(const char* name) const {
  engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
  engine::Transform* child = canvas ? canvas->transform().Find(name) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

engine::GameObject* PetAnatomyChanger::Smoke() const {
  engine::GameObject* pet = runtime()->FindWithTag("Mascota");
  engine::Transform* smoke = pet ? pet->transform().Find("Smoke") : nullptr;
  return smoke ? &smoke->gameObject() : nullptr;
}

void PetAnatomyChanger::CompraAnatomy() {
  LeerMascotaStylist* loader = LMS.Get();
  if (!loader) return;
  SAVEDATA& record = loader->Progreso;
  if (engine::GameObject* panel = PanelCompraAnatomy.Get()) panel->SetActive(false);
  // Coins are whole, so this means at least 5: a balance of 5 goes down to 0, while 4 takes
  // nothing and leads to the notice.
  if (record.PremiumCoins > 4) {
    record.PremiumCoins -= 5;
    record.Anatomy2Purchased = true;
    return;
  }
  record.Anatomy2Purchased = false;
  // The notice says what is missing; it has no text of its own until the save road writes one.
  if (engine::Text* text = loader->monedasInsuficientesText.Get())
    text->SetText(CurrentLanguage::Table().getString("label_insuf_coins_pet_look"));
  if (engine::GameObject* dim = CanvasChild("IMGB")) dim->SetActive(true);
  if (engine::GameObject* notice = CanvasChild("PanelMonedasInsuficientes")) notice->SetActive(true);
}

void PetAnatomyChanger::Cambiar() {
  StartCoroutine(ChangeAnatomy());
}

engine::Task PetAnatomyChanger::ChangeAnatomy() {
  LeerMascotaStylist* loader = LMS.Get();
  engine::GameObject* pet = runtime()->FindWithTag("Mascota");
  if (!loader || !pet) co_return;
  // The face is classified before any part moves, and the three flags are stored even when the run
  // ends at the buy panel.
  const FaceClassification newer = ClassifyFace(*pet);
  SLMUKOjos = newer.eyes, SLMUKBoca = newer.mouth, SLMUKNariz = newer.nose;
  if (!loader->Progreso.Anatomy2Purchased) {
    if (engine::GameObject* dim = CanvasChild("IMGB")) dim->SetActive(true);
    if (engine::GameObject* panel = PanelCompraAnatomy.Get()) panel->SetActive(true);
    co_return;
  }
  if (engine::GameObject* smoke = Smoke()) smoke->SetActive(true);
  // The short wait gives the smoke a chance to appear before the parts jump.
  co_await engine::WaitForSeconds(0.01f);
  // Read after the wait, so the direction follows the record as it stands at that moment.
  const bool turningOn = !loader->Progreso.Anatomy2;
  // Turning off with any newer part on the face waits a second time, 0.02 seconds in all before
  // the parts move.
  if (!turningOn && (newer.eyes || newer.mouth || newer.nose)) {
    if (engine::GameObject* smoke = Smoke()) smoke->SetActive(true);
    co_await engine::WaitForSeconds(0.01f);
  }
  ShowSwitch(turningOn);
  loader->Progreso.Anatomy2 = turningOn;
  // With only the eyes newer, turning on moves the mouth and brows; turning off with the same face
  // moves the nose too.
  const LayoutMoves moves = MovesOf(newer, turningOn);
  const std::pair<bool, FaceGroup> groups[] = {{moves.eyes, FaceGroup::kEyes},
                                               {moves.mouth, FaceGroup::kMouth},
                                               {moves.nose, FaceGroup::kNose},
                                               {moves.brows, FaceGroup::kBrows}};
  for (const auto& [moved, group] : groups)
    if (moved) PlaceFaceGroup(*pet, group, turningOn);
  // The smoke stays half a second after the move to cover the change, then is hidden.
  co_await engine::WaitForSeconds(0.5f);
  if (engine::GameObject* smoke = Smoke()) smoke->SetActive(false);
}

}  // namespace game
