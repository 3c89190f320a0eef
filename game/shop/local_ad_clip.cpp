/*
 * Plays a drawn five-second clip in place of a rewarded video and reports how it ended. Show
 * either answers at once from the script or builds a canvas whose player advances by unscaled
 * time. The player's end, its close control or its destruction leads back to Ended, which frees
 * the service and hands the outcome to the stored callback. Initialize has to come first; a wait
 * of 1.5 seconds follows it and each played clip.
 */
#include "game/shop/local_ad_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"

namespace game {
namespace {

using ui::Place;

// Over every canvas of the scene.
constexpr int kClipCanvasOrder = 1000;
// The picture stands in the middle of the card's sky.
constexpr float kPictureY = 120;

// Unscaled time, so the pretend load goes on while game time is slowed or paused.
double Now() {
  return engine::Time::unscaledTime();
}

void BuildClip(engine::Scene& scene, const std::shared_ptr<LocalAdClip>& service) {
  engine::GameObject& canvasObject = ui::MakeCanvas(scene, "AdClip");
  canvasObject.SetTag("Untagged");  // the scene's own canvas stays the one found by tag
  canvasObject.GetComponent<engine::Canvas>()->SetSortingOrder(kClipCanvasOrder);
  engine::Transform& root = canvasObject.transform();
  ui::MakeImage(root, "AdClipBackdrop", Place::Fill(), {}, engine::Color(0.1f, 0.06f, 0.16f, 0.92f));
  engine::Transform& card =
      ui::MakeImage(root, "AdClipCard", Place::At(0.5f, 0.5f, 820, 1100), "UI/AdClipCard").transform();
  auto& player = canvasObject.AddComponent<AdClipPlayer>();
  player.service = service;
  engine::Image& glow = ui::MakeImage(card, "AdClipGlow", Place::At(0.5f, 0.5f, 600, 600, 0, kPictureY),
                                      "UI/TurningRays", engine::Color::FromBytes(255, 216, 107, 190));
  // Decoration takes no pointer hits; the same holds for the picture, the bar and the count below.
  glow.SetRaycastTarget(false);
  player.glow = &glow;
  engine::Image& picture =
      ui::MakeImage(card, "AdClipPicture", Place::At(0.5f, 0.5f, 280, 280, 0, kPictureY), "UI/AdClipStar");
  picture.SetRaycastTarget(false);
  player.picture = &picture;
  ui::MakeImage(card, "AdClipTrack", Place::At(0.5f, 0, 640, 40, 0, 110), {},
                engine::Color::FromBytes(233, 220, 247))
      .SetRaycastTarget(false);
  engine::Image& bar = ui::MakeImage(card, "AdClipProgress", Place::At(0.5f, 0, 640, 40, 0, 110), {},
                                     engine::Color::FromBytes(143, 209, 139));
  bar.SetType(engine::Image::Type::kFilled);
  bar.SetFillMethod(engine::Image::FillMethod::kHorizontal);
  bar.SetFillOrigin(0);
  // The fill runs from 0 to 1 and Update drives it: 2 s into a 5 s clip gives 0.4.
  bar.SetFillAmount(0);
  bar.SetRaycastTarget(false);
  player.progress = &bar;
  engine::Text& count = ui::MakeText(card, "AdClipCountdown", Place::At(0.5f, 0, 200, 90, 0, 200), "", 64);
  count.SetRaycastTarget(false);
  player.countdown = &count;
  engine::Image& close =
      ui::MakeImage(card, "CloseAdClip", Place::At(1, 1, 110, 110, -50, -50), "UI/ButtonClose");
  auto& button = close.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&close);
  // The listener resolves this reference at the click, so a click after the player is gone does
  // nothing.
  engine::Ref<AdClipPlayer> ref = &player;
  button.onClick().AddListener([ref] {
    if (AdClipPlayer* p = ref.Get()) p->Close();
  });
  player.Update();  // the first look before the first frame
}

}  // namespace

void LocalAdClip::Initialize(std::string_view gameId, bool testMode) {
  gameId_ = std::string(gameId);
  testMode_ = testMode;
  // A repeated call takes over the identifier and the mode but does not restart the load wait.
  if (initialized_) return;
  initialized_ = true;
  readyAt_ = Now() + kLoadSeconds;
}

