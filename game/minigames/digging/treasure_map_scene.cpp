// The treasure map's scene: the sea and six islands, a pin on each dig area's island, the way back to
// the city from the harbour, and the info window. It carries a registry and a sound manager of its own.
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/minigames/digging/dig_scenes.h"
#include "game/minigames/digging/treasure_map.h"

namespace game {
namespace {

using ui::Place;

// One row of the map's table. The last two fields are pointers to members, so a row can name a
// method and a field of the controller before it is applied to one.
struct IslandPlace {
  const char* island;
  float x, y;
  // Must not be null, because BuildIslands makes a string_view of it and names the pin object
  // after it. The harbour's row holds GoToCity, which selects the round city look.
  const char* button;  // none for the harbour
  void (TreasureMapController::*go)();
  // The controller field that receives the pin's button. With null, as in the Forest row, the
  // controller gets no handle on that button.
  engine::Ref<engine::Button> TreasureMapController::*gate;
};

// The listener keeps a Ref and asks it again on each tap, so a tap does nothing once the Ref
// yields no controller.
void OnTap(engine::Button& button, TreasureMapController& map, void (TreasureMapController::*call)()) {
  engine::Ref<TreasureMapController> ref = &map;
  button.onClick().AddListener([ref, call] {
    if (TreasureMapController* m = ref.Get()) (m->*call)();
  });
}

// Object and picture names are built from the island's name: Forest gives the object IslandForest,
// the sprite Minigames/Dig/IslandForest and the night sprite IslandForestNight. A new row needs
// both pictures under those names.
void BuildIslands(engine::Transform& canvas, TreasureMapController& map, TreasureMapTimeController& time) {
  engine::Image& sea = ui::MakeImage(canvas, "Sea", Place::Fill(), "Minigames/Dig/MapSea");
  sea.SetRaycastTarget(false);
  // With the six islands added in the loop, the time controller ends up with seven pairs of an
  // image and its night sprite.
  time.pictures.push_back({&sea, engine::Pictures::LoadSprite("Minigames/Dig/MapSeaNight")});
  using M = TreasureMapController;
  const IslandPlace places[] = {{"Forest", -250, 430, "GoToLostForest", &M::GoToLostForest, nullptr},
                                {"Volcano", 260, 560, "GoToLostVolcano", &M::GoToLostVolcano, nullptr},
                                {"Desert", -270, -20, "GoToEgypt", &M::GoToEgypt, &M::desierto},
                                {"Ocean", 270, 80, "GoToOcean", &M::GoToOcean, &M::oceano},
                                {"Cloud", 0, 200, "GoToCloudLand", &M::GoToCloudLand, &M::nubes},
                                {"Harbour", 0, -520, "GoToCity", &M::GoToCity, nullptr}};
  for (const IslandPlace& place : places) {
    const std::string name = std::string("Island") + place.island;
    engine::Image& island = ui::MakeImage(canvas, name, Place::At(0.5f, 0.5f, 480, 375, place.x, place.y),
                                          "Minigames/Dig/" + name);
    island.SetRaycastTarget(false);
    time.pictures.push_back({&island, engine::Pictures::LoadSprite("Minigames/Dig/" + name + "Night")});
    // Compared as a string_view because == on two char pointers would compare addresses instead of
    // letters.
    const bool city = std::string_view(place.button) == "GoToCity";
    // The pin is placed 90 units above its island's position: Forest at (-250, 430) gets its pin
    // at (-250, 520).
    engine::Image& pin = ui::MakeImage(canvas, place.button,
                                       Place::At(0.5f, 0.5f, city ? 150 : 120, 150, place.x, place.y + 90),
                                       city ? "UI/ButtonRound" : "Minigames/Dig/MapPin");
    if (city)
      ui::MakeImage(pin.transform(), "Icon", Place::At(0.5f, 0.5f, 100, 100), "UI/City")
          .SetRaycastTarget(false);
    auto& button = pin.gameObject().AddComponent<engine::Button>();
    OnTap(button, map, place.go);
    // Writes through the row's pointer to member, so the Desert row stores its button in
    // map.desierto.
    if (place.gate) map.*place.gate = &button;
  }
}

void BuildInfoWindow(engine::Transform& canvas, TreasureMapController& map) {
  engine::Image& open =
      ui::MakeImage(canvas, "InfoButton", Place::At(1, 1, 130, 130, -110, -110), "UI/ButtonRound");
  ui::MakeImage(open.transform(), "Icon", Place::At(0.5f, 0.5f, 100, 100), "Minigames/Dig/Info")
      .SetRaycastTarget(false);
  // The open and close listeners both copy this Ref and differ only in the bool they pass on.
  engine::Ref<TreasureMapController> ref = &map;
  open.gameObject().AddComponent<engine::Button>().onClick().AddListener([ref] {
    if (TreasureMapController* m = ref.Get()) m->EstadoVentanaInfo(true);
  });
  engine::GameObject& window = ui::MakePanel(canvas, "VentanaInfo", Place::At(0.5f, 0.5f, 900, 900));
  ui::MakeImage(window.transform(), "Shovel", Place::At(0.5f, 1, 150, 150, 0, -130),
                "Minigames/Dig/ShovelNormal")
      .SetRaycastTarget(false);
  engine::Text& text =
      ui::MakeText(window.transform(), "TextoInfoDig", Place::At(0.5f, 0.5f, 780, 480, 0, -60), "", 40);
  text.SetRaycastTarget(false);
  engine::Image& close =
      ui::MakeImage(window.transform(), "CerrarInfo", Place::At(1, 1, 110, 110, -40, -40), "UI/ButtonClose");
  close.gameObject().AddComponent<engine::Button>().onClick().AddListener([ref] {
    if (TreasureMapController* m = ref.Get()) m->EstadoVentanaInfo(false);
  });
  map.ventanaInfo = &window;
  map.textoInfoDig = &text;
}

}  // namespace

// The controllers are created before the canvas content because the builders write into them:
// BuildIslands fills the button fields and the list of night pictures, BuildInfoWindow the window
// and its text.
void BuildTreasureMapScene(engine::Scene& scene) {
  ui::MakeCamera(scene, engine::Color::FromBytes(111, 184, 232));
  engine::GameObject& managers = scene.CreateObject("TreasureMapManagers");
  managers.AddComponent<ScriptManager>();
  Sonidos& sound = AddSoundManager(scene, managers);
  auto& map = managers.AddComponent<TreasureMapController>();
  map.sonidos = &sound;
  auto& time = managers.AddComponent<TreasureMapTimeController>();
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  BuildIslands(canvas.transform(), map, time);
  BuildInfoWindow(canvas.transform(), map);
}

}  // namespace game
