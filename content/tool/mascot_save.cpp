/*
 * Builds one complete save as JSON, with fixed values for the player, the pet and its clothes and
 * two furnished rooms. MascotSave first lays down the plain fields, then has Furnish add the lists
 * of each room to the same object under keys that begin with the room's number. Rooms that are not
 * furnished get no keys at all.
 */
#include "content/tool/mascot_save.h"

#include <string>
#include <utility>
#include <vector>

namespace content {
namespace {

using Json = nlohmann::json;

// One room's seven parallel lists, every item upright at scale 1 on layer 0.
void Furnish(Json& save, int room, const std::vector<std::pair<int, std::pair<float, float>>>& items) {
  // Room 1 gives "room1Items", "room1Positions" and so on. Furnishing the same room again replaces
  // its lists.
  const std::string key = "room" + std::to_string(room);
  // Explicit arrays, so a room without items saves [] and not null.
  Json ids = Json::array(), places = Json::array(), layers = Json::array(), scales = Json::array(),
       texts = Json::array(), turns = Json::array(), bodies = Json::array();
  // Entry n of all seven lists describes the same item, so each pass must add exactly one value to
  // every list.
  for (const auto& [id, at] : items) {
    ids.push_back(id);
    places.push_back({{"x", at.first}, {"y", at.second}});
    layers.push_back(0);
    scales.push_back({{"x", 1.0}, {"y", 1.0}});
    texts.push_back("");
    turns.push_back({{"x", 0.0}, {"y", 0.0}, {"z", 0.0}, {"w", 1.0}});
    bodies.push_back(false);
  }
  save[key + "Items"] = ids, save[key + "Positions"] = places, save[key + "Capas"] = layers;
  save[key + "Escalas"] = scales, save[key + "Containable"] = texts, save[key + "Rotaciones"] = turns;
  save[key + "Rigidbody"] = bodies;
}

}  // namespace

Json MascotSave() {
  Json save = {{"username", "Tobble"},
               {"PetName", "Tobble"},
               {"Genero", true},
               {"Color", 3},
               {"Cabeza", 2},
               {"Orejas", 4},
               {"Cejas", 1},
               {"Ojos", 5},
               {"Nariz", 2},
               {"Boca", 3},
               {"Patron", 0},
               {"colorCeja", -271426},
               {"Nivel", 10},
               {"mainRoom", 1},
               {"Top", 38332},
               {"Sombrero", 36460},
               {"configPetShirt", "|type:customShirt|t:Tobble"},
               {"friendsChecked", true},
               {"amis", Json::array()}};
  // Two trophies and the wooden chest in the main room, the trophies again in the first garden.
  Furnish(save, 1, {{29, {-1.5f, 0.5f}}, {30, {2.0f, 1.0f}}, {30330, {0.0f, -1.0f}}});
  // The float 0.2f widens to double in the JSON and prints as roughly 0.200000003.
  Furnish(save, 22, {{31, {-1.0f, 0.0f}}, {29, {1.5f, 0.2f}}});
  return save;
}

}  // namespace content
