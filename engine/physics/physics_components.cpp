// The physics component names templates use.
#include "engine/physics/physics_components.h"

#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"

namespace engine {

// Ties each physics component type to the name that templates use for it. The strings are
// therefore part of the data format: after renaming one, templates with the old name no longer
// match.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<Rigidbody2D>("Rigidbody2D");
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
  registry.Register<PolygonCollider2D>("PolygonCollider2D");
  registry.Register<EdgeCollider2D>("EdgeCollider2D");
  registry.Register<HingeJoint2D>("HingeJoint2D");
}

}  // namespace engine
