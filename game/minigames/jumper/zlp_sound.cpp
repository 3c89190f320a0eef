/*
 * Null-tolerant lookups from a game object to its parts: a missing object, child or component
 * gives null or no effect, so the result of one helper can go straight into the next. A behaviour
 * finds an object with Tagged and hands it to PlayOnce, which reaches the audio source through
 * SourceOf. ClipField works earlier, when scene values are read, and fills the clips that PlayOnce
 * later plays.
 */
#include "game/minigames/jumper/zlp_sound.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::Zintaloop {

engine::AudioSource* SourceOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

engine::GameObject* Tagged(const engine::Component& from, std::string_view tag) {
  engine::Runtime* runtime = from.gameObject().runtime();
  if (tag.empty() || !runtime) return nullptr;
  return runtime->FindWithTag(tag);
}

void PlayOnce(engine::GameObject* source, const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* audio = SourceOf(source);
  if (audio && clip) audio->PlayOneShot(clip);
}

engine::Text* ChildText(engine::GameObject* parent, std::string_view childName) {
  if (!parent) return nullptr;
  engine::Transform* child = parent->transform().Find(childName);
  return child ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

engine::Image* ChildImage(engine::GameObject* parent, std::string_view childName) {
  if (!parent) return nullptr;
  engine::Transform* child = parent->transform().Find(childName);
  return child ? child->gameObject().GetComponent<engine::Image>() : nullptr;
}

void MoveToWorldPoint(engine::GameObject& object, engine::Vector3 world) {
  auto* canvas = object.GetComponentInParent<engine::Canvas>();
  engine::Camera* camera = engine::Camera::main();
  // Without a canvas above the object or a main camera there is nothing to convert, so the world
  // point is used as it is.
  if (!canvas || !camera) {
    object.transform().SetPosition(world);
    return;
  }
  // The point goes from world to screen through the camera, then from screen to the canvas's
  // placement; only x and y are passed on, so the depth is dropped.
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  object.transform().SetPosition(canvas->ScreenToWorld({screen.x, screen.y}));
}

void ShowChild(engine::GameObject* parent, std::string_view childName, bool shown) {
  if (!parent) return;
  if (engine::Transform* child = parent->transform().Find(childName)) child->gameObject().SetActive(shown);
}

}  // namespace game::Zintaloop

#include "engine/audio/audio_clip.h"

namespace game::Zintaloop {

engine::FieldParse ClipField(std::shared_ptr<engine::AudioClip>& member) {
  // The parser holds a reference to the member, so the member's owner must outlive it. A value
  // that is not a string returns false with the member unchanged.
  return [&member](const nlohmann::json& value) {
    if (!value.is_string()) return false;
    member = engine::AudioClip::Load(value.get<std::string>());
    return true;
  };
}

}  // namespace game::Zintaloop
