// The build-it-yourself event's panel (each piece's count against its target, the progress, the claim)
// and its direct purchase of the reward item for cookie coins.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/core/state/run_random.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class XRay;

// On a piece's template: how many of it complete the piece, and the days the event has left.
class BIYCantidad : public engine::Behaviour {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  int cantidad = 1;
  int days = 0;
};

// The event panel; filled each time it opens.
class PanelBIY : public engine::Behaviour {
 public:
  void start();  // NOLINT(bugprone-virtual-near-miss)
  void IniciarPanel();
  // Recounts in the piece checks; the panel shows the new counts when it opens next.
  void Checando();
  void DesImgBloq();
  // Offers one reward item in the purchase panel, the event panel hidden meanwhile.
  void BuyItem();
  void Claim();

  engine::Ref<engine::Image> imagenBIY, imagenBIYHelp, imagenBIYPremio, imgLoadingFill;
  engine::Ref<engine::Text> Desc, DescGoal, ClaimT, Days;
  engine::Ref<engine::GameObject> cantidadUno, cantidadDos, cantidadTres, cantidadCuatro, cantidadTotal;
  engine::Ref<engine::Button> ClaimButton;
  engine::Ref<engine::GameObject> panelCompraBIY;
  int itemAComprar = 0;
  std::vector<int> rwItemX;
  std::array<int, 4> cantidadesNuevas{};
  RandomRange randomRange = RunRandomRange();

 private:
  engine::Task ClaimAndSave();
  // The piece's target and the first piece's days from the templates; 0 for a piece without one.
  int Target(std::size_t k) const;
  void ShowChild(const char* name, bool shown);
  XRay* xray = nullptr;
};

// The purchase panel of the event's reward item.
class buyBIY : public engine::Behaviour {
 public:
  void start();  // NOLINT(bugprone-virtual-near-miss)
  void EstadoPanelCompra(bool _estado);
  // Buys the offered item with cookie coins, or opens the not-enough panel.
  void Comprar();

  std::int32_t purchasingItem = 0;
  engine::Ref<engine::GameObject> itemIcon, panelCompra, imagenBloqueo;
  engine::Ref<engine::Text> textoCompra;

 private:
  void NotEnough();
};

// The event panel, its purchase panel and the event's button on the house canvas.
void BuildBIYPanel(engine::Transform& canvas, XRay& checks);

}  // namespace game
