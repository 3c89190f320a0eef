// The content text of a custom item (plush toy, fish tank, custom wig, shirt or display, chest, snow
// globe or snow-globe hat, shelf) and its kind, and the painter that redraws the item from that text.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/pet/look/outfit_restore.h"

namespace game {

class ScriptManager;

// Globes inside globes are drawn this many levels deep at most; a gifted text may nest without end.
inline constexpr int kMaxGlobeNesting = 4;

// Worn custom shirts, hats and wigs are drawn by the same painter as room items; offered by the house
// scene to the outfit restore.
class WornPiecePainting : public engine::Behaviour, public CustomPiecePainter {
 public:
  void Awake() override;
  bool PaintPiece(engine::GameObject& piece, const std::string& text) override;
};

class ContainableCustomItem : public engine::Behaviour {
 public:
  std::string contained;
  std::string typeOf;  // "shelf" for a shelf whose first child "Collider" holds the items on it
  engine::Ref<ScriptManager> scriptManager;
  bool set = false;  // the chest entries of this object were read
  std::vector<engine::Ref<engine::GameObject>> objetosEncontrados;

  void VisitFields(engine::FieldVisitor& visit) override;
  // Paints when the object starts, unless the text is empty.
  void Start() override;
  // Rebuilds the object's look from `contained` by `typeOf`; a second call adds nothing.
  void SetParts();
  void LLootBox();
  void LoadSnowglobe();

  // Removes every component but the transform, sprite renderer, animator, painter and sorting group
  // (at the end of the frame, so they can still be read now).
  static void DestroyAllComponentSphereItem(engine::GameObject& go);
  // Every descendant of the object in depth-first pre-order, not the object itself.
  static std::vector<engine::GameObject*> BuscaHijosDeHijos(engine::GameObject& objetoPadreRaiz);
  static void Buscador(std::vector<engine::GameObject*>& listaGO, engine::GameObject& objetoPadreRaiz);

  // How many globes hold this object (0 for a room item).
  int globeNesting() const { return globeNesting_; }

 private:
  void PaintFishTank();
  void PaintWig();
  void PaintPrint(engine::GameObject* label);
  // Steps of LoadSnowglobe that change the new inner item.
  void BuildInnerItem(engine::GameObject& glass, int id);
  void MaskInnerItem(engine::GameObject& item);
  void OrderWornOffGlobe(engine::GameObject& glass);

  int globeNesting_ = 0;
};

// The template values of an item that may go into a snow globe: its local scale and position there.
class SphereData : public engine::Behaviour {
 public:
  float sx = 1, sy = 1, px = 0, py = 0;
  void VisitFields(engine::FieldVisitor& visit) override;
};

}  // namespace game
