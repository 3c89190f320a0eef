// Making objects, copying trees (Instantiate) and moving trees between scenes.
#include "engine/core/runtime.h"

#include "engine/core/clone_map.h"

namespace engine {

// Objects are copied detached from any scene, then handed over. Instantiate lets CloneTree copy
// the tree and fill a CloneMap from originals to copies, uses that map to remap references, has
// the scene adopt the objects, and then registers the tree and queues its wakes. Scenes own the
// objects, while tree links are plain pointers, so every copy must be adopted. Without a parent in
// a scene, a new object goes to the scene being built, else to the active one, so active_ must be
// valid by then.
Scene& Runtime::SceneForNewObjects() const {
  return building_ ? *building_ : *active_;
}

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
  Scene& scene =
      parent && parent->gameObject().scene() ? *parent->gameObject().scene() : SceneForNewObjects();
  return scene.CreateObject(std::move(name), parent);
}

// The caller owns the returned root copy, and the copies below it land in `made`, deepest first:
// for A > B > C, `made` holds C, B and A is returned. None has a scene or runtime yet.
std::unique_ptr<GameObject> Runtime::CloneTree(const GameObject& original, CloneMap& map,
                                               std::vector<std::unique_ptr<GameObject>>& made) const {
  auto copy = std::make_unique<GameObject>(original.name());
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  map.Add(&original, copy.get());
  // The transform is the first component of both.
  Transform& t = *copy->transform_;
  const Transform& ot = *original.transform_;
  t.localPosition_ = ot.localPosition_;
  t.localRotation_ = ot.localRotation_;
  t.localScale_ = ot.localScale_;
  map.Add(&ot, &t);
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    const Component& c = *original.components_[i];
    // A component without a cloner is left out of the copy and gets no map entry.
    if (c.IsRemoved() || !c.cloner_) continue;
    auto cloned = c.cloner_(c);
    cloned->object_ = copy.get();
    cloned->cloner_ = c.cloner_;
    cloned->kind_ = c.kind_;
    cloned->enabled_ = c.enabled_;
    map.Add(&c, cloned.get());
    copy->components_.push_back(std::move(cloned));
  }
  for (Transform* child : ot.children_) {
    if (!child->gameObject().IsAlive()) continue;
    auto childCopy = CloneTree(child->gameObject(), map, made);
    // Links by hand, since SetParent would recompute the local pose that was just copied.
    childCopy->transform_->parent_ = &t;
    t.children_.push_back(childCopy->transform_);
    made.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& Runtime::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  CloneMap map;
  std::vector<std::unique_ptr<GameObject>> descendants;
  auto root = CloneTree(original, map, descendants);
  GameObject& ref = *root;
  ref.name_ = original.name() + "(Clone)";
  // Remapping waits until the whole tree is copied, because a component may refer to an object
  // further on whose copy would not be in the map yet.
  for (auto* object : std::vector<GameObject*>{root.get()}) {
    for (auto& c : object->components_) c->RemapReferences(map);
  }
  for (auto& d : descendants) {
    for (auto& c : d->components_) c->RemapReferences(map);
  }
  Scene& scene =
      parent && parent->gameObject().scene() ? *parent->gameObject().scene() : SceneForNewObjects();
  HoldWakes();
  scene.Adopt(std::move(root));
  for (auto& d : descendants) scene.Adopt(std::move(d));
  scene.AddRoot(ref);
  if (parent) {
    if (worldPositionStays) {
      // The copy is still a root, so its local pose counts as its world pose: at (1,0,0), under an
      // unrotated, unscaled parent at (5,0,0), it gets local (-4,0,0).
      ref.transform().SetParent(parent, true);
    } else {
      scene.RemoveRoot(ref);
      ref.transform_->parent_ = parent;
      parent->children_.push_back(ref.transform_);
    }
  }
  RegisterTree(ref, scene);
  UpdateHierarchyActive(ref, !parent || parent->gameObject().activeInHierarchy(), false);
  QueueTreeWakes(ref);
  ReleaseWakes();
  return ref;
}

GameObject& Runtime::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                 Transform* parent) {
  // The copy wakes with its final pose.
  HoldWakes();
  GameObject& copy = Instantiate(original, parent, false);
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  ReleaseWakes();
  return copy;
}

// The registered_ flag makes a second call harmless: a component is listed and numbered once, in
// visit order.
void Runtime::RegisterTree(GameObject& root, Scene& scene) {
  root.VisitTree(true, [&](const GameObject& cgo) {
    auto& go = const_cast<GameObject&>(cgo);
    go.scene_ = &scene;
    go.runtime_ = this;
    for (auto& c : go.components_) {
      if (c->registered_) continue;
      c->registered_ = true;
      c->OnRegister();
      if (auto* b = ComponentAs<Behaviour>(c.get())) {
        b->sequence_ = nextSequence_++;
        behaviours_.push_back(b);
        AddToUpdateLists(*b);
      }
    }
    return true;
  });
}

void Runtime::MoveTreeToScene(GameObject& root, Scene& target) {
  Scene* source = root.scene();
  if (!source || source == &target) return;
  // The tree is collected before ownership changes hands. Objects keep their addresses, so the
  // pointers in the list stay valid throughout.
  std::vector<GameObject*> tree;
  root.VisitTree(true, [&](const GameObject& go) {
    tree.push_back(const_cast<GameObject*>(&go));
    return true;
  });
  for (GameObject* go : tree) {
    auto owned = source->Release(*go);
    if (owned) target.Adopt(std::move(owned));
  }
  if (!root.transform().parent()) target.AddRoot(root);
}

}  // namespace engine
