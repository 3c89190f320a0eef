// The data file encrypter: writes the encrypted catalogue, item lists, version record and shop layouts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::tools {

// One item standing on a shop floor, and one price tag, as the floor scene holds them.
struct PlacedItem {
  int id = 0;
  float x = 0;
  float y = 0;
};
struct PlacedPriceTag {
  std::string text;  // the label on the tag's second child
  float x = 0;
  float y = 0;
  bool type = false;  // true: star-coin tag
};

// A shop floor laid out by hand: what the shop layout mode reads from the floor scene.
struct ShopFloor {
  std::string sceneName;
  std::vector<PlacedItem> items;
  std::vector<PlacedPriceTag> priceTags;
  float limiteCamDerecha = 0;
  float limiteCamIzquierda = 0;
};

// Reads a floor description: {"scene", "limiteCamDerecha", "limiteCamIzquierda", "items":[{id,x,y}],
// "priceTags":[{text,x,y,starCoin}]}. Throws std::runtime_error naming what is wrong.
ShopFloor ParseShopFloor(std::string_view json);

// The floor's SHOPDATA record as compact JSON, keys in the record's order.
std::string ShopDataJson(const ShopFloor& floor);

// The tag's price: the label as a decimal integer, 0 when it is not one.
int PriceFromLabel(std::string_view text);

class Encriptacion {
 public:
  bool ES_TIENDA = false;
  std::string key;      // data key
  std::string keyVolc;  // second data key

  // List inputs, one per data table, with the tool's defaults where it has them.
  std::string peces2;
  std::string rwItemX = "591225,592008";
  std::string rwItemXE = "591227,591226,591228,591229";
  std::string Poop = "38941,38942,38941";
  std::string lostForest2;
  std::string lostForestToCheck2 = "37616;37615;37614;37613;37612;37611;37610;37609;37608;34591;34524";
  std::string volcano;
  std::string volcanoToCheck = "37594;37595;37596;37597;37598;37599;37600;37601;37602;34863;34565";
  std::string ancientEgypt;
  std::string ancientEgyptToCheck = "35187;35186;35182;35181;35180;35170;35169;35168;35190;35189;591229";
  std::string deepOcean;
  std::string deepOceanToCheck = "38480;38489;38345;38344;38470;38373;38374;38377;38376;38491;591228";
  std::string cloudLand;
  std::string cloudLandToCheck = "37616;37615;37614;37613;37612;37611;37610;37609;37608;37607;35346";

  std::string bundleversion;

  // Version record inputs.
  std::string Status, City, Clothes, Decoration, Food, Database, Icons, Material, BANNER, DailyShop,
      DailyItem0, DailyItem, DailyItem2, DailyItem3, PRECIODIARIO1, GetTimeFromServer, AccountLogout,
      DailyWheelReward, DailyWheelExtraReward, Diario0Status, Diario1Status, Diario2Status, Diario3Status,
      RewardItemEnabled, NumItemsForReward, desierto, oceano, nubes;

  // Where the tool writes ("persistent data folder"), the plain catalogue ("Database/ItemsJ") and the
  // floor the shop layout mode reads.
  std::filesystem::path persistentDataPath;
  std::string itemsJ;
  ShopFloor floor;

  // Sets the fields named in a JSON object of text values (the component's scene settings); unknown
  // names are refused so a typing slip cannot silently leave a default.
  void ApplySettings(std::string_view json);

  // Runs the data files mode when ES_TIENDA is false, as the scene start does.
  void Start();
  // The version record from the inputs, 29 pairs in the readers' expected order.
  std::string BuildBundleVersion() const;
  // Data files mode: every encrypted data file under "/Encriptado2/". Throws on a write error.
  void EncriptaDB();
  // Shop layout mode: "<scene in lower case>_shop" (encrypted) and "_shopDES" (plain) under
  // "/TiendasEncriptadas/". Throws on a write error.
  void GuardaYEncriptaTienda();

  // Progress lines, as the tool logs them; the default writes them to standard output.
  std::vector<std::string> log;
  bool echoLog = true;

 private:
  void Log(std::string line);
};

}  // namespace game::tools
