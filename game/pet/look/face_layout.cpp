// The face-layout tables as the game ships them, as exact single-precision constants.
#include "game/pet/look/face_layout.h"

#include <span>
#include <string>

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

using engine::Vector2;

// Moves the parts of a pet's face between two fixed arrangements, judging by sprite names which
// parts already have newer pictures. ApplyFaceLayout drives it: it classifies the shown pictures,
// then passes whole groups to PlaceFaceGroup, which writes table entries through Put. The pictures
// must be on the renderers beforehand, because the classification and the second brow position
// both read them at that moment. Nothing is remembered between calls.
bool NamedInRange(std::string_view picture, std::string_view stem, int from, int to) {
  // A picture shorter than the stem compares unequal here, which also keeps the later
  // substr(stem.size()) within bounds.
  if (picture.substr(0, stem.size()) != stem) return false;
  // The rest of the name must equal the plain decimal number, so "petEyes7" matches 1 to 52 but
  // "petEyes07" and "petEyes7b" do not.
  for (int n = from; n <= to; ++n)
    if (picture.substr(stem.size()) == std::to_string(n)) return true;
  return false;
}

// A missing object, renderer or sprite all give "", which matches no stem and so counts as newer
// in every classifier.
std::string Shown(const engine::GameObject& figure, std::string_view child) {
  engine::Transform* t = figure.transform().Find("PetFace/" + std::string(child));
  const auto* r = t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  return r && r->sprite() ? r->sprite()->name() : std::string();
}

// Position and scale are local to the part's parent; Put supplies the z values.
struct Spot {
  const char* object;
  Vector2 position, scale;
};

// The sides are not mirror images: the right eye is 1.449548 wide at x 0.7149342, the left
// 1.453567 at -0.7107201. Neither side can be derived from the other.
const Spot kSecondEyes[] = {
    {"CentroOjoIzq", {-0.681f, -0.411f}, {1.190561f, 1.160797f}},
    {"CentroOjoDer", {0.749f, -0.4109999f}, {1.187269f, 1.157588f}},
    {"PetEyeRight", {0.7149342f, -0.3879918f}, {1.449548f, 1.443851f}},
    {"PetEyeLeft", {-0.7107201f, -0.3879918f}, {1.453567f, 1.413494f}},
    {"PetEyelashLeft", {-0.7699459f, -0.2109999f}, {2.661087f, 2.668358f}},
    {"PetEyelashRight", {0.8578585f, -0.2110001f}, {2.647522f, 2.660982f}},
};
const Spot kSecondMouth{"PetMouth", {0.015f, -0.873f}, {0.7222231f, 0.8058636f}};
const Spot kSecondNose{"PetNose", {0.009000037f, -0.5449999f}, {1.215089f, 1.215089f}};

const Spot kFirstEyes[] = {
    {"CentroOjoIzq", {-0.6750147f, -0.3f}, {1.263994f, 1.232395f}},
    {"CentroOjoDer", {0.6923598f, -0.3f}, {1.263994f, 1.232395f}},
    {"PetEyeRight", {0.6976697f, -0.29f}, {1.543222f, 1.537157f}},
    {"PetEyeLeft", {-0.6697048f, -0.29f}, {1.543222f, 1.500678f}},
    {"PetEyelashLeft", {-0.7639604f, -0.1f}, {2.825222f, 2.832942f}},
    {"PetEyelashRight", {0.8012187f, -0.1f}, {2.818612f, 2.832942f}},
};
const Spot kFirstMouth{"PetMouth", {0.015f, -0.85f}, {0.7150724f, 0.7978849f}};
// Equal to kSecondNose in every number, so changing layouts does not shift the nose.
const Spot kFirstNose{"PetNose", {0.009000037f, -0.5449999f}, {1.215089f, 1.215089f}};
const Spot kFirstBrows[] = {
    {"PetEyebrowIzq", {-0.6879998f, 0.2979999f}, {1.353547f, 1.321063f}},
    {"PetEyebrowDer", {0.727f, 0.321f}, {1.353547f, 1.321063f}},
};

