// Items that follow the room's light state by polling the darkness object: in the dark they play
// their dark animation and draw at their dark order, in the light their normal animation.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/time/task.h"

namespace engine {
class Runtime;
}

namespace game {

class ScriptManager;

// The darkness object's drawing orders: in the dark under the lamps, or under the whole room while a
// glowing item greys the room instead; in the light over everything.
inline constexpr int kLuzOrderUnderLamps = 26;
inline constexpr int kLuzOrderUnderGlow = -48;
inline constexpr int kLuzOrderInLight = 209;
// The one dark order every reactor gives the darkness object: a glowing item's while one is in the
// scene, so lamps and glowing items never disagree from one check to the next.
int LuzDarkOrder(const engine::Runtime& world);

// The shared steps of the item and plush reactors; they differ only in where the dark order lives.
class LightOnOffReactor : public engine::Behaviour {
 public:
  static constexpr float kFirstCheck = 0.01f;
  static constexpr float kCheckEvery = 0.03f;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  // One look at the darkness object; nothing without one.
  void CheckState();

  std::string animacionmodificado;
  std::string animacionnormal;
  int capaSortingGroupOn = 27;
  int capaSortingGroupOff = 27;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> Item;

 protected:
  virtual int DarkOrder() const = 0;

 private:
  void Look(bool dark, engine::GameObject& luz);
};

class ItemAnimationLightOnOff final : public LightOnOffReactor {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  int capamodificado = 0;

 protected:
  int DarkOrder() const override { return capamodificado; }
};

class PelucheAnimationLightOnOff final : public LightOnOffReactor {
 public:
  static constexpr int kStartOrder = 27;
  // One dark order for every plush in the game.
  static int& capamodificado();

 protected:
  int DarkOrder() const override { return capamodificado(); }
};

void RegisterLightReactorComponents(engine::ComponentRegistry& registry);

}  // namespace game
