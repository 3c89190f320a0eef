// The notice's fade: the trigger "Desaparece" on the state machines of the text and the icon.
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "game/core/scenes/notice_scene.h"

namespace game {
namespace {

// "Visible" until "Desaparece" fires, then the colour's alpha falls to 0 in one second.
std::shared_ptr<const engine::AnimatorController> FadeController() {
  static const auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "Desaparece", "type": "Trigger"}],
    "layers": [{"name": "Base", "weight": 1, "defaultState": "Visible",
      "states": [
        {"name": "Visible"},
        {"name": "Desaparece", "clip": {"name": "Desaparece", "length": 1, "loop": false, "curves": [
          {"path": "", "property": "Graphic.color.a", "keys": [[0, 1], [1, 0]]}]}}],
      "transitions": [{"from": "Visible", "to": "Desaparece",
                       "conditions": [{"parameter": "Desaparece", "mode": "If"}]}]}]})"));
  return controller;
}

}  // namespace

void PreloadScene::FireFade() {
  for (const auto& machine : animadores) {
    if (engine::Animator* animator = machine.Get()) animator->SetTrigger("Desaparece");
  }
}

void AddFadeMachines(PreloadScene& notice, std::initializer_list<engine::GameObject*> objects) {
  for (engine::GameObject* object : objects) {
    auto& animator = object->AddComponent<engine::Animator>();
    animator.SetController(FadeController());
    notice.animadores.emplace_back(&animator);
  }
}

}  // namespace game
