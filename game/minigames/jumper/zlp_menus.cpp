/*
 * Carries the player's choices between the jumper's screens, with the preference store as the
 * link. The selection reads the token total and writes the chosen character and the unlocked
 * count, the statistics labels print stored values, and the sound switch keeps its volume there.
 * The level and city changes apply the coins to the save before they ask for the next scene.
 * Buttons hold no pointer to game code: they send an operation by name to an object, found by tag
 * unless it is already set. The random sound, colour and animation picks draw from RunRandom.
 */
#include "game/minigames/jumper/zlp_menus.h"

#include <charconv>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/pointer_event.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/platform_kind.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/text/random_source.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/run_random.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/jumper/zlp_game_controller.h"
#include "game/minigames/jumper/zlp_sound.h"

namespace game::Zintaloop {
namespace {

engine::PreferenceStore& Prefs() {
  return GameServices::Prefs();
}

// The shortest plain form: 12 as "12", 1.5 as "1.5".
std::string Number(float value) {
  // Called without a format, to_chars writes the fewest digits that read back as the same float.
  // It puts no terminating null, so the string is built from the two pointers. The to_string
  // fallback has six decimals, 1.5 as "1.500000".
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Replaces the alpha and keeps red, green and blue. Both kinds are walked because an icon may be
// built from world sprites or from interface images. The value is not multiplied in, so a part
// that was half clear before becomes fully opaque at 1.
void SetOpacity(engine::GameObject& root, float alpha) {
  for (auto* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Color colour = sprite->color();
    colour.a = alpha;
    sprite->SetColor(colour);
  }
  for (auto* image : root.GetComponentsInChildren<engine::Image>(true)) {
    engine::Color colour = image->color();
    colour.a = alpha;
    image->SetColor(colour);
  }
}

}  // namespace

int StoredPlayer(int fallback, int count) {
  const int stored = Prefs().GetInt(kCurrentPlayerKey, fallback);
  // With 5 characters the last index is 4, so a stored 5 is refused; a fallback of 2 is then used,
  // while a fallback of 7 gives 0. A count of 0 refuses every value and still returns 0, so a
  // caller with an empty list must check before indexing, as SetPlayer does.
  if (stored >= 0 && stored < count) return stored;
  engine::Log::Warning("the stored jumper character " + std::to_string(stored) + " is not on the list");
  return fallback >= 0 && fallback < count ? fallback : 0;
}

// --- ZLPPlayerSelection ------------------------------------------------------------------------------

void ZLPPlayerSelection::Start() {
  // The total is read first because UnlockedCount and SetPlayer both compare against it.
  tokens = Prefs().GetFloat(tokensPrefsName, 0);
  // The range check belongs to the shared character key. A value under another preference name is
  // taken as stored, and SetPlayer ignores it when it is outside the list.
  currentPlayer = playerPrefsName == kCurrentPlayerKey
                      ? StoredPlayer(currentPlayer, static_cast<int>(playerList.size()))
                      : Prefs().GetInt(playerPrefsName, currentPlayer);
  Prefs().SetInt(kCharactersUnlockedKey, UnlockedCount());
  SetPlayer(currentPlayer);
}

int ZLPPlayerSelection::UnlockedCount() const {
  int unlocked = 0;
  // A total equal to the price unlocks: 100 tokens against prices of 0, 100 and 250 give 2.
  for (const Types::PlayerUnlock& row : playerList)
    if (tokens >= static_cast<float>(row.tokensToUnlock)) ++unlocked;
  return unlocked;
}

// Shows character n even when it is locked, but stores it only when it is unlocked. Browsing past
// a locked character therefore leaves the last stored choice in force. currentPlayer is not
// changed here; that is up to the caller.
void ZLPPlayerSelection::SetPlayer(int n) {
  if (n < 0 || n >= static_cast<int>(playerList.size())) return;
  for (std::size_t i = 0; i < playerList.size(); ++i)
    if (engine::GameObject* icon = playerList[i].playerIcon.Get()) icon->SetActive(static_cast<int>(i) == n);
  const Types::PlayerUnlock& row = playerList[static_cast<std::size_t>(n)];
  const bool unlocked = tokens >= static_cast<float>(row.tokensToUnlock);
  if (engine::GameObject* icon = row.playerIcon.Get()) SetOpacity(*icon, unlocked ? 1.0f : 0.3f);
  if (engine::GameObject* badge = tokenIcon.Get()) {
    badge->SetActive(!unlocked);
    // The badge shows what is still missing: a price of 250 with 100 tokens gives "150". For an
    // unlocked character the number is zero or negative, but the badge has just been hidden.
    if (engine::Text* text = ChildText(badge, "Text"))
      text->SetText(Number(static_cast<float>(row.tokensToUnlock) - tokens));
  }
  if (!unlocked) return;
  Prefs().SetInt(playerPrefsName, n);
  Prefs().SetInt(kCharactersUnlockedKey, UnlockedCount());
}

void ZLPPlayerSelection::ChangePlayer(int changeValue) {
  const int count = static_cast<int>(playerList.size());
  if (count == 0) return;
  currentPlayer += changeValue;
  // Steps past either end wrap round: with 4 characters, 3 + 1 goes to 0 and 0 - 1 goes to 3. The
  // wrap goes to the end of the list, not to a remainder, so 3 + 3 also goes to 0.
  if (currentPlayer > count - 1) currentPlayer = 0;
  if (currentPlayer < 0) currentPlayer = count - 1;
  SetPlayer(currentPlayer);
}

// --- ZLPStatistics -----------------------------------------------------------------------------------

void ZLPStatistics::Start() {
  // One row for each label: the scene object to find, the caption, the key, the type to read it
  // as, and the int shown when nothing is stored. Tokens are read as a float, as in the selection.
  // The unlocked count defaults to 1, so the screen does not show 0 before the selection has
  // stored a count.
  struct Row {
    const char* object;
    const char* text;
    std::string_view key;
    bool isFloat;
    int absent;
  };
  static constexpr Row kRows[] = {
      {"TextDistance", "LONGEST DISTANCE: ", kLongestDistanceKey, false, 0},
      {"TextStreak", "LONGEST STREAK: ", kLongestStreakKey, false, 0},
      {"TextTokens", "TOTAL TOKENS: ", kTokensKey, true, 0},
      {"TextPowerups", "TOTAL POWERUPS: ", kTotalPowerupsKey, false, 0},
      {"TextPowerupStreak", "LONGEST POWERUP: ", kLongestPowerupKey, false, 0},
      {"TextCharacters", "CHARACTERS UNLOCKED: ", kCharactersUnlockedKey, false, 1},
  };
  for (const Row& row : kRows) {
    engine::GameObject* object = runtime()->Find(row.object);
    engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
    // A label that is absent from the scene is skipped, and the rest are still filled.
    if (!label) continue;
    const std::string value = row.isFloat ? Number(Prefs().GetFloat(row.key, 0))
                                          : std::to_string(Prefs().GetInt(row.key, row.absent));
    label->SetText(row.text + value);
  }
}

// --- ZLPToggleSound ----------------------------------------------------------------------------------

void ZLPToggleSound::Awake() {
  // The source has to be found before the preference is read, because its own volume is the
  // default when nothing is stored. SetSound then writes that default back, so the next start
  // reads it from the store.
  if (!soundObject && !soundObjectTag.empty()) soundObject = Tagged(*this, soundObjectTag);
  engine::AudioSource* audio = SourceOf(soundObject.Get());
  currentState = Prefs().GetFloat(playerPref, audio ? audio->volume() : currentState);
  SetSound();
}

// Brings the preference, the button's look and the source's volume in line with currentState. The
// lookup is repeated in case Awake found no object.
void ZLPToggleSound::SetSound() {
  if (!soundObject && !soundObjectTag.empty()) soundObject = Tagged(*this, soundObjectTag);
  Prefs().SetFloat(playerPref, currentState);
  if (auto* image = gameObject().GetComponent<engine::Image>()) {
    engine::Color colour = image->color();
    // Exactly 1 counts as on; a stored volume of 0.7 shows the button half clear.
    colour.a = currentState == 1 ? 1.0f : 0.5f;
    image->SetColor(colour);
  }
  if (engine::AudioSource* audio = SourceOf(soundObject.Get())) audio->SetVolume(currentState);
}

void ZLPToggleSound::ToggleSound() {
  // Mirrors the volume around one half: 1 becomes 0 and back, and a stored 0.3 becomes 0.7.
  currentState = 1 - currentState;
  SetSound();
}

void ZLPToggleSound::StartSound() {
  if (engine::AudioSource* audio = SourceOf(soundObject.Get())) audio->Play();
}

void ZLPToggleSound::GoToCity() {
  // The run's coins reach the save before the city: the house start reads only the stored save.
  ZLPLoadLevel::SaveCoins();
  // The scale and the flags are set before the load, so that the city starts with them in place.
  engine::Time::SetTimeScale(1);
  GameManager& game = GameManager::Current();
  game.estaSaludandoVisita = false;
  game.yaSaludo = true;
  game.enMinijuego = false;
  // A city path from the item data takes precedence; the fixed scene name is used when that path
  // is empty.
  const std::string city = ItemDB::cityPath().empty() ? std::string(scenes::kCity) : ItemDB::cityPath();
  runtime()->LoadScene(city);
}

// --- ZLPLoadLevel ------------------------------------------------------------------------------------

bool ZLPLoadLevel::SaveCoins() {
  // A local patch lets callers without a ZLPLoadLevel component, such as GoToCity, save the coins.
  // The member functions below use their own step.
  MinigameSavePatch patch;
  return patch.Apply(CoinsPatch{});
}

void ZLPLoadLevel::LoadLevel(const std::string& levelName) {
  engine::Time::SetTimeScale(1);
  // A save that does not read keeps its stored text (logged); the scene still changes.
  step.Apply(CoinsPatch{});
  runtime()->LoadScene(levelName);
}

void ZLPLoadLevel::RestartLevel() {
  step.Apply(CoinsPatch{});
  runtime()->LoadScene(runtime()->ActiveScene().name());
}

void ZLPLoadLevel::LoadURL(const std::string& urlName) {
  engine::OpenLink(urlName);
}

// --- ZLPButtonFunction -------------------------------------------------------------------------------

void ZLPButtonFunction::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("targetTag", targetTag);
  visit("mouseDownFunction", mouseDownFunction);
  visit("mouseUpFunction", mouseUpFunction);
}

void ZLPButtonFunction::Start() {
  // A target that is already set is kept; the tag is the fallback.
  if (!targetObject) targetObject = Tagged(*this, targetTag);
}

unsigned ZLPButtonFunction::PointerEvents() const {
  // Both bits are needed: the press begins the charge and the release ends it.
  return engine::kPointerDown | engine::kPointerUp;
}

// The name must be one the target has registered as an operation. An empty name switches off this
// half of the button.
void ZLPButtonFunction::ExecuteMouseDown() {
  if (engine::GameObject* target = targetObject.Get(); target && !mouseDownFunction.empty())
    engine::SendOperation(*target, mouseDownFunction);
}

void ZLPButtonFunction::ExecuteMouseUp() {
  if (engine::GameObject* target = targetObject.Get(); target && !mouseUpFunction.empty())
    engine::SendOperation(*target, mouseUpFunction);
}

// --- ZLPPlaySound ------------------------------------------------------------------------------------

void ZLPPlaySound::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  // A value that is not an array is refused and leaves the present list alone. Entries that are
  // not strings are dropped, which shifts later indexes: a path, a number and a path give clips 0
  // and 1.
  visit("audioList", [this](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    audioList.clear();
    for (const nlohmann::json& path : value)
      if (path.is_string()) audioList.push_back(engine::AudioClip::Load(path.get<std::string>()));
    return true;
  });
  visit("audioSourceTag", audioSourceTag);
  visit("playOnStart", playOnStart);
}

