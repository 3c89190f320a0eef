/*
 * Builds the object templates for three minigames (falling fruit, balloons to pop and a strawberry
 * on ropes) and the level records of the rope game. MinigameTemplates gathers the templates under
 * their resource paths, with small helpers supplying the sprites, bodies and colliders.
 * RopeLevelRecords works out positions from a compact table and names the rope pieces by path, so
 * those paths must match the ones AddRopePieces registers.
 */
#include "content/tool/minigame_templates.h"

#include <algorithm>
#include <cmath>

#include "content/tool/art/minigame_art.h"

namespace content {
namespace {

// A single object without children. The scale also enlarges its colliders: a fruit's radius of
// 0.42 at scale 1.1 acts as 0.462.
Json Root(const std::string& name, Json components, double scale = 1) {
  return Json{
      {"name", name},
      {"tag", "Untagged"},
      {"layer", 0},
      {"active", true},
      {"transform", {{"position", {0, 0, 0}}, {"rotation", {0, 0, 0, 1}}, {"scale", {scale, scale, 1}}}},
      {"components", std::move(components)},
      {"children", Json::array()}};
}

// A fruit falls slowly under gravity and is caught by its trigger; the better fruit are worth more.
Json Fruit(int index, int valor) {
  // The sprite's path is the same text as the template's path in MinigameTemplates, so both depend
  // on the same index.
  const std::string name = "Minigames/Fruit/Fruit" + std::to_string(index);
  return Root(
      "Fruit" + std::to_string(index),
      Json::array(
          {Json{{"type", "SpriteRenderer"}, {"sprite", name}, {"color", {1, 1, 1, 1}}, {"sortingOrder", 40}},
           Json{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0.3}},
           Json{{"type", "CircleCollider2D"}, {"radius", 0.42}, {"isTrigger", true}},
           Json{{"type", "FruitMG"}, {"valor", valor}}}),
      1.1);
}

Json Sprite(const std::string& picture, int order) {
  return Json{
      {"type", "SpriteRenderer"}, {"sprite", picture}, {"color", {1, 1, 1, 1}}, {"sortingOrder", order}};
}

// One balloon of the popper: its kind, amounts and colour, a picture that shows them, a collider
// for the tap and the bob around its spawner's height.
struct BalloonKind {
  const char* kind;  // "bad", "coin", "xp" or "plain"
  // The word ColourName looks up, also written to the balloon's "color" field; empty for a bad
  // balloon.
  const char* colour;
  // Coins or experience, depending on the kind; 0 for the other two kinds.
  int amount;
};

// Turns a colour word into the name used in picture paths, and falls back to "Red" for an unknown
// word. The pointer leads into the art table's own string, so it is good only as long as that
// table lives.
const char* ColourName(const std::string& word) {
  for (const art::BalloonColour& c : art::BalloonColours())
    if (c.word == word) return c.name.c_str();
  return "Red";
}

Json Balloon(int index, const BalloonKind& b) {
  // Copied into a string so that == below compares the text and not two pointers.
  const std::string kind = b.kind;
  // A bad balloon has one picture whatever its colour. The others join the colour's name with
  // "coin", "star" or nothing, so an experience balloon ends in "star" although its kind is "xp".
  const std::string picture = kind == "bad"
                                  ? "Minigames/Balloon/BalloonBad"
                                  : "Minigames/Balloon/Balloon" + std::string(ColourName(b.colour)) +
                                        (kind == "coin" ? "coin"
                                         : kind == "xp" ? "star"
                                                        : "");
  // At most one flag is true, and only the amount that belongs to it is filled: {"coin", "dorado",
  // 3} gives cantidadDeCoin 3 and cantidadXP 0. A plain balloon leaves all flags false and both
  // amounts 0.
  Json globo{{"type", "GloboMinijuego"},
             {"esMalo", kind == "bad"},
             {"esDeCoin", kind == "coin"},
             {"esDeXP", kind == "xp"},
             {"cantidadDeCoin", kind == "coin" ? b.amount : 0},
             {"cantidadXP", kind == "xp" ? b.amount : 0},
             {"color", kind == "bad" ? "" : b.colour}};
  Json root = Root("Globo" + std::to_string(index),
                   Json::array({Sprite(picture, 30),
                                Json{{"type", "CircleCollider2D"}, {"radius", 0.5}, {"offset", {0, 0.15}}},
                                globo, Json{{"type", "Flotacion"}, {"amplitud", 0.3}, {"velocidad", 2.5}}}),
                   1.2);
  root["tag"] = "Globo";
  return root;
}

// One text serves as template path, object name and sprite. Order 45 puts the pop-up in front of
// the balloons at 30.
Json PopUp(const std::string& picture) {
  return Root(picture, Json::array({Sprite(picture, 45), Json{{"type", "CoinMinigameBalloon"}}}), 0.8);
}

Json Tagged(Json root, const std::string& tag) {
  root["tag"] = tag;
  return root;
}

Json Body(const std::string& type, double gravity = 1) {
  return Json{{"type", "Rigidbody2D"}, {"bodyType", type}, {"gravityScale", gravity}};
}

Json Box(double w, double h, bool trigger) {
  return Json{{"type", "BoxCollider2D"}, {"size", {w, h}}, {"isTrigger", trigger}};
}

// The rope game's pieces; positions, sizes and values come with each level's record.
void AddRopePieces(std::vector<std::pair<std::string, Json>>& templates) {
  // The static body does not move under load, so the hook can carry the chain.
  templates.emplace_back("Minigames/Rope/HookPiece",
                         Root("Hook", Json::array({Sprite("Minigames/Rope/Hook", 20), Body("Static")})));
  // Each link hangs by its top from the bottom of the one above.
  templates.emplace_back("Minigames/Rope/LinkPiece",
                         Tagged(Root("Link", Json::array({Sprite("Minigames/Rope/Link", 18), Body("Dynamic"),
                                                          Box(0.16, 0.46, false),
                                                          Json{{"type", "HingeJoint2D"},
                                                               {"anchor", {0, 0.25}},
                                                               {"connectedAnchor", {0, -0.25}},
                                                               {"autoConfigureConnectedAnchor", false}}})),
                                "Link"));
  // The strawberry has the only solid box besides the links, and its dynamic body is what lets the
  // pickup, trap and goal triggers report it, as they have no bodies of their own.
  templates.emplace_back(
      "Minigames/Rope/StrawberryPiece",
      Root("Strawberry", Json::array({Sprite("Minigames/Rope/Strawberry", 25), Body("Dynamic"),
                                      Box(0.7, 0.7, false), Json{{"type", "AudioSource"}},
                                      Json{{"type", "Target"}}, Json{{"type", "TargetPlayer"}}})));
  templates.emplace_back(
      "Minigames/Rope/PickupPiece",
      Tagged(Root("Pickup",
                  Json::array({Sprite("Minigames/Rope/Pickup", 22),
                               Json{{"type", "CircleCollider2D"}, {"radius", 0.3}, {"isTrigger", true}},
                               Json{{"type", "CoinReward"}}})),
             "score"));
  templates.emplace_back(
      "Minigames/Rope/TrapPiece",
      Tagged(Root("Trap", Json::array({Sprite("Minigames/Rope/Trap", 21), Box(1, 0.5, true)})),
             "triggerGameOver"));
  templates.emplace_back(
      "Minigames/Rope/GoalPiece",
      Tagged(Root("Goal", Json::array({Sprite("Minigames/Rope/Goal", 21), Box(1.2, 0.8, true)})), "win"));
}

Json P(double x, double y) {
  return Json::array({x, y});
}

}  // namespace

