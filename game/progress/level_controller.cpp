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
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"
#include "game/progress/level_rewards.h"
#include "game/progress/level_rule.h"
#include "game/progress/progress_link.h"

namespace game {
namespace {

std::string Localised(const char* key) {
  return CurrentLanguage::Table().getString(key);
}

// A huge paid-in sum must not wrap the total round to a negative number.
int SaturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Times(int amount) {
  return "x" + std::to_string(amount);
}

}  // namespace

void LevelController::Start() {
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
}

void LevelController::ActualizaXP(int xp) {
  ProgressValues& v = ProgressLink::Current().values;
  if (*v.puntos <= kPointsCap) {
    *v.puntos = SaturatingAdd(*v.puntos, xp);
    const int level = LevelForPoints(*v.puntos);
    if (level != *v.nivel && level != 0) SubeDeNivel(level);
  }
  *v.puntosMeta = PointsForLevel(*v.nivel + 1);
  *v.puntosBase = *v.puntosMeta - PointsForLevel(*v.nivel);
}

void LevelController::SubeDeNivel(int nivel) {
  if (descripcionRecompensas) descripcionRecompensas->SetText(Localised("label_level_up"));
  if (Mayor) Mayor->SetActive(true);
  if (armLeft) armLeft->SetTrigger("ArmLeftFast");
  if (armRight) armRight->SetTrigger("ArmRightFast");
  if (mayorHead) mayorHead->SetTrigger("MayorFastHeadRotation");
  if (textoNivelNuevo) textoNivelNuevo->SetText(std::to_string(nivel));
  *ProgressLink::Current().values.nivel = nivel;
  EligeRecompensas(nivel);
  for (auto& confetti : particulasConfetti)
    if (confetti) confetti->Play();
  ReproduceSonidoLevelUp();
  EstadoPanelSubesNivel(true);
  ProgressLink::Current().refreshLevelTitle();
}

void LevelController::SetSlot(int slot, const std::shared_ptr<engine::Sprite>& picture, std::string caption) {
  if (recompensasSlots[slot - 1]) recompensasSlots[slot - 1]->SetActive(true);
  if (recompensa[slot - 1]) recompensa[slot - 1]->SetSprite(picture);
  if (descripcionRecompensa[slot - 1]) descripcionRecompensa[slot - 1]->SetText(std::move(caption));
}

void LevelController::EligeRecompensas(int nivel) {
  const std::optional<LevelReward> reward = RewardForLevel(nivel);
  if (!reward) return;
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
  ProgressValues& v = ProgressLink::Current().values;
  *v.coins = SaturatingAdd(*v.coins, reward->coins);
  *v.premiumCoins = SaturatingAdd(*v.premiumCoins, reward->starCoins);
  if (reward->notice == LevelReward::Unlock::kRoom) newRoomUnlockedNotif();
  if (reward->notice == LevelReward::Unlock::kGarden) newGardenUnlockedNotif();
}

void LevelController::EstadoPanelSubesNivel(bool estado) {
  if (panelSubesDeNivel) panelSubesDeNivel->SetActive(estado);
  if (estado) {
    ProgressLink::Current().switchDimmingOverlay(true);
    return;
  }
  for (auto& confetti : particulasConfetti)
    if (confetti) confetti->Stop();
  if (Mayor) Mayor->SetActive(false);
}

void LevelController::ReproduceSonidoLevelUp() {
  Invoke([] { ProgressLink::Current().playLevelUpSound(); }, 0.3f);
}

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
  const ProgressValues& v = ProgressLink::Current().values;
  puntosDiferencia = *v.puntosMeta - *v.puntos;
  if (content) content->SetFillAmount(FillFor(*v.puntos, *v.nivel, *v.puntosMeta));
}

float LevelBarController::FillFor(int puntos, int nivel, int puntosMeta) {
  const int start = PointsForLevel(nivel);
  const int span = puntosMeta - start;
  if (span <= 0) return 1;
  return std::clamp(static_cast<float>(static_cast<std::int64_t>(puntos) - start) / span, 0.0f, 1.0f);
}

}  // namespace game
