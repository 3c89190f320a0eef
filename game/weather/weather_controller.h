// The weather display of the house scenes: five weather kinds, each with its icon, size and
// temperature; in the gardens 11 and 12 also the wallpaper and the rain or snow.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class WeatherController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> iconoClima, iconoClima2;
  engine::Ref<engine::Text> gradosClima;
  std::string climaActual, climaOnline;
  std::shared_ptr<engine::Sprite> iconoSoleado, iconoNublado, iconoLluvioso, iconoVentisca, iconoFrio;
  engine::Ref<engine::GameObject> panelDeClima, botonActivaPanel;
  engine::Ref<engine::GameObject> gardenWallpaper;
  std::shared_ptr<engine::Sprite> gardenSunnyWallpaper, gardenRainyWallpaper, gardenSnowyWallpaper;
  engine::Ref<engine::ParticleSystem> snow, rain;
  std::string weatherSource;  // the address of the weather request (a setting; empty in this version)

  void Start() override;

  void ClimaSoleado();
  void ClimaNublado();
  void ClimaFrio();
  void ClimaLluvioso();
  void ClimaVentoso();
  void ActivaPanelClima();
  void DesactivaPanelClima();
  void RecibeClima(std::string clima);
  void RepiteCorrutinaTiempo();
  engine::Task RecibeInfoClima();

 private:
  enum class Emitters { kUnchanged, kSnow, kRain };
  void Show(const std::shared_ptr<engine::Sprite>& icon, engine::Vector2 size,
            const std::shared_ptr<engine::Sprite>& wallpaper, Emitters emitters, const char* grados);
  bool InGardenWithWeather() const;
};

}  // namespace game
