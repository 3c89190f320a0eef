// The wig dye: carried by the room item mover over a custom wig's dye area it notes that wig and its
// nine colours in the editor's hand-over, so letting go there offers to dye the wig.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace game {

class WigDye : public engine::Behaviour {
 public:
  std::string tagAreaTinte = "wigArea";
  std::vector<std::string> coloresHex;
  std::vector<engine::Color> colores = std::vector<engine::Color>(9, engine::Color::White());

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override { OverArea(other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { OverArea(other); }
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void OverArea(engine::Collider2D& other);
};

}  // namespace game