std::vector<std::pair<std::string, Json>> RopeLevelRecords() {
  // hooks (x, links) at the top, the strawberry between them, pickups on its way, traps to miss.
  struct Layout {
    // Each pair is the hook's x and its number of links; all hooks hang at the same height.
    std::vector<std::pair<double, int>> hooks;
    double goalX;
    std::vector<std::pair<double, int>> pickups;  // (x, value) on the way down, one under another
    std::vector<double> trapXs;
    // Adds one more hazard, placed on the side away from the goal.
    bool die;
    double startX = 0;  // the strawberry starts this far to the side and swings
  };
  // The position in the table is the level's number, so a row put in the middle renumbers the
  // levels after it. Rows without a last value start with no sideways shift.
  const Layout layouts[] = {
      {{{0, 7}}, 0, {{0, 5}, {0, 10}}, {}, false},
      {{{-1.2, 7}}, -1.2, {{-1.2, 5}}, {1.6}, false},
      {{{1.2, 6}}, 0.1, {{0.1, 5}, {0.1, 5}}, {2.0}, true, -2.2},
      {{{-1.0, 7}, {1.0, 7}}, 0, {{0, 10}}, {-2.0, 2.0}, false},
      {{{-1.6, 8}, {0.4, 6}}, -0.8, {{-0.8, 5}, {-0.8, 10}}, {1.8}, false},
      {{{0, 5}}, 0, {{0, 10}}, {-1.8, 1.8}, true},
      {{{-1.4, 7}, {1.4, 7}}, 0, {{0, 5}, {0, 5}, {0, 5}}, {-2.2}, false},
      {{{-2.0, 8}, {0, 7}, {2.0, 8}}, 0, {{0, 10}}, {}, false},
      {{{1.6, 7}}, 1.6, {{1.6, 10}}, {-0.6}, true},
      {{{-1.6, 7}}, -1.6, {{-1.6, 5}, {-1.6, 5}}, {0.6, 2.0}, false},
      {{{-0.8, 6}, {0.8, 6}}, 0, {{0, 10}, {0, 10}}, {-2.2, 2.2}, false},
      {{{-2.0, 7}, {0, 6}, {2.0, 7}}, 0, {{0, 5}}, {-1.8}, true},
      {{{0.6, 8}}, 0.6, {{0.6, 5}, {0.6, 10}}, {-1.4, 2.2}, false},
      {{{-1.2, 7}, {1.2, 5}}, 0.2, {{0.2, 10}}, {-2.2, 2.2}, false},
      {{{-2.0, 8}, {0, 7}, {2.0, 8}}, 0, {{0, 5}, {0, 10}, {0, 5}}, {-2.2, 2.2}, true},
  };
  // kLink must equal the distance between the link piece's two anchors, 0.25 + 0.25, or the ropes
  // would not reach where the strawberry is put. kBelow is the space from the last link down to
  // the strawberry.
  constexpr double kHookY = 3.8, kLink = 0.5, kBelow = 0.6;
  std::vector<std::pair<std::string, Json>> records;
  int number = 0;
  for (const Layout& layout : layouts) {
    ++number;
    Json hooks = Json::array();
    double x = 0, lowest = kHookY;
    for (const auto& [hx, links] : layout.hooks) {
      hooks.push_back({{"at", P(hx, kHookY)}, {"links", links}});
      // Adds up to the average of the hooks' x: -1.6 and 0.4 give -0.6.
      x += hx / static_cast<double>(layout.hooks.size());
      // The longest rope decides. With 8 and 6 links the ends come to 3.8 - 4 - 0.6 = -0.8 and
      // 0.2, so -0.8 is kept.
      lowest = std::min(lowest, kHookY - links * kLink - kBelow);
    }
    Json pickups = Json::array();
    // Pickups start one unit under the strawberry's rest height and go down by 0.8. After an
    // 8-link rope three of them lie at -1.8, -2.6 and -3.4; a fourth would be at -4.2, inside the
    // goal.
    double y = lowest - 1.0;
    for (const auto& [px, value] : layout.pickups) {
      pickups.push_back({{"at", P(px, y)}, {"coinQuantity", value}});
      y -= 0.8;
    }
    Json traps = Json::array();
    for (double tx : layout.trapXs) traps.push_back({{"at", P(tx, -2.6)}, {"size", P(1.0, 0.5)}});
    // A sideways start is also raised by half the shift, or the rope would be too short. In level
    // 3 the hook is at 1.2 with 6 links, a reach of 3.6: the strawberry starts at (-1.0, 1.3),
    // about 3.3 from the hook, where without the raise it would be 4.2 away.
    Json record{{"hooks", hooks},
                {"strawberry", P(x + layout.startX, lowest + 0.5 * std::abs(layout.startX))},
                {"pickups", pickups},
                {"traps", traps},
                {"goal", {{"at", P(layout.goalX, -4.1)}, {"size", P(1.2, 0.8)}}},
                {"templates",
                 {{"hook", "Minigames/Rope/HookPiece"},
                  {"link", "Minigames/Rope/LinkPiece"},
                  {"target", "Minigames/Rope/StrawberryPiece"},
                  {"pickup", "Minigames/Rope/PickupPiece"},
                  {"trap", "Minigames/Rope/TrapPiece"},
                  {"win", "Minigames/Rope/GoalPiece"}}}};
    // A goal at exactly 0 counts as left, so the hazard goes to 2.0. Levels without one have no
    // "die" key.
    if (layout.die) record["die"] = {{"at", P(layout.goalX > 0 ? -2.0 : 2.0, 0.5)}, {"size", P(1.0, 0.5)}};
    records.emplace_back("Minigames/Rope/Levels/Level" + std::to_string(number), record);
  }
  return records;
}