// A figure without the part is left alone. Otherwise z becomes 0 and the z scale 1, whatever they
// were before.
void Put(engine::GameObject& figure, const Spot& spot) {
  engine::Transform* t = figure.transform().Find("PetFace/" + std::string(spot.object));
  if (!t) return;
  t->SetLocalPosition({spot.position.x, spot.position.y, 0});
  t->SetLocalScale({spot.scale.x, spot.scale.y, 1});
}

void PutSecondBrows(engine::GameObject& figure) {
  // Only the left brow is read, and both brows follow it: with "petEyebrow10" they sit at height
  // 0.052, otherwise at 0.188.
  const bool browTen = Shown(figure, "PetEyebrowIzq") == "petEyebrow10";
  const Vector2 scale{1.298728f, 1.26756f};
  Put(figure, {"PetEyebrowIzq", browTen ? Vector2{-0.458f, 0.052f} : Vector2{-0.689f, 0.188f}, scale});
  Put(figure, {"PetEyebrowDer", browTen ? Vector2{0.495f, 0.052f} : Vector2{0.726f, 0.188f}, scale});
}

}  // namespace

bool IsNewerEye(std::string_view picture) {
  return !NamedInRange(picture, "petEyes", 1, 52);
}

// Two older ranges leave a gap: "petMouth11" to "petMouth17" are newer, "petMouth18" is not, and
// "petMouth51" is again.
bool IsNewerMouth(std::string_view picture) {
  return !NamedInRange(picture, "petMouth", 1, 10) && !NamedInRange(picture, "petMouth", 18, 50);
}

bool IsNewerNose(std::string_view picture) {
  return !NamedInRange(picture, "petNose", 1, 15) && !NamedInRange(picture, "petNose", 23, 30);
}

// The left eye's picture is not consulted.
FaceClassification ClassifyFace(const engine::GameObject& figure) {
  return {IsNewerEye(Shown(figure, "PetEyeRight")), IsNewerMouth(Shown(figure, "PetMouth")),
          IsNewerNose(Shown(figure, "PetNose"))};
}

void PlaceFaceGroup(engine::GameObject& figure, FaceGroup group, bool secondLayout) {
  switch (group) {
    case FaceGroup::kEyes:
      for (const Spot& spot :
           secondLayout ? std::span<const Spot>(kSecondEyes) : std::span<const Spot>(kFirstEyes))
        Put(figure, spot);
      return;
    case FaceGroup::kMouth:
      Put(figure, secondLayout ? kSecondMouth : kFirstMouth);
      return;
    case FaceGroup::kNose:
      Put(figure, secondLayout ? kSecondNose : kFirstNose);
      return;
    case FaceGroup::kBrows:
      if (secondLayout) {
        PutSecondBrows(figure);
      } else {
        for (const Spot& spot : kFirstBrows) Put(figure, spot);
      }
      return;
  }
}

FaceLayoutResult ApplyFaceLayout(engine::GameObject& figure, const FaceLayoutFlags& flags) {
  FaceLayoutResult result;
  if (!flags.hasAnatomy2Key && !flags.hasSLMUKOjosKey) {
    engine::Log::Info("Anatomy inactivo");
    return result;
  }
  // From here the caller may take over the classification, even if no part is moved below.
  result.ran = true;
  result.newer = ClassifyFace(figure);
  // A save with just one of the keys gets its pictures classified but keeps its present placement.
  if (!flags.hasAnatomy2Key || !flags.hasSLMUKOjosKey) return result;
  // The stored eye flag decides the eyes, this run's classification the mouth and the nose.
  if (flags.anatomy2) {
    if (!flags.slmukOjos) PlaceFaceGroup(figure, FaceGroup::kEyes, true);
    if (!result.newer.mouth) PlaceFaceGroup(figure, FaceGroup::kMouth, true);
    if (!result.newer.nose) PlaceFaceGroup(figure, FaceGroup::kNose, true);
    PlaceFaceGroup(figure, FaceGroup::kBrows, true);
  } else if (!flags.slmukOjos && !result.newer.mouth && !result.newer.nose) {
    // All or nothing: a single newer part, say "petMouth12", holds back all four groups, unlike
    // the second layout, which decides group by group.
    for (FaceGroup group : {FaceGroup::kEyes, FaceGroup::kMouth, FaceGroup::kNose, FaceGroup::kBrows})
      PlaceFaceGroup(figure, group, false);
  }
  return result;
}

}  // namespace game
