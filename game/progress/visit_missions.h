// The visit missions: five lines of things done with visited pets (hug, kiss, dance, fight, bath), four
// tiers each (50, 150, 300, 500). The panel shows the progress, enables the claims that are due and pays
// them; a claim is stored at once, so it is neither lost when the game ends nor paid a second time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DataInicialization;
class ScriptManager;

inline constexpr int kMissionLines = 5;
inline constexpr int kMissionTiers = 4;
inline constexpr int kMissions = kMissionLines * kMissionTiers;
inline constexpr std::array<int, kMissionTiers> kMissionThresholds = {50, 150, 300, 500};
// Line words of the field names and of the text keys, in line order.
inline constexpr std::array<const char*, kMissionLines> kMissionLineNames = {"Hug", "Kiss", "Dance", "Fight",
                                                                             "Bath"};
inline constexpr std::array<const char*, kMissionLines> kMissionLineKeys = {"hug", "kiss", "dance", "fight",
                                                                            "bath"};
inline constexpr std::array<const char*, kMissionTiers> kMissionTierNames = {"Normal", "Bronce", "Plata",
                                                                             "Oro"};
inline constexpr std::array<const char*, kMissionTiers> kMissionTierKeys = {"normal", "bronce", "plata",
                                                                            "oro"};

// What one claim pays; food is one pantry unit at a time.
struct MissionPrize {
  int coins = 0;
  int starCoins = 0;
  int food = 0;  // item number, 0 for none
  int units = 0;
};

// The slot of a mission: 4 × line + tier.
constexpr int MissionSlot(int line, int tier) {
  return line * kMissionTiers + tier;
}
const MissionPrize& PrizeOf(int slot);
// "50/50" once reached (never the counter above it), otherwise "37/50".
std::string MissionProgress(int count, int threshold);

class MisionesCompletadas : public engine::Behaviour {
 public:
  template <class T>
  using Family = std::array<engine::Ref<T>, kMissions>;

  Family<engine::Text> logro;           // logroHugNormal ... logroBathOro
  Family<engine::Text> desc_logro;      // desc_logroHugNormal ...
  Family<engine::Text> quantity_logro;  // quantity_logroHugNormal ...
  Family<engine::Button> Boton;         // BotonHugNormal ...
  Family<engine::GameObject> Premio;    // PremioH50 ... PremioB500
  Family<engine::GameObject> OkBtn;     // the claimed marks
  Family<engine::Image> comidaPremio;   // a food prize's picture, from the catalogue
  std::array<std::shared_ptr<engine::Sprite>, kMissions> Acciones;
  engine::Ref<engine::Image> IconoAccion;
  engine::Ref<engine::GameObject> ventanaPremio;               // the window the prize displays sit in
  std::array<engine::Ref<engine::Text>, kMissionLines> Total;  // TotalH ... TotalB
  engine::Ref<engine::GameObject> panelMisiones;
  engine::Ref<ScriptManager> scriptManager;

  // After the house start-up has read the save.
  void Start() override;
  void ChecaCantidadesLogros();
  void ChecaLogros();

  // A claim of a mission that is due; anything else (not reached, already claimed) does nothing.
  void Reclama(int slot);

  void PremioHug50() { Reclama(0); }
  void PremioHug150() { Reclama(1); }
  void PremioHug300() { Reclama(2); }
  void PremioHug500() { Reclama(3); }
  void PremioKiss50() { Reclama(4); }
  void PremioKiss150() { Reclama(5); }
  void PremioKiss300() { Reclama(6); }
  void PremioKiss500() { Reclama(7); }
  void PremioDance50() { Reclama(8); }
  void PremioDance150() { Reclama(9); }
  void PremioDance300() { Reclama(10); }
  void PremioDance500() { Reclama(11); }
  void PremioFight50() { Reclama(12); }
  void PremioFight150() { Reclama(13); }
  void PremioFight300() { Reclama(14); }
  void PremioFight500() { Reclama(15); }
  void PremioBath50() { Reclama(16); }
  void PremioBath150() { Reclama(17); }
  void PremioBath300() { Reclama(18); }
  void PremioBath500() { Reclama(19); }

 private:
  DataInicialization* Data();
  int Counter(int line);
  bool Claimable(int slot);
  void ShowPrize(int slot);
  void ShowFoodPictures();
  void Pay(const MissionPrize& prize);
  engine::Ref<DataInicialization> data_;
};

}  // namespace game
