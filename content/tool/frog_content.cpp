/*
 * Builds the frog game's object templates and its level settings as Json, both from one table of
 * worlds. FrogTemplates makes a frog, a fly and a background element per world, then adds the
 * platform, containers and coin that the worlds share; FrogLevel lists the worlds and refers to
 * those templates by name. The two meet only through strings such as "Frog/Templates/" plus a
 * character, so a name changed on one side must change on the other. Curve paths and animator
 * parameters are tied by name in the same way.
 */
#include "content/tool/frog_content.h"

namespace content {
namespace {

// The x and y scales are separate so that a picture can be flipped: the frog's arrow passes 1 and
// -1.
Json Place(double x, double y, double z = 0, double sx = 1, double sy = 1) {
  return Json{{"position", {x, y, z}}, {"rotation", {0, 0, 0, 1}}, {"scale", {sx, sy, 1}}};
}

Json Node(const std::string& name, Json components, Json children = Json::array(),
          Json transform = Place(0, 0), const std::string& tag = "Untagged", bool active = true) {
  return Json{{"name", name},
              {"tag", tag},
              {"layer", 0},
              {"active", active},
              {"transform", transform},
              {"components", std::move(components)},
              {"children", std::move(children)}};
}

// Higher orders draw in front: background elements use -40, the platform 10, flies 15, the frog's
// parts 19 to 24 and the coin 30.
Json Picture(const std::string& sprite, int order) {
  return Json{{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", order}};
}

Json Circle(double radius, bool enabled = true) {
  return Json{{"type", "CircleCollider2D"}, {"radius", radius}, {"isTrigger", true}, {"enabled", enabled}};
}

Json Box(double w, double h) {
  return Json{{"type", "BoxCollider2D"}, {"size", {w, h}}, {"isTrigger", true}};
}

// Moved by the game through its transform; a dynamic body so that it meets the still colliders too.
Json FloatingBody() {
  // Zero gravity scale keeps the dynamic body from falling by itself.
  return Json{
      {"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0.0}, {"freezeRotation", true}};
}

// The path names a child of the animator's node, such as "Body"; an empty path means the node
// itself. A key's value may be a number or a whole colour.
Json Curve(const std::string& path, const std::string& property, Json keys) {
  return Json{{"path", path}, {"property", property}, {"keys", std::move(keys)}};
}

Json Clip(const std::string& name, double length, bool loop, Json curves) {
  return Json{{"name", name}, {"length", length}, {"loop", loop}, {"curves", std::move(curves)}};
}

// "If" passes while the parameter is true and "IfNot" while it is false. Two switches on one
// parameter with opposite values make a state that can be entered and left again, as Alive and
// Dead do with IsDeath.
Json BoolSwitch(const std::string& from, const std::string& to, const std::string& parameter, bool on) {
  return Json{{"from", from},
              {"to", to},
              {"conditions", {{{"parameter", parameter}, {"mode", on ? "If" : "IfNot"}}}}};
}

Json HideAfter(double seconds, bool enabled = true) {
  return Json{{"type", "HideAfter"}, {"seconds", seconds}, {"enabled", enabled}};
}

// The frog sits still while alive and falls over, greyed, when it dies.
Json FrogAnimator() {
  // The single colour key holds the body white throughout the loop, which clears the grey of 0.6
  // that the Dead clip ends on.
  Json alive = Clip("FrogAlive", 1.2, true,
                    {Curve("Body", "localScale.y", {{0, 1}, {0.6, 0.94}, {1.2, 1}}),
                     Curve("Body", "SpriteRenderer.color", {{0, {1, 1, 1, 1}}})});
  // Not looped, so the body stays at 80 degrees and grey once 0.4 has passed, until IsDeath is
  // cleared.
  Json dead = Clip("FrogDead", 0.4, false,
                   {Curve("Body", "localEulerAngles.z", {{0, 0}, {0.4, 80}}),
                    Curve("Body", "SpriteRenderer.color", {{0, {1, 1, 1, 1}}, {0.4, {0.6, 0.6, 0.6, 1}}})});
  Json controller{
      {"parameters", {{{"name", "IsDeath"}, {"type", "Bool"}}}},
      {"layers",
       {{{"name", "Frog"},
         {"defaultState", "Alive"},
         {"states", {{{"name", "Alive"}, {"clip", alive}}, {{"name", "Dead"}, {"clip", dead}}}},
         {"transitions",
          {BoolSwitch("Alive", "Dead", "IsDeath", true), BoolSwitch("Dead", "Alive", "IsDeath", false)}}}}}};
  return Json{{"type", "Animator"}, {"controller", controller}};
}

// The collider, rigid body and control sit on the root and the pictures on children. The clips can
// then squash or tip the Body picture without turning the collider.
Json Frog(const FrogWorld& w) {
  Json body = Node("Body", {Picture("Frog/Body/" + w.character, 20)}, Json::array(), Place(0, -0.05));
  Json head = Node("Head", {Picture("Frog/Head/" + w.character, 21)}, Json::array(), Place(0, 0.3));
  // An empty pivot that carries the head: its 0.05 plus the head's 0.3 puts the head 0.35 above
  // the root.
  Json top = Node("BodyTop", Json::array(), {head}, Place(0, 0.05));
  // Drawn pointing down: the frog aims up when the pointer stands at 180 degrees.
  Json arrow = Node("Arrow", {Picture("Frog/Indicator", 19)}, Json::array(), Place(0, -1.05, 0, 1, -1));
  // An empty marker further out than the arrow, on the same line. Both hang under Indicator, so
  // turning that node swings them together: at 0 degrees the marker is at 0.1 - 1.6 = -1.5 from
  // the root, at 180 degrees at 0.1 + 1.6 = 1.7.
  Json aim = Node("Direction", Json::array(), Json::array(), Place(0, -1.6));
  Json indicator = Node("Indicator", Json::array(), {arrow, aim}, Place(0, 0.1), "Untagged", false);
  // The tip's collider starts disabled, so a resting tongue touches nothing until it is switched
  // on.
  Json tip = Node(
      "EndTongue",
      {Picture("Frog/TongueTip", 23), Circle(0.2, false), FloatingBody(), {{"type", "EndTongueBehaviour"}}},
      Json::array(), Place(0, 0, -1.5));
  // The tongue: a line from the frog to the tip, in the tongue's own space.
  Json line{{"type", "LineRenderer"},
            {"useWorldSpace", false},
            {"startWidth", 0.16},
            {"endWidth", 0.12},
            {"color", {0.95, 0.54, 0.65, 1}},
            {"sortingOrder", 22},
            {"positions", {{0, 0, 0}, {0, 0, 0}}}};
  // The tip is a child of the node that holds the line, and the line uses local space, so the
  // tip's local position can serve directly as the line's end. Both points start at zero, which
  // gives the line no length at first.
  Json tongue = Node("Tongue", {line}, {tip}, Place(0, 0.1));
  Json smoke = Node("Smoke", {Picture("Frog/Smoke", 24), HideAfter(0.6)}, Json::array(), Place(0, 0.1),
                    "Untagged", false);
  Json control{{"type", "PlayerControl"},
               {"characterSpeed", 5},
               {"speedTongue", 9},
               {"speedIndicator", 1.5},
               {"launchTongueSFX", "Sounds/frogLaunch"},
               {"crashSFX", "Sounds/frogCrash"},
               {"scoreSFX", "Sounds/frogScore"}};
  // The root takes the character's name, but the tag is "Player" for each world's frog, so a
  // lookup by tag does not depend on the chosen world.
  return Node(w.character, {Circle(0.4), FloatingBody(), FrogAnimator(), control},
              {body, top, indicator, tongue, smoke}, Place(0, 0), "Player");
}

// A fly buzzes on its platform, drops when eaten and shrinks away when its platform is grabbed; the end
// of either clip puts it back in the parking place.
Json FlyAnimator() {
  // The single-key scale curves hold the fly at full size, which undoes the zero scale that
  // FlyHidden ends on.
  Json buzz = Clip("FlyBuzz", 0.5, true,
                   {Curve("", "localPosition.y", {{0, 0}, {0.25, 0.12}, {0.5, 0}}),
                    Curve("", "localScale.x", {{0, 1}}), Curve("", "localScale.y", {{0, 1}})});
  Json dead = Clip("FlyDead", 0.6, false,
                   {Curve("", "localPosition.y", {{0, 0}, {0.6, -1.2}}),
                    Curve("", "localEulerAngles.z", {{0, 0}, {0.6, 180}})});
  Json hidden =
      Clip("FlyHidden", 0.3, false,
           {Curve("", "localScale.x", {{0, 1}, {0.3, 0}}), Curve("", "localScale.y", {{0, 1}, {0.3, 0}})});
  // Shared by the two states whose clips end; Buzz loops and does not get it.
  Json restart = Json::array({{{"type", "FlyBackWhenDone"}}});
  // Dead and Hidden are reached only from Buzz and lead only back to it, each under its own flag.
  // A flag left set keeps the fly in that state.
  Json controller{
      {"parameters", {{{"name", "IsDeath"}, {"type", "Bool"}}, {{"name", "IsDeactivate"}, {"type", "Bool"}}}},
      {"layers",
       {{{"name", "Fly"},
         {"defaultState", "Buzz"},
         {"states",
          {{{"name", "Buzz"}, {"clip", buzz}},
           {{"name", "Dead"}, {"clip", dead}, {"behaviours", restart}},
           {{"name", "Hidden"}, {"clip", hidden}, {"behaviours", restart}}}},
         {"transitions",
          {BoolSwitch("Buzz", "Dead", "IsDeath", true), BoolSwitch("Buzz", "Hidden", "IsDeactivate", true),
           BoolSwitch("Dead", "Buzz", "IsDeath", false),
           BoolSwitch("Hidden", "Buzz", "IsDeactivate", false)}}}}}};
  return Json{{"type", "Animator"}, {"controller", controller}};
}

// The clips write the local position of Body, so the outer node exists to be placed freely without
// the animation overwriting it. The tag and collider are both on Body, so a contact meets an
// object tagged "Fly".
Json FlyTemplate(const std::string& kind) {
  Json body =
      Node("Body", {Picture("Frog/Fly/" + kind, 15), Circle(0.28), {{"type", "FlyBehaviour"}}, FlyAnimator()},
           Json::array(), Place(0, 0), "Fly");
  return Node(kind, Json::array(), {body});
}

// The moving containers carry their platform on their first child, "Point".
Json ContainerAnimator(const std::string& name, Json forward, Json back) {
  // The animator is disabled in the template, so the container stays still until it is enabled.
  // IsReverse then picks between two looping clips of length 3, with Forward as the default.
  Json controller{{"parameters", {{{"name", "IsReverse"}, {"type", "Bool"}}}},
                  {"layers",
                   {{{"name", "Move"},
                     {"defaultState", "Forward"},
                     {"states",
                      {{{"name", "Forward"}, {"clip", Clip(name + "Forward", 3, true, {forward})}},
                       {{"name", "Back"}, {"clip", Clip(name + "Back", 3, true, {back})}}}},
                     {"transitions",
                      {BoolSwitch("Forward", "Back", "IsReverse", true),
                       BoolSwitch("Back", "Forward", "IsReverse", false)}}}}}};
  return Json{{"type", "Animator"}, {"enabled", false}, {"controller", controller}};
}

Json Container(const std::string& name) {
  // The outer braces make an array of one component, which the branches below extend. The static
  // container keeps just this one and gets no animator.
  Json components{{{"type", "ContainerBehaviour"}, {"speed", 6}}};
  // Swings to one side, across to the other and back, starting and ending at 0 so that the loop
  // joins. With reach 1.4 and sign 1, x is 1.4 at 0.75 and -1.4 at 2.25; sign -1 mirrors it for
  // the Back clip.
  auto sway = [](const char* axis, double reach, double sign) {
    return Curve("Point", std::string("localPosition.") + axis,
                 {{0, 0}, {0.75, reach * sign}, {2.25, -reach * sign}, {3, 0}});
  };
  if (name == "Container_horizontal")
    components.push_back(ContainerAnimator(name, sway("x", 1.4, 1), sway("x", 1.4, -1)));
  else if (name == "Container_vertical")
    components.push_back(ContainerAnimator(name, sway("y", 0.6, 1), sway("y", 0.6, -1)));
  else if (name != "Container_static")  // the round one: a circle, either way round
    components.push_back(ContainerAnimator(
        name, Curve("Point", "localPosition.x", {{0, 0}, {0.75, 1.2}, {1.5, 0}, {2.25, -1.2}, {3, 0}}),
        Curve("Point", "localPosition.x", {{0, 0}, {0.75, -1.2}, {1.5, 0}, {2.25, 1.2}, {3, 0}})));
  // The height of 9 matches containerStart in FrogLevel. Point is left empty here, and its name
  // must stay as the curves' path.
  return Node(name, components, {Node("Point", Json::array())}, Place(0, 9));
}

Json Element(const std::string& kind) {
  Json drift{{"type", "BackgroundElement"},
             {"minY", -5.5},
             {"maxY", 5.5},
             {"minSize", 0.4},
             {"maxSize", 1.1},
             {"maxSpeed", -0.5}};
  // The order of -40 keeps the element behind the platforms, flies and frog.
  return Node("Element" + kind, {Picture("Frog/Element/" + kind, -40), FloatingBody(), Circle(0.3), drift});
}

}  // namespace

// Built on the first call and returned by reference, so the entries stay valid for the rest of the
// run. Values are matched to FrogWorld's members by position, and nearly all are strings, so a
// swapped pair would still compile.
const std::vector<FrogWorld>& FrogWorlds() {
  static const std::vector<FrogWorld> worlds = {
      {"FrogPond", "#8fd18b", "#e6f7c9", "#bfe6ff", "#e8f7ff", "#9bd48c", "#8fd18b", "#5fae6c", "Fly",
       "Bubble", 0},
      {"FrogSnow", "#8cc8f0", "#eaf6ff", "#c9d8f0", "#f4f8ff", "#ffffff", "#e6f2ff", "#a9c8e8", "Moth",
       "Snowflake", 5},
      {"FrogCandy", "#f6a5c0", "#fff0f5", "#ffd9e8", "#fff6fa", "#f6c7da", "#f2c98a", "#c99a6e", "Bee",
       "Candy", 10},
  };
  return worlds;
}

std::vector<std::pair<std::string, Json>> FrogTemplates() {
  std::vector<std::pair<std::string, Json>> templates;
  for (const FrogWorld& w : FrogWorlds()) {
    // For the first world these three names end in "FrogPond", "Fly" and "ElementBubble". They
    // share one prefix with the templates below, so a new world needs names that are not yet
    // taken.
    templates.emplace_back("Frog/Templates/" + w.character, Frog(w));
    templates.emplace_back("Frog/Templates/" + w.fly, FlyTemplate(w.fly));
    templates.emplace_back("Frog/Templates/Element" + w.element, Element(w.element));
  }
  // Drawn with the first world's picture, so the table must not be empty. FrogLevel names a
  // platform picture for each world.
  templates.emplace_back("Frog/Templates/Platform",
                         Node("Platform",
                              {Picture("Frog/Platform/" + FrogWorlds().front().character, 10),
                               Box(2, 0.8),
                               {{"type", "PlatformBehaviour"}, {"speed", 6}}},
                              Json::array(), Place(0, 0), "Platform"));
  // The same four names appear in FrogLevel's "containers" list, there without the prefix; keep
  // both lists in step.
  for (const char* name :
       {"Container_static", "Container_horizontal", "Container_vertical", "Container_round"})
    templates.emplace_back(std::string("Frog/Templates/") + name, Container(name));
  // One state with no parameters, so the rise needs no trigger: the coin climbs 0.8 in 0.5 and the
  // clip does not loop.
  templates.emplace_back(
      "Frog/Templates/Coin",
      Node("CoinFX", {Picture("Frog/Coin", 30),
                      Circle(0.3),
                      {{"type", "Animator"},
                       {"controller",
                        {{"parameters", Json::array()},
                         {"layers",
                          {{{"name", "Rise"},
                            {"defaultState", "Rise"},
                            {"states",
                             {{{"name", "Rise"},
                               {"clip", Clip("CoinRise", 0.5, false,
                                             {Curve("", "localPosition.y", {{0, 0}, {0.5, 0.8}})})}}}},
                            {"transitions", Json::array()}}}}}}}}));
  return templates;
}

Json FrogLevel() {
  // Starting from an explicit array keeps "worlds" a list even if the table had no entries.
  Json worlds = Json::array();
  for (const FrogWorld& w : FrogWorlds())
    worlds.push_back({{"character", "Frog/Templates/" + w.character},
                      {"background", "Frog/Backdrop/" + w.character},
                      {"startPlatform", "Frog/StartPlatform/" + w.character},
                      {"startPlatformPosition", {0, -2.75, 0}},
                      {"platform", "Frog/Platform/" + w.character},
                      {"fly", "Frog/Templates/" + w.fly},
                      {"bgElements", {{{"element", "Frog/Templates/Element" + w.element}, {"amount", 6}}}},
                      {"price", w.price}});
  // The positions depend on each other. The frog starts at -2.25, which is 0.5 above the start
  // platform's -2.75, and the spikes at 5.9 and -6.1 lie just inside the 6.4 that the camera shows
  // above and below its centre. Containers start at 9, beyond that range.
  return Json{
      {"coinReward", 5},
      {"orthographicSize", 6.4},
      {"level",
       {{"amountPlatforms", 3},
        {"minWidthSize", 1.8},
        {"maxWidthSize", 3.2},
        {"minX", -1.3},
        {"maxX", 1.3},
        {"minY", -0.4},
        {"maxY", 0.4},
        {"containersPerLevel", 5},
        {"containerSpeed", {0.8, 1.0, 1.25, 1.5}}}},
      {"containers", {"Container_static", "Container_horizontal", "Container_vertical", "Container_round"}},
      {"containerStart", {0, 9, 0}},
      {"startFrogPosition", {0, -2.25, 0}},
      {"spikesTop", 5.9},
      {"spikesBottom", -6.1},
      {"worlds", worlds}};
}

}  // namespace content
