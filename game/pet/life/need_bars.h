// The status area's need bars (love, fullness, hygiene): each fills by its need, blinks while the need
// is low and is the one place a need is cut back to 100. The status tag shows a need in per cent, or
// what the level display means, and hides itself 3 s after the last tap.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DataInicialization;
class ScriptManager;

enum class NeedKind { kHealth, kHygiene, kFullness };

// One design, three bars; the subclasses only name the need.
class NeedBarController : public engine::Behaviour {
 public:
  engine::Ref<DataInicialization> dato;
  engine::Ref<engine::Animator> indicadorAnimator;
  std::array<float, 3> escala{};
  engine::Ref<engine::Image> content;

  void Start() override;
  void Update() override;
  NeedKind need() const { return need_; }

 protected:
  NeedBarController(NeedKind need, float restingScale)
      : escala{restingScale, restingScale, restingScale}, need_(need) {}

 private:
  NeedKind need_;
};

class HealthBarControlller : public NeedBarController {
 public:
  HealthBarControlller() : NeedBarController(NeedKind::kHealth, 0.86f) {}
};
class HigieneBarController : public NeedBarController {
 public:
  HigieneBarController() : NeedBarController(NeedKind::kHygiene, 0.84f) {}
};
class HungryBarController : public NeedBarController {
 public:
  HungryBarController() : NeedBarController(NeedKind::kFullness, 0.89f) {}
};

// Low needs blink: health and hygiene below 35.0, fullness at 34 or less.
bool NeedIsLow(float need);
bool NeedIsLow(int need);
// The need's value as the tag writes it: the nearest whole number, then "%".
std::string NeedPercent(float need);
std::string NeedPercent(int need);

class HUDDescriptionTag : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> descriptionHUDTag;
  engine::Ref<engine::Text> descText;
  engine::Ref<ScriptManager> scriptManager;

  void Start() override;
  void ShowLove();
  void ShowHungry();
  void ShowHigiene();
  void ShowNivel();
  engine::Task DesactivaTagDesc();

 private:
  void Show(float x, float y, const std::string& text);
  DataInicialization* Needs() const;
};

// The status area under the header: three bars, the tag, and the taps that open it.
void BuildNeedBars(engine::Transform& canvas, engine::GameObject* levelDisplay);

}  // namespace game
