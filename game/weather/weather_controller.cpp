/*
 * Puts one of five weathers on the scene's icons, temperature text and garden. The Clima methods
 * only supply values to Show, which updates icons and text in any scene but touches the wallpaper
 * and the particle systems only while a garden room is on show. The panel methods swap the panel
 * and its button. The online request runs apart from this as a coroutine and leaves its reply in
 * two strings, without changing the weather shown.
 */
#include "game/weather/weather_controller.h"

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/net/http_await.h"
#include "engine/net/http_client.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/task.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/house_services.h"
#include "game/core/state/game_services.h"

namespace game {
namespace {

void ShowIcon(engine::Image* image, const std::shared_ptr<engine::Sprite>& icon, engine::Vector2 size) {
  if (!image) return;
  image->SetSprite(icon);
  if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
}

}  // namespace

// Each scene opens on a sunny day; the weather panel's buttons choose the others.
void WeatherController::Start() {
  ClimaSoleado();
}

// The scene's room on show tells the garden; a scene without rooms has no garden weather.
bool WeatherController::InGardenWithWeather() const {
  // The room is looked up afresh on each call, so the answer is that of the moment a weather is
  // chosen.
  const RoomOnShow* room = engine::FindService<RoomOnShow>(*this);
  return room && (room->ActualRoom() == 11 || room->ActualRoom() == 12);
}

void WeatherController::Show(const std::shared_ptr<engine::Sprite>& icon, engine::Vector2 size,
                             const std::shared_ptr<engine::Sprite>& wallpaper, Emitters emitters,
                             const char* grados) {
  ShowIcon(iconoClima2.Get(), icon, size);
  if (InGardenWithWeather()) {
    engine::GameObject* wall = gardenWallpaper.Get();
    if (auto* renderer = wall ? wall->GetComponent<engine::SpriteRenderer>() : nullptr)
      renderer->SetSprite(wallpaper);
    engine::ParticleSystem* snowing = snow.Get();
    engine::ParticleSystem* raining = rain.Get();
    // Rain and snow exclude each other: starting one stops the other. kUnchanged matches neither
    // branch and leaves both systems as they are.
    if (emitters == Emitters::kSnow) {
      if (snowing) snowing->Play();
      if (raining) raining->Stop();
    } else if (emitters == Emitters::kRain) {
      if (raining) raining->Play();
      if (snowing) snowing->Stop();
    }
  }
  ShowIcon(iconoClima.Get(), icon, size);
  if (engine::Text* label = gradosClima.Get()) label->SetText(grados);
}

// The sign between the number and "C" is the masculine ordinal, U+00BA.
void WeatherController::ClimaSoleado() {
  Show(iconoSoleado, {100, 100}, gardenSunnyWallpaper, Emitters::kUnchanged, "39\u00baC");
}
void WeatherController::ClimaNublado() {
  Show(iconoNublado, {100, 70}, gardenRainyWallpaper, Emitters::kUnchanged, "20\u00baC");
}
void WeatherController::ClimaFrio() {
  Show(iconoFrio, {90, 100}, gardenSnowyWallpaper, Emitters::kSnow, "2\u00baC");
}
void WeatherController::ClimaLluvioso() {
  Show(iconoLluvioso, {100, 70}, gardenRainyWallpaper, Emitters::kRain, "15\u00baC");
}
void WeatherController::ClimaVentoso() {
  Show(iconoVentisca, {110, 91}, gardenRainyWallpaper, Emitters::kUnchanged, "23\u00baC");
}

// Panel and button are shown in turn. The icon on the button is hidden along with it, which is why
// the panel has its own picture of the current weather, iconoClima2.
void WeatherController::ActivaPanelClima() {
  if (engine::GameObject* panel = panelDeClima.Get()) panel->SetActive(true);
  if (engine::GameObject* button = botonActivaPanel.Get()) button->SetActive(false);
}

void WeatherController::DesactivaPanelClima() {
  if (engine::GameObject* panel = panelDeClima.Get()) panel->SetActive(false);
  if (engine::GameObject* button = botonActivaPanel.Get()) button->SetActive(true);
}

void WeatherController::RecibeClima(std::string clima) {
  climaActual = std::move(clima);
}

void WeatherController::RepiteCorrutinaTiempo() {
  StartCoroutine("RecibeInfoClima", RecibeInfoClima());
}

// Nothing reads the reply; with no address there is nothing to ask and the texts stay empty.
engine::Task WeatherController::RecibeInfoClima() {
  // An answer that is not Ok leaves this empty, and the empty text then replaces whatever both
  // strings held before.
  std::string reply;
  if (!weatherSource.empty()) {
    const engine::HttpReply answer = co_await GameServices::Http().GetAsync(weatherSource);
    if (answer.Ok()) reply = answer.body;
  }
  climaOnline = reply;
  climaActual = reply;
  co_await engine::WaitForSecondsRealtime(10);
}

}  // namespace game
