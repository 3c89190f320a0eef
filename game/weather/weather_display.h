// The weather display of a house scene: the small weather button of the canvas, its panel of the
// five kinds, and the garden's rain and snow under the camera.
#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class WeatherController;

WeatherController& BuildWeatherDisplay(engine::Scene& scene, engine::Transform& canvas);

}  // namespace game
