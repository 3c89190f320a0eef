/*
 * Runs a balloon-popping round from start panel to game-over panel. InicializaJuego and
 * ReiniciarJuego both start the countdown, which ends in IniciaJuego setting enJuego; from then on
 * Update counts time, handles taps, draws new balloons and refreshes the display each frame.
 * EndGame clears enJuego, which stops that loop, and SalirDelJuego saves and leaves for the city.
 * Start must have loaded the templates before anything can spawn. Coins and experience are paid at
 * the moment of a pop, while the round's own counters only feed the panels.
 */
#include "game/minigames/balloons/balloon_game.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/world/motions.h"
#include "game/core/world/sonidos.h"
#include "game/house/rooms/room_navigation.h"
#include "game/minigames/balloons/balloon_parts.h"
#include "game/minigames/template_loading.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

std::string Label(std::string_view key) {
  return CurrentLanguage::Table().getString(std::string(key));
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Five values send a balloon from the left and seven from the right; every other value means no
// balloon for this draw.
BalloonSide BalloonSideForDraw(int draw) {
  switch (draw) {
    case 10:
    case 50:
    case 80:
    case 100:
    case 300:
      return BalloonSide::kLeft;
    case 110:
    case 150:
    case 200:
    case 250:
    case 330:
    case 346:
    case 390:
      return BalloonSide::kRight;
    default:
      return BalloonSide::kNone;
  }
}

void BalloonGame::Start() {
  GameManager::Current().enMinijuego = true;
  if (engine::GameObject* canvas = runtime()->FindWithTag("Canvas"))
    if (engine::Transform* baneo = canvas->transform().Find("PanelBaneo")) panelBaneo = &baneo->gameObject();
  SetText(globosReventadosText, "0");
  SetText(tiempoText, "0");
  // One entry is kept per name, in the order of globos, because Spawner draws by position and
  // leaves the first out.
  for (const std::string& name : globos) templates_.push_back(LoadMinigameTemplate(name));
  coinTemplate_ = LoadMinigameTemplate(coinMinigame);
  xpTemplate_ = LoadMinigameTemplate(xpMinigame);
  EstadoPanelInicioGlobos(true);
}

void BalloonGame::ShowOverlay(bool shown) {
  if (GetGifts* gifts = runtime()->FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(shown);
}

void BalloonGame::EstadoPanelInicioGlobos(bool estado) {
  Show(panelInicioGlobos, estado);
  ShowOverlay(estado);
  // Closing needs no labels. They are filled at each opening, so they follow the language in use
  // at that time.
  if (!estado) return;
  SetText(playButtonText, Label("label_play_balloon_popper"));
  SetText(tituloMinijuego, Label("label_balloon_popper"));
  SetText(instruccionTapText, Label("label_description1_bp"));
  SetText(avoidText, Label("label_description2_bp"));
}

void BalloonGame::InicializaJuego() {
  SetText(globosReventadosText, "0");
  SetText(tiempoText, "0");
  EstadoPanelInicioGlobos(false);
  // enJuego is still false while the countdown runs, so Update neither takes time off nor spawns
  // until it ends.
  StartCoroutine(ActivaCuentaRegresiva());
}

void BalloonGame::SetMusicVolume(float volume) {
  // With sound switched off the volume is left alone, so restoring it to 1 after a round cannot
  // turn the music on.
  if (!Lenguajes::sonido()) return;
  if (Sonidos* sonidos = Sonidos::Find())
    if (engine::AudioSource* music = sonidos->bocinas[0].Get()) music->SetVolume(volume);
}

// Half a second of quiet and four signs of one second each put the start of play about 4.5 seconds
// after the call.
engine::Task BalloonGame::ActivaCuentaRegresiva() {
  SetMusicVolume(0);
  co_await engine::WaitForSeconds(0.5f);
  if (Sonidos* sonidos = Sonidos::Find()) sonidos->ReproduceSonidoCuentaRegresiva();
  const engine::Ref<engine::GameObject> signs[] = {cuentaRegresiva3, cuentaRegresiva2, cuentaRegresiva1,
                                                   cuentaRegresivaGo};
  for (const auto& sign : signs) {
    Show(sign, true);
    co_await engine::WaitForSeconds(1);
    Show(sign, false);
  }
  if (Lenguajes::sonido())
    if (engine::AudioSource* speaker = bocina.Get(); speaker && musicaFeliz) {
      speaker->SetClip(musicaFeliz);
      speaker->Play();
    }
  // Runs beside the game: play begins on the next line, while the dance and the pause button
  // follow 4 seconds later.
  StartCoroutine(IniciaBaile());
  IniciaJuego();
}

engine::Task BalloonGame::IniciaBaile() {
  co_await engine::WaitForSeconds(4);
  SetDance(1);
  if (engine::Button* pause = botonPausa.Get()) pause->gameObject().SetActive(true);
}

// Resets lives and time only. The score counters are cleared in ReiniciarJuego, before the
// countdown of a new round.
void BalloonGame::IniciaJuego() {
  enJuego = true;
  vidas = kLives;
  tiempo = kGameSeconds;
  EstadoPanelInicioGlobos(false);
}

void BalloonGame::SetDance(float weight) {
  if (engine::GameObject* pet = runtime()->FindWithTag("Mascota"))
    if (auto* animator = pet->GetComponentInChildren<engine::Animator>())
      animator->SetLayerWeight(kDanceLayer, weight);
}

void BalloonGame::Update() {
  // Tested before the enJuego exit, so the blocking image also appears on the start and game-over
  // panels.
  if (engine::GameObject* baneo = panelBaneo.Get(); baneo && baneo->activeInHierarchy())
    Show(imgBloqueoBaneo, true);
  if (!enJuego) return;
  TimerAndEndTest();
  TapTest();
  if (!pausa) Spawner();
  ShowCounters();
  ShowLives();
}

void BalloonGame::ShowCounters() {
  SetText(globosReventadosText, std::to_string(globosReventados));
  // The last frame can take the time below zero, and fmax shows that as 0. Rounding is to the
  // nearest second, so 29.6 reads 30.
  SetText(tiempoText, std::to_string(static_cast<int>(std::lround(std::fmax(tiempo, 0.0f)))));
}

void BalloonGame::ShowLives() {
  if (vidas < 0 || vidas > 3) return;
  // Each icon stands for a threshold: with 2 lives the first two show and the third is hidden.
  Show(vida1, vidas >= 1);
  Show(vida2, vidas >= 2);
  Show(vida3, vidas >= 3);
}

void BalloonGame::TimerAndEndTest() {
  // During a pause the time scale is 0, so deltaTime is 0 and the clock holds without a test of
  // pausa.
  if (enJuego) tiempo -= engine::Time::deltaTime();
  // Lives win a tie: the second end writes over the first.
  if (tiempo <= 0) EndGame(kTime);
  if (vidas <= 0) EndGame(kLives2);
}

// Can run twice in one frame, when time and lives run out together. The panel work is harmless to
// repeat, and the save is tied to the first call.
void BalloonGame::EndGame(int razon) {
  if (engine::Image* picture = razonPerdida.Get())
    picture->SetSprite(razon == kTime ? razonPerdidaTiempoSprite : razonPerdidaVidasSprite);
  // Read before enJuego is cleared, as this is what tells the first call from the second.
  const bool first = enJuego;
  enJuego = false;
  SetText(coinsCollectedText, std::to_string(coinsCollected));
  SetText(xpCollectedText, std::to_string(xpCollected));
  SetText(ballPoppoedText, std::to_string(globosReventados));
  Show(panelGameOver, true);
  ShowOverlay(true);
  InicializaTextosPanelGameOver();
  SetDance(0);
  InicializaTextoRazonPerdidaPanelGameOver(razon);
  if (engine::AudioSource* speaker = bocina.Get()) speaker->Stop();
  SetMusicVolume(1);
  // What the game paid lasts past the next house start.
  if (first)
    if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
}

void BalloonGame::InicializaTextosPanelGameOver() {
  SetText(desccoinsCollectedText, Label("label_coins_collected"));
  SetText(descxpCollectedText, Label("label_xp_collected"));
  SetText(descballPoppedText, Label("label_balloons_popped"));
}

void BalloonGame::InicializaTextoRazonPerdidaPanelGameOver(int razon) {
  SetText(descRazonPerdidaText, Label(razon == kTime ? "label_time_over" : "label_lost_lives"));
}

void BalloonGame::TapTest() {
  if (!engine::Input::GetMouseButtonDown(0) || pausa) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 at = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  // Balloons can overlap, so the loop returns after the first one found: one tap pops one balloon.
  // Colliders with another tag, or without the component, do not block those behind them.
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
    if (!hit->gameObject().CompareTag("Globo")) continue;
    if (auto* balloon = hit->gameObject().GetComponent<GloboMinijuego>()) {
      Pop(*balloon);
      return;
    }
  }
}

void BalloonGame::Pop(GloboMinijuego& balloon) {
  Sonidos* sonidos = Sonidos::Find();
  if (sonidos) sonidos->ReproduceSonidoBalloonPop();
  const engine::Vector3 at = balloon.transform().position();
  // Counted before the kind is known, so a bad balloon also raises the popped total, though it
  // costs a life and gives no reward or burst.
  ++globosReventados;
  if (balloon.esMalo) {
    runtime()->Destroy(balloon.gameObject());
    --vidas;
    if (auto* shake = runtime()->FindObjectOfType<CameraShake2>()) shake->shakeDuration = 0.5f;
    return;
  }
  DataInicialization* data = HouseData(*this);
  if (balloon.esDeCoin) {
    if (sonidos) sonidos->ReproduceSonidoCoin();
    // The player's balance and the round's tally grow by the same amount: a balloon worth 5 adds 5
    // to each. The balance changes before ActualizaStatsUI, so that the refresh can show it.
    DataInicialization::coins() += balloon.cantidadDeCoin;
    if (data) data->ActualizaStatsUI();
    coinsCollected += balloon.cantidadDeCoin;
    if (coinTemplate_) runtime()->Instantiate(coinTemplate_->root(), at, engine::Quaternion{});
  } else if (balloon.esDeXP) {
    if (sonidos) sonidos->ReproduceSonidoPoint();
    if (Experience* experience = engine::FindService<Experience>(*this))
      experience->ActualizaXP(balloon.cantidadXP);
    if (data) data->ActualizaStatsUI();
    if (xpTemplate_) runtime()->Instantiate(xpTemplate_->root(), at, engine::Quaternion{});
    xpCollected += balloon.cantidadXP;
  }
  // Burst reads the balloon's colour and position, so it comes before the Destroy.
  Burst(balloon);
  runtime()->Destroy(balloon.gameObject());
}

void BalloonGame::Burst(const GloboMinijuego& balloon) {
  const std::pair<const char*, engine::Ref<engine::GameObject>*> bursts[] = {
      {"rojo", &explosionRoja}, {"azul", &explosionAzul},       {"verde", &explosionVerde},
      {"rosa", &explosionRosa}, {"azulada", &explosionAzulada}, {"dorado", &explosionDorada}};
  const engine::Vector3 at = balloon.transform().position();
  for (const auto& [colour, burst] : bursts) {
    // A colour outside the table gives neither confetti nor an explosion.
    if (balloon.color != colour) continue;
    ReproduceParticulas(at.x, at.y, at.z);
    if (engine::GameObject* shown = burst->Get()) {
      shown->transform().SetPosition({at.x, at.y + 0.5f, at.z});
      shown->SetActive(false);  // a burst still showing starts again
      shown->SetActive(true);
    }
  }
}

void BalloonGame::ReproduceParticulas(float posicion_x, float posicion_y, float posicion_z) {
  for (const auto& ref : particulasConfetti) {
    engine::ParticleSystem* confetti = ref.Get();
    // Takes the first idle system and starts it; when all are busy, this pop goes without
    // confetti.
    if (!confetti || confetti->isPlaying()) continue;
    confetti->transform().SetPosition({posicion_x, posicion_y, posicion_z});
    confetti->Play();
    return;
  }
}

void BalloonGame::Spawner() {
  // Drawn once per unpaused frame of play. The upper bound is exclusive, so 12 of 399 values make
  // a balloon, about 3 in 100 frames.
  numeroRandom = RunRandom().Int(1, 400);
  const BalloonSide side = BalloonSideForDraw(numeroRandom);
  if (side == BalloonSide::kNone) return;
  const auto& points = side == BalloonSide::kLeft ? spawnersIzq : spawnersDer;
  // Two templates are the least that work, because position 0 is not drawn.
  if (points.empty() || templates_.size() < 2) return;
  const engine::GameObject* point =
      points[static_cast<std::size_t>(RunRandom().Int(0, static_cast<int>(points.size())))].Get();
  // Positions 1 to 25 (or fewer when the content holds fewer); the first is never drawn.
  const int last = std::min<int>(25, static_cast<int>(templates_.size()) - 1);
  // With 10 templates last is 9, and Int(1, 10) gives positions 1 to 9.
  const auto& chosen = templates_[static_cast<std::size_t>(RunRandom().Int(1, last + 1))];
  if (!point || !chosen) return;
  const engine::Vector3 at = point->transform().position();
  engine::GameObject& made = runtime()->Instantiate(chosen->root(), at, engine::Quaternion{});
  if (auto* balloon = made.GetComponent<GloboMinijuego>())
    balloon->sentido = side == BalloonSide::kLeft ? "derecha" : "izquierda";
  if (auto* bob = made.GetComponent<Flotacion>()) bob->altura = at.y;
}

void BalloonGame::PausaJuego() {
  if (engine::Button* pause = botonPausa.Get()) pause->SetInteractable(false);
  SetText(gamePausedText, Label("label_minigamepaused"));
  SetText(continueText, Label("label_continue"));
  SetText(exitText, Label("label_minigame_exit"));
  // The flag is needed besides the time scale: Update still runs at scale 0, and without it taps
  // would pop and Spawner would go on drawing each frame.
  pausa = true;
  if (engine::AudioSource* speaker = bocina.Get()) speaker->Pause();
  Show(panelPausa, true);
  engine::Time::SetTimeScale(0);
}

void BalloonGame::ContinuaJuego() {
  if (engine::Button* pause = botonPausa.Get()) pause->SetInteractable(true);
  pausa = false;
  if (engine::AudioSource* speaker = bocina.Get()) speaker->UnPause();
  Show(panelPausa, false);
  engine::Time::SetTimeScale(1);
}

void BalloonGame::ReiniciarJuego() {
  // Hidden during the countdown; IniciaBaile shows it again once the new round is under way.
  if (engine::Button* pause = botonPausa.Get()) pause->gameObject().SetActive(false);
  // Clears the round's tallies only. Coins and experience already paid stay with the player.
  globosReventados = coinsCollected = xpCollected = 0;
  SetText(globosReventadosText, "0");
  SetText(tiempoText, "0");
  ShowOverlay(false);
  Show(panelGameOver, false);
  StartCoroutine(ActivaCuentaRegresiva());
}

void BalloonGame::SalirDelJuego() {
  GameManager::Current().enMinijuego = false;
  SetDance(0);
  // The time scale is global, so leaving from the pause panel without this would keep the rest of
  // the game frozen.
  engine::Time::SetTimeScale(1);
  SetMusicVolume(1);
  // Saved before the move to the city, so that a round left midway keeps what it paid.
  if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
  if (RoomNavigation* navigation = runtime()->FindObjectOfType<RoomNavigation>()) navigation->GoToCity();
}

}  // namespace game
