/*
 * Runs the shopkeepers' speech bubbles and the floating of the magic keeper. Each shop has a small
 * class that only supplies its list of text keys; the shared base translates them and picks one
 * whenever the bubble is enabled. The switch component finds taps on a keeper and turns the bubble
 * on or off, so showing the bubble is what triggers a new line. AddShopLines chooses the class for
 * a shop, and the floating keeper works on its own from a single draw made at its start.
 */
#include "game/shop/shopkeepers.h"

#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/field_table.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/time/time_state.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/run_random.h"
#include "game/shop/shop_floors.h"

namespace game {
namespace {

constexpr int kFloatDraw = 10, kDraws = 20;
constexpr int kStandLayer = 5, kFloatLayer = 6;

// Numbers run from 1 to `count` inclusive: Keys("toys", 7) gives label_message_toys_1 to
// label_message_toys_7.
std::vector<std::string> Keys(std::string_view shop, int count) {
  std::vector<std::string> keys;
  for (int i = 1; i <= count; ++i)
    keys.push_back("label_message_" + std::string(shop) + "_" + std::to_string(i));
  return keys;
}

// Keys 1 to 7 are followed by 7, 8 and 9, which makes ten entries. As the draw is even over
// entries, the seventh line has a chance of 2 in 10 and the others 1 in 10.
std::vector<std::string> MagicKeys() {
  std::vector<std::string> keys = Keys("magic", 7);
  keys.push_back("label_message_magic_7");
  keys.push_back("label_message_magic_8");
  keys.push_back("label_message_magic_9");
  return keys;
}

}  // namespace

// `dialogos` is declared before `keys_` and so is initialised first: its size is read while `keys`
// is still full. Swapping the two members in the class would size it from a moved-from vector.
DialogoVendedor::DialogoVendedor(std::vector<std::string> keys)
    : dialogos(keys.size()), keys_(std::move(keys)) {}

DialogoVendedorFurniture::DialogoVendedorFurniture() : DialogoVendedor(Keys("furniture", 7)) {}
DialogoVendedorGarden::DialogoVendedorGarden() : DialogoVendedor(Keys("garden", 7)) {}
DialogoVendedorMagic::DialogoVendedorMagic() : DialogoVendedor(MagicKeys()) {}
DialogoVendedorToys::DialogoVendedorToys() : DialogoVendedor(Keys("toys", 7)) {}
DialogoVendedorClothes::DialogoVendedorClothes() : DialogoVendedor(Keys("clothes", 11)) {}
DialogoVendedorDiy::DialogoVendedorDiy() : DialogoVendedor(Keys("diy", 8)) {}
DialogoVendedorFood::DialogoVendedorFood() : DialogoVendedor(Keys("food", 11)) {}

void DialogoVendedor::OnEnable() {
  engine::Text* bubble = dialogBox.Get();
  if (!bubble || keys_.empty()) return;
  const bool arabic = CurrentLanguage::Get() == "Arabic";
  ui::InicializarTextoMultilinea(*bubble, arabic, false, !arabic);
  const Lang& lang = CurrentLanguage::Table();
  // Translated anew at each showing, so a change of language reaches the next bubble. The index is
  // shared, which is why `dialogos` must keep one entry for each key.
  for (std::size_t i = 0; i < keys_.size(); ++i) dialogos[i] = lang.getString(keys_[i]);
  bubble->SetText(dialogos[RunRandom().Int(0, static_cast<int>(dialogos.size()))]);
}

void DialogBoxController::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const engine::EventSystem* events = engine::EventSystem::current();
  if (events && events->currentSelectedGameObject()) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  // A ray of zero direction tests just the point under the pointer.
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world.xy(), {0, 0});
  if (!hit || !hit.collider->gameObject().CompareTag("Vendedor")) return;
  engine::GameObject* bubble = dialogBox.Get();
  if (!bubble) return;
  if (bubble->activeSelf()) {
    bubble->SetActive(false);
    return;
  }
  // For example, a bubble opened at 0 s, tapped shut at 2 s and reopened at 4 s would otherwise be
  // closed by the first timer at 6 s, after only 2 s.
  StopAllCoroutines();  // the pending close of an earlier opening is dropped
  bubble->SetActive(true);
  StartCoroutine(desactivaDialogo());
}

engine::Task DialogBoxController::desactivaDialogo() {
  co_await engine::WaitForSeconds(kOpenSeconds);
  // The reference is resolved again after the wait, since the bubble may have gone in the
  // meantime.
  if (engine::GameObject* bubble = dialogBox.Get()) bubble->SetActive(false);
}

void MagicShopkeeperBehaviour::Start() {
  altura = -1.46f;
  amplitud = 0.2f;
  velocidad = 3.5f;
  animador = gameObject().GetComponent<engine::Animator>();
  // Drawn once, so the keeper either floats or stands for as long as this component lives.
  numeroAleatorio = RunRandom().Int(0, kDraws);
}

void MagicShopkeeperBehaviour::Update() {
  if (numeroAleatorio != kFloatDraw) return;
  // The height is computed from the clock and not added to the last position, so it cannot drift.
  // With tempVal at 0 the keeper moves between -1.66 and -1.26, one swing taking about 1.8 s.
  tempPos.y = tempVal + amplitud * std::sin(velocidad * engine::Time::time());
  transform().SetPosition({transform().position().x, tempPos.y + altura, 0});
  if (animador) {
    animador->SetLayerWeight(kStandLayer, 0);
    animador->SetLayerWeight(kFloatLayer, 1);
  }
}

void MagicShopkeeperBehaviour::VisitFields(engine::FieldVisitor& visit) {
  visit("tempVal", tempVal);
}

DialogoVendedor* AddShopLines(engine::GameObject& bubble, ShopKind shop) {
  switch (shop) {
    case ShopKind::kClothes:
      return &bubble.AddComponent<DialogoVendedorClothes>();
    case ShopKind::kFurniture:
      return &bubble.AddComponent<DialogoVendedorFurniture>();
    case ShopKind::kDiy:
      return &bubble.AddComponent<DialogoVendedorDiy>();
    case ShopKind::kToys:
      return &bubble.AddComponent<DialogoVendedorToys>();
    case ShopKind::kGarden:
      return &bubble.AddComponent<DialogoVendedorGarden>();
    case ShopKind::kFood:
      return &bubble.AddComponent<DialogoVendedorFood>();
    case ShopKind::kMagic:
      return &bubble.AddComponent<DialogoVendedorMagic>();
    // The bank has no lines, so callers must expect null. For the other shops the component's
    // `dialogBox` is not set here, and OnEnable does nothing until it is.
    case ShopKind::kBank:
      break;
  }
  return nullptr;
}

void RegisterShopkeepers(engine::ComponentRegistry& registry) {
  registry.Register<DialogoVendedorFurniture>("DialogoVendedorFurniture");
  registry.Register<DialogoVendedorGarden>("DialogoVendedorGarden");
  registry.Register<DialogoVendedorMagic>("DialogoVendedorMagic");
  registry.Register<DialogoVendedorToys>("DialogoVendedorToys");
  registry.Register<DialogoVendedorClothes>("DialogoVendedorClothes");
  registry.Register<DialogoVendedorDiy>("DialogoVendedorDiy");
  registry.Register<DialogoVendedorFood>("DialogoVendedorFood");
  registry.Register<DialogBoxController>("DialogBoxController");
  registry.Register<MagicShopkeeperBehaviour>("MagicShopkeeperBehaviour");
}

}  // namespace game
