// The fishing spot: the pet casts the hook, a fish bites after a few whole seconds, and a tap within
// 1.5 s lands a catch from the spot's list into the bag, the closet or the pantry by its kind.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class Button;
class CircleCollider2D;
class LineRenderer;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace game {

class Fishing;
class Flotacion;
class ScriptManager;

// The hook: the cast impulse, the splash on the water and the reel-in.
class LanzarAnzuelo : public engine::Behaviour {
 public:
  engine::Vector2 direction{0, 0};
  float magnitude = 6;
  engine::Ref<engine::GameObject> anzueloStartPos;
  float velocidadLerp = 4;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::CircleCollider2D> colisionador;
  bool sacandoAnzuelo = false;
  engine::Ref<Fishing> fishing;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void VisitFields(engine::FieldVisitor& visit) override;

  void Lanzar();
  void Sacar();
  Flotacion* Bobbing() const;
};

// What a catch of an item kind does: the inventory it goes to and the popup's text.
struct CatchDelivery {
  enum class Inventory { kNone, kBag, kCloset, kPantry };
  Inventory inventory = Inventory::kNone;
  const char* description = "";
};
CatchDelivery DeliveryOfKind(std::string_view kind);

class Fishing : public engine::Behaviour {
 public:
  static constexpr float kCastBobbing = 4.33f, kBiteBobbing = 20;

  engine::Ref<ScriptManager> scriptManager;
  std::vector<std::int32_t> peces;
  std::int32_t pezElegido = 0;
  bool puedeLanzarAnzuelo = false;
  bool anzueloEnAgua = false;
  bool permitidoSacarPez = false;
  float lapsoSacarPez = 1.5f;
  engine::Ref<engine::GameObject> anzuelo;
  engine::Ref<LanzarAnzuelo> lanzarAnzuelo;
  engine::Ref<engine::GameObject> HiloCana;
  engine::Ref<engine::LineRenderer> HiloCanaR;
  // The line's colours during a bite and otherwise (our lines are drawn in a colour, not a texture).
  engine::Color HiloRojo{0.86f, 0.27f, 0.27f, 1}, HiloCafe{0.55f, 0.38f, 0.25f, 1};
  engine::Ref<engine::GameObject> tapAlert;
  engine::Ref<engine::GameObject> panelPezEscapo;
  engine::Ref<engine::Text> seFuePezText;
  engine::Ref<engine::GameObject> panelInstrucciones;
  engine::Ref<engine::Text> instrucciones1, instrucciones2;
  engine::Ref<engine::GameObject> imgBloqueadoraFishing;
  engine::Ref<engine::Button> botonCancelar;
  // Where the line leaves the rod.
  engine::Ref<engine::GameObject> puntaCana;
  // The panel that closes the spot when its downloaded list cannot be drawn from.
  engine::Ref<engine::GameObject> panelListaRota;
  bool closedByList = false;

  void Start() override;
  void Update() override;

  void EstadoPanelInstrucciones(bool estado);
  void EstadoPanelPezEscape(bool estado);
  void MuestraPescado();
  void MuestraRewardPez();
  engine::Task ActivaFishing();
  engine::Task EscogePez();
  engine::Task PermiteSacarPez();
  // The cancel button: the house scenes' way to the city.
  void Cancelar();

 private:
  void TapHandling();
  bool TapAllowed() const;
  void Cast();
  void PullOut();
  void SetLine(engine::Color colour);
  void FollowLine();
  void BobbingSpeed(float speed);
  void BobbingOn(bool on);
  void BodyType(bool dynamic);
  void RedrawWornWig();
  void Trigger(const char* name, bool set = true);
  void InstructionTexts();
};

// On the throw's and the reel-in's states: back to the fishing pose near the end of the state.
class ThrowBaitBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};

class GetBaitFishingBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};

}  // namespace game
