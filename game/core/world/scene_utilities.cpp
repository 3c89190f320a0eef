// The scene utilities' timers, fades and per-frame steps.
#include "game/core/world/scene_utilities.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/platform/frame_rate.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"

namespace game {

// With length 1, 0.3 stays 0.3, 1.4 folds back to 0.6 and 2.5 gives 0.5. A negative x mirrors the
// positive one. The early return for a length of zero or less keeps fmod from dividing by zero.
float PingPong(float x, float length) {
  if (length <= 0) return 0;
  const float t = std::fmod(std::abs(x), length * 2);
  return t <= length ? t : length * 2 - t;
}

// ---- fades ----

void FadeImage::Start() {
  StartCoroutine(Espera());
}

// The wait does not depend on how far the colour has come: the object is hidden when the time is
// up, even in the middle of a blend.
engine::Task FadeImage::Espera() {
  co_await engine::WaitForSeconds(espera5seg);
  gameObject().SetActive(false);
}

void FadeImage::Update() {
  engine::Image* image = imagen.Get();
  if (!image) return;
  const float f = PingPong(engine::Time::deltaTime() * velocidad, 1);
  const engine::Color c = image->color();
  auto mix = [f](float from, float to) { return from + (to - from) * f; };
  image->SetColor(
      {mix(c.r, fadeColor.r), mix(c.g, fadeColor.g), mix(c.b, fadeColor.b), mix(c.a, fadeColor.a)});
}

void disappearAfter::Start() {
  StartCoroutine(Desvanece());
}

engine::Task disappearAfter::Desvanece() {
  co_await engine::WaitForSeconds(3);
  // Ten steps of a tenth each, counted down from 1, the last one landing on exactly 0.
  float a = 1;
  for (int step = 0; step < 10; ++step) {
    // Repeated subtraction of 0.1f gathers rounding error, so the last step sets 0 outright. The
    // first step shows 0.9 at about 3 s and the last shows 0 at about 3.9 s.
    a = step == 9 ? 0 : a - 0.1f;
    // The colour is written as white with the new alpha, so any tint the sprite had is lost at the
    // first step.
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetColor({1, 1, 1, a});
    co_await engine::WaitForSeconds(0.1f);
  }
  co_await engine::NextFrame();
}

// ---- timed removals ----

void Destroy5seconds::Start() {
  engine::Destroy(gameObject(), 5);
}

void Destroy10seconds::Start() {
  engine::Destroy(gameObject(), 10);
}

void DesactivarOBJ::Start() {
  StartCoroutine("Desactivar", Desactivar());
}

// Only hides the object, so it can be shown again, unlike the timed removals above.
engine::Task DesactivarOBJ::Desactivar() {
  co_await engine::WaitForSeconds(tiempo);
  gameObject().SetActive(false);
}

void DesactivarOBJ::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("tiempo", tiempo);
}

void DeactivateObject::Deactivate() {
  gameObject().SetActive(false);
}

void DestroyParticlesBelow::Start() {
  // The buffer is sized once to the emitter's maximum so the repeated passes can reuse it. A
  // negative maximum becomes 0, since converting it to size_t would ask for an enormous buffer.
  m_System = gameObject().GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* system = m_System.Get())
    m_Particles.resize(static_cast<std::size_t>(std::max(system->maxParticles(), 0)));
  // The first pass runs at once; the repeating ones begin 0.1 s later.
  Limpia();
  InvokeRepeating([this] { Limpia(); }, 0.1f, 0.1f);
}

void DestroyParticlesBelow::Limpia() {
  engine::ParticleSystem* system = m_System.Get();
  if (!system) return;
  const int alive = system->GetParticles(m_Particles);
  // Bounded by both the reported count and the buffer size, so a count larger than the buffer
  // cannot index past its end.
  for (int i = 0; i < alive && i < static_cast<int>(m_Particles.size()); ++i) {
    engine::Particle& p = m_Particles[static_cast<std::size_t>(i)];
    // A negative remaining lifetime marks the particle as expired. The change is made in
    // m_Particles and reaches the emitter only through SetParticles below.
    if (p.position.y < destroyBelow) p.remainingLifetime = -1;
  }
  system->SetParticles(m_Particles, alive);
}

void DestroyParticlesBelow::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("destroyBelow", destroyBelow);
}

// ---- hold buttons ----

void UI_HoldButton::Update() {
  // The pointer events only flip IsHolding; the calls come from here, once per frame. Listeners
  // that move something must therefore scale by the frame time, as the camera pans do.
  if (IsHolding) OnHold.Invoke();
}

void UI_HoldButtonCooldown::OnPointerUp(const engine::PointerEventData&) {
  IsHolding = false;
  // Clearing the time keeps short presses from adding up: with a cooldown of 0.5 s, two presses of
  // 0.3 s call nothing.
  deltaCooldown = 0;
}

void UI_HoldButtonCooldown::Update() {
  if (IsHolding) deltaCooldown += engine::Time::deltaTime();
  // The first call comes after a full cooldown, not on the press. Time beyond the cooldown is
  // dropped, so the interval stretches to the next whole frame.
  if (deltaCooldown >= ScrollCooldown) {
    OnHold.Invoke();
    deltaCooldown = 0;
  }
}

void UI_HoldButtonCooldown::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("ScrollCooldown", ScrollCooldown);
}

// ---- loading screens ----

