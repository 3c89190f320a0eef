/*
 * Shows the pet's three needs as bars and explains them in a small tag when tapped. BuildNeedBars
 * creates the objects and wires the references; from then on each bar's Update reads the house
 * data, cuts the need to 100, sets the fill and switches the pulse on or off. A tap on a bar or on
 * the level display goes through a button listener to HUDDescriptionTag, which places the tag,
 * writes its text and hides it again after a delay.
 */
#include "game/pet/life/need_bars.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"

namespace game {
namespace {

// Two limits for one cut: fractional needs are low strictly below 35, whole ones up to and
// including 34. A health of 34.9 is low and 35 is not, just as a fullness of 34 is low and 35 is
// not.
constexpr float kLowBelow = 35.0f;
constexpr int kFullnessLowAtMost = 34;
constexpr float kTagSeconds = 3;

// The bar pulses between its resting size and a little larger, over and over, while enabled.
std::shared_ptr<const engine::AnimatorController> BlinkController(float rest) {
  // The curve returns to the resting size at 0.6, which is also the clip's length, so the loop
  // repeats without a jump. A rest of 0.5 swells to 0.56 at 0.3 seconds and is back at 0.5 at 0.6.
  const float big = rest * 1.12f;
  auto curve = [&](const char* axis) {
    return nlohmann::json{{"path", ""},
                          {"property", std::string("localScale.") + axis},
                          {"keys", {{0, rest}, {0.3, big}, {0.6, rest}}}};
  };
  return engine::AnimatorController::FromJson({{"layers",
                                                {{{"name", "Base"},
                                                  {"weight", 1},
                                                  {"defaultState", "Parpadeo"},
                                                  {"states",
                                                   {{{"name", "Parpadeo"},
                                                     {"clip",
                                                      {{"name", "Parpadeo"},
                                                       {"length", 0.6},
                                                       {"loop", true},
                                                       {"curves", {curve("x"), curve("y")}}}}}}}}}}});
}

std::string Percent(long rounded) {
  return std::to_string(rounded) + "%";
}

}  // namespace

bool NeedIsLow(float need) {
  return need < kLowBelow;
}
bool NeedIsLow(int need) {
  return need <= kFullnessLowAtMost;
}
// Rounds to the nearest whole number, while NeedIsLow tests the unrounded value: 34.6 reads "35%"
// and still counts as low.
std::string NeedPercent(float need) {
  return Percent(std::lround(need));
}
std::string NeedPercent(int need) {
  return Percent(need);
}

// Fills only references that are still unset. MakeBar has already set the animator, so for its
// bars just the house data is looked up here.
void NeedBarController::Start() {
  if (!dato) dato = HouseData(*this);
  if (!indicadorAnimator) indicadorAnimator = gameObject().GetComponent<engine::Animator>();
}

// Without house data the bar stays as it was. The cut value is written back to the house data, not
// just used for display, so whatever reads the need afterwards gets at most 100.
void NeedBarController::Update() {
  DataInicialization* d = dato.Get();
  if (!d) return;
  float shown = 0;
  bool low = false;
  // The one place a need is cut back to 100.
  switch (need_) {
    case NeedKind::kHealth:
      d->salud = std::min(d->salud, 100.0f);
      shown = d->salud, low = NeedIsLow(d->salud);
      break;
    case NeedKind::kHygiene:
      d->higiene = std::min(d->higiene, 100.0f);
      shown = d->higiene, low = NeedIsLow(d->higiene);
      break;
    case NeedKind::kFullness:
      d->hambre = std::min(d->hambre, 100);
      shown = static_cast<float>(d->hambre), low = NeedIsLow(d->hambre);
      break;
  }
  engine::Animator* blink = indicadorAnimator.Get();
  if (low) {
    if (blink && !blink->enabled()) blink->SetEnabled(true);
  } else {
    // The animator goes off before the scale is restored, because the pulse can stop anywhere in
    // its swing and would otherwise leave the bar enlarged.
    if (blink && blink->enabled()) blink->SetEnabled(false);
    const engine::Vector3 rest{escala[0], escala[1], escala[2]};
    if (transform().localScale() != rest) transform().SetLocalScale(rest);
  }
  // The fill is a fraction, so a need of 72 gives 0.72.
  if (engine::Image* fill = content.Get()) fill->SetFillAmount(shown / 100.0f);
}

void HUDDescriptionTag::Start() {
  if (!scriptManager) scriptManager = SceneRegistry(*this);
}

// Looked up anew at each tap, so nothing is held between taps; with no registry or no house data
// the Show methods report 0%.
DataInicialization* HUDDescriptionTag::Needs() const {
  ScriptManager* registry = scriptManager.Get();
  return registry ? registry->dataInit.Get() : nullptr;
}

void HUDDescriptionTag::ShowLove() {
  DataInicialization* d = Needs();
  Show(58.4f, -33.6f,
       CurrentLanguage::Table().getString("label_status_love") + " " + NeedPercent(d ? d->salud : 0.0f));
}
void HUDDescriptionTag::ShowHungry() {
  DataInicialization* d = Needs();
  Show(58.4f, 3.1f,
       CurrentLanguage::Table().getString("label_status_hunger") + " " + NeedPercent(d ? d->hambre : 0));
}
void HUDDescriptionTag::ShowHigiene() {
  DataInicialization* d = Needs();
  Show(-6.2f, -28.1f,
       CurrentLanguage::Table().getString("label_status_hygiene") + " " + NeedPercent(d ? d->higiene : 0.0f));
}
void HUDDescriptionTag::ShowNivel() {
  Show(543.2f, 96.7f, CurrentLanguage::Table().getString("label_status_levelxp"));
}

// Showing the tag again while it is up restarts its time: a second tap after 2 seconds cancels the
// first countdown, and the tag stays until 5 seconds after the first tap. StopAllCoroutines ends
// whatever this component has running, so another coroutine started here would be stopped too.
void HUDDescriptionTag::Show(float x, float y, const std::string& text) {
  engine::GameObject* tag = descriptionHUDTag.Get();
  if (!tag) return;
  if (auto* rect = tag->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, y});
  if (tag->activeSelf())
    StopAllCoroutines();
  else
    tag->SetActive(true);
  StartCoroutine(DesactivaTagDesc());
  if (engine::Text* shown = descText.Get()) shown->SetText(text);
}

