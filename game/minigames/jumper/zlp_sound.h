// Small helpers the jumper's behaviours share: the audio source on a tagged object, a clip played
// once on it, and a label found by a child's name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
class AudioClip;
class AudioSource;
class Component;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::Zintaloop {

// The audio source of the object, or none.
engine::AudioSource* SourceOf(engine::GameObject* object);
// The first live object with the tag in the component's runtime; none for an empty tag.
engine::GameObject* Tagged(const engine::Component& from, std::string_view tag);
// Plays the clip once when both are there.
void PlayOnce(engine::GameObject* source, const std::shared_ptr<engine::AudioClip>& clip);
// The text label of the object's child (hidden ones too) of that name; none when missing.
engine::Text* ChildText(engine::GameObject* parent, std::string_view childName);
engine::Image* ChildImage(engine::GameObject* parent, std::string_view childName);
// Moves the object to a world point; an element of an overlay canvas goes where the point shows.
void MoveToWorldPoint(engine::GameObject& object, engine::Vector3 world);
void ShowChild(engine::GameObject* parent, std::string_view childName, bool shown);

}  // namespace game::Zintaloop

#include "engine/core/field_table.h"

namespace game::Zintaloop {

// A clip named by its resource path ("Sounds/jumperLand"); a path the resources lack plays nothing.
engine::FieldParse ClipField(std::shared_ptr<engine::AudioClip>& member);

}  // namespace game::Zintaloop
