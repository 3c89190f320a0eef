// A pet figure as the readers see it: the renderer links of its parts, bound by the child names that
// every pet figure template shares, and the figure templates "Mascota", "MascotaForanea", "PetFriend".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// Names which of a figure's renderers take the body colour and which the brow tint ("come with the
// scene"): paths below the figure root, read from the template.
class PetFigure : public engine::Behaviour {
 public:
  std::vector<std::string> cuerpo;
  std::vector<std::string> ceja;
  void VisitFields(engine::FieldVisitor& visit) override;
};

struct PetFigureLinks {
  using Link = engine::Ref<engine::SpriteRenderer>;
  std::vector<Link> cuerpo;
  std::vector<Link> ceja;
  Link petHead, petEar, petMouth, petFaceFill, petNose, petEyebrowIzq, petEyebrowDer;
  Link petEyeslashLeftUP, petEyeslashRightUP, petEyeLeft, petEyeRight, petEyeslashLeft, petEyeslashRight;

  // Every link from the figure's children; a child that is missing leaves its link empty.
  static PetFigureLinks Bind(const engine::GameObject& figure);
};

// The renderer of a child of the figure by path ("PetFace/PetNose"); none when missing.
engine::SpriteRenderer* FigureRenderer(const engine::GameObject& figure, std::string_view path);

// Makes a figure from its template ("Mascota", "MascotaForanea" or "PetFriend") in the current scene at
// `position`; none (and a log line) when the template is missing or unreadable.
engine::GameObject* MakePetFigure(std::string_view templateName, engine::Vector3 position);

}  // namespace game
