#include "tests/e2e/support/scripted_road.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/text/json.h"

namespace e2e {
namespace {

using engine::text::Json;

constexpr int kScreenHeight = 960;  // the app's headless default, 540x960

// One step of the player, at a frame, where the player sees it (y from the top of the screen).
struct Touch {
  int frame;
  const char* type;
  int x, y;
};

// Launch, notice and download take the first ~900 frames; then the main room with the saving tip.
constexpr Touch kTaps[] = {
    {950, "tap", 479, 299},    // the saving tip put away
    {1000, "tap", 39, 222},    // the missions panel
    {1040, "tap", 174, 505},   // the first hug mission's prize claimed: coins (the Hug page)
    {1070, "tap", 270, 660},   // the prize window put away
    {1090, "tap", 495, 105},   // the missions panel closed
    {1120, "tap", 230, 900},   // care mode
    {1150, "down", 430, 608},  // the hand taken up (its rub over the pet follows)
    {1230, "tap", 499, 749},   // care mode closed: it saves
    {1270, "tap", 520, 760},   // the pet walks into the city door: it saves
    {1330, "tap", 199, 900},   // home from the city map
    {1480, "tap", 145, 900},   // dressing mode
    {1520, "tap", 499, 749},   // closed: it saves
};

Json Event(int frame, const std::string& type, double x, double y) {
  return {{"frame", frame}, {"type", type}, {"x", x}, {"y", kScreenHeight - y}};
}

}  // namespace

std::string PlayerScript() {
  Json script = Json::array();
  for (const Touch& touch : kTaps) {
    script.push_back(Event(touch.frame, touch.type, touch.x, touch.y));
    if (std::string_view(touch.type) != "down") continue;
    int frame = touch.frame + 2;
    for (int i = 0; i < 50; ++i, ++frame)
      script.push_back(Event(frame, "move", std::round(270 + 60 * std::sin(i / 4.0)),
                             std::round(600 + 20 * std::cos(i / 3.0))));
    script.push_back(Event(frame + 1, "up", 270, 600));
  }
  return script.dump();
}

game::SAVEDATA FurnishedSave() {
  game::SAVEDATA save;
  save.PetName = "Pip";
  save.Nivel = 12;
  save.Puntos = kStartPoints;
  save.Coins = kStartCoins;
  save.Salud = 40;
  save.Hambre = 60;
  save.Higiene = 50;
  save.numfelizvecino = 50;
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  save.Room(1)->Items = {29, 30};  // two trophies
  save.Room(1)->Positions = {{-1.5f, 0.5f}, {1.25f, 1.75f}};
  save.tutorialHecho = true;
  return save;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace e2e