namespace {

// Empty references are skipped, so a loading screen may lack some of the pictures.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void RandomLoader::Start() {
  const int r = RunRandom().Int(1, 4);
  // Only a roll of 3 gives the blue look. The same flag drives backgrounds, pets and text colour,
  // so the two looks never mix.
  const bool rosa = r != 3;
  Show(FondoRosa, rosa);
  Show(PetRosa, rosa);
  Show(FondoAzul, !rosa);
  Show(PetAzul, !rosa);
  if (engine::GameObject* texto = Texto.Get()) {
    if (auto* label = texto->GetComponent<engine::Text>())
      label->SetColor(rosa ? engine::Color::FromBytes(164, 54, 82) : engine::Color::FromBytes(66, 123, 132));
  }
}

// Euclid's algorithm: 1536 and 2048 pass through (2048, 1536), (1536, 512) and (512, 0) to give
// 512. When a is smaller than b, the first call merely swaps them. Two zeros give 0, which the
// callers test before dividing.
int AspectCheck::gcd(int a, int b) {
  return b == 0 ? a : gcd(b, a % b);
}

// Compares the reduced width with 3 and the height with 4, so it matches upright screens: 1536 by
// 2048 passes, 2048 by 1536 does not.
bool AspectCheck::isFourThreeAspect() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  const int g = gcd(w, h);
  return g != 0 && w / g == 3 && h / g == 4;
}

// Also for upright screens: 1080 by 1920 reduces by 120 to 9 and 16.
bool AspectCheck::isSixteenNineAspect() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  const int g = gcd(w, h);
  return g != 0 && w / g == 9 && h / g == 16;
}

void LoadingIcon::Update() {
  const engine::Image* bar = barraCarga.Get();
  engine::Image* icon = bunnyIconCarga.Get();
  if (!bar || !icon) return;
  // A half-full bar puts the icon at 150. From a fill of about 0.933 the icon stays at 280 while
  // the bar goes on filling.
  posXBunny = std::clamp(bar->fillAmount() * 300.0f, 0.0f, 280.0f);
  if (auto* rect = icon->rectTransform()) rect->SetAnchoredPosition({posXBunny, rect->anchoredPosition().y});
}

// ---- animation states ----

void NotificationBoxBehaviour::OnStateUpdate(engine::Animator& animator,
                                             const engine::AnimatorStateInfo& state, int) {
  // normalizedTime counts in lengths of the animation, so 0.9 is nine tenths of the way through.
  // The flag is cleared together with the hiding, so the game state and the box agree.
  if (state.normalizedTime < 0.9f) return;
  GameManager::Current().logroVisitaActivado = false;
  animator.gameObject().SetActive(false);
}

void DisableBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                     int) {
  if (state.normalizedTime > 0.95f) animator.gameObject().SetActive(false);
}

// ---- drawing order, frame rate, overlay flag ----

void SetLayerForBackground::Start() {
  sprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

void SetLayerForBackground::Update() {
  // Written again every frame, so a changed sortingOrder takes effect at once and an order set on
  // the renderer elsewhere is replaced.
  if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->SetSortingOrder(sortingOrder);
}

void SetLayerForBackground::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("sortingOrder", sortingOrder);
}

// Applied once; changing sortingLayerName after Start has no effect on the emitter.
void SetParticleSortingLayer::Start() {
  if (auto* system = gameObject().GetComponent<engine::ParticleSystem>())
    system->SetSortingLayerName(sortingLayerName);
}

void SetParticleSortingLayer::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("sortingLayerName", sortingLayerName);
}

void FrameRate::Awake() {
  // The engine prefix is needed: inside this namespace, plain FrameRate means the component
  // itself.
  engine::FrameRate::SetTarget(60);
}

// Tied to enabling and disabling, so hiding the overlay releases the flag without the panel's code
// having to do it.
void ImagenBloqueadora::OnEnable() {
  GameManager::Current().interactuandoUI = true;
}

void ImagenBloqueadora::OnDisable() {
  GameManager::Current().interactuandoUI = false;
}

// Ties each component type to the name it is registered under; a new component here needs its own
// line to be found by name. Animation state behaviours go into their own global registry, not into
// r.
void RegisterSceneUtilities(engine::ComponentRegistry& r) {
  r.Register<FadeImage>("FadeImage");
  r.Register<Fading>("Fading");
  r.Register<disappearAfter>("disappearAfter");
  r.Register<Destroy5seconds>("Destroy5seconds");
  r.Register<Destroy10seconds>("Destroy10seconds");
  r.Register<Destroy15seconds>("Destroy15seconds");
  r.Register<DesactivarOBJ>("DesactivarOBJ");
  r.Register<DeactivateObject>("DeactivateObject");
  r.Register<DestroyParticlesBelow>("DestroyParticlesBelow");
  r.Register<UI_HoldButton>("UI_HoldButton");
  r.Register<UI_HoldButtonCooldown>("UI_HoldButtonCooldown");
  r.Register<RandomLoader>("RandomLoader");
  r.Register<LoadingIcon>("LoadingIcon");
  r.Register<SetLayerForBackground>("SetLayerForBackground");
  r.Register<SetParticleSortingLayer>("SetParticleSortingLayer");
  r.Register<FrameRate>("FrameRate");
  r.Register<ImagenBloqueadora>("ImagenBloqueadora");
  r.Register<Arreglador>("Arreglador");
  r.Register<iPhoneXCompat>("iPhoneXCompat");
  r.Register<iPhoneXPetCreator>("iPhoneXPetCreator");
  r.Register<iPhoneXPetStylist>("iPhoneXPetStylist");
  r.Register<iPhoneXShops>("iPhoneXShops");
  r.Register<iPhoneXTreasureMap>("iPhoneXTreasureMap");
  auto& states = engine::StateBehaviourRegistry::Global();
  states.Register<NotificationBoxBehaviour>("NotificationBoxBehaviour");
  states.Register<DisableBehaviour>("DisableBehaviour");
}

}  // namespace game
