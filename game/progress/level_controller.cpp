/*
 * Turns experience points into levels, pays the reward of a new level and keeps the header's level
 * bar filled. ActualizaXP adds the points and, when the level they give differs from the stored
 * one, calls SubeDeNivel, which stores it, has EligeRecompensas pay and picture the reward, and
 * opens the panel. Points, level and goal live in DataInicialization; LevelBarController only
 * reads them, once per frame.
 */
#include "game/progress/level_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/online/social/get_gifts.h"
#include "game/progress/level_rewards.h"
#include "game/progress/level_rule.h"
#include "game/progress/trophies.h"

namespace game {
namespace {

std::string Localised(const char* key) {
  return CurrentLanguage::Table().getString(key);
}

// A huge paid-in sum must not wrap the total round to a negative number.
int SaturatingAdd(int a, int b) {
  // Widening before the addition keeps the sum exact: 2147483000 + 1000 gives 2147484000, which is
  // then cut to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Times(int amount) {
  return "x" + std::to_string(amount);
}

}  // namespace

void LevelController::Awake() {
  engine::OfferService<Experience>(*this);
}

void LevelController::Start() {
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
}

void LevelController::ActualizaXP(int xp) {
  DataInicialization* data = HouseData(*this);
  if (!data) return;
  // The cap is tested before adding, so one payment can still carry the total past it; after that
  // the points stand still while the goal below is worked out as before.
  if (data->puntos <= kPointsCap) {
    data->puntos = SaturatingAdd(data->puntos, xp);
    const int level = LevelForPoints(data->puntos);
    // A sum that crosses several levels makes a single call with the final one: going from level 3
    // straight to 6 runs EligeRecompensas once, for 6. A result of 0 is not taken as a level.
    if (level != data->nivel && level != 0) SubeDeNivel(*data, level);
  }
  // The goal is a total and the base is the width of the current level. If level 4 began at 300
  // points and level 5 at 450, level 4 would have a goal of 450 and a base of 150.
  data->puntosMeta = PointsForLevel(data->nivel + 1);
  data->puntosBase = data->puntosMeta - PointsForLevel(data->nivel);
}

void LevelController::TrophyAward(TrophyLine line) {
  // The game:: prefix is needed, since the plain name would find this method instead of the free
  // function.
  if (DataInicialization* data = HouseData(*this)) game::TrophyAward(*data, line);
}

void LevelController::SubeDeNivel(DataInicialization& data, int nivel) {
  if (descripcionRecompensas) descripcionRecompensas->SetText(Localised("label_level_up"));
  if (Mayor) Mayor->SetActive(true);
  if (armLeft) armLeft->SetTrigger("ArmLeftFast");
  if (armRight) armRight->SetTrigger("ArmRightFast");
  if (mayorHead) mayorHead->SetTrigger("MayorFastHeadRotation");
  if (textoNivelNuevo) textoNivelNuevo->SetText(std::to_string(nivel));
  data.nivel = nivel;
  EligeRecompensas(nivel);
  for (auto& confetti : particulasConfetti)
    if (confetti) confetti->Play();
  ReproduceSonidoLevelUp();
  EstadoPanelSubesNivel(true);
  // The title reads the level the header shows, so the header goes first.
  data.puntosMeta = PointsForLevel(nivel + 1);
  // The goal is set ahead of this refresh because ActualizaXP works it out only after SubeDeNivel
  // has returned.
  data.ActualizaStatsUI();
  data.LevelNames();
}

// Slots count from 1 and the arrays from 0, so slot 2 is element 1. The number is not checked and
// must fit the arrays.
void LevelController::SetSlot(int slot, const std::shared_ptr<engine::Sprite>& picture, std::string caption) {
  if (recompensasSlots[slot - 1]) recompensasSlots[slot - 1]->SetActive(true);
  if (recompensa[slot - 1]) recompensa[slot - 1]->SetSprite(picture);
  if (descripcionRecompensa[slot - 1]) descripcionRecompensa[slot - 1]->SetText(std::move(caption));
}

void LevelController::EligeRecompensas(int nivel) {
  const std::optional<LevelReward> reward = RewardForLevel(nivel);
  // A level without a reward pays nothing and leaves the slots as they were.
  if (!reward) return;
  // Layouts fill two or three slots, so one left on from a longer reward would show beside a
  // shorter one.
  for (auto& slot : recompensasSlots)
    if (slot) slot->SetActive(false);
  for (auto& caption : descripcionRecompensa)
    if (caption) caption->SetText("");
  const std::string coins = Times(reward->coins);
  const std::string starCoins = Times(reward->starCoins);
  const std::string key =
      reward->key == LevelReward::KeyCaption::kGarden ? RetornaJardin() : RetornaHabitacion();
  auto setKey = [&](int slot) {
    if (reward->keyCaptionSize12 && descripcionRecompensa[slot - 1])
      descripcionRecompensa[slot - 1]->SetFontSize(12);
    SetSlot(slot, llaveRoomSprite, key);
  };
  // The layout only orders the pictures; the amounts paid below do not depend on it. Each case
  // starts at slot 2, so slot 1 stays off.
  switch (reward->layout) {
    case LevelReward::Layout::kStarCoinsCoins:
      SetSlot(2, monedasCash, starCoins), SetSlot(3, monedasSprite, coins);
      break;
    case LevelReward::Layout::kCoinsStarCoins:
      SetSlot(2, monedasSprite, coins), SetSlot(3, monedasCash, starCoins);
      break;
    case LevelReward::Layout::kStarCoinsKeyCoins:
      SetSlot(2, monedasCash, starCoins), setKey(3), SetSlot(4, monedasSprite, coins);
      break;
    case LevelReward::Layout::kCoinsStarCoinsKey:
      SetSlot(2, monedasSprite, coins), SetSlot(3, monedasCash, starCoins), setKey(4);
      break;
  }
  DataInicialization* data = HouseData(*this);
  // Coins are reached through a static function and are paid even without a data object; star
  // coins are a field of that object and need it.
  DataInicialization::coins() = SaturatingAdd(DataInicialization::coins(), reward->coins);
  if (data) data->premiumCoins = SaturatingAdd(data->premiumCoins, reward->starCoins);
  if (reward->notice == LevelReward::Unlock::kRoom) newRoomUnlockedNotif();
  if (reward->notice == LevelReward::Unlock::kGarden) newGardenUnlockedNotif();
}

// Opening turns the dimming on, but closing here does not turn it off, so a caller that passes
// false has to see to that.
void LevelController::EstadoPanelSubesNivel(bool estado) {
  if (panelSubesDeNivel) panelSubesDeNivel->SetActive(estado);
  if (estado) {
    if (GetGifts* gifts = SceneManager(*this, &ScriptManager::getGifts)) gifts->SwitchImagenBloqueadora(true);
    return;
  }
  for (auto& confetti : particulasConfetti)
    if (confetti) confetti->Stop();
  if (Mayor) Mayor->SetActive(false);
}

// The complete close: panel, confetti and mayor first, then the dimming that EstadoPanelSubesNivel
// leaves on.
void LevelController::CierraPanelSubesNivel() {
  EstadoPanelSubesNivel(false);
  if (GetGifts* gifts = SceneManager(*this, &ScriptManager::getGifts)) gifts->SwitchImagenBloqueadora(false);
}

// The sound player is looked up when the 0.3 s are over, not when the call is planned, and if
// there is none the level-up stays silent.
void LevelController::ReproduceSonidoLevelUp() {
  Invoke(
      [] {
        if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoLevelUp();
      },
      0.3f);
}

// Room and garden notices share the key picture and differ only in their text.
void LevelController::ShowUnlockNotice(const char* key) {
  if (notifBoxImg) notifBoxImg->SetSprite(llaveRoomSprite);
  if (notifBoxText) notifBoxText->SetText(Localised(key));
  if (notificationBox) notificationBox->SetActive(true);
}

void LevelController::newRoomUnlockedNotif() {
  ShowUnlockNotice("label_room_unlocked");
}

void LevelController::newGardenUnlockedNotif() {
  ShowUnlockNotice("label_garden_unlocked");
}

std::string LevelController::RetornaHabitacion() {
  return Localised("label_room");
}

std::string LevelController::RetornaJardin() {
  return Localised("label_garden");
}

void LevelBarController::Update() {
  // The lookup is repeated until the data object turns up and the reference is then kept; frames
  // before that leave the bar untouched.
  if (!dato) dato = HouseData(*this);
  const DataInicialization* data = dato.Get();
  if (!data) return;
  puntosDiferencia = data->puntosMeta - data->puntos;
  if (content) content->SetFillAmount(FillFor(data->puntos, data->nivel, data->puntosMeta));
}

// Gives the share of the current level already earned: if it began at 300 with a goal of 450, 375
// points would give 75 / 150 = 0.5.
float LevelBarController::FillFor(int puntos, int nivel, int puntosMeta) {
  const int start = PointsForLevel(nivel);
  const int span = puntosMeta - start;
  // A goal at or below the level's start leaves no width to divide by, so the bar shows full.
  if (span <= 0) return 1;
  // Subtracting in 64 bits avoids overflow, and the clamp shows points below the level's start as
  // an empty bar.
  return std::clamp(static_cast<float>(static_cast<std::int64_t>(puntos) - start) / span, 0.0f, 1.0f);
}

}  // namespace game
