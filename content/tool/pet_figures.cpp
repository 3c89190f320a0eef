// The pet figure's tree. Face places are those of the first face layout; sorting orders keep the pet's
// own parts below the worn clothes, whose orders start at 43.
#include "content/tool/pet_figures.h"

#include "content/tool/pet_animator.h"

namespace content {
namespace {

// Places are relative to the parent, and the rotation is the identity. The tag is a default that
// roots overwrite after the call. Names matter: the animator's curves and the figure's component
// fields find parts by their name path.
Json Node(const std::string& name, double x, double y, Json components = Json::array(),
          Json children = Json::array(), double sx = 1, double sy = 1) {
  return Json{{"name", name},
              {"tag", "Untagged"},
              {"layer", 10},
              {"active", true},
              {"transform", {{"position", {x, y, 0}}, {"rotation", {0, 0, 0, 1}}, {"scale", {sx, sy, 1}}}},
              {"components", std::move(components)},
              {"children", std::move(children)}};
}

Json Sprite(const std::string& picture, int order) {
  Json c{{"type", "SpriteRenderer"}, {"color", {1, 1, 1, 1}}, {"sortingOrder", order}};
  // An empty picture leaves the sprite field out altogether, so the part has a renderer but
  // nothing to draw. The two upper eyelashes start this way.
  if (!picture.empty()) c["sprite"] = "Pet Parts/" + picture;
  return c;
}

// Mind the argument order: here the scale comes before the children, while in Node the children
// come first.
Json Drawn(const std::string& name, double x, double y, const std::string& picture, int order, double sx = 1,
           double sy = 1, Json children = Json::array()) {
  return Node(name, x, y, Json::array({Sprite(picture, order)}), std::move(children), sx, sy);
}

// `rest` is the name of a node beside the eye in the face, so each eye must be given the centre
// node of its own side.
Json Eye(const std::string& name, double x, double y, double sx, double sy, const std::string& rest) {
  return Node(name, x, y,
              Json::array({Sprite("petEyes1", 8), Json{{"type", "EyeMouseFollow"},
                                                       {"factor", 0.25},
                                                       {"limit", 0.08},
                                                       {"centroReferenciaOjo", rest},
                                                       {"reference", rest}}}),
              Json::array(), sx, sy);
}

Json Face() {
  // The face sits at exactly the head's place, (0, 1.13). Because both turn about the same point,
  // equal tilts from the animator keep the features fixed on the head. Sorting orders stack the
  // parts: the ear at 2 is behind the head at 6, then come the fill at 7, eyes and mouth at 8,
  // nose and lashes at 9, and eyebrows at 10.
  return Node("PetFace", 0, 1.13, Json::array(),
              Json::array({
                  Eye("PetEyeLeft", -0.6697048, -0.29, 1.543222, 1.500678, "CentroOjoIzq"),
                  Eye("PetEyeRight", 0.6976697, -0.29, 1.543222, 1.537157, "CentroOjoDer"),
                  Node("CentroOjoIzq", -0.6750147, -0.3, Json::array(), Json::array(), 1.263994, 1.232395),
                  Node("CentroOjoDer", 0.6923598, -0.3, Json::array(), Json::array(), 1.263994, 1.232395),
                  Drawn("PetEyelashLeft", -0.7639604, -0.1, "slash1", 9, 2.825222, 2.832942),
                  Drawn("PetEyelashRight", 0.8012187, -0.1, "slash1", 9, 2.818612, 2.832942),
                  Drawn("PetEyelashLeftUp", -0.9, -0.36, "", 10, 1.1, 1.1),
                  Drawn("PetEyelashRightUp", 0.94, -0.36, "", 10, 1.1, 1.1),
                  Drawn("PetEyebrowIzq", -0.6879998, 0.2979999, "petEyebrow1", 10, 1.353547, 1.321063),
                  Drawn("PetEyebrowDer", 0.727, 0.321, "petEyebrow1", 10, 1.353547, 1.321063),
                  Drawn("PetMouth", 0.015, -0.85, "petMouth1", 8, 0.7150724, 0.7978849),
                  Drawn("PetNose", 0.009000037, -0.5449999, "petNose1", 9, 1.215089, 1.215089),
                  // The stylist's own place for patterns 0 to 31; the pictures make up for its scale.
                  Drawn("PetFaceFill", -0.01389569, 0.02, "patron0", 7, 1.315172, 1.315172),
                  Drawn("PetEar", 0, 0.95, "petEar1", 2),
              }));
}

Json Head() {
  // The children are bare nodes with no renderer. Being under PetHead, they tilt with it.
  return Drawn("PetHead", 0, 1.13, "petHead1", 6, 1, 1,
               Json::array({Node("PetHat", 0, 1.0), Node("PetGlasses", 0, -0.1), Node("PetMask", 0, -0.5),
                            Node("PetWig", 0, 0.7)}));
}

Json Leg(const std::string& name, double x) {
  // Order 3 puts the leg behind the body at 4, and the arms at 5 are in front. The place must
  // agree with the animator's limb table, which rewrites it in every body clip.
  return Drawn(name, x, -0.72, "petLeg", 3, 1, 1,
               Json::array({Node("PetPants", 0, 0.05), Node("PetShoes", 0, -0.15)}));
}

Json Top() {
  // Limbs and cloth nodes are children of the body, so they follow its bobbing and squashing; head
  // and face are not, and stay where they are. PetShoes exists here and under each leg, so only
  // the full path tells the three apart.
  return Drawn(
      "PetTop", 0, -0.72, "petBody", 4, 1, 1,
      Json::array(
          {Node("PetTopCloth", 0, 0), Node("PetPantsCloth", 0, -0.3), Node("PetTailCloth", -0.75, -0.35),
           Node("PetWings", 0, 0.25), Node("PetShoes", 0, -0.95), Node("PetFood", 0, 0.95),
           Node("PetHandsObject", 0.62, -0.05), Node("PivoteSentarse", 0, -0.8),
           Node("ColliderSuelo", 0, -0.95), Drawn("PetLeftArm", -0.72, 0.05, "petArm", 5),
           Drawn("PetRightArm", 0.72, 0.05, "petArm", 5, 1, 1, Json::array({Node("Acc", 0.05, -0.3)})),
           Leg("PetLeftLeg", -0.4), Leg("PetRightLeg", 0.4)}));
}

Json Figure(const std::string& tag) {
  // The paths start below the root and must follow any change to the tree's names or nesting.
  Json components = Json::array({Json{{"type", "PetFigure"},
                                      {"cuerpo",
                                       {"PetHead", "PetFace/PetEar", "PetTop", "PetTop/PetLeftArm",
                                        "PetTop/PetRightArm", "PetTop/PetLeftLeg", "PetTop/PetRightLeg"}},
                                      {"ceja", {"PetFace/PetEyebrowIzq", "PetFace/PetEyebrowDer"}}}});
  // The tag decides which extra components a figure gets; the tree and the animator are the same
  // for all three.
  if (tag == "MascotaForanea") {
    components.push_back(Json{{"type", "MascotaForanea"}});
    components.push_back(Json{{"type", "AnimationManagerMascotaForanea"}, {"yaSeDetuvoDelCaminado", true}});
  }
  if (tag == "PetFriend") {
    components.push_back(Json{{"type", "LeerFriend"}});
    // Side tracking on: the called pet walks up to the player's pet from either side.
    components.push_back(
        Json{{"type", "ManagerFriend"}, {"PetFriendX", true}, {"yaSeDetuvoDelCaminado", true}});
  }
  // The Animator sits on the root, which is what the curve paths such as "PetTop/PetLeftArm" are
  // relative to.
  components.push_back(Json{{"type", "Animator"}, {"controller", kPetAnimatorPath}});
  // The shadow at order 0 is behind every other part. In the figure's space the legs' middles are
  // at -0.72 - 0.72 = -1.44, a little above the shadow at -1.65.
  Json root = Node(tag, 0, 0, components,
                   Json::array({Drawn("PetShadow", 0, -1.65, "petShadow", 0), Top(), Head(), Face()}));
  // Node has set "Untagged", so the real tag goes in afterwards.
  root["tag"] = tag;
  return root;
}

}  // namespace

// The puff a called friend's pet appears with: one burst of little clouds that fade, then nothing.
Json CallPuff() {
  // At 60 a second for 0.25 s about 15 clouds appear, below the cap of 24. Each lives 0.7 s while
  // its alpha falls from 1 to 0, so the puff is over after about 0.95 s. Order 170 draws it in
  // front of the pet's own parts.
  Json puff =
      Node("PetFriendExplosion", 0, 0,
           Json::array({Json{{"type", "ParticleSystem"},
                             {"duration", 0.25},
                             {"looping", false},
                             {"startLifetime", 0.7},
                             {"startSpeed", 2.2},
                             {"startSize", 0.9},
                             {"rateOverTime", 60},
                             {"spreadAngle", 180},
                             {"maxParticles", 24},
                             {"sprite", "UI/FriendCallPuff"},
                             {"sortingOrder", 170},
                             {"colorOverLifetime",
                              Json::array({Json::array({0, {1, 1, 1, 1}}), Json::array({1, {1, 1, 1, 0}})})},
                             {"seed", 46}}}));
  puff["tag"] = "PetFriendExplosion";
  return puff;
}

std::vector<std::pair<std::string, Json>> PetFigureTemplates() {
  // Each figure's template name is also its root name and its tag, so the three change together.
  // The trees are built anew on each call, and the caller owns them.
  return {{"Mascota", Figure("Mascota")},
          {"MascotaForanea", Figure("MascotaForanea")},
          {"PetFriend", Figure("PetFriend")},
          {"PetFriendExplosion", CallPuff()}};
}

}  // namespace content
