#include "content/tool/minigame_templates.h"

namespace content {
namespace {

Json Root(const std::string& name, Json components, double scale = 1) {
  return Json{{"name", name},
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
  return Root("Fruit" + std::to_string(index),
              Json::array({Json{{"type", "SpriteRenderer"},
                                {"sprite", name},
                                {"color", {1, 1, 1, 1}},
                                {"sortingOrder", 40}},
                           Json{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0.3}},
                           Json{{"type", "CircleCollider2D"}, {"radius", 0.42}, {"isTrigger", true}},
                           Json{{"type", "FruitMG"}, {"valor", valor}}}),
              1.1);
}

}  // namespace

std::vector<std::pair<std::string, Json>> MinigameTemplates() {
  std::vector<std::pair<std::string, Json>> templates;
  constexpr int kValues[] = {1, 2, 3, 5, 2, 10};
  for (int i = 0; i < 6; ++i) templates.emplace_back("Minigames/Fruit/Fruit" + std::to_string(i), Fruit(i, kValues[i]));
  return templates;
}

}  // namespace content
