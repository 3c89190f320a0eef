// Registers the physics components with a template registry under their type names.
#pragma once

#include "engine/core/object_template.h"

namespace engine {

// "Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D", "EdgeCollider2D", "HingeJoint2D".
void RegisterPhysicsComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace engine
