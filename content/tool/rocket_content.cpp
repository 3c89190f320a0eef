/*
 * Builds the rocket runner's object trees and scene values as JSON. Small helpers each return one
 * component or a transform, Node joins these into an object, and the template builders nest such
 * objects. Templates, components and scene values refer to one another by plain path strings, so a
 * path changed in one place has to change wherever it is used. Nothing is shared between calls:
 * each call builds its tree afresh.
 */
#include "content/tool/rocket_content.h"

namespace content {
namespace {

// The rotation is the identity quaternion (0, 0, 0, 1), so only the position differs between
// placed objects.
Json Place(double x, double y) {
  return Json{{"position", {x, y, 0}}, {"rotation", {0, 0, 0, 1}}, {"scale", {1, 1, 1}}};
}

Json Node(const std::string& name, Json components, Json children = Json::array(),
          Json transform = Place(0, 0), const std::string& tag = "Untagged") {
  return Json{{"name", name},
              {"tag", tag},
              {"layer", 0},
              {"active", true},
              {"transform", std::move(transform)},
              {"components", std::move(components)},
              {"children", std::move(children)}};
}

// Higher orders draw in front. The rocks use 10, the enemy 12, pick-ups 20, the shot 25, the ship
// 30 and explosions 40; the ground layer at 5 stays behind them all.
Json Picture(const std::string& sprite, int order) {
  return Json{{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", order}};
}

// The size is the full width and height, while Circle takes a radius. A trigger reports contact
// without pushing back.
Json Box(double w, double h, bool trigger) {
  return Json{{"type", "BoxCollider2D"}, {"size", {w, h}}, {"isTrigger", trigger}};
}

Json Circle(double radius, bool trigger) {
  return Json{{"type", "CircleCollider2D"}, {"radius", radius}, {"isTrigger", trigger}};
}

// Moved by its velocity alone, so the ship's pushes never move it.
Json Drifting() {
  return Json{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"freezeRotation", true}};
}

// A gravity of 0 gives a dynamic body that flies level, as the shot does; the wreck uses 1 and
// drops.
Json Falling(double gravity) {
  return Json{
      {"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", gravity}, {"freezeRotation", true}};
}

// Effects and wrecks go after their moment, so a long run holds no pile of them.
Json RemovedAfter(double seconds) {
  return Json{{"type", "Destroyer"}, {"destroyOnAwake", true}, {"awakeDestroyDelay", seconds}};
}

Json Ship() {
  Json player{{"type", "Player"},
              {"jumpForce", {0, 300}},
              {"divVelocity", 6},
              {"coinReward", 1},
              {"playerDead", "Rocket/Templates/Wreck"},
              {"explosion", "Rocket/Templates/Explosion"}};
  Json body{{"type", "Rigidbody2D"},
            {"bodyType", "Dynamic"},
            {"mass", 2.5},
            {"gravityScale", 0.8},
            {"freezeRotation", true}};
  // Order 32 puts the bubble over the ship's own picture at 30.
  Json bubble = Node("bubble", {Picture("Rocket/Bubble", 32)});
  return Node("Ship", {Picture("Rocket/Ship", 30), body, Circle(0.3, false), player}, {bubble}, Place(0, 0),
              "Player");
}

// The half second before removal equals the length of the rocketExplosion clip in sound_synth.cpp;
// lengthen both together or the sound is cut off.
Json Explosion() {
  return Node(
      "Explosion",
      {Picture("Rocket/Explosion", 40),
       {{"type", "AudioSource"}, {"clip", "Sounds/rocketExplosion"}, {"volume", 0.5}, {"playOnAwake", true}},
       RemovedAfter(0.5)});
}

// The rock pair: the upper column takes the rockets' hits and shows the damage, the lower one breaks when
// the ship touches it, and the gap between scores.
Json RockPair() {
  // A column 8 high centred at 7.4 spans 3.4 to 11.4, and the lower one at -3.6 spans -7.6 to 0.4,
  // which leaves a gap of 3 units from 0.4 to 3.4.
  Json upper = Node("rock", {Picture("Rocket/RockUp", 10), Box(1.1, 8, false)}, Json::array(), Place(0, 7.4),
                    "RockUp");
  Json lower = Node("rockDown", {Picture("Rocket/RockDown", 10), Box(1.1, 8, false)}, Json::array(),
                    Place(0, -3.6), "rock");
  // Centred at 1.9 and 3 high, the trigger fills that gap exactly. It covers x 0.1 to 0.5, just
  // behind the middle of the left-moving rocks, so a ship scores only once it is past their
  // centre. Move it whenever a column moves.
  Json passage = Node("Passage", {Box(0.4, 3.0, true)}, Json::array(), Place(0.3, 1.9), "Passage");
  Json obstacle{
      {"type", "Obstacle"}, {"velocity", {-4, 0}}, {"HP", 2}, {"damagedEnemy", "Rocket/RockUpDamaged"}};
  // The body sits on the parent, so one velocity carries both columns and the trigger together.
  return Node("Rock", {Drifting(), obstacle}, {upper, lower, passage}, Place(6.2, 0));
}

// At speed 4 and a spawn every 1.5 seconds, rock pairs are 6 units apart. Half of that added to
// the rocks' 6.2 gives the 9.2 used here, so a new speed or SpawnInterval means a new offset.
Json EnemyShip() {
  Json part =
      Node("enemy", {Picture("Rocket/Enemy", 12), Circle(0.42, false)}, Json::array(), Place(0, 0), "Enemy");
  Json enemy{{"type", "Enemy"}, {"velocity", {-4, 0}}, {"HP", 2}, {"damagedEnemy", "Rocket/EnemyDamaged"}};
  // Half a spawn behind the rocks, so one that keeps its speed flies between two of them.
  return Node("Saucer", {Drifting(), enemy}, {part}, Place(9.2, 0));
}

// One string serves as object name, tag and component type, so it has to be spelled as the
// component type is.
Json PickUp(const std::string& name, const std::string& picture, double radius) {
  return Node(
      name, {Picture(picture, 20), Drifting(), Circle(radius, true), {{"type", name}, {"velocity", {-4, 0}}}},
      Json::array(), Place(0, 0), name);
}

}  // namespace

std::vector<std::pair<std::string, Json>> RocketTemplates() {
  return {
      {"Rocket/Templates/Ship", Ship()},
      {"Rocket/Templates/Wreck",
       Node("Wreck", {Picture("Rocket/Wreck", 30), Falling(1), {{"type", "PlayerDead"}}, RemovedAfter(3)})},
      {"Rocket/Templates/Explosion", Explosion()},
      {"Rocket/Templates/CoinEffect",
       Node("CoinEffect", {Picture("Rocket/CoinSpark", 41), Circle(0.3, true)})},
      {"Rocket/Templates/Shot",
       Node("Shot", {Picture("Rocket/Shot", 25),
                     Falling(0),
                     Box(0.5, 0.2, true),
                     {{"type", "Rocket"}, {"explosion", "Rocket/Templates/Explosion"}}})},
      {"Rocket/Templates/Rock", RockPair()},
      {"Rocket/Templates/Enemy", EnemyShip()},
      {"Rocket/Templates/Coin", PickUp("Coin", "Rocket/Coin", 0.3)},
      {"Rocket/Templates/Healt", PickUp("Healt", "Rocket/Healt", 0.34)},
      {"Rocket/Templates/PowerUp", PickUp("PowerUp", "Rocket/PowerUp", 0.38)},
  };
}

Json RocketLevel() {
  Json sound{{"audioBackground", "Sounds/rocketStartgame1"}};
  for (const char* clip : {"coin1", "coin2", "coin3", "coin4", "dead1", "dead2", "dead3", "click1", "click2",
                           "click3", "jumper1", "jumper2", "startgame1", "gameover1"}) {
    // Capitalises the first letter to form the clip's path: "coin1" becomes "Sounds/rocketCoin1".
    // This works only for names starting with a lowercase letter, and each result has to match a
    // name in sound_synth.cpp's tables.
    std::string name = clip;
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    sound[clip] = "Sounds/rocket" + name;
  }
  // The kill zone covers x -6 to -5 and y -15 to 15. Layer speeds rise from the stars to the
  // ground, so nearer layers pass faster.
  return Json{
      {"orthographicSize", 5.5},
      {"musicVolume", 0.5},
      {"layers",
       {{{"name", "LayerStars"},
         {"picture", "Rocket/Layer/Stars"},
         {"speed", 0.04},
         {"y", 0},
         {"z", 10},
         {"order", -50}},
        {{"name", "LayerPlanets"},
         {"picture", "Rocket/Layer/Planets"},
         {"speed", 0.12},
         {"y", 0.6},
         {"z", 9},
         {"order", -45}},
        {{"name", "LayerGround"},
         {"picture", "Rocket/Layer/Ground"},
         {"speed", 0.667},
         {"y", -4.3},
         {"z", 8},
         {"order", 5}}}},
      {"killZone", {{"position", {-5.5, 0}}, {"size", {1, 30}}}},
      {"Generate",
       {{"position", {0, 0.2}},
        {"rocks", "Rocket/Templates/Rock"},
        {"enemies", "Rocket/Templates/Enemy"},
        {"coins", "Rocket/Templates/Coin"},
        {"healts", "Rocket/Templates/Healt"},
        {"powerUps", "Rocket/Templates/PowerUp"},
        {"createCoinsAfterNObstacles", 30},
        {"SpawnInterval", 1.5}}},
      {"Manager",
       {{"player", "Rocket/Templates/Ship"},
        {"startPoint", {-1.8, 0.5}},
        {"coinInstanciar", "Rocket/Templates/CoinEffect"},
        {"botonSonidoDesactivado", "Rocket/UI/SoundOff"},
        {"botonSonidoActivado", "Rocket/UI/SoundOn"},
        {"rocket", "Rocket/Templates/Shot"},
        {"speed", 20}}},
      {"Sound", sound},
      {"OnScreenButtons",
       {{"HomeButtonTexture", "Rocket/UI/Home"}, {"RestartButtonTexture", "Rocket/UI/Restart"}}},
  };
}

}  // namespace content
