// The trophy book: for each of the 21 trophies its title, description, progress and, once earned, its
// picture and a tick. It keeps no state; every opening rereads the counters.
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/progress/trophies.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ScriptManager;

inline constexpr int kTrophies = kTrophyLines * kTrophyTiers;

class PetAchievements : public engine::Behaviour {
 public:
  // Families of 21, line by line in table order and bronze, silver, gold within a line
  // (logroVisitaBronce ... logroEnviaRegalosOro).
  template <class T>
  using Family = std::array<engine::Ref<T>, kTrophies>;

  engine::Ref<engine::GameObject> panelLogros;
  engine::Ref<engine::Button> botonCancelaLibro;
  Family<engine::Text> logro;             // titles
  Family<engine::Text> desc_logro;        // descriptions
  Family<engine::Text> quantity_logro;    // progress "n/T"
  Family<engine::Image> img_logro;        // trophy pictures
  Family<engine::Image> check_img_logro;  // ticks
  engine::Ref<engine::ScrollRect> scrollRectLogros;
  std::array<std::shared_ptr<engine::Sprite>, kTrophies> logroIcon;  // logroVisitaIconBronze ...
  engine::Ref<ScriptManager> scriptManager;

  static int Index(TrophyLine line, int tier) { return static_cast<int>(line) * kTrophyTiers + tier - 1; }

  void Start() override;
  void EstadoPanelLogros(bool estado);
  void ChecaLogros();
  void ChecaCantidadesLogros();
  // "30/30" once earned (never the counter above it), otherwise "12/30".
  static std::string Progress(int count, int threshold);

  // The notice setters: the shared notice text := the line's description of that tier; any tier other
  // than 1..3 leaves it as it was.
  static void NotificacionesBox(TrophyLine line, int tier);
  static void NotificacionesBoxVisita(int tier) { NotificacionesBox(TrophyLine::kVisits, tier); }
  static void NotificacionesBoxCompra(int tier) { NotificacionesBox(TrophyLine::kPurchases, tier); }
  static void NotificacionesBoxCosecha(int tier) { NotificacionesBox(TrophyLine::kHarvest, tier); }
  static void NotificacionesBoxPlantaje(int tier) { NotificacionesBox(TrophyLine::kPlanting, tier); }
  static void NotificacionesBoxAlimento(int tier) { NotificacionesBox(TrophyLine::kFeeding, tier); }
  static void NotificacionesRecibeRegalos(int tier) { NotificacionesBox(TrophyLine::kGiftsReceived, tier); }
  static void NotificacionesEnviaRegalos(int tier) { NotificacionesBox(TrophyLine::kGiftsSent, tier); }

 private:
  // The line's counter in the scene's house data; 0 without one.
  int Counter(TrophyLine line) const;
};

}  // namespace game
