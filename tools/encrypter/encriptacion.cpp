// The data file encrypter's two modes: data files (catalogue, lists, version record) and shop layouts.
#include "tools/encrypter/encriptacion.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/crypto/hex_text.h"

namespace game::tools {
namespace {

using Json = nlohmann::ordered_json;

// Turns settings, a catalogue and shop floors into the files of two independent modes. In data
// mode, ApplySettings fills the text fields, then Start calls EncriptaDB, which joins the version
// inputs into one record and encrypts that record, the catalogue and the lists into one folder. In
// shop mode, ParseShopFloor checks a floor description, the caller stores the result in the floor
// member, and GuardaYEncriptaTienda serialises it with ShopDataJson and writes an encrypted and a
// plain copy. Both modes need the keys and the output folder set first. Failures surface as
// exceptions, and files written before one stay on disk.
void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A stream that failed to open or to write stays failed, so this one test after the flush covers
  // opening, writing and flushing. Without the flush, buffered bytes could fail later in the
  // destructor, where nobody would see it.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
}

// Creates missing parent folders as well. A folder that already exists is not an error, so
// repeated runs can use the same one.
void MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());
}

// Floats go out the way the game's serialiser writes float32 values: shortest text that reads back.
Json FloatValue(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Parsing the short text back gives the JSON library a double that prints the same way. Handing
  // it the float directly would widen the value first, and 0.1f would print as
  // 0.10000000149011612.
  Json number = Json::parse(std::string_view(buffer, result.ptr - buffer));
  return number.is_number_integer() ? Json(number.get<double>()) : number;  // 3 goes out as 3.0
}

Json Position(float x, float y) {
  return Json{{"x", FloatValue(x)}, {"y", FloatValue(y)}};
}

// Accepts whole numbers as well as fractions. The contains test has to come first because reading
// a missing key from a const object is undefined, and it is also false for a value that is not an
// object, so a malformed list entry gets this message too.
float ReadFloat(const Json& object, const char* name, const std::string& where) {
  if (!object.contains(name) || !object[name].is_number())
    throw std::runtime_error(where + " needs a number \"" + name + "\"");
  return object[name].get<float>();
}

}  // namespace

// The whole label must be the number: "250" gives 250 and "-5" gives -5, while "", "+5", " 5",
// "12a", a lone "-" and a value too large for int all give 0. A result of 0 therefore does not
// tell a free item from an unreadable label.
int PriceFromLabel(std::string_view text) {
  int value = 0;
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-'))
    return 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

ShopFloor ParseShopFloor(std::string_view json) {
  // With exceptions turned off the parser returns a discarded value for bad text, so malformed
  // JSON and a non-object root end in the same message.
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object())
    throw std::runtime_error("the shop floor is not a JSON object");
  ShopFloor floor;
  // The scene name is checked before anything else because later messages use it to say which
  // floor is wrong, and the output file names are built from it.
  if (!root.contains("scene") || !root["scene"].is_string() || root["scene"].get<std::string>().empty())
    throw std::runtime_error("the shop floor needs its scene name");
  floor.sceneName = root["scene"].get<std::string>();
  const std::string where = "shop floor " + floor.sceneName;
  floor.limiteCamDerecha = ReadFloat(root, "limiteCamDerecha", where);
  floor.limiteCamIzquierda = ReadFloat(root, "limiteCamIzquierda", where);
  // A missing list counts as empty, so a floor without items or without tags is accepted.
  for (const Json& item : root.value("items", Json::array())) {
    // The id must be written as an integer; 12.0 is refused.
    if (!item.contains("id") || !item["id"].is_number_integer())
      throw std::runtime_error(where + ": an item needs its number \"id\"");
    floor.items.push_back({item["id"].get<int>(), ReadFloat(item, "x", where), ReadFloat(item, "y", where)});
  }
  for (const Json& tag : root.value("priceTags", Json::array())) {
    if (!tag.contains("text") || !tag["text"].is_string())
      throw std::runtime_error(where + ": a price tag needs its label \"text\"");
    // A tag without "starCoin" is an ordinary one.
    floor.priceTags.push_back({tag["text"].get<std::string>(), ReadFloat(tag, "x", where),
                               ReadFloat(tag, "y", where), tag.value("starCoin", false)});
  }
  return floor;
}

