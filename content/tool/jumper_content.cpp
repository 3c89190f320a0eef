/*
 * Builds the JSON for the endless jumper: object trees for characters, columns, items and
 * backdrops, one clip for the bonus label, and the level's settings. Small helpers make the parts
 * (transform, node, sprite, curve, clip, particle burst), a builder for each kind of object nests
 * them, and JumperTemplates pairs every tree with its resource path. JumperLevel refers to those
 * trees by path alone, so a path changed in one function must change in the other too. Both read
 * the characters from the same list, so a row added there reaches the templates and the level
 * together.
 */
#include "content/tool/jumper_content.h"

namespace content {
namespace {

// The rotation is the identity quaternion and z stays flat, so callers give only what varies in a
// 2D scene.
Json Place(double x, double y, double sx = 1, double sy = 1) {
  return Json{{"position", {x, y, 0}}, {"rotation", {0, 0, 0, 1}}, {"scale", {sx, sy, 1}}};
}

// Writes all seven keys even for a bare object. The default for children is an explicit empty
// array because a default-constructed Json is null.
Json Node(const std::string& name, Json components, Json children = Json::array(),
          Json transform = Place(0, 0), const std::string& tag = "Untagged") {
  return Json{{"name", name},
              {"tag", tag},
              {"layer", 0},
              {"active", true},
              {"transform", transform},
              {"components", std::move(components)},
              {"children", std::move(children)}};
}

// A higher order is drawn in front: the backdrops use -40 and -30, columns 10, items 25 and
// characters 30.
Json Picture(const std::string& sprite, int order) {
  return Json{{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", order}};
}

// Keys are [time, value] pairs with the time in seconds. An empty path means the object that plays
// the clip.
Json Curve(const std::string& path, const std::string& property, Json keys) {
  return Json{{"path", path}, {"property", property}, {"keys", std::move(keys)}};
}

Json Clip(const std::string& name, double length, bool loop, Json curves) {
  return Json{{"name", name}, {"length", length}, {"loop", loop}, {"curves", std::move(curves)}};
}

// The rate is chosen so that one run emits about `count` particles: for 8, 8 / 0.15 is 53.3 a
// second, and 0.15 seconds of that gives 8. maxParticles caps it at the same number. The burst
// neither loops nor starts by itself, so something has to play it.
Json Burst(const std::string& name, Json colour, int count) {
  return Node(name, {{{"type", "ParticleSystem"},
                      {"duration", 0.15},
                      {"looping", false},
                      {"playOnAwake", false},
                      {"startLifetime", 0.5},
                      {"startSpeed", 3},
                      {"startSize", 0.25},
                      {"startColor", colour},
                      {"gravityModifier", 0.5},
                      {"rateOverTime", count / 0.15},
                      {"spreadAngle", 360},
                      {"maxParticles", count},
                      {"sprite", "Jumper/Sparkle"}}});
}

// Squash while charging, stretch on release, a shake at full charge, a tilt while falling, a bump on
// landing: all on the body, so the physics keep the root.
Json CharacterClips() {
  // Takes the height keys first and the width keys second. The two run opposite ways, so the body
  // looks squeezed and not merely resized: JumpStart ends at 0.72 high and 1.18 wide.
  auto scale = [](Json keysY, Json keysX) {
    return Json::array(
        {Curve("Body", "localScale.y", std::move(keysY)), Curve("Body", "localScale.x", std::move(keysX))});
  };
  // Nothing plays until asked. Falling ends tilted at -12 degrees with no key back to 0, so Landed
  // needs its single angle key to set the body upright again.
  return Json{{"type", "Animation"},
              {"playAutomatically", false},
              {"clips",
               {Clip("JumpStart", 0.6, false, scale({{0, 1}, {0.6, 0.72}}, {{0, 1}, {0.6, 1.18}})),
                Clip("JumpEnd", 0.3, false, scale({{0, 1.25}, {0.3, 1}}, {{0, 0.85}, {0.3, 1}})),
                Clip("FullPower", 0.1, false,
                     {Curve("Body", "localPosition.x", {{0, -0.04}, {0.05, 0.04}, {0.1, 0}})}),
                Clip("Falling", 0.3, false, {Curve("Body", "localEulerAngles.z", {{0, 0}, {0.3, -12}})}),
                Clip("Landed", 0.25, false,
                     {Curve("Body", "localEulerAngles.z", {{0, 0}}),
                      Curve("Body", "localScale.y", {{0, 0.8}, {0.25, 1}}),
                      Curve("Body", "localScale.x", {{0, 1.15}, {0.25, 1}})})}}};
}

// Declared early because Character uses it; the definition stands with the columns, which share
// it.
Json Grip();

Json Character(const JumperCharacter& c) {
  // The five animation names must match the clip names in CharacterClips, since the player
  // component holds them only as text.
  Json player{{"type", "ZLPPlayer"},
              {"animationJumpStart", "JumpStart"},
              {"animationJumpEnd", "JumpEnd"},
              {"animationFullPower", "FullPower"},
              {"animationFalling", "Falling"},
              {"animationLanded", "Landed"},
              {"soundStartJump", "Sounds/jumperJumpStart"},
              {"soundEndJump", "Sounds/jumperJumpEnd"},
              {"soundLand", "Sounds/jumperLand"},
              {"soundCrash", "Sounds/jumperCrash"},
              {"soundPerfect", "Sounds/jumperPerfect"}};
  // With rotation frozen, a knock against a column's corner cannot tip the root over; the tilt
  // seen in a fall comes from the clip on the body picture alone.
  Json body{
      {"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 2.0}, {"freezeRotation", true}};
  // Half the height, 0.45, is also the offset, so the box runs from 0 to 0.9 and the root's origin
  // lies at the character's feet. A root placed at a column's top therefore stands on it.
  Json box{{"type", "BoxCollider2D"},
           {"size", {0.8, 0.9}},
           {"offset", {0, 0.45}},
           {"isTrigger", false},
           {"material", Grip()}};
  // The name "Body" is the path the character's clips animate; renaming this child would leave
  // them with nothing to move. Note the singular "Character" in the picture's path, against
  // "Characters" in the template's.
  Json feet = Node("Body", {Picture("Jumper/Character/" + c.name, 30)}, Json::array(), Place(0, 0.5));
  return Node(c.name, {body, box, player, CharacterClips()},
              {feet, Burst("JumpEffect", {1, 1, 1, 1}, 8), Burst("LandEffect", {0.95, 0.9, 0.8, 1}, 10),
               Burst("PerfectEffect", {1, 0.85, 0.3, 1}, 16)},
              Place(0, 0), "Player");
}

// Shared by the column's collider, its pillar and the height of the items, so a change here keeps
// all three in step.
constexpr double kColumnHeight = 6;

// Enough friction that a landing at speed stops on a column's top instead of sliding off it.
Json Grip() {
  return Json{{"friction", 1.0}, {"bounciness", 0.0}};
}

// The origin is the column's foot: its top stands kColumnHeight above it.
Json Column(const std::string& name, const std::string& picture, bool moving) {
  // The offset of half the height lifts the box so that it spans 0 to 6 above the foot, with its
  // flat top 1.6 wide.
  Json box{{"type", "BoxCollider2D"},
           {"size", {1.6, kColumnHeight}},
           {"offset", {0, kColumnHeight / 2}},
           {"isTrigger", false},
           {"material", Grip()}};
  Json components{box, {{"type", "ZLPColumn"}, {"movingColumn", moving}, {"moveSpeed", 1}}};
  // A collider that moves needs a body of its own. Kinematic means that gravity and a landing
  // character do not push it, so its motion is left to scripts.
  if (moving) {
    components.push_back({{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"gravityScale", 0.0}});
    components.push_back({{"type", "ColumnSway"}});
  }
  // Plain columns come in slightly different tints, drawn when each starts.
  Json pillar = Json::array({Picture(picture, 10)});
  // Moving columns skip the tint and keep the colours of their picture.
  if (!moving)
    pillar.push_back(
        {{"type", "ZLPRandomSpriteColor"},
         {"colors", {{1, 1, 1, 1}, {1, 0.92, 0.94, 1}, {0.92, 1, 0.95, 1}, {0.94, 0.95, 1, 1}}}});
  return Node(name, components, {Node("Pillar", pillar, Json::array(), Place(0, kColumnHeight / 2))});
}

// An item floats above the top of the column it comes with.
Json Item(const std::string& name, Json touch, const std::string& counter, double counterValue) {
  // The item's root shares the column's origin at the foot, so the height is built into its parts:
  // 6 + 1.6 = 7.6, which is 1.6 above the top. The trigger and the picture both use it and must
  // agree, or the character would touch something other than what is seen.
  const double above = kColumnHeight + 1.6;
  // The shown items work either through touch calls or through a counter, with the other left
  // empty: the token has no calls and names "Tokens" with 1, while the others have one call, ""
  // and 0.
  Json item{{"type", "ZLPItem"},
            {"touchFunctions", std::move(touch)},
            {"playerPrefsName", counter},
            {"playerPrefsValue", counterValue},
            {"hitEffect", "Jumper/Templates/Sparkle"},
            {"soundHit", "Sounds/jumperPickUp"}};
  Json trigger{{"type", "CircleCollider2D"}, {"radius", 0.45}, {"offset", {0, above}}, {"isTrigger", true}};
  Json bob =
      Json{{"type", "Animation"},
           {"clips",
            {Clip("Bob", 1.2, true,
                  {Curve("Picture", "localPosition.y", {{0, above}, {0.6, above + 0.2}, {1.2, above}})})}}};
  return Node(name, {item, trigger},
              {Node("Picture",
                    {Picture("Jumper/Item/" + name, 25),
                     bob,
                     {{"type", "ZLPRandomizeAnimation"}, {"randomSpeed", {0.7, 1.3}}}},
                    Json::array(), Place(0, above))});
}

// A looping layer: two copies of a picture side by side, slid left by one width a loop; the scene
// hangs it under the camera and sets its speed from the camera's.
constexpr double kBackdropWidth = 12;

// `y` sets the height of the whole layer. The clip animates only x, so that height stays as given.
Json Backdrop(const std::string& name, double y, int order) {
  // The width serves as the length too, so 12 units take 12 seconds: one unit a second at speed 1.
  // At the end copy B, which began at 12, stands at 0 where A began, so the jump back to the start
  // does not show.
  Json slide = Clip(name + "Slide", kBackdropWidth, true,
                    {Curve("", "localPosition.x", {{0, 0}, {kBackdropWidth, -kBackdropWidth}})});
  Json clips{{"type", "Animation"}, {"playAutomatically", false}, {"clips", {slide}}};
  return Node(
      name, {clips},
      {Node("A", {Picture("Jumper/Backdrop/" + name, order)}, Json::array(), Place(0, 0)),
       Node("B", {Picture("Jumper/Backdrop/" + name, order)}, Json::array(), Place(kBackdropWidth, 0))},
      Place(0, y));
}

// Gives a list with one call, aimed by tag and not by a reference, because a template cannot point
// at an object of the scene.
Json Touch(const std::string& function, double parameter) {
  return Json::array(
      {{{"functionName", function}, {"targetTag", "GameController"}, {"functionParameter", parameter}}});
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. Each
// row gives the name, the three colours and the tokens to unlock; Bunny costs 0, so one character
// is open from the start. The name also forms the template and picture paths.
const std::vector<JumperCharacter>& JumperCharacters() {
  static const std::vector<JumperCharacter> characters = {
      {"Bunny", "#f6c7da", "#fff0f5", "#f28aa5", 0},
      {"Kitty", "#f6c27a", "#fff3d6", "#e8995a", 3},
      {"Puppy", "#c9a27e", "#f4e6d6", "#8c6a4f", 5},
      {"Chick", "#f6e07a", "#fff8d6", "#f6a05c", 10},
  };
  return characters;
}

std::vector<std::pair<std::string, Json>> JumperTemplates() {
  std::vector<std::pair<std::string, Json>> templates;
  for (const JumperCharacter& c : JumperCharacters())
    templates.emplace_back("Jumper/Characters/" + c.name, Character(c));
  templates.emplace_back("Jumper/Templates/Column", Column("Column", "Jumper/Column", false));
  templates.emplace_back("Jumper/Templates/ColumnStone", Column("ColumnStone", "Jumper/ColumnStone", false));
  templates.emplace_back("Jumper/Templates/MovingColumn",
                         Column("MovingColumn", "Jumper/MovingColumn", true));
  templates.emplace_back("Jumper/Templates/Token", Item("Token", Json::array(), "Tokens", 1));
  templates.emplace_back("Jumper/Templates/Powerup", Item("Powerup", Touch("ActivatePowerup", 0), "", 0));
  templates.emplace_back("Jumper/Templates/ExtraLife", Item("ExtraLife", Touch("ChangeContinues", 1), "", 0));
  templates.emplace_back("Jumper/Templates/Shrink", Item("Shrink", Touch("RescalePlayer", 0.75), "", 0));
  // Meadow has the higher sorting order, -30 against -40, and so covers Hills where the two
  // overlap.
  templates.emplace_back("Jumper/Templates/Hills", Backdrop("Hills", 1, -40));
  templates.emplace_back("Jumper/Templates/Meadow", Backdrop("Meadow", -5.5, -30));
  templates.emplace_back("Jumper/Templates/Sparkle",
                         Node("Sparkle", Json::array(), {Burst("Burst", {1, 0.9, 0.5, 1}, 14)}));
  // Burst leaves its particles waiting to be played, but the sparkle is copied in as a hit effect
  // and has to start on its own. back() means the template added last, so this line must directly
  // follow the sparkle's.
  templates.back().second["children"][0]["components"][0]["playOnAwake"] = true;
  return templates;
}

// The label overshoots to 1.15 at 0.15 seconds and settles at 1 by 0.3. The active key at 1.1, the
// clip's end, switches the object off, so it must be made active again before another showing.
std::vector<std::pair<std::string, Json>> JumperClips() {
  // The bonus label pops up over the character, floats a little and goes.
  Json pop = Clip("BonusPop", 1.1, false,
                  {Curve("", "localScale.x", {{0, 0.4}, {0.15, 1.15}, {0.3, 1}}),
                   Curve("", "localScale.y", {{0, 0.4}, {0.15, 1.15}, {0.3, 1}}),
                   Curve("", "active", {{0, true}, {1.1, false}})});
  return {{"Jumper/BonusPop", pop}};
}

Json JumperLevel() {
  // The list order is the order of JumperCharacters, and each icon is the same picture the
  // character's body wears.
  Json characters = Json::array();
  for (const JumperCharacter& c : JumperCharacters())
    characters.push_back({{"template", "Jumper/Characters/" + c.name},
                          {"icon", "Jumper/Character/" + c.name},
                          {"tokensToUnlock", c.tokensToUnlock}});
  // Column heights place the foot, so -4 to 0 puts the tops between 2 and 6. The bonus rows go
  // from the narrowest distance to the widest: a landing 0.1 from the middle fits all three, one
  // at 0.4 fits the last two. The power-up's end call sets the multiplier back to 1 after 10
  // seconds, undoing the 2 it began with.
  Json controller{{"rewardCoin", 5},
                  {"movingColumnChance", 0.1},
                  {"columnGapRange", {3, 5.5}},
                  {"columnHeightRange", {-4, 0}},
                  {"precreateColumns", 8},
                  // Row 0 is the perfect landing: within a fifth of a unit of the column's middle.
                  {"landingBonuses",
                   {{{"landDistance", 0.2}, {"bonusValue", 100}},
                    {{"landDistance", 0.5}, {"bonusValue", 50}},
                    {{"landDistance", 0.9}, {"bonusValue", 20}}}},
                  {"powerups",
                   {{{"startFunction", "SetScoreMultiplier"},
                     {"startParamater", 2},
                     {"duration", 10},
                     {"endFunction", "SetScoreMultiplier"},
                     {"endParamater", 1}}}},
                  {"mainMenuLevelName", "CS_StartMenu"},
                  {"soundLevelUp", "Sounds/jumperLevelUp"},
                  {"soundGameOver", "Sounds/jumperGameOver"},
                  {"removeBehindDistance", 20}};
  // Every path here must exist among the JumperTemplates results. Plain and moving columns are
  // separate lists because movingColumnChance decides between them.
  return Json{{"controller", controller},
              {"orthographicSize", 10},
              {"cameraHeight", 3},
              {"characters", characters},
              {"columns", {"Jumper/Templates/Column", "Jumper/Templates/ColumnStone"}},
              {"movingColumns", {"Jumper/Templates/MovingColumn"}},
              {"items",
               {"Jumper/Templates/Token", "Jumper/Templates/Powerup", "Jumper/Templates/ExtraLife",
                "Jumper/Templates/Shrink"}},
              // Far layers drift slower than near ones as the camera follows the character.
              {"backgrounds",
               {{{"template", "Jumper/Templates/Hills"}, {"animationSpeed", 0.2}, {"animationOffset", 0}},
                {{"template", "Jumper/Templates/Meadow"}, {"animationSpeed", 0.5}, {"animationOffset", 3}}}}};
}

}  // namespace content
