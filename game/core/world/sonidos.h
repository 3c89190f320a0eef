// The one sound manager of the game, on the kept "Database" object: the music and effects speakers,
// the ambience of the current place each frame, and one operation per sound effect.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Sonidos : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  Clip pantallaInicialTitulo, creadorDeMascotas, inDoorSound, outDoorSound, enJardin, deCompras, dePesca;
  Clip buttonSound, sellSound, eatingSound, enMystery;
  Clip acariciandoSound, sonidoCaidaObj, photoSound, acceptSound, trashSound, burbujasBanando, reward,
      comprar, tesoro, coin, point, splashAnzuelo, shovelDig, balloonPop, levelUp, cuentaRegresiva,
      petTouched, lightSwitch;
  Clip nocheOutDoor;

  engine::Ref<engine::AudioSource> bocinaSonido, bocinaEfectos;
  // Entry 0 is the music speaker, entry 1 the effects speaker.
  std::array<engine::Ref<engine::AudioSource>, 2> bocinas;

  // The one on the kept "Database" object, or none.
  static Sonidos* Find();
  // Every clip field from "<folder>/<field name>"; a missing clip is logged and stays silent.
  void CargaClips(std::string_view folder);

  void InicializaBocinas();
  // The settings switches: each speaker with its switch; effects also switch the room items' own speakers.
  void CambiaMusica(bool on);
  void CambiaEfectos(bool on);
  // The title screen's sound button: both speakers together.
  void CambiaAmbos(bool on);

  void ReproducePantallaInicialTitulo();
  void ReproducePantallaCreadorMascota();
  void ReproduceInDoorSound();
  void ReproduceOutDoorSound();
  void ReproduceOutDoorNocheSound();
  void ReproduceJardinSound();
  void ReproduceDeComprasSound();
  void ReproduceEnMysterySound();
  void ReproduceSonidoEnPesca();

  void ReproduceSonidoBoton();
  void ReproduceSonidoComprar();
  void ReproduceSonidoVenta();
  void ReproduceSonidoFoto();
  void ReproduceSonidoConfirma();
  void ReproduceSonidoBasura();
  void ReproduceSonidoCoin();
  void ReproduceSonidoReward();
  void ReproduceSonidoLevelUp();
  void ReproduceSonidoLightSwitch();
  void ReproduceSonidoPetTocado();
  void ReproduceSonidoCuentaRegresiva();
  void ReproduceSonidoShovelDig();
  void ReproduceSonidoPoint();
  void ReproduceSonidoTesoro();
  void ReproduceSonidoBalloonPop();
  void ReproduceSonidoSplashAnzuelo();

  void ReproduceSonidoBanando();
  void ReproduceSonidoAcariciando();
  void ReproduceSonidoComiendo();
  void ReproduceSonidoCaidaObjeto();

  void Awake() override;
  void Update() override;

 private:
  engine::AudioSource* Musica() const;
  engine::AudioSource* Efectos() const;
  static bool Activa(const engine::AudioSource* bocina);
  void MusicaSiInactiva(const Clip& clip);
  void EfectoUnaVez(const Clip& clip);
  void EfectoSiInactivo(const Clip& clip);
  void LugarDeEscenaNueva();
  void AmbienciaDelLugar();
  std::string escenaVista_;
};

// An empty sound component scenes carry; it does nothing.
class GameSounds : public engine::Behaviour {};

// Puts the manager on `holder` with its two speakers as children and the clips of "Sounds/".
Sonidos& AddSoundManager(engine::Scene& scene, engine::GameObject& holder);

}  // namespace game
