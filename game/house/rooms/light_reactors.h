// Items that follow the room's light state by polling the darkness object: in the dark they play
// their dark animation and draw at their dark order, in the light their normal animation.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/time/task.h"

namespace game {

class ScriptManager;

// The shared steps of the item and plush reactors; they differ only in where the dark order lives.
class LightOnOffReactor : public engine::Behaviour {
 public:
  static constexpr float kFirstCheck = 0.01f;
  static constexpr float kCheckEvery = 0.03f;
  static constexpr int kLightObjectDarkOrder = 26;
  static constexpr int kLightObjectLightOrder = 209;

  void Start() override;
  void ReadFields(const nlohmann::json& fields) override;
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
  void ReadFields(const nlohmann::json& fields) override;
  int capamodificado = 0;

 protected:
  int DarkOrder() const override { return capamodificado; }
};

class PelucheAnimationLightOnOff final : public LightOnOffReactor {
 public:
  static constexpr int kStartOrder = 27;
  // One dark order for every plush in the game.
  static int capamodificado;
  static void ResetRun() { capamodificado = kStartOrder; }

 protected:
  int DarkOrder() const override { return capamodificado; }
};

void RegisterLightReactorComponents(engine::ComponentRegistry& registry);

}  // namespace game
