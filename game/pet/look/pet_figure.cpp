// Binding a figure's renderer links by name, and figures from their content templates.
#include "game/pet/look/pet_figure.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"

namespace game {

// Finds a figure's renderers by child path and creates figures from templates. FigureRenderer does
// the lookup for one path; Bind calls it for the fixed part names and for the two path lists that
// VisitFields exposes to the template. MakePetFigure instantiates a figure but binds nothing, so
// links for the new object need a separate Bind call.
void PetFigure::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("cuerpo", cuerpo);
  visit("ceja", ceja);
}

engine::SpriteRenderer* FigureRenderer(const engine::GameObject& figure, std::string_view path) {
  engine::Transform* child = figure.transform().Find(path);
  return child ? child->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Face parts sit below "PetFace/", while the head is a direct child of the root. The paths must
// match the child names in the templates, which spell "Eyelash" where the members say "Eyeslash".
PetFigureLinks PetFigureLinks::Bind(const engine::GameObject& figure) {
  PetFigureLinks l;
  auto face = [&](const char* child) {
    return Link(FigureRenderer(figure, std::string("PetFace/") + child));
  };
  l.petHead = FigureRenderer(figure, "PetHead");
  l.petEar = face("PetEar");
  l.petMouth = face("PetMouth");
  l.petFaceFill = face("PetFaceFill");
  l.petNose = face("PetNose");
  l.petEyebrowIzq = face("PetEyebrowIzq");
  l.petEyebrowDer = face("PetEyebrowDer");
  l.petEyeslashLeftUP = face("PetEyelashLeftUp");
  l.petEyeslashRightUP = face("PetEyelashRightUp");
  l.petEyeLeft = face("PetEyeLeft");
  l.petEyeRight = face("PetEyeRight");
  l.petEyeslashLeft = face("PetEyelashLeft");
  l.petEyeslashRight = face("PetEyelashRight");
  // The component is optional: without it both lists stay empty and the colour steps paint
  // nothing. Paths that lead to no renderer are dropped, so no list entry is empty at binding.
  if (const auto* lists = figure.GetComponent<PetFigure>()) {
    for (const std::string& path : lists->cuerpo)
      if (auto* r = FigureRenderer(figure, path)) l.cuerpo.emplace_back(r);
    for (const std::string& path : lists->ceja)
      if (auto* r = FigureRenderer(figure, path)) l.ceja.emplace_back(r);
  }
  return l;
}

engine::GameObject* MakePetFigure(std::string_view templateName, engine::Vector3 position) {
  auto data = engine::assets::Resources::Load(templateName, engine::assets::AssetKind::kTemplate);
  if (!data) {
    engine::Log::Error("the pet figure template \"" + std::string(templateName) + "\" is missing");
    return nullptr;
  }
  // A TemplateError becomes a log line and a null result; other exceptions go on to the caller.
  try {
    const auto tree = engine::ObjectTemplate::Parse(data->bytes);
    return &engine::Runtime::Current()->Instantiate(tree->root(), position, engine::Quaternion{});
  } catch (const engine::TemplateError& e) {
    engine::Log::Error("the pet figure template \"" + std::string(templateName) +
                       "\" cannot be read: " + e.what());
    return nullptr;
  }
}

}  // namespace game