bool LocalAdClip::IsReady(std::string_view /*placementId*/) const {
  // Scripted plays need this too: with kFinish set, a Show before the wait is over still reports
  // kFailed.
  return initialized_ && !playing_ && script_ != Script::kNotReady && Now() >= readyAt_;
}

void LocalAdClip::Show(std::string_view placementId, Done done) {
  if (!IsReady(placementId)) {
    engine::Log::Warning("rewarded video: no clip ready for \"" + std::string(placementId) + "\"");
    if (done) done(engine::AdOutcome::kFailed);
    return;
  }
  // Scripted outcomes answer inside the call and leave playing_ and readyAt_ alone, so another
  // Show can follow without a new wait.
  switch (script_) {
    case Script::kFinish:
      if (done) done(engine::AdOutcome::kFinished);
      return;
    case Script::kSkip:
      if (done) done(engine::AdOutcome::kSkipped);
      return;
    case Script::kFail:
      if (done) done(engine::AdOutcome::kFailed);
      return;
    case Script::kPlay:
    case Script::kNotReady:
      break;
  }
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) {
    if (done) done(engine::AdOutcome::kFailed);
    return;
  }
  // The state is stored before the canvas is built, because BuildClip already runs the player's
  // first Update, which may report back through Ended.
  playing_ = true;
  done_ = std::move(done);
  // The clip holds the service weakly: a reset of the run's services ends the report.
  BuildClip(runtime->ActiveScene(), shared_from_this());
}

void LocalAdClip::Ended(engine::AdOutcome outcome) {
  playing_ = false;
  readyAt_ = Now() + kLoadSeconds;  // the next clip loads anew
  // The callback is moved to a local and the member cleared before the call, so the service is
  // already between clips when the callback runs.
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(outcome);
}

void AdClipPlayer::Update() {
  if (ended_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  // Capped, since the last frame usually overshoots: 5.02 s would otherwise give more than a full
  // bar.
  const float t = std::min(elapsed_ / LocalAdClip::kClipSeconds, 1.0f);
  if (engine::Image* g = glow.Get()) g->transform().SetLocalEulerAngles({0, 0, -elapsed_ * 40});
  if (engine::Image* p = picture.Get()) {
    // The bounce runs from 0 to 1. At 0 the picture sits at y 80, 1.08 wide and 0.92 tall; at 1 it
    // is at y 170 with its plain scale.
    const float bounce = std::abs(std::sin(elapsed_ * 3.2f));
    p->transform().SetLocalPosition({0, kPictureY - 40 + 90 * bounce, 0});
    const float squash = 1 + 0.08f * (1 - bounce);
    p->transform().SetLocalScale({squash, 2 - squash, 1});
  }
  if (engine::Image* bar = progress.Get()) bar->SetFillAmount(t);
  // Rounds up, so the count starts at 5. The small subtraction absorbs float error: 3.00005 s left
  // still shows 3 and not 4.
  if (engine::Text* text = countdown.Get())
    text->SetText(std::to_string(static_cast<int>(std::ceil(LocalAdClip::kClipSeconds - elapsed_ - 1e-4f))));
  if (elapsed_ >= LocalAdClip::kClipSeconds) End(engine::AdOutcome::kFinished);
}

void AdClipPlayer::Close() {
  End(elapsed_ >= LocalAdClip::kClipSeconds ? engine::AdOutcome::kFinished : engine::AdOutcome::kSkipped);
}

void AdClipPlayer::OnDestroy() {
  // A scene change mid-clip: the clip was not watched to its end.
  if (ended_) return;
  ended_ = true;
  if (std::shared_ptr<LocalAdClip> clip = service.lock()) clip->Ended(engine::AdOutcome::kSkipped);
}

void AdClipPlayer::End(engine::AdOutcome outcome) {
  if (ended_) return;
  // Set before Destroy, so that the OnDestroy it leads to does not report the same clip again as
  // skipped.
  ended_ = true;
  if (engine::Runtime* world = runtime()) world->Destroy(gameObject());
  if (std::shared_ptr<LocalAdClip> clip = service.lock()) clip->Ended(outcome);
}

std::shared_ptr<LocalAdClip> InstallLocalAdClip() {
  // It has to be owned by a shared pointer, because Show passes shared_from_this to the clip.
  auto clip = std::make_shared<LocalAdClip>();
  engine::SetRewardedVideos(clip);
  return clip;
}

}  // namespace game
