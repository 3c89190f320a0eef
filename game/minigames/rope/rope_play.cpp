/*
 * Builds the rope, lets the player cut it and settles what the hanging target runs into.
 * GenerateRope chains hinged links down from the hook and hands the last body to Target, which
 * hangs itself on it; CutterFeature destroys the link under the pointer, and the chain parts
 * there. TargetPlayer answers the triggers with score, win or game over, and its disabled box
 * marks the level as ended. The cable at the bottom stands apart: it only draws a sagging, swaying
 * line between two points.
 */
#include "game/minigames/rope/rope_play.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time_state.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/run_random.h"

namespace game {
namespace {

constexpr float kPi = 3.14159265f;

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

std::string Label(std::string_view key) {
  return CurrentLanguage::Table().getString(std::string(key));
}

}  // namespace

void HookScript::GenerateRope() {
  engine::Rigidbody2D* previous = hookObject.Get();
  // Needs at least one link, a template and the hook's body; without any of them there is no rope
  // and the target is not attached.
  if (links < 1 || !linkPrefab || !previous) return;
  for (std::int32_t i = 0; i < links; ++i) {
    // Each link starts where its hinge puts it, so the rope hangs still from the first frame.
    const engine::Vector3 above = previous->transform().position();
    engine::GameObject& link = runtime()->Instantiate(linkPrefab->root(), &transform());
    auto* joint = link.GetComponent<engine::HingeJoint2D>();
    auto* body = link.GetComponent<engine::Rigidbody2D>();
    if (!joint || !body) {
      engine::Log::Error("the rope's link template has no hinge or no body");
      return;
    }
    // The two anchors of a hinge must meet, so the link's origin lies below the previous one by
    // their difference: anchor 0.5 and connected anchor -0.5 give a step of 1.
    const float step = joint->anchor().y - joint->connectedAnchor().y;
    link.transform().SetPosition({above.x, above.y - step, above.z});
    joint->SetConnectedBody(previous);
    // Each link becomes the support of the next, and only the last one takes the target: with 7
    // links, i = 0 to 5 pass the body on and i = 6 connects it.
    if (i < links - 1) {
      previous = body;
    } else if (Target* target = targetObject.Get()) {
      target->ConnectRopeEnd(*body);
    }
  }
}

void Target::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("distanceFromLinks", distanceFromLinks);
}

void Target::ConnectRopeEnd(engine::Rigidbody2D& endRB) {
  // Each call adds a new hinge, so a target shared by several hooks hangs from all their ropes at
  // once.
  auto& joint = gameObject().AddComponent<engine::HingeJoint2D>();
  // Switched off first, so that the connected anchor set below is kept and not worked out from the
  // current positions.
  joint.SetAutoConfigureConnectedAnchor(false);
  joint.SetConnectedBody(&endRB);
  joint.SetAnchor({0, 0});
  // In the last link's own space, so the target hangs distanceFromLinks below that link's origin.
  joint.SetConnectedAnchor({0, -distanceFromLinks});
}

void CutterFeature::Update() {
  // True for as long as the button is held, so a drag cuts link after link, at most one a frame.
  if (!engine::Input::GetMouseButton(0)) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 at = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint({at.x, at.y});
  if (!hit || !hit->gameObject().CompareTag("Link")) return;
  // The sound is optional; the link is destroyed with or without it.
  if (auto* speaker = gameObject().GetComponent<engine::AudioSource>(); speaker && CutSound)
    speaker->PlayOneShot(CutSound);
  runtime()->Destroy(hit->gameObject());
}

void CoinReward::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("coinQuantity", coinQuantity);
}

std::int32_t& TargetPlayer::score() {
  // One value for the whole program, which outlives the scene; Start therefore sets it back to 0
  // for each level.
  static std::int32_t value = 0;
  return value;
}

void TargetPlayer::Start() {
  score() = 0;
}

void TargetPlayer::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* speaker = gameObject().GetComponent<engine::AudioSource>(); speaker && clip)
    speaker->PlayOneShot(clip, kVolumeScale);
}

void TargetPlayer::RemoveTagged(std::string_view tag) {
  if (engine::GameObject* object = runtime()->FindWithTag(tag)) runtime()->Destroy(*object);
}

