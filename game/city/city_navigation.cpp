/*
 * Turns an operation name such as "GoToClothes" into a scene change. GoTo looks the name up in a
 * constant table, and LeaveBy does what the found row says: silence the music, set the greeting
 * flag, call the place switch, and load the scene directly or through the loading scene. The
 * holder that Start finds carries the scene's name for the loading scene. Caption texts come from
 * the current language's table, through label fields that must be filled before Start runs.
 */
#include "game/city/city_navigation.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/sonidos.h"

namespace game {
namespace {

using G = GameManager;

// clang-format off
constexpr std::array<CityDestination, 18> kDestinations = {{
    // operation               scene                       loader musicOff greeted place             after
    {"GoToRocketSpace",      "RocketSpaceGame",          true,  true,  true,  nullptr,            false},
    {"GoToTiki",             "CS_StartMenu",             true,  true,  true,  nullptr,            false},
    {"GoToFrogTap",          "MainGameFrog",             true,  true,  true,  nullptr,            false},
    {"GoToRopeCut",          "RopeCutMenu",              true,  true,  true,  &G::SonidoDeCompras, false},
    {"GoToBalloonMinigame",  "BalloonMinigame",          false, false, true,  &G::SonidoDeCompras, false},
    {"GoToTreasureMap",      "TreasureMap",              true,  false, false, nullptr,            false},
    {"GoToClothes",          "Clothes",                  true,  false, false, &G::SonidoDeCompras, false},
    {"GoToItemBank",         "ItemBankShop",             true,  false, false, &G::SonidoDeCompras, false},
    {"GoToFurniture",        "Furniture",                true,  false, false, &G::SonidoDeCompras, false},
    {"GoToStylist",          "PetStylist",               true,  false, false, &G::SonidoDeCompras, false},
    {"GoToDIY",              "DIY",                      true,  false, false, &G::SonidoDeCompras, false},
    {"GoToFood",             "Food",                     true,  false, false, &G::SonidoDeCompras, false},
    {"GoToMagic",            "Magic",                    true,  false, false, &G::SonidoMystery,   true},
    {"GoToToys",             "Toys",                     true,  false, false, &G::SonidoDeCompras, false},
    {"GoToGarden",           "Garden",                   true,  false, false, &G::SonidoDeCompras, false},
    {"GoToHome",             scenes::kRoom1,             true,  false, false, nullptr,            false},
    {"GoToMinigames",        scenes::kMinigamesRoom,     true,  false, false, nullptr,            false},
    {"GoToFishing",          "Fishing",                  true,  false, false, &G::SonidoEnPesca,   false},
}};
// clang-format on

engine::AudioSource* MusicSpeaker() {
  // Null when there is no Sonidos or its first speaker is unset; both callers then leave the
  // volume alone.
  Sonidos* sonidos = Sonidos::Find();
  return sonidos ? sonidos->bocinas[0].Get() : nullptr;
}

}  // namespace

std::span<const CityDestination> CityDestinations() {
  return kDestinations;
}

// Exact, case-sensitive match. The pointer leads into a constant with static storage, so it stays
// valid after the call.
const CityDestination* FindCityDestination(std::string_view operation) {
  for (const CityDestination& destination : kDestinations)
    if (destination.operation == operation) return &destination;
  return nullptr;
}

// The array is local, but its views are of string literals, so the returned key outlives the call.
std::string_view CityPlaceCaptionKey(std::string_view operation) {
  const std::pair<std::string_view, std::string_view> keys[] = {
      {"GoToMinigames", "label_minigames_title"}, {"GoToBalloonMinigame", "labe_balloon_popper_c"}};
  for (const auto& [name, key] : keys)
    if (name == operation) return key;
  return {};
}

// Both refusals come before the first side effect, so a false return leaves the music, the flags
// and the open scenes as they were. Needs a current runtime, which it dereferences at once.
bool LeaveBy(const CityDestination& destination, NextScene* holder) {
  engine::Runtime& runtime = *engine::Runtime::Current();
  const std::string scene(destination.scene);
  // A place still to come would send the loader to the title screen: the map is the better landing.
  if (!runtime.HasScene(scene)) {
    engine::Log::Warning("the city's way to \"" + scene + "\" is not built yet; the player stays");
    return false;
  }
  // Only loader rows need the holder: "GoToBalloonMinigame" has loader false and works with a null
  // one.
  if (destination.loader && !holder) {
    engine::Log::Error("the city has no next-scene holder; the player stays");
    return false;
  }
  if (destination.musicOff)
    if (engine::AudioSource* music = MusicSpeaker()) music->SetVolume(0);
  GameManager& game = GameManager::Current();
  if (destination.greeted) game.yaSaludo = true;
  // place points to a GameManager method. For "GoToClothes" SonidoDeCompras runs here, before the
  // load; for "GoToMagic" placeAfterLoader is true, so SonidoMystery waits until the load has been
  // asked for.
  if (destination.place && !destination.placeAfterLoader) (game.*destination.place)();
  if (destination.loader) {
    // The name goes in before the load is asked for, so the loading scene cannot start without its
    // target.
    holder->nextScene = scene;
    runtime.LoadScene(scenes::kSceneLoader, engine::LoadSceneMode::kAdditive);
  } else {
    runtime.LoadScene(scene, engine::LoadSceneMode::kSingle);
  }
  if (destination.place && destination.placeAfterLoader) (game.*destination.place)();
  return true;
}

void CityNavigation::Start() {
  if (Lenguajes::sonido())
    if (engine::AudioSource* music = MusicSpeaker()) music->SetVolume(0.2f);
  // When no NextScene exists this stays empty, and LeaveBy then refuses every loader destination.
  loadingManager = engine::FindObjectOfType<NextScene>();
  PutCaptions();
  engine::Input::SetMultiTouchEnabled(false);
  GameManager::Current().SonidoExterior();
}

// Returns the address of the field, not the label in it, so the scene builder can fill a field
// that is still empty. The table holds pointers to members, applied to this object on a match.
// Null means the operation has no field here, as for "GoToHome".
engine::Ref<engine::Text>* CityNavigation::CaptionOf(std::string_view operation) {
  const std::pair<std::string_view, engine::Ref<engine::Text> CityNavigation::*> captions[] = {
      {"GoToDIY", &CityNavigation::DIYTitle},         {"GoToClothes", &CityNavigation::ClothesTitle},
      {"GoToMagic", &CityNavigation::MagicTitle},     {"GoToFurniture", &CityNavigation::FurnitureTitle},
      {"GoToGarden", &CityNavigation::GardenTitle},   {"GoToToys", &CityNavigation::ToysTitle},
      {"GoToStylist", &CityNavigation::StylistTitle}, {"GoToFood", &CityNavigation::FoodTitle},
      {"GoToFishing", &CityNavigation::FishingTitle}};
  for (const auto& [name, field] : captions)
    if (name == operation) return &(this->*field);
  return nullptr;
}

// Only Start calls this, so a label put in a field later gets no text from here. An empty field is
// skipped, which lets a map that lacks a building still start.
void CityNavigation::PutCaptions() {
  const std::pair<engine::Ref<engine::Text> CityNavigation::*, std::string_view> keys[] = {
      {&CityNavigation::DIYTitle, "label_diy"},
      {&CityNavigation::ClothesTitle, "label_clothes"},
      {&CityNavigation::MagicTitle, "label_magic_shop"},
      {&CityNavigation::FurnitureTitle, "label_funiture"},
      {&CityNavigation::GardenTitle, "label_garden_shop"},
      {&CityNavigation::ToysTitle, "label_toy_shop"},
      {&CityNavigation::StylistTitle, "label_stylist"},
      {&CityNavigation::FoodTitle, "label_food_shop"},
      {&CityNavigation::FishingTitle, "label_fishing_title"}};
  const Lang& lang = CurrentLanguage::Table();
  for (const auto& [field, key] : keys)
    if (engine::Text* label = (this->*field).Get()) label->SetText(lang.getString(key));
}

// Serves both opening and closing. The titles are looked up on each call, so they follow the
// language in use at that moment; unset panels and labels are skipped.
void CityNavigation::EstadoPanelMinijuegos(bool estado) {
  if (engine::GameObject* panel = panelMinijuegos.Get()) panel->SetActive(estado);
  if (engine::GameObject* dim = imagenBloqueo.Get()) dim->SetActive(estado);
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* title = minijuegosTitle.Get()) title->SetText(lang.getString("label_minigames_title"));
  if (engine::Text* balloon = revientaGlobosTitle.Get())
    balloon->SetText(lang.getString("labe_balloon_popper_c"));
}

// False also when LeaveBy refuses a known destination, not just for an unknown name.
bool CityNavigation::GoTo(std::string_view operation) {
  const CityDestination* destination = FindCityDestination(operation);
  if (!destination) {
    engine::Log::Error("the city has no destination \"" + std::string(operation) + "\"");
    return false;
  }
  return LeaveBy(*destination, loadingManager.Get());
}

}  // namespace game
