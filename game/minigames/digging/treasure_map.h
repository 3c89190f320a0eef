// The treasure map: the hub of the five dig areas, three of which the content version record can switch
// off, an info window about digging, and its night look by the device clock.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Sprite;
class Image;
class Text;
}  // namespace engine

namespace game {

class Sonidos;

class TreasureMapController : public engine::Behaviour {
 public:
  // The map scene's own sound manager, whose music speaker follows the music switch.
  engine::Ref<Sonidos> sonidos;
  engine::Ref<engine::GameObject> ventanaInfo;
  engine::Ref<engine::Text> textoInfoDig;
  engine::Ref<engine::Button> desierto, oceano, nubes;

  void Start() override;

  void GoToLostForest();
  void GoToLostVolcano();
  void GoToEgypt();
  void GoToOcean();
  void GoToCloudLand();
  void GoToCity();
  void EstadoVentanaInfo(bool _estado);
};

// The six islands and the sea take their night pictures from 0:00 to 7:59 and from 19:00.
class TreasureMapTimeController : public engine::Behaviour {
 public:
  struct NightPicture {
    engine::Ref<engine::Image> picture;
    std::shared_ptr<engine::Sprite> night;
  };
  std::vector<NightPicture> pictures;

  void Start() override;
};

}  // namespace game