void ZLPPlaySound::Start() {
  if (playOnStart) PlaySound();
}

void ZLPPlaySound::PlaySound() {
  // An empty list is refused before the draw, since there would be no index to pick. The draw
  // relies on Int leaving out its upper bound: 3 clips give 0, 1 or 2.
  if (audioSourceTag.empty() || audioList.empty()) return;
  PlaySound(RunRandom().Int(0, static_cast<int>(audioList.size())));
}

void ZLPPlaySound::PlaySound(int soundIndex) {
  if (audioSourceTag.empty() || soundIndex < 0 || soundIndex >= static_cast<int>(audioList.size())) return;
  PlayOnce(Tagged(*this, audioSourceTag), audioList[static_cast<std::size_t>(soundIndex)]);
}

// --- Decoration and labels ---------------------------------------------------------------------------

void ZLPRandomSpriteColor::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("colors", [this](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    colors.clear();
    for (const nlohmann::json& entry : value) {
      engine::Color colour;
      // An entry that does not parse as a colour is dropped, so the list may be shorter than the
      // data, or empty; Start checks for that.
      if (engine::ParseField(entry, colour)) colors.push_back(colour);
    }
    return true;
  });
}

void ZLPRandomSpriteColor::Start() {
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite || colors.empty()) return;
  sprite->SetColor(colors[static_cast<std::size_t>(RunRandom().Int(0, static_cast<int>(colors.size())))]);
}

void ZLPRandomizeAnimation::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("randomSpeed", randomSpeed);
  visit("randomOffset", randomOffset);
}

void ZLPRandomizeAnimation::Start() {
  auto* clips = gameObject().GetComponent<engine::ClipPlayer>();
  if (!clips || !clips->clip()) return;
  // The random speed applies even when the random offset is switched off.
  clips->SetSpeed(RunRandom().Float(randomSpeed.x, randomSpeed.y));
  if (!randomOffset) return;
  // The clip must be playing before its time is moved. Sample then poses the object at that time
  // at once, so copies of one object do not share their first pose.
  if (!clips->isPlaying()) clips->Play();
  clips->SetTime(RunRandom().Float(0, clips->clip()->length()));
  clips->Sample();
}

void ZLPTextByPlatform::Start() {
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) return;
  // One label is written for the running platform. A kind outside these cases keeps the text the
  // label already has.
  switch (engine::CurrentPlatformKind()) {
    case engine::PlatformKind::kComputer:
      label->SetText(computerText);
      break;
    case engine::PlatformKind::kMobile:
      label->SetText(mobileText);
      break;
    case engine::PlatformKind::kConsole:
      label->SetText(consoleText);
      break;
  }
}

}  // namespace game::Zintaloop