// Builds parallel arrays: entry i of itemsID and of itemsPosition describe the same item, and
// entry i of the three tag arrays the same tag. Items and tags are not matched with each other, so
// their counts may differ. An item with id 7 at (1.5, 3) adds 7 to itemsID and {"x":1.5,"y":3.0}
// to itemsPosition.
std::string ShopDataJson(const ShopFloor& floor) {
  // Started as explicit arrays so that an empty floor gives [] and not null.
  Json ids = Json::array(), positions = Json::array(), prices = Json::array(), tagPositions = Json::array(),
       types = Json::array();
  for (const PlacedItem& item : floor.items) {
    ids.push_back(item.id);
    positions.push_back(Position(item.x, item.y));
  }
  for (const PlacedPriceTag& tag : floor.priceTags) {
    // An unreadable label still adds a 0, which keeps the three tag arrays the same length.
    prices.push_back(PriceFromLabel(tag.text));
    tagPositions.push_back(Position(tag.x, tag.y));
    types.push_back(tag.type);
  }
  Json record{{"itemsID", ids},
              {"itemsPosition", positions},
              {"tagsPrices", prices},
              {"tagsPosition", tagPositions},
              {"tagsType", types},
              {"limXDer", FloatValue(floor.limiteCamDerecha)},
              {"limXIzq", FloatValue(floor.limiteCamIzquierda)}};
  return record.dump();
}

// May be called several times: each call changes just the fields it names, so later values replace
// earlier ones and the rest keep their defaults. Entries are applied in order, and when one is
// refused those before it stay set.
void Encriptacion::ApplySettings(std::string_view json) {
  // Maps each accepted name to the member it fills. The keys, the catalogue and the built version
  // record are absent, so a settings file that names them is refused. A new text input needs an
  // entry here before it can be set.
  const std::map<std::string, std::string Encriptacion::*> fields = {
      {"peces2", &Encriptacion::peces2},
      {"rwItemX", &Encriptacion::rwItemX},
      {"rwItemXE", &Encriptacion::rwItemXE},
      {"Poop", &Encriptacion::Poop},
      {"lostForest2", &Encriptacion::lostForest2},
      {"lostForestToCheck2", &Encriptacion::lostForestToCheck2},
      {"volcano", &Encriptacion::volcano},
      {"volcanoToCheck", &Encriptacion::volcanoToCheck},
      {"ancientEgypt", &Encriptacion::ancientEgypt},
      {"ancientEgyptToCheck", &Encriptacion::ancientEgyptToCheck},
      {"deepOcean", &Encriptacion::deepOcean},
      {"deepOceanToCheck", &Encriptacion::deepOceanToCheck},
      {"cloudLand", &Encriptacion::cloudLand},
      {"cloudLandToCheck", &Encriptacion::cloudLandToCheck},
      {"Status", &Encriptacion::Status},
      {"City", &Encriptacion::City},
      {"Clothes", &Encriptacion::Clothes},
      {"Decoration", &Encriptacion::Decoration},
      {"Food", &Encriptacion::Food},
      {"Database", &Encriptacion::Database},
      {"Icons", &Encriptacion::Icons},
      {"Material", &Encriptacion::Material},
      {"BANNER", &Encriptacion::BANNER},
      {"DailyShop", &Encriptacion::DailyShop},
      {"DailyItem0", &Encriptacion::DailyItem0},
      {"DailyItem", &Encriptacion::DailyItem},
      {"DailyItem2", &Encriptacion::DailyItem2},
      {"DailyItem3", &Encriptacion::DailyItem3},
      {"PRECIODIARIO1", &Encriptacion::PRECIODIARIO1},
      {"GetTimeFromServer", &Encriptacion::GetTimeFromServer},
      {"AccountLogout", &Encriptacion::AccountLogout},
      {"DailyWheelReward", &Encriptacion::DailyWheelReward},
      {"DailyWheelExtraReward", &Encriptacion::DailyWheelExtraReward},
      {"Diario0Status", &Encriptacion::Diario0Status},
      {"Diario1Status", &Encriptacion::Diario1Status},
      {"Diario2Status", &Encriptacion::Diario2Status},
      {"Diario3Status", &Encriptacion::Diario3Status},
      {"RewardItemEnabled", &Encriptacion::RewardItemEnabled},
      {"NumItemsForReward", &Encriptacion::NumItemsForReward},
      {"desierto", &Encriptacion::desierto},
      {"oceano", &Encriptacion::oceano},
      {"nubes", &Encriptacion::nubes},
  };
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object())
    throw std::runtime_error("the tool settings are not a JSON object");
  for (const auto& [name, value] : root.items()) {
    // The one setting that is not text. If it is not a boolean it falls through to the lookup and
    // is refused as an unknown name.
    if (name == "ES_TIENDA" && value.is_boolean()) {
      ES_TIENDA = value.get<bool>();
      continue;
    }
    auto field = fields.find(name);
    if (field == fields.end()) throw std::runtime_error("the tool has no setting \"" + name + "\"");
    if (!value.is_string()) throw std::runtime_error("the setting \"" + name + "\" must be a text");
    this->*(field->second) = value.get<std::string>();
  }
}

