// The house scene's one door for experience: every grant goes through ActualizaXP, which derives the
// level and runs the level-up (mayor, confetti, sound, panel, the level's rewards).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/house/house_services.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DataInicialization;
class ScriptManager;

// Offered to its scene as its experience: every grant and trophy of the house goes through it.
class LevelController : public engine::Behaviour, public Experience {
 public:
  engine::Ref<engine::GameObject> notificationBox;  // the unlock notice box
  engine::Ref<engine::Text> notifBoxText;
  engine::Ref<engine::Image> notifBoxImg;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> panelSubesDeNivel;
  std::vector<engine::Ref<engine::ParticleSystem>> particulasConfetti;
  engine::Ref<engine::Text> textoNivelNuevo;
  engine::Ref<engine::Text> descripcionRecompensas;
  std::array<engine::Ref<engine::Image>, 5> recompensa;            // recompensa1 ... recompensa5
  std::array<engine::Ref<engine::Text>, 5> descripcionRecompensa;  // descripcionRecompensa1 ... 5
  engine::Ref<engine::Animator> armLeft;
  engine::Ref<engine::Animator> armRight;
  engine::Ref<engine::Animator> mayorHead;
  engine::Ref<engine::GameObject> Mayor;
  std::shared_ptr<engine::Sprite> monedasSprite;
  std::shared_ptr<engine::Sprite> monedasCash;
  std::shared_ptr<engine::Sprite> llaveRoomSprite;
  std::array<engine::Ref<engine::GameObject>, 5> recompensasSlots;

  void Awake() override;
  void Start() override;

  // Adds experience (refused once the total passed the cap) and levels up when the level changed; the
  // header shows the new counters and the level title at once.
  void ActualizaXP(int xp) override;
  void TrophyAward(TrophyLine line) override;
  // Lays the level's reward into the slots and pays it; nothing outside 1..100.
  void EligeRecompensas(int nivel);
  void EstadoPanelSubesNivel(bool estado);
  // The panel's close control: the panel goes, and the dimming it put over the room goes with it.
  void CierraPanelSubesNivel();
  // 0.3 s, then the level-up sound; each call plays it once.
  void ReproduceSonidoLevelUp();
  void newRoomUnlockedNotif();
  void newGardenUnlockedNotif();
  static std::string RetornaHabitacion();
  static std::string RetornaJardin();

 private:
  void SubeDeNivel(DataInicialization& data, int nivel);
  void ShowUnlockNotice(const char* key);
  void SetSlot(int slot, const std::shared_ptr<engine::Sprite>& picture, std::string caption);
};

// Draws the status area's experience bar.
class LevelBarController : public engine::Behaviour {
 public:
  engine::Ref<DataInicialization> dato;  // the scene's house data, found on the first frame
  int puntosDiferencia = 0;              // points still missing to the goal
  engine::Ref<engine::Image> content;

  void Update() override;

  // The share of the way from this level's start to the next level's, 0..1.
  static float FillFor(int puntos, int nivel, int puntosMeta);
};

}  // namespace game
