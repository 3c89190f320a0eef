// The city map's component: the destination buttons' operations, the minigames panel and the city's
// start (music low, captions, single touch, the outdoor ambience).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct GameManager;
class NextScene;

// One way out of the city, as its button's operation does it.
struct CityDestination {
  std::string_view operation;  // "GoToClothes"
  std::string_view scene;
  bool loader = true;     // through the loading scene; otherwise loaded in place of every open scene
  bool musicOff = false;  // the music speaker's volume to 0 first
  bool greeted = false;   // GameManager.yaSaludo, so the pet does not greet on the return
  void (GameManager::*place)() = nullptr;  // the place flag switch, when it changes
  bool placeAfterLoader = false;           // the flag is set once the loading scene has been asked for
};

// Every destination, in the order of the city's table.
std::span<const CityDestination> CityDestinations();
const CityDestination* FindCityDestination(std::string_view operation);
// The text key of the caption under a building whose caption is not one of the component's nine
// fields; empty for none (those buildings get a picture sign instead).
std::string_view CityPlaceCaptionKey(std::string_view operation);

class CityNavigation : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panelMinijuegos, imagenBloqueo;
  engine::Ref<engine::Text> minijuegosTitle, revientaGlobosTitle;
  engine::Ref<engine::Text> DIYTitle, ClothesTitle, MagicTitle, FurnitureTitle, GardenTitle, ToysTitle,
      StylistTitle, FoodTitle, FishingTitle;
  engine::Ref<NextScene> loadingManager;

  void Start() override;

  void EstadoPanelMinijuegos(bool estado);
  // Runs the destination of that operation name; false when there is none of that name.
  bool GoTo(std::string_view operation);

  void GoToRocketSpace() { GoTo("GoToRocketSpace"); }
  void GoToTiki() { GoTo("GoToTiki"); }
  void GoToFrogTap() { GoTo("GoToFrogTap"); }
  void GoToRopeCut() { GoTo("GoToRopeCut"); }
  void GoToBalloonMinigame() { GoTo("GoToBalloonMinigame"); }
  void GoToTreasureMap() { GoTo("GoToTreasureMap"); }
  void GoToClothes() { GoTo("GoToClothes"); }
  void GoToItemBank() { GoTo("GoToItemBank"); }
  void GoToFurniture() { GoTo("GoToFurniture"); }
  void GoToStylist() { GoTo("GoToStylist"); }
  void GoToDIY() { GoTo("GoToDIY"); }
  void GoToFood() { GoTo("GoToFood"); }
  void GoToMagic() { GoTo("GoToMagic"); }
  void GoToToys() { GoTo("GoToToys"); }
  void GoToGarden() { GoTo("GoToGarden"); }
  void GoToHome() { GoTo("GoToHome"); }
  void GoToMinigames() { GoTo("GoToMinigames"); }
  void GoToFishing() { GoTo("GoToFishing"); }

  // The caption field a destination's button shows, if it has one ("ClothesTitle").
  engine::Ref<engine::Text>* CaptionOf(std::string_view operation);

 private:
  void PutCaptions();
};

// Leaves by a destination through the given next-scene holder. A place not built yet, or no holder for
// a loader change, keeps the player where they are and logs it; false then.
bool LeaveBy(const CityDestination& destination, NextScene* holder);

}  // namespace game
