// The frog game's worlds: each frog character brings its backdrop, drifting elements, start platform,
// platform picture and fly kind. The world builder, the shop's entries and the drifting elements.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class SpriteRenderer;
class Sprite;
class Text;
}  // namespace engine

namespace game::frog {

struct BgElement {
  std::shared_ptr<const engine::ObjectTemplate> element;  // carries BackgroundElement and a body
  int amount = 0;
};

struct World {
  std::shared_ptr<engine::Sprite> background;
  std::vector<BgElement> bgElements;
  std::shared_ptr<engine::Sprite> startPlatform;
  engine::Vector3 startPlatformPosition;
  std::shared_ptr<engine::Sprite> platform;
  std::shared_ptr<const engine::ObjectTemplate> fly;
  // The frog; its name names the world and the character everywhere, the preference store too.
  std::shared_ptr<const engine::ObjectTemplate> character;

  const std::string& name() const;
};

class ReskinManager : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> background;
  std::vector<World> worlds;
  engine::Ref<engine::GameObject> parentElements;
  engine::Vector3 startFrogPosition{0, -2.25f, 0};
  bool gameStarts = true;

  void Awake() override;
  void Start() override;

  void SelectWorld(std::string_view nameCharacter);
  void ChangeSkin(int worldIndex);
  void CreateBackgroundElements(const std::vector<BgElement>& bgElements);
  // The world of that character, or -1.
  int WorldOf(std::string_view nameCharacter) const;

 private:
  engine::GameObject& InstantiateObject(const engine::GameObject& obj, engine::Vector3 pos,
                                        engine::GameObject& parentObject);
  void CreateFrog(const World& world);
};

// One entry of the shop: a frog for flies, bought once, then chosen with a second tap.
class CharacterProduct : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panelPrice;
  engine::Ref<engine::Text> txtPrice;
  std::shared_ptr<const engine::ObjectTemplate> frog;
  int price = 0;
  bool isBought = false;

  void Start() override;
  void SelectProduct();

 private:
  const std::string& FrogName() const;
};

// A drifting picture behind the game that comes back at the right wall when it leaves at the left.
class BackgroundElement : public engine::Behaviour {
 public:
  float minY = -4, maxY = 4, minSize = 0.5f, maxSize = 1.5f, maxSpeed = -0.6f;
  engine::Vector2 speed;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game::frog
