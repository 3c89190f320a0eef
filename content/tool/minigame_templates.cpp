#include "content/tool/minigame_templates.h"

#include "content/tool/art/minigame_art.h"

namespace content {
namespace {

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
  const char* colour;
  int amount;
};

const char* ColourName(const std::string& word) {
  for (const art::BalloonColour& c : art::BalloonColours())
    if (c.word == word) return c.name.c_str();
  return "Red";
}

Json Balloon(int index, const BalloonKind& b) {
  const std::string kind = b.kind;
  const std::string picture = kind == "bad"
                                  ? "Minigames/Balloon/BalloonBad"
                                  : "Minigames/Balloon/Balloon" + std::string(ColourName(b.colour)) +
                                        (kind == "coin" ? "coin"
                                         : kind == "xp" ? "star"
                                                        : "");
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

Json PopUp(const std::string& picture) {
  return Root(picture, Json::array({Sprite(picture, 45), Json{{"type", "CoinMinigameBalloon"}}}), 0.8);
}

}  // namespace

std::vector<std::pair<std::string, Json>> MinigameTemplates() {
  std::vector<std::pair<std::string, Json>> templates;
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
  for (const BalloonKind& b : balloons) {
    templates.emplace_back("Minigames/Balloon/Globo" + std::to_string(index), Balloon(index, b));
    ++index;
  }
  for (const char* popup : {"Minigames/Balloon/CoinPopup", "Minigames/Balloon/XPPopup"})
    templates.emplace_back(popup, PopUp(popup));
  return templates;
}

}  // namespace content