std::vector<std::pair<std::string, Json>> MinigameTemplates() {
  std::vector<std::pair<std::string, Json>> templates;
  // One value for each fruit index; the loop's limit of 6 must follow the length of this list.
  constexpr int kValues[] = {1, 2, 3, 5, 2, 10};
  for (int i = 0; i < 6; ++i)
    templates.emplace_back("Minigames/Fruit/Fruit" + std::to_string(i), Fruit(i, kValues[i]));
  // Position 0 is never drawn; of 1 to 25, five are bad, ten pay coins, six experience, four nothing.
  const BalloonKind balloons[] = {
      {"plain", "rojo", 0},  {"coin", "dorado", 1}, {"xp", "azul", 5},       {"bad", "", 0},
      {"coin", "dorado", 2}, {"plain", "rosa", 0},  {"coin", "verde", 1},    {"xp", "verde", 10},
      {"bad", "", 0},        {"coin", "dorado", 3}, {"plain", "azulada", 0}, {"coin", "rojo", 2},
      {"xp", "azul", 10},    {"bad", "", 0},        {"coin", "dorado", 5},   {"coin", "azulada", 1},
      {"xp", "rosa", 5},     {"plain", "verde", 0}, {"bad", "", 0},          {"coin", "dorado", 2},
      {"xp", "azulada", 5},  {"coin", "rosa", 3},   {"xp", "verde", 5},      {"bad", "", 0},
      {"coin", "dorado", 1}, {"plain", "azul", 0}};
  int index = 0;
  // The row's position becomes the number in both the path and the object's name, so the fourth
  // row, a bad balloon, is Globo3.
  for (const BalloonKind& b : balloons) {
    templates.emplace_back("Minigames/Balloon/Globo" + std::to_string(index), Balloon(index, b));
    ++index;
  }
  for (const char* popup : {"Minigames/Balloon/CoinPopup", "Minigames/Balloon/XPPopup"})
    templates.emplace_back(popup, PopUp(popup));
  AddRopePieces(templates);
  return templates;
}

}  // namespace content