engine::Task HUDDescriptionTag::DesactivaTagDesc() {
  co_await engine::WaitForSeconds(kTagSeconds);
  // The reference is resolved again after the wait, since the tag object may have been destroyed
  // meanwhile.
  if (engine::GameObject* tag = descriptionHUDTag.Get()) tag->SetActive(false);
}

namespace {

using ui::Place;

// The bar component is added first because its own escala gives the resting size, used both for
// the initial scale and for the pulse. The member pointer decides which message a tap on this bar
// shows.
template <class Bar>
void MakeBar(engine::Transform& area, const char* name, float y, const char* symbol, engine::Color tint,
             HUDDescriptionTag& tag, void (HUDDescriptionTag::*show)()) {
  engine::Image& back = ui::MakeImage(area, name, Place::At(0, 1, 300, 56, 190, y), "UI/NeedBarBack");
  auto& bar = back.gameObject().AddComponent<Bar>();
  const float rest = bar.escala[0];
  back.transform().SetLocalScale({rest, rest, rest});
  engine::Image& fill = ui::MakeImage(back.transform(), "Content", Place::Fill(), "UI/NeedBarFill", tint);
  fill.SetType(engine::Image::Type::kFilled);
  fill.SetFillMethod(engine::Image::FillMethod::kHorizontal);
  // Fill and symbol ignore touches, so a tap lands on the back image, which carries the button.
  fill.SetRaycastTarget(false);
  bar.content = &fill;
  ui::MakeImage(back.transform(), "Symbol", Place::At(0, 0.5f, 72, 72, 0, 0), symbol).SetRaycastTarget(false);
  auto& blink = back.gameObject().AddComponent<engine::Animator>();
  blink.SetController(BlinkController(rest));
  // Starts switched off, so a bar does not pulse before Update has found its need low.
  blink.SetEnabled(false);
  bar.indicadorAnimator = &blink;
  auto& button = back.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&back);
  // The listener holds a Ref and checks it at each tap, so a button that outlives the tag does
  // nothing instead of using a dead pointer.
  engine::Ref<HUDDescriptionTag> owner = &tag;
  button.onClick().AddListener([owner, show] {
    if (HUDDescriptionTag* live = owner.Get()) (live->*show)();
  });
}

}  // namespace

// Held from the top's middle like the header, whose column of event buttons stands at the bars' left: on a
// screen wider than a phone's the header stays centred, and bars held from the left edge went under it.
void BuildNeedBars(engine::Transform& canvas, engine::GameObject* levelDisplay) {
  // The x offset turns a distance from the left edge into one from the middle: at a reference
  // width of 1000 it would be 340 - 500 = -160, which is 340 from the left edge. The bars inside
  // step down by 70 and are 56 high before scaling, leaving 14 between them.
  engine::GameObject& area = ui::MakeElement(
      canvas, "StatusNeeds", Place::At(0.5f, 1, 400, 260, 340 - ui::kReferenceSize.x / 2, -400));
  auto& tag = area.AddComponent<HUDDescriptionTag>();
  MakeBar<HealthBarControlller>(area.transform(), "LoveBar", -40, "UI/NeedLove",
                                engine::Color::FromBytes(242, 138, 165), tag, &HUDDescriptionTag::ShowLove);
  MakeBar<HungryBarController>(area.transform(), "HungerBar", -110, "UI/NeedFood",
                               engine::Color::FromBytes(246, 176, 92), tag, &HUDDescriptionTag::ShowHungry);
  MakeBar<HigieneBarController>(area.transform(), "HygieneBar", -180, "UI/NeedClean",
                                engine::Color::FromBytes(140, 200, 240), tag,
                                &HUDDescriptionTag::ShowHigiene);
  engine::Image& box =
      ui::MakeImage(area.transform(), "DescriptionHUDTag", Place::At(0.5f, 0.5f, 420, 90), "UI/StatusTag");
  // The tag can lie over the bars, so neither its box nor its text takes touches meant for them.
  box.SetRaycastTarget(false);
  engine::Text& text = ui::MakeText(box.transform(), "DescText", Place::Fill(), "", 34);
  text.SetRaycastTarget(false);
  tag.descriptionHUDTag = &box.gameObject();
  tag.descText = &text;
  box.gameObject().SetActive(false);
  // The level display is optional. A button it already has is reused, which keeps that button's
  // other listeners.
  if (levelDisplay) {
    auto& button = levelDisplay->GetComponent<engine::Button>()
                       ? *levelDisplay->GetComponent<engine::Button>()
                       : levelDisplay->AddComponent<engine::Button>();
    engine::Ref<HUDDescriptionTag> owner = &tag;
    button.onClick().AddListener([owner] {
      if (HUDDescriptionTag* live = owner.Get()) live->ShowNivel();
    });
  }
}

}  // namespace game
