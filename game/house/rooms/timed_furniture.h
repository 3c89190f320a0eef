// Room items animated by the device clock or by a tap: a day and a night look, a state that turns
// every hour, an advent calendar, a tap that toggles between two animations; and the landing sound of a
// dropped item.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/time/task.h"
#include "game/core/world/calendar_date.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace game {

class PetAnimationsManager;
class ScriptManager;

// Day from 8:00 to 19:59 on the device clock.
bool IsDaytime(int hour);

class ItemDayNight final : public engine::Behaviour {
 public:
  static constexpr float kFirstCheck = 1;
  static constexpr float kCheckEvery = 30;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  void CheckState();

  int hourNow = 0;
  engine::Ref<engine::Animator> itemAnimator;
  std::string animacionnoche;
  std::string animaciondia;
};

class ItemStateHourly final : public engine::Behaviour {
 public:
  static constexpr float kCheckEvery = 60;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  void CheckState();

  int hourNow = 0;
  engine::Ref<engine::Animator> itemAnimator;
};

// One door opens on each of its dates; from the final date on it shows its final look for good.
class CalendarAdvent final : public engine::Behaviour {
 public:
  static constexpr int kDoors = 25;
  static constexpr float kFirstCheck = 1;
  static constexpr float kCheckEvery = 60;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  void GetTimeCalendar();

  std::array<std::string, kDoors> animacion;  // animacion1 .. animacion25
  std::string animacionFinal;
  std::string animoriginal;
  engine::Ref<engine::Animator> itemAnimator;
  std::array<std::string, kDoors> dia;  // dia1 .. dia25
  std::string diaFinal;
  std::chrono::sys_days fecha2{};
};

class ClickToAnimate final : public engine::Behaviour {
 public:
  static constexpr float kPetPush = 150;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  // The player tapped the item: the pet hops and the item plays its other animation.
  void CambiaAnimacion();

  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::Animator> itemAnimator;
  bool Activado = false;
  std::string AnimacionPrincipal;
  std::string Animacion2;
  engine::Ref<PetAnimationsManager> manager;
};

// A dropped item sounds when its body meets another while still moving upwards.
class CaidaObjeto final : public engine::Behaviour {
 public:
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Vector2 velocidadAceleracion;
};

void RegisterTimedFurnitureComponents(engine::ComponentRegistry& registry);
void RegisterTimedFurnitureKinds();

}  // namespace game
