/*
 * Puts a round button with a city icon on the canvas and passes its taps to the room navigation.
 */
#include "game/house/scenes/city_entry.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/scenes/ui_kit.h"
#include "game/house/rooms/room_navigation.h"

namespace game {

void BuildCityEntry(engine::Transform& canvas, RoomNavigation& navigation) {
  using ui::Place;
  engine::Image& back =
      ui::MakeImage(canvas, "CityMapButton", Place::At(1, 1, 110, 110, -80, -1005), "UI/ButtonRound");
  // The icon lets taps through to the button beneath.
  ui::MakeImage(back.transform(), "Icon", Place::At(0.5f, 0.5f, 70, 70), "UI/City").SetRaycastTarget(false);
  // Checked at each tap, so a navigation already gone is skipped.
  engine::Ref<RoomNavigation> nav = &navigation;
  back.gameObject().AddComponent<engine::Button>().onClick().AddListener([nav] {
    if (RoomNavigation* n = nav.Get()) n->GoToCity();
  });
}

}  // namespace game