void TargetPlayer::StopContacts() {
  // The box is also the mark that the level has ended: OnTriggerEnter2D returns at once when it is
  // disabled, so a win cannot follow a game over, nor the reverse.
  if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

void TargetPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
  auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
  if (box && !box->enabled()) return;  // the level has ended
  engine::GameObject& touched = other.gameObject();
  if (touched.CompareTag("triggerGameOver")) {
    SetLabel(textoMonedasRecolectadasGO, std::to_string(score()));
    PlayOnce(EndGameSound);
    RemoveTagged("backgroundmusic");
    RemoveTagged("die");
    StopContacts();
    EstadoPanelGameOver(true);
    SetLabel(textosPanelGameOver[0], Label("m_label_game_over"));
    SetLabel(textosPanelGameOver[1], Label("m_label_game_over_description"));
    SetLabel(textosPanelGameOver[2], Label("m_label_game_over_total_collected"));
    return;
  }
  if (touched.CompareTag("score")) {
    // An object tagged "score" without a CoinReward adds nothing, yet it still plays the sound and
    // is removed.
    if (auto* reward = touched.GetComponent<CoinReward>()) score() += reward->coinQuantity;
    SetLabel(textoCoinsReward, std::to_string(score()));
    PlayOnce(ScoreSound);
    runtime()->Destroy(touched);
  }
  if (touched.CompareTag("win")) {
    SetLabel(textoMonedasRecolectadasWin, std::to_string(score()));
    RemoveTagged("backgroundmusic");
    EstadoPanelWin(true);
    StopContacts();
    PlayOnce(WinGameSound);
    SetLabel(textosPanelWin[0], Label("m_label_level_complete"));
    SetLabel(textosPanelWin[1], Label("m_label_level_complete_description"));
    SetLabel(textosPanelWin[2], Label("m_label_game_over_total_collected"));
  }
}

void TargetPlayer::EstadoPanelGameOver(bool estado) {
  if (engine::GameObject* panel = panelGameover.Get()) panel->SetActive(estado);
  // Both end panels share this blocking image, so closing either one takes it away.
  if (engine::GameObject* block = imagenBloqueo.Get()) block->SetActive(estado);
}

void TargetPlayer::EstadoPanelWin(bool estado) {
  if (engine::GameObject* panel = panelWin.Get()) panel->SetActive(estado);
  if (engine::GameObject* block = imagenBloqueo.Get()) block->SetActive(estado);
}

void Cable_Procedural_Simple::Start() {
  if (!line) line = gameObject().GetComponent<engine::LineRenderer>();
  // Update writes exactly this many points, so the count must be set before its first run.
  if (engine::LineRenderer* l = line.Get()) l->SetPositionCount(pointsInLineRenderer);
  const engine::Vector2 g = engine::Physics2D::gravity();
  const float length = std::sqrt(g.x * g.x + g.y * g.y);
  // Only the direction of gravity matters: (0, -9.81) becomes (0, -1). With no gravity the
  // division would be by zero, so the cable sags straight down instead.
  sagDirection = length > 0 ? engine::Vector3{g.x / length, g.y / length, 0} : engine::Vector3{0, -1, 0};
  // A random starting phase keeps several cables from swaying in step.
  swayValue = RunRandom().Float(0, 3.14f);
}

void Cable_Procedural_Simple::Update() {
  if (engine::GameObject* end = endPointTransform.Get()) {
    // Taken anew each frame, so the cable follows a moving end. Without an end point the last
    // vector stays in use.
    vectorFromStartToEnd = end->transform().position() - transform().position();
  } else {
    engine::Log::Error("the cable \"" + gameObject().name() + "\" has no end point assigned");
  }
  swayValue += swayFrequency * engine::Time::deltaTime();
  // Wrapped at both ends, since a negative swayFrequency runs the phase backwards.
  if (swayValue > 2 * kPi) swayValue = 0;
  if (swayValue < 0) swayValue = 2 * kPi;
  engine::LineRenderer* l = line.Get();
  // A single point would make the division by pointsInLineRenderer - 1 below a division by zero.
  if (!l || pointsInLineRenderer < 2) return;
  // The vertical part runs at twice the phase, so the swing is lowest in the middle and highest at
  // both sides, as a hanging cable's is: phase 0 gives x 0 and y -0.5, phase pi / 2 gives x 1 and
  // y 0.5, before the multipliers.
  const engine::Vector3 sway =
      transform().TransformDirection({std::sin(swayValue) * swayXMultiplier,
                                      std::cos(2 * swayValue + kPi) * 0.5f * swayYMultiplier, 0}) *
      swayMultiplier;
  const engine::Vector3 sag = sagDirection * sagAmplitude;  // a unit direction: its length is the amplitude
  const engine::Vector3 start = transform().position();
  for (std::int32_t i = 0; i < pointsInLineRenderer; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pointsInLineRenderer - 1);
    // Zero at both ends and 1 in the middle, so the ends stay fixed while the middle takes the
    // full sag and sway. With 5 points, i = 1 gives t = 0.25 and s of about 0.71.
    const float s = std::sin(t * kPi);
    l->SetPosition(i, start + vectorFromStartToEnd * t + (sway + sag) * s);
  }
}

}  // namespace game
