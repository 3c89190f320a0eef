// The content build: one list of pictures drawn in parallel, then packages assembled from them.
#include "content/tool/content_build.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "content/tool/art/care_art.h"
#include "content/tool/art/creator_art.h"
#include "content/tool/art/dig_art.h"
#include "content/tool/art/editor_tools_art.h"
#include "content/tool/art/friend_art.h"
#include "content/tool/art/frog_art.h"
#include "content/tool/art/garden_art.h"
#include "content/tool/art/house_art.h"
#include "content/tool/art/item_art.h"
#include "content/tool/art/jumper_art.h"
#include "content/tool/art/meeting_art.h"
#include "content/tool/art/minigame_art.h"
#include "content/tool/art/pet_art.h"
#include "content/tool/art/pet_face_art.h"
#include "content/tool/art/portrait_art.h"
#include "content/tool/art/progress_art.h"
#include "content/tool/art/rocket_art.h"
#include "content/tool/art/scene_art.h"
#include "content/tool/art/sharing_art.h"
#include "content/tool/art/shop_art.h"
#include "content/tool/art/shopkeeper_art.h"
#include "content/tool/art/stylist_art.h"
#include "content/tool/art/wheel_art.h"
#include "content/tool/catalogue_source.h"
#include "content/tool/dig_content.h"
#include "content/tool/frog_content.h"
#include "content/tool/item_templates.h"
#include "content/tool/jumper_content.h"
#include "content/tool/mascot_save.h"
#include "content/tool/minigame_templates.h"
#include "content/tool/pet_animator.h"
#include "content/tool/pet_figures.h"
#include "content/tool/rocket_content.h"
#include "content/tool/sound_synth.h"
#include "engine/assets/package_archive.h"