void Encriptacion::Start() {
  if (!ES_TIENDA) EncriptaDB();
}

// Joins label and value pairs with "|". Each label carries its own colon, so Status "1" and City
// "2" give "gameversion:18|status:1|city:2|" and so on. An empty input still leaves its label in
// place, which keeps the number and order of pairs fixed.
std::string Encriptacion::BuildBundleVersion() const {
  const std::pair<const char*, const std::string*> pairs[] = {
      {"status:", &Status},
      {"city:", &City},
      {"clothes:", &Clothes},
      {"data:", &Database},
      {"decoration:", &Decoration},
      {"food:", &Food},
      {"icons:", &Icons},
      {"materials:", &Material},
      {"banner:", &BANNER},
      {"dsi:", &DailyItem},
      {"DailyShop:", &DailyShop},
      {"diprc:", &PRECIODIARIO1},
      {"dsi0:", &DailyItem0},
      {"dsi2:", &DailyItem2},
      {"dsi3:", &DailyItem3},
      {"getTimeFromServer:", &GetTimeFromServer},
      {"accountLogout:", &AccountLogout},
      {"dipz:", &DailyWheelReward},
      {"dwPE:", &DailyWheelExtraReward},
      {"di0Enabled:", &Diario0Status},
      {"di1Enabled:", &Diario1Status},
      {"di2Enabled:", &Diario2Status},
      {"di3Enabled:", &Diario3Status},
      {"RewardItemEnabled:", &RewardItemEnabled},
      {"numItemsForReward:", &NumItemsForReward},
      {"desierto:", &desierto},
      {"oceano:", &oceano},
      {"nubes:", &nubes},
  };
  std::string record = "gameversion:18";
  for (const auto& [name, value] : pairs) record += std::string("|") + name + *value;
  return record;
}

void Encriptacion::EncriptaDB() {
  // Must run before the write loop, which reads the record through a pointer to this member.
  bundleversion = BuildBundleVersion();
  const std::filesystem::path folder = persistentDataPath / "Encriptado2";
  MakeFolder(folder);
  Log(folder.string());
  // Output file name and the text it holds. Several names differ from their fields, such as
  // "fishing" for peces2, and both platform files get the same record.
  const std::pair<const char*, const std::string*> files[] = {
      {"Items", &itemsJ},
      {"fishing", &peces2},
      {"rwItemX", &rwItemX},
      {"rwItemXE", &rwItemXE},
      {"Poop", &Poop},
      {"lostForest", &lostForest2},
      {"lostForestToCheck", &lostForestToCheck2},
      {"ancientEgypt", &ancientEgypt},
      {"ancientEgyptToCheck", &ancientEgyptToCheck},
      {"deepOcean", &deepOcean},
      {"deepOceanToCheck", &deepOceanToCheck},
      {"cloudLand", &cloudLand},
      {"cloudLandToCheck", &cloudLandToCheck},
      {"volcano", &volcano},
      {"volcanoToCheck", &volcanoToCheck},
      {"bundleversioniOS", &bundleversion},
      {"bundleversionAndroid", &bundleversion},
  };
  for (const auto& [name, text] : files) {
    // A prefix test, so "volcano" and "volcanoToCheck" take the second key and the other files the
    // first. A new file whose name starts with "volcano" would take the second key too.
    const bool volcanoPair = std::string_view(name).rfind("volcano", 0) == 0;
    WriteText(folder / name, engine::crypto::EncryptHexText(volcanoPair ? keyVolc : key, *text));
  }
  Log("Se ha encriptado la Base de datos de objetos");
}

// Works on whatever floor holds at the time, so the caller sets it before each call. Both files
// come from the same text, so the plain copy matches what was encrypted. Existing files are
// overwritten, and scene names that differ only in case share one pair of files.
void Encriptacion::GuardaYEncriptaTienda() {
  const std::string plain = ShopDataJson(floor);
  const std::string encrypted = engine::crypto::EncryptHexText(key, plain);
  const std::filesystem::path folder = persistentDataPath / "TiendasEncriptadas";
  MakeFolder(folder);
  std::string lower = floor.sceneName;
  // The cast to unsigned char is needed because tolower is undefined for negative char values,
  // which bytes outside ASCII can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  WriteText(folder / (lower + "_shop"), encrypted);
  WriteText(folder / (lower + "_shopDES"), plain);
  Log("El original es: " + plain);
  Log("El encriptado es: " + encrypted);
  Log("Se ha generado la configuracion de la tienda " + floor.sceneName);
}

void Encriptacion::Log(std::string line) {
  // The echo has to come before the move, which gives the text away. With echo off the line is
  // still kept in log.
  if (echoLog) std::cout << line << '\n';
  log.push_back(std::move(line));
}

}  // namespace game::tools
