// The balloon popper: after a 3-2-1-GO countdown balloons drift across for 72 seconds; taps pop them
// for coins and experience, bad ones cost one of three lives. The pet dances while the game runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/time/task.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class GloboMinijuego;

// Which side one frame's draw (1 to 399) sends a balloon from.
enum class BalloonSide { kNone, kLeft, kRight };
BalloonSide BalloonSideForDraw(int draw);

class BalloonGame : public engine::Behaviour {
 public:
  static constexpr float kGameSeconds = 72;
  static constexpr std::int32_t kLives = 3;
  static constexpr int kDanceLayer = 7;
  // The enum is unscoped, so its values pass straight into the int parameters of EndGame and
  // InicializaTextoRazonPerdidaPanelGameOver. It also shares the class scope with kLives, so a
  // second enumerator called plain kLives would not compile.
  enum Razon { kTime = 1, kLives2 = 2 };

  void Start() override;
  void Update() override;

  // Buttons.
  void InicializaJuego();
  void PausaJuego();
  void ContinuaJuego();
  void ReiniciarJuego();
  void SalirDelJuego();

  void EstadoPanelInicioGlobos(bool estado);
  void IniciaJuego();
  engine::Task ActivaCuentaRegresiva();
  engine::Task IniciaBaile();
  void InicializaTextosPanelGameOver();
  void InicializaTextoRazonPerdidaPanelGameOver(int razon);
  void ReproduceParticulas(float posicion_x, float posicion_y, float posicion_z);

  // State.
  bool enJuego = false;
  // Starts at 3, matching the three icons vida1 to vida3 that the scene builds; raising kLives
  // alone would leave lives without an icon.
  std::int32_t vidas = kLives;
  float tiempo = kGameSeconds;
  bool pausa = false;
  std::int32_t numeroRandom = 0;
  std::int32_t globosReventados = 0;
  std::int32_t coinsCollected = 0;
  std::int32_t xpCollected = 0;
  engine::Ref<engine::GameObject> panelBaneo;

  // Scene references. `globos` are template names, position 0 never drawn.
  std::vector<std::string> globos;
  // The scene puts two points in each list: x = -3.6 for the left and x = 3.6 for the right.
  std::vector<engine::Ref<engine::GameObject>> spawnersIzq, spawnersDer;
  // One inactive scene object for each colour, carrying ExplosionGlobo. Activating it is enough to
  // show it, since it hides itself again.
  engine::Ref<engine::GameObject> explosionRoja, explosionAzul, explosionVerde, explosionRosa,
      explosionAzulada, explosionDorada;
  std::vector<engine::Ref<engine::ParticleSystem>> particulasConfetti;
  std::string coinMinigame, xpMinigame;
  engine::Ref<engine::AudioSource> bocina;
  std::shared_ptr<engine::AudioClip> musicaFeliz;
  // The scene builds the four signs hidden and at the same spot, so two active at once would cover
  // each other.
  engine::Ref<engine::GameObject> cuentaRegresiva3, cuentaRegresiva2, cuentaRegresiva1, cuentaRegresivaGo;
  engine::Ref<engine::GameObject> vida1, vida2, vida3;
  engine::Ref<engine::Text> globosReventadosText, tiempoText;
  engine::Ref<engine::GameObject> panelInicioGlobos;
  // These captions and labels are created with empty text, so their words have to be set at run
  // time.
  engine::Ref<engine::Text> playButtonText, tituloMinijuego, instruccionTapText, avoidText;
  engine::Ref<engine::GameObject> panelPausa;
  engine::Ref<engine::Text> gamePausedText, continueText, exitText;
  // The button's object is built inactive and must be activated before a pause can be tapped.
  engine::Ref<engine::Button> botonPausa;
  engine::Ref<engine::GameObject> panelGameOver;
  engine::Ref<engine::Image> razonPerdida;
  std::shared_ptr<engine::Sprite> razonPerdidaTiempoSprite, razonPerdidaVidasSprite;
  // The first three hold the result numbers and the desc fields the labels beside them. Mind the
  // spelling: ballPoppoedText goes with descballPoppedText.
  engine::Ref<engine::Text> descRazonPerdidaText, coinsCollectedText, xpCollectedText, ballPoppoedText,
      desccoinsCollectedText, descxpCollectedText, descballPoppedText;
  engine::Ref<engine::GameObject> imgBloqueoBaneo;

 private:
  void ShowOverlay(bool shown);
  void SetDance(float weight);
  void SetMusicVolume(float volume);
  void TimerAndEndTest();
  void EndGame(int razon);
  void TapTest();
  void Pop(GloboMinijuego& balloon);
  void Burst(const GloboMinijuego& balloon);
  void Spawner();
  void ShowCounters();
  void ShowLives();
  engine::GameObject* Make(const std::string& templateName, engine::Vector3 at);

  // Shared pointers to const: the templates stay alive as long as the game holds them and are not
  // changed through these fields.
  std::vector<std::shared_ptr<const engine::ObjectTemplate>> templates_;
  std::shared_ptr<const engine::ObjectTemplate> coinTemplate_, xpTemplate_;
};

}  // namespace game