namespace content {
namespace {

using engine::assets::AssetInfo;
using engine::assets::AssetKind;
using engine::assets::PackageWriter;
using engine::assets::SpriteInfo;

// Runs the whole content build, from the catalogue to the finished output folders. BuildContent
// first collects the picture jobs under unique names and renders them in one go; the asset writers
// are then filled by looking the finished pictures up by name. Items go either to the loose
// resources folder or to the packages, depending on their inventory word, and both routes share
// the same code. Files are written after all writers are filled, so a missing picture or source
// table stops the build before the output is touched.
const char* const kPackages[] = {"banner", "loading", "data", "city",    "material",
                                 "icons",  "items",   "food", "clothes", nullptr};

// The data package's files made by the encrypter: package file name -> encrypter output.
const std::pair<const char*, const char*> kDataFiles[] = {
    {"Resources.txt", "Items"},
    {"fishing.txt", "fishing"},
    {"lostForest.txt", "lostForest"},
    {"lostForestToCheck.txt", "lostForestToCheck"},
    {"ancientEgypt.txt", "ancientEgypt"},
    {"ancientEgyptToCheck.txt", "ancientEgyptToCheck"},
    {"deepOcean.txt", "deepOcean"},
    {"deepOceanToCheck.txt", "deepOceanToCheck"},
    {"cloudLand.txt", "cloudLand"},
    {"cloudLandToCheck.txt", "cloudLandToCheck"},
    {"rwItemX.txt", "rwItemX"},
    {"rwItemXE.txt", "rwItemXE"},
    {"Poop.txt", "Poop"},
    {"volcano.txt", "volcano"},
    {"volcanoToCheck.txt", "volcanoToCheck"},
};

// Reads the file in binary, so encrypted tables pass through byte for byte. A file that cannot be
// opened ends the build with its path in the message.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

// Writes beside the target and renames at the end, so a failed write leaves the earlier file at
// that path as it was.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temp = path;
  temp += ".part";
  {
    // The inner block closes the stream before the rename below moves the file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush also reveals earlier trouble: if the open or the write failed, the stream is
    // already in a failed state and this throws.
    if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

// Takes the look's colour at the given index. When the list is too short or the element is not a
// string the fallback is used: with one colour listed, index 1 gives the fallback.
art::Rgb Colour(const CatalogueEntry& item, std::size_t index, const char* fallback) {
  const Json colours = item.look.value("colors", Json::array());
  return art::Hex(index < colours.size() && colours[index].is_string() ? colours[index].get<std::string>()
                                                                       : fallback);
}

// A tileable surface texture for a wallpaper or floor material.
std::function<void(art::Painter&)> SurfaceRecipe(const CatalogueEntry& item) {
  art::Rgb a = Colour(item, 0, "#ffe3ec"), b = Colour(item, 1, "#ffffff");
  bool floor = item.look.value("art", "") == "floor";
  // Captures values, not the item, so the recipe does not depend on the catalogue entry when the
  // render runs it later.
  return [a, b, floor](art::Painter& p) {
    p.Fill(a);
    p.Outline(0);
    if (floor) {
      // Lines at y 0, 25, 50 and 75. There is none at 100, because the next tile brings its own at
      // 0.
      for (int i = 0; i < 4; ++i) p.Line(0, 25.0 * i, 100, 25.0 * i, 2, b, 0.8);
      // Odd lines shift by 12.5, which gives x 12.5, 50, 62.5 and 100 and so an uneven rhythm of
      // boards.
      for (int i = 0; i < 4; ++i)
        p.Line(12.5 + 25.0 * i + (i % 2) * 12.5, 0, 12.5 + 25.0 * i + (i % 2) * 12.5, 100, 2, b, 0.5);
    } else {
      // The stripes are 8 wide and 25 apart. The first starts at 8.5 and the last ends at 91.5, so
      // the gap across a tile's seam is 17, the same as inside the tile.
      for (int i = 0; i < 4; ++i) p.Line(12.5 + 25.0 * i, 0, 12.5 + 25.0 * i, 100, 8, b, 0.5);
      for (int i = 0; i < 4; ++i) p.Heart(25.0 * i, 50.0 + (i % 2) * 25, 3, art::Lighter(b, 0.5));
    }
  };
}

// The picture list with its lookup by name. The three members go together: index[name] is a
// position in jobs, and png has the bytes at that same position once the render has filled it.
// Before that, Job() works and Png() throws; a job added after the render would have no bytes.
struct Pictures {
  std::vector<PictureJob> jobs;
  std::map<std::string, std::size_t> index;
  std::vector<std::string> png;

  void Add(PictureJob job) {
    // Names are the keys for everything that follows, so a second picture of the same name stops
    // the build instead of hiding the first.
    if (index.count(job.name)) throw std::runtime_error("two pictures named " + job.name);
    // This comes before the push: the current size is the position the job is about to take.
    index.emplace(job.name, jobs.size());
    jobs.push_back(std::move(job));
  }
  // Takes the list by value. BuildContent passes its named lists as copies and walks the originals
  // again later for their names.
  void Add(std::vector<PictureJob> list) {
    for (PictureJob& job : list) Add(std::move(job));
  }
  // An unknown name throws std::out_of_range, which is how a picture that was not queued shows up.
  const PictureJob& Job(const std::string& name) const { return jobs.at(index.at(name)); }
  const std::string& Png(const std::string& name) const { return png.at(index.at(name)); }
};

// Makes a square picture and leaves the job's other settings, such as pivot and scale, at their
// defaults.
PictureJob ItemJob(std::string name, std::function<void(art::Painter&)> draw, int size = 128) {
  PictureJob job;
  job.name = std::move(name);
  job.width = job.height = size;
  job.draw = std::move(draw);
  return job;
}

// A garden plant is drawn standing on its plot, with its fruit item's picture for the fruit it carries.
void AddPlantPictures(const CatalogueEntry& plant, const std::vector<CatalogueEntry>& items,
                      Pictures& pictures) {
  const std::string recipe = plant.look.value("art", "");
  pictures.Add(art::GrownPlantJob("item/" + plant.reference, recipe, Colour(plant, 0, "#f07a7a"),
                                  Colour(plant, 1, "#8fd18b")));
  // Without a "fruit" value the id is 0, and unless some item has that id the search ends in the
  // error below.
  const int fruitId = plant.look.value("fruit", 0);
  for (const CatalogueEntry& fruit : items) {
    if (fruit.id != fruitId) continue;
    // The fruit is drawn from the fruit item's recipe and colours but named after the plant, since
    // AddItemAssets looks for "item/", the plant's reference, "_" and the piece.
    pictures.Add(art::FruitJob("item/" + plant.reference + "_fruit", fruit.look.value("art", ""),
                               Colour(fruit, 0, "#f07a7a"), Colour(fruit, 1, "#8fd18b")));
    return;
  }
  throw std::runtime_error(plant.name + ": no fruit item " + std::to_string(fruitId) + " in the catalogue");
}

// Queues the pictures that AddItemAssets asks for later. The two must agree on names and on
// conditions: a piece, glow or creature looked up there but not queued here throws.
void AddItemPictures(const std::vector<CatalogueEntry>& items, Pictures& pictures) {
  for (const CatalogueEntry& item : items) {
    const std::string recipe = item.look.value("art", "");
    art::Rgb a = Colour(item, 0, "#f6a5c0"), b = Colour(item, 1, "#ffffff");
    // An item with plant pieces gets just its plant and fruit pictures; the continue skips the
    // limb, custom, surface, creature and glow steps.
    if (!PlantPieces(item).empty()) {
      AddPlantPictures(item, items, pictures);
      continue;
    }
    pictures.Add(ItemJob("item/" + item.reference,
                         [recipe, a, b](art::Painter& p) { art::DrawItem(p, recipe, a, b); }));
    for (const std::string& piece : LimbPieces(item))
      pictures.Add(ItemJob(
          "item/" + item.reference + "_" + piece,
          [piece, a, b](art::Painter& p) { art::DrawLimbPiece(p, piece, a, b); }, 64));
    for (const std::string& piece : CustomPieces(item))
      pictures.Add(ItemJob("item/" + item.reference + "_" + piece,
                           [piece](art::Painter& p) { art::DrawCustomPiece(p, piece); }));
    // The picture is named after the material and not the item, so two items that name the same
    // material collide in Pictures::Add.
    if (!item.material.empty()) pictures.Add(ItemJob("surface/" + item.material, SurfaceRecipe(item), 256));
    if (item.look.value("behaviour", "") == "companion")
      pictures.Add(ItemJob("item/Creatura" + item.reference,
                           [a, b](art::Painter& p) { art::DrawItem(p, "creature", a, b); }));
    if (item.look.value("behaviour", "") == "glow")
      pictures.Add(ItemJob("item/" + item.reference + "_glow",
                           [a, b](art::Painter& p) { art::DrawItem(p, "glowstars", a, b); }));
  }
}

// The sprite's rectangle is the whole picture, as each picture holds one sprite. Pivot and scale
// come from the job.
SpriteInfo SpriteOf(const PictureJob& job) {
  return SpriteInfo{0, 0, job.width, job.height, job.pivotX, job.pivotY, job.pixelsPerUnit};
}

// "picture" is the key in Pictures and "name" is what the asset is called in the writer. They
// differ for items, whose "item/" prefix is internal to this build. "file" stays empty for
// packages.
void AddSprite(PackageWriter& writer, const Pictures& pictures, const std::string& picture,
               const std::string& name, const std::string& file = "") {
  writer.Add(AssetInfo{name, AssetKind::kSprite, file, SpriteOf(pictures.Job(picture))},
             pictures.Png(picture));
}

// A template is stored as JSON text. It has no sprite data, hence the nullopt.
void AddTemplate(PackageWriter& writer, const std::string& name, const Json& tree,
                 const std::string& file = "") {
  writer.Add(AssetInfo{name, AssetKind::kTemplate, file, std::nullopt}, tree.dump(1));
}

// Builds the companion's own template: a sprite at 0.6 scale with its behaviour and no children.
// "sprite" must be the full asset name, folder included, as the caller registers it.
Json CreatureTemplate(const std::string& name, const std::string& sprite) {
  return Json{
      {"name", name},
      {"tag", "Untagged"},
      {"layer", 0},
      {"active", true},
      {"transform", {{"position", {0, 0, 0}}, {"rotation", {0, 0, 0, 1}}, {"scale", {0.6, 0.6, 1}}}},
      {"components",
       {{{"type", "SpriteRenderer"}, {"sprite", sprite}, {"color", {1, 1, 1, 1}}, {"sortingOrder", 15}},
        {{"type", "CreatureBehaviour"}}}},
      {"children", Json::array()}};
}

// Everything one item brings: icon, room sprite, limb sprites, material, template.
struct ItemSinks {
  // The writers are borrowed and must outlive the call. For the resources all three point at the
  // same one; for packaged items they are three different packages.
  PackageWriter* icons;
  PackageWriter* materials;
  PackageWriter* templates;
  std::string prefix;  // "" in packages, resource folders in the resources
  // Decides the folder prefixes and whether assets get a file name at all.
  bool resources;
};

// Registers one item's assets in the given sinks. For a reference "Lamp", the resources get
// "Objetos/Lamp" with the files "Objetos/Lamp.png" and "Objetos/Lamp.prefab.json"; a package gets
// plain "Lamp" with empty file names.
void AddItemAssets(const CatalogueEntry& item, const Pictures& pictures, const ItemSinks& sinks) {
  const std::string base = sinks.resources ? "Objetos/" : "";
  // Just the resources folder needs a path for each asset, so for packages this returns an empty
  // string.
  auto file = [&](const std::string& name, const char* ext) {
    return sinks.resources ? name + ext : std::string();
  };
  const std::string iconName = (sinks.resources ? "ItemIcons/" : "") + item.icon;
  // The icon and the room sprite below are the same picture under two names, which may lie in two
  // packages.
  AddSprite(*sinks.icons, pictures, "item/" + item.reference, iconName, file(iconName, ".png"));
  AddSprite(*sinks.templates, pictures, "item/" + item.reference, base + item.reference,
            file(base + item.reference, ".png"));
  for (const std::string& piece : LimbPieces(item)) {
    const std::string name = base + item.reference + "_" + piece;
    AddSprite(*sinks.templates, pictures, "item/" + item.reference + "_" + piece, name, file(name, ".png"));
  }
  for (const std::string& piece : CustomPieces(item)) {
    const std::string name = base + item.reference + "_" + piece;
    AddSprite(*sinks.templates, pictures, "item/" + item.reference + "_" + piece, name, file(name, ".png"));
  }
  for (const std::string& piece : PlantPieces(item)) {
    const std::string name = base + item.reference + "_" + piece;
    AddSprite(*sinks.templates, pictures, "item/" + item.reference + "_" + piece, name, file(name, ".png"));
  }
  if (!item.material.empty()) {
    const std::string material = (sinks.resources ? "Objetos/Material/" : "") + item.material;
    const std::string texture =
        (sinks.resources ? "Objetos/Material/Textures/" : "") + item.material + "Texture";
    sinks.materials->Add(AssetInfo{texture, AssetKind::kTexture, file(texture, ".png"), std::nullopt},
                         pictures.Png("surface/" + item.material));
    // The material refers to its texture by asset name, so the string must be the very one
    // registered above, folder included.
    Json body{{"texture", texture}, {"color", {1, 1, 1, 1}}, {"tiling", {4, 4}}};
    sinks.materials->Add(AssetInfo{material, AssetKind::kMaterial, file(material, ".mat.json"), std::nullopt},
                         body.dump(1));
  }
  // The template shares its name with the room sprite; the asset kind and the file extension tell
  // them apart.
  const std::string templateName = base + item.reference;
  AddTemplate(*sinks.templates, templateName, BuildItemTemplate(item, base),
              file(templateName, ".prefab.json"));
  // The same test as in AddItemPictures, where the glow picture is queued. Change both together.
  if (item.look.value("behaviour", "") == "glow") {
    const std::string glow = base + item.reference + "_glow";
    AddSprite(*sinks.templates, pictures, "item/" + item.reference + "_glow", glow, file(glow, ".png"));
  }
  if (item.look.value("behaviour", "") == "companion") {
    const std::string creature = base + "Creatura" + item.reference;
    AddSprite(*sinks.templates, pictures, "item/Creatura" + item.reference, creature, file(creature, ".png"));
    // The creature's template and sprite also share one name, and that name is passed in so that
    // its renderer finds the sprite.
    AddTemplate(*sinks.templates, creature, CreatureTemplate("Creatura" + item.reference, creature),
                file(creature, ".prefab.json"));
  }
}

// Collects the text tables. Most are encrypter output, stored as read; the gift table and the
// language file come from the source tree instead. Any table that is absent ends the build through
// ReadFile.
PackageWriter DataPackage(const BuildOptions& options) {
  PackageWriter data;
  const std::filesystem::path encrypted = options.encrypted / "Encriptado2";
  for (const auto& [name, source] : kDataFiles)
    data.Add(AssetInfo{name, AssetKind::kText, "", std::nullopt}, ReadFile(encrypted / source));
  for (const std::string& floor : art::ShopFloorScenes()) {
    std::string lower = floor;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The package name ends in ".txt" and the encrypter's file does not: a floor called Toys is
    // read from "toys_shop" and stored as "toys_shop.txt".
    data.Add(AssetInfo{lower + "_shop.txt", AssetKind::kText, "", std::nullopt},
             ReadFile(options.encrypted / "TiendasEncriptadas" / (lower + "_shop")));
  }
  data.Add(AssetInfo{"regalos.txt", AssetKind::kText, "", std::nullopt},
           ReadFile(options.source / "tables" / "regalos.txt"));
  // The source is XML, but it is stored under a .txt name like the package's other tables.
  data.Add(AssetInfo{"lang.txt", AssetKind::kText, "", std::nullopt},
           ReadFile(options.source / "lang" / "lang.xml"));
  return data;
}

Json SceneObject(const std::string& name, const std::string& sprite, double x, double y, int order,
                 Json extra = Json::array()) {
  // The sprite renderer comes first, then the extra components in their given order. The inner
  // Json braces keep the renderer one object inside the array.
  Json components = Json::array({Json{
      {"type", "SpriteRenderer"}, {"sprite", sprite}, {"color", {1, 1, 1, 1}}, {"sortingOrder", order}}});
  // "extra" is this function's own copy, so its elements can be moved out.
  for (Json& c : extra) components.push_back(std::move(c));
  return Json{{"name", name},
              {"tag", "Untagged"},
              {"layer", 0},
              {"active", true},
              {"transform", {{"position", {x, y, 0}}, {"rotation", {0, 0, 0, 1}}, {"scale", {1, 1, 1}}}},
              {"components", components},
              {"children", Json::array()}};
}

// The city scene record: the map, its trees and fountain, and one building per way out, each naming
// the destination its button runs; the camera's limits and the night pictures come with it.
PackageWriter CityPackage(const Pictures& pictures) {
  PackageWriter city;
  Json objects = Json::array({SceneObject("CityMap", "CityMap", 0, 0, -100)});
  const auto& places = art::CityDestinations();
  // Looked up with at() below, so a new city destination without an operation here stops the
  // build.
  const std::map<std::string, std::string> operations = {{"Clothes", "GoToClothes"},
                                                         {"Furniture", "GoToFurniture"},
                                                         {"DIY", "GoToDIY"},
                                                         {"Food", "GoToFood"},
                                                         {"Magic", "GoToMagic"},
                                                         {"Toys", "GoToToys"},
                                                         {"Garden", "GoToGarden"},
                                                         {"ItemBankShop", "GoToItemBank"},
                                                         {"Stylist", "GoToStylist"},
                                                         {"Fishing", "GoToFishing"},
                                                         {"Minigames", "GoToMinigames"},
                                                         {"Balloon", "GoToBalloonMinigame"},
                                                         {"Home", "GoToHome"},
                                                         {"TreasureMap", "GoToTreasureMap"}};
  // Rounds up, so an odd count puts the additional building in the back row: 14 places give 7 and
  // 7, while 13 give 7 and 6.
  const std::size_t perRow = (places.size() + 1) / 2;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const bool back = i < perRow;
    // Buildings stand 3.2 apart and the front row is shifted by half a step. With 14 places the
    // back row runs from -9.6 to 9.6 and the front row starts at -8.0, so its buildings show
    // between those behind.
    const double x = -9.6 + 3.2 * static_cast<double>(back ? i : i - perRow) + (back ? 0.0 : 1.6);
    Json building =
        SceneObject("Building" + places[i], "CityBuilding/" + places[i], x, back ? 0.7 : -1.9, back ? 5 : 7,
                    Json::array({Json{{"type", "CityButton"}, {"operation", operations.at(places[i])}}}));
    // Overrides the scale of 1 that SceneObject sets, for the buildings alone.
    building["transform"]["scale"] = {0.75, 0.75, 1};
    objects.push_back(std::move(building));
  }
  // Order 6 lies between the back row's 5 and the front row's 7, so the trees pass behind the
  // front buildings and in front of the back ones.
  objects.push_back(SceneObject("Palm", "CityPalm", -11.6, -0.9, 6));
  objects.push_back(SceneObject("FurnitureTree", "CityTree", 12.6, -0.6, 6));
  // Two bands of clouds that drift left and wrap around.
  objects.push_back(SceneObject("SkyBand1", "CitySkyBand", 0.0, 3.4, -90));
  // The bands start 20 apart, matching the limits of -20 and 20 in the sky record: when the first
  // has reached -20, the second is at 0. Change these numbers together.
  objects.push_back(SceneObject("SkyBand2", "CitySkyBand", 20.0, 3.4, -90));
  Json fountain = SceneObject("Fountain", "CityFountain", 0.0, -2.5, 8);
  fountain["transform"]["scale"] = {0.6, 0.6, 1};
  objects.push_back(std::move(fountain));
  // In "night" the keys are object names and the values are sprites, so "Palm" must match the name
  // given above, while "CityPalmNight" must be among the pictures added below.
  Json scene{{"name", "City"},
             {"camera", {{"limiteCamIzquierda", -9.5}, {"limiteCamDerecha", 10.5}}},
             {"night", {{"CityMap", "CityMapNight"}, {"Palm", "CityPalmNight"}}},
             {"sky", {{"velocidad", 0.3}, {"distanciaMaximaX", -20.0}, {"spawnPointX", 20.0}}},
             {"objects", objects}};
  city.Add(AssetInfo{"Scenes/City.scene", AssetKind::kScene, "", std::nullopt}, scene.dump(1));
  // The scene refers to its sprites by name, so each one it mentions has to be added to this
  // package too.
  for (const char* picture :
       {"CityMap", "CityMapNight", "CitySkyBand", "CityPalm", "CityPalmNight", "CityFountain", "CityTree"})
    AddSprite(city, pictures, picture, picture);
  for (const std::string& place : places)
    AddSprite(city, pictures, "CityBuilding/" + place, "CityBuilding/" + place);
  return city;
}

PackageWriter LoadingPackage(const Pictures& pictures) {
  PackageWriter loading;
  for (const char* name : {"LoadingBackground", "LoadingLogo", "LoadingMascot"})
    AddSprite(loading, pictures, name, name);
  // The logo and the mascot hang under the background as children, at order -9 against its -10, so
  // they draw over it.
  Json screen = SceneObject("LoadingScreen", "LoadingBackground", 0, 0, -10);
  screen["children"] =
      Json::array({SceneObject("Logo", "LoadingLogo", 0, 1.6, -9),
                   SceneObject("Mascot", "LoadingMascot", 0, -0.6, -9,
                               Json::array({Json{{"type", "Animator"}, {"states", {"PetGreeting"}}}}))});
  AddTemplate(loading, "LoadingScreen", screen);
  return loading;
}

}  // namespace

// The array ends with a null pointer in place of a count, so callers walk it until they meet null.
// It is static and must not be freed.
const char* const* PackageNames() {
  return kPackages;
}

// Runs the steps in a fixed order: load the items, queue the pictures, render, fill the writers,
// write the files. Each step relies on the one before it, and an exception from any of them ends
// the build.
void BuildContent(const BuildOptions& options) {
  // Loaded before anything is drawn, so a faulty entry costs no rendering time.
  const std::vector<CatalogueEntry> items = LoadCatalogue(options.source / "items" / "catalogue.json");
  Pictures pictures;
  AddItemPictures(items, pictures);
  // These lists are kept beside the common one because their names decide later which package a
  // picture goes to.
  const std::vector<PictureJob> banner = art::BannerPictures(), loading = art::LoadingPictures(),
                                city = art::CityPictures();
  std::vector<PictureJob> resourcePictures = art::PetFacePictures();
  // Each list is taken by value: the elements of a braced list are const, so jobs could not be
  // moved out of them directly.
  for (auto list :
       {art::PlushPartPictures(), art::BackgroundPictures(), art::InterfacePictures(), art::WeatherPictures(),
        art::SkyPictures(), art::ProgressPictures(), art::HousePictures(), art::CreatorPictures(),
        art::CarePictures(), art::EditorToolPictures(), art::GardenPictures(), art::ShopPictures(),
        art::ShopkeeperPictures(), art::FriendPictures(), art::MinigamePictures(), art::WheelPictures(),
        art::SharingPictures()})
    for (PictureJob& job : list) resourcePictures.push_back(std::move(job));
  for (PictureJob& job : art::StylistPictures()) resourcePictures.push_back(std::move(job));
  for (PictureJob& job : art::PortraitPictures()) resourcePictures.push_back(std::move(job));
  for (PictureJob& job : art::FrogPictures()) resourcePictures.push_back(std::move(job));
  for (PictureJob& job : art::RocketPictures()) resourcePictures.push_back(std::move(job));
  for (PictureJob& job : art::JumperPictures()) resourcePictures.push_back(std::move(job));
  for (PictureJob& job : art::DigPictures()) resourcePictures.push_back(std::move(job));
  for (PictureJob& job : art::MeetingPictures()) resourcePictures.push_back(std::move(job));
  pictures.Add(banner), pictures.Add(loading), pictures.Add(city), pictures.Add(resourcePictures);
  // Every job must be queued by now. The result is matched to the jobs by position, so the order
  // of pictures.jobs must not change afterwards.
  pictures.png = RenderAll(pictures.jobs, options.threads);

  // A writer comes into being when its name is first used, so a mistyped name would quietly make
  // another one.
  std::map<std::string, PackageWriter> packages;
  for (const PictureJob& job : banner)
    packages["banner"].Add(AssetInfo{job.name, AssetKind::kTexture, "", std::nullopt},
                           pictures.Png(job.name));
  packages["loading"] = LoadingPackage(pictures);
  packages["data"] = DataPackage(options);
  packages["city"] = CityPackage(pictures);
  PackageWriter resources;
  // The picture name serves as asset name and, with ".png" added, as the path in the folder.
  for (const PictureJob& job : resourcePictures)
    AddSprite(resources, pictures, job.name, job.name, job.name + ".png");
  for (const auto& [name, tree] : PetFigureTemplates())
    AddTemplate(resources, name, tree, name + ".prefab.json");
  for (const auto& [name, tree] : MinigameTemplates())
    AddTemplate(resources, name, tree, name + ".prefab.json");
  // The rope game's levels, one record a level.
  for (const auto& [name, record] : RopeLevelRecords())
    resources.Add(AssetInfo{name, AssetKind::kText, name + ".json", std::nullopt}, record.dump(1));
  for (const auto& [name, tree] : FrogTemplates()) AddTemplate(resources, name, tree, name + ".prefab.json");
  for (const auto& [name, tree] : DigTemplates()) AddTemplate(resources, name, tree, name + ".prefab.json");
  resources.Add(AssetInfo{"Frog/Level", AssetKind::kText, "Frog/Level.json", std::nullopt},
                FrogLevel().dump(1));
  for (const auto& [name, tree] : RocketTemplates())
    AddTemplate(resources, name, tree, name + ".prefab.json");
  resources.Add(AssetInfo{"Rocket/Level", AssetKind::kText, "Rocket/Level.json", std::nullopt},
                RocketLevel().dump(1));
  for (const auto& [name, tree] : JumperTemplates())
    AddTemplate(resources, name, tree, name + ".prefab.json");
  resources.Add(AssetInfo{"Jumper/Level", AssetKind::kText, "Jumper/Level.json", std::nullopt},
                JumperLevel().dump(1));
  // Clips are stored as JSON text assets, like the level records, not as templates.
  for (const auto& [name, clip] : JumperClips())
    resources.Add(AssetInfo{name, AssetKind::kText, name + ".json", std::nullopt}, clip.dump(1));
  for (const SoundClip& clip : SoundClips())
    resources.Add(
        AssetInfo{"Sounds/" + clip.name, AssetKind::kAudio, "Sounds/" + clip.name + ".wav", std::nullopt},
        clip.wav);
  // The house scenes' constants (DataValues), read by every house scene when it is built.
  resources.Add(AssetInfo{"Scenes/DataValues", AssetKind::kText, "Scenes/DataValues.json", std::nullopt},
                ReadFile(options.source / "items" / "data_values.json"));
  resources.Add(
      AssetInfo{kPetAnimatorPath, AssetKind::kText, std::string(kPetAnimatorPath) + ".json", std::nullopt},
      PetAnimatorController().dump(1));
  const ItemSinks inResources{&resources, &resources, &resources, "Objetos/", true};
  // Covers the three words for which fromPackages() is true. ParseCatalogue rejects other words,
  // so the at() below finds its entry.
  const std::map<std::string, std::string> itemPackages = {
      {"decoration2", "items"}, {"food2", "food"}, {"clothes2", "clothes"}};
  for (const CatalogueEntry& item : items) {
    if (!item.fromPackages()) {
      AddItemAssets(item, pictures, inResources);
      continue;
    }
    // Icons and materials of packaged items go to shared packages, and the rest goes to the
    // package of its inventory: "food2" fills "food". The pointers stay valid because a std::map
    // does not move its values when it grows.
    AddItemAssets(item, pictures,
                  ItemSinks{&packages["icons"], &packages["material"],
                            &packages[itemPackages.at(item.inventory)], "", false});
  }

  const std::filesystem::path storage = options.output / "storage" / "Android33";
  // kPackages decides what is written: a listed package that got no assets still produces a file,
  // and a writer under an unlisted name is dropped.
  for (const char* const* name = kPackages; *name; ++name) packages[*name].WriteFile(storage / *name);
  WriteFile(options.output / "server" / "mascot_save.json", MascotSave().dump(1));
  WriteFile(storage / "bundleversionAndroid",
            ReadFile(options.encrypted / "Encriptado2" / "bundleversionAndroid"));
  // Clears the previous run's folder, so that files of deleted or renamed assets do not linger. It
  // has to come before WriteFolder and the sidecars below.
  std::filesystem::remove_all(options.output / "resources");
  resources.WriteFolder(options.output / "resources");
  // The folder reader takes a sprite's scale and pivot from a sidecar, not from the manifest.
  for (const PictureJob& job : resourcePictures) {
    Json sidecar = Json::object();
    // 100 pixels per unit and a centred pivot count as the defaults, and a sidecar is written just
    // for what differs from them.
    if (job.pixelsPerUnit != 100.0f) sidecar["pixelsPerUnit"] = job.pixelsPerUnit;
    // Both pivot values are written when either differs: a pivot of 0.5 and 0 gives pivotX 0.5 as
    // well as pivotY 0.
    if (job.pivotX != 0.5f || job.pivotY != 0.5f)
      sidecar["pivotX"] = job.pivotX, sidecar["pivotY"] = job.pivotY;
    // A picture with default settings gets no sidecar file.
    if (!sidecar.empty())
      WriteFile(options.output / "resources" / (job.name + ".sprite.json"), sidecar.dump());
  }
}

}  // namespace content
