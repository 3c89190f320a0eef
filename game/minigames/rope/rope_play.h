// The play of one rope level: ropes of hinged links from fixed hooks, the strawberry they hold, the
// swipe that cuts links, the score pickups, and the strawberry's contacts with pickups, traps and goal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"

namespace engine {
class AudioClip;
class Collider2D;
class LineRenderer;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace game {

class Target;

// One rope: `links` copies of the link template, each hinged to the one above, the first to the hook.
class HookScript : public engine::Behaviour {
 public:
  void Start() override { GenerateRope(); }
  void GenerateRope();

  engine::Ref<engine::Rigidbody2D> hookObject;
  std::shared_ptr<const engine::ObjectTemplate> linkPrefab;
  engine::Ref<Target> targetObject;
  std::int32_t links = 7;
};

// The strawberry's end of every rope: one hinge per rope, below the last link.
class Target : public engine::Behaviour {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  void ConnectRopeEnd(engine::Rigidbody2D& endRB);

  float distanceFromLinks = 0.6f;
};

// Every frame while the finger is down, the link under it is cut.
class CutterFeature : public engine::Behaviour {
 public:
  void Update() override;
  std::shared_ptr<engine::AudioClip> CutSound;
};

// On each score pickup: the points it is worth.
class CoinReward : public engine::Behaviour {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  std::int32_t coinQuantity = 0;
};

// The strawberry's score and its three contact rules: a trap ends the level, a pickup scores, the goal
// wins. The first end turns its collider off, so nothing counts after it.
class TargetPlayer : public engine::Behaviour {
 public:
  static constexpr float kVolumeScale = 7.7f;
  static std::int32_t& score();

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void EstadoPanelGameOver(bool estado);
  void EstadoPanelWin(bool estado);

  std::shared_ptr<engine::AudioClip> ScoreSound, EndGameSound, WinGameSound;
  engine::Ref<engine::GameObject> panelGameover, panelWin, imagenBloqueo;
  engine::Ref<engine::Text> textoCoinsReward, textoMonedasRecolectadasGO, textoMonedasRecolectadasWin;
  std::array<engine::Ref<engine::Text>, 3> textosPanelGameOver, textosPanelWin;

 private:
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  void RemoveTagged(std::string_view tag);
  void StopContacts();
};

// A decorative cable from its object to an end point that sags in the middle and sways.
class Cable_Procedural_Simple : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::GameObject> endPointTransform;
  std::int32_t pointsInLineRenderer = 5;
  float sagAmplitude = 1;
  float swayMultiplier = 1;
  float swayXMultiplier = 1;
  float swayYMultiplier = 0.5f;
  float swayFrequency = 1;
  engine::Vector3 vectorFromStartToEnd;
  engine::Vector3 sagDirection{0, -1, 0};
  float swayValue = 0;
};

}  // namespace game
