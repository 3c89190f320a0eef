/*
 * Builds the object trees for the dig areas and the fishing hook as Json values, each paired with
 * its template name. Small helpers make a transform, a node, a sprite or a one-clip animator; the
 * object functions nest them, and DigTemplates runs the plot and clod once per area before adding
 * the notices and the hook. No state is kept between calls. Component, sprite and curve names are
 * plain strings, so a misspelt one still compiles.
 */
#include "content/tool/dig_content.h"

#include "content/tool/art/dig_art.h"

namespace content {
namespace {

// The rotation is the identity quaternion with w last. Scale applies to x and y only, and z stays
// 1.
Json Place(double x, double y, double scale = 1) {
  return Json{{"position", {x, y, 0}}, {"rotation", {0, 0, 0, 1}}, {"scale", {scale, scale, 1}}};
}

// The tag comes before active, so a caller that wants a hidden node must spell out "Untagged" to
// reach the last argument.
Json Node(const std::string& name, Json components, Json children = Json::array(),
          Json transform = Place(0, 0), const std::string& tag = "Untagged", bool active = true) {
  return Json{{"name", name},
              {"tag", tag},
              {"layer", 0},
              {"active", active},
              {"transform", std::move(transform)},
              {"components", std::move(components)},
              {"children", std::move(children)}};
}

Json Picture(const std::string& sprite, int order) {
  return Json{
      {"type", "SpriteRenderer"}, {"sprite", sprite}, {"color", {1, 1, 1, 1}}, {"sortingOrder", order}};
}

// The empty path aims the curve at the object that holds the animator. Keys are {time, value}
// pairs.
Json Curve(const std::string& property, Json keys) {
  return Json{{"path", ""}, {"property", property}, {"keys", std::move(keys)}};
}

// The single state is also the default and there are no parameters, so the clip needs no trigger
// to start. The behaviours key is left out when the list is empty.
Json OneStateAnimator(const std::string& state, Json clip, Json behaviours = Json::array()) {
  Json entry{{"name", state}, {"clip", std::move(clip)}};
  if (!behaviours.empty()) entry["behaviours"] = std::move(behaviours);
  Json controller{{"parameters", Json::array()},
                  {"layers", {{{"name", "Base"}, {"defaultState", state}, {"states", {entry}}}}}};
  return Json{{"type", "Animator"}, {"controller", controller}};
}

// The hint marker hops once over its plot; its state behaviour hides it near the end.
Json HintMarker() {
  Json clip{{"name", "DiggingHint"},
            {"length", 1.0},
            {"loop", false},
            {"curves",
             {Curve("localPosition.y", {{0, 0.35}, {0.3, 0.7}, {0.6, 0.45}, {1.0, 0.6}}),
              Curve("localScale.x", {{0, 0.6}, {0.3, 1.0}, {1.0, 0.9}}),
              Curve("localScale.y", {{0, 0.6}, {0.3, 1.0}, {1.0, 0.9}})}}};
  // Starts inactive. The resting height of 0.35 equals the clip's first key, so the marker does
  // not jump when it is shown.
  return Node("Hint",
              {Picture("Minigames/Dig/HintCorrect", 8),
               OneStateAnimator("Hint", clip, Json::array({{{"type", "DiggingHintBehaviour"}}}))},
              Json::array(), Place(0, 0.35), "Untagged", false);
}

Json Plot(const art::DigAreaLook& look) {
  return Node("DiggingPlot",
              {Picture("Minigames/Dig/Plot" + look.area, 3),
               {{"type", "BoxCollider2D"}, {"size", {1.1, 0.7}}, {"isTrigger", true}},
               {{"type", "DiggingPlot"}, {"enabled", true}}},
              {HintMarker()}, Place(0, 0), "DiggingPlot");
}

// Starts inactive, and falls under its own gravity once shown; the frozen rotation keeps it
// upright.
Json Clod(const art::DigAreaLook& look) {
  return Node(
      "TierraExcavacion",
      {Picture("Minigames/Dig/Clod" + look.area, 12),
       {{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 1.6}, {"freezeRotation", true}},
       {{"type", "TierraExcavacion"}}},
      Json::array(), Place(0, 0), "Untagged", false);
}

// A notice rises and fades over the pet, and its own clip hides it at the end.
Json Notice(const std::string& name, const std::string& picture) {
  // Alpha holds at 1 until 0.8, then reaches 0 at 1.2, the same moment the active key turns the
  // object off.
  Json clip{{"name", name + "Rise"},
            {"length", 1.2},
            {"loop", false},
            {"curves",
             {Curve("localPosition.y", {{0, 0}, {1.2, 0.9}}),
              Curve("SpriteRenderer.color.a", {{0, 1}, {0.8, 1}, {1.2, 0}}),
              Curve("active", {{0, true}, {1.2, false}})}}};
  return Node(name, {Picture(picture, 60), OneStateAnimator("Rise", clip)}, Json::array(), Place(0, 0, 0.8),
              "Untagged", false);
}

// The hook: it bobs on the water, flies on a cast and is reeled back.
Json Hook() {
  // A static body ignores gravity, so the scale of 1.0 matters only once the body type is switched
  // to dynamic.
  return Node(
      "Anzuelo",
      {Picture("Minigames/Fishing/Hook", 71),
       {{"type", "Rigidbody2D"}, {"bodyType", "Static"}, {"gravityScale", 1.0}, {"freezeRotation", true}},
       {{"type", "CircleCollider2D"}, {"radius", 0.12}, {"isTrigger", false}},
       {{"type", "Flotacion"}, {"amplitud", 0.06}, {"velocidad", 4.33}},
       {{"type", "LanzarAnzuelo"}, {"magnitude", 3.5}, {"velocidadLerp", 4.0}}});
}

}  // namespace

// Names and sprites both derive from look.area, so a new area look gets its two templates here but
// needs pictures named to match.
std::vector<std::pair<std::string, Json>> DigTemplates() {
  std::vector<std::pair<std::string, Json>> templates;
  for (const art::DigAreaLook& look : art::DigAreaLooks()) {
    templates.emplace_back("Minigames/Dig/Plot" + look.area, Plot(look));
    templates.emplace_back("Minigames/Dig/Clod" + look.area, Clod(look));
  }
  templates.emplace_back("Minigames/Dig/CoinNotice", Notice("CoinNotice", "Minigames/Dig/CoinNotice"));
  templates.emplace_back("Minigames/Dig/XPNotice", Notice("XPNotice", "Minigames/Dig/XPNotice"));
  templates.emplace_back("Minigames/Fishing/Hook", Hook());
  return templates;
}

}  // namespace content
