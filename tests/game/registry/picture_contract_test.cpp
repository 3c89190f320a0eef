// Every picture a list of the game offers is drawn: each part the creator offers shows its picture on its
// button and the same picture on the pet once chosen, and every catalogue item finds its icon, its
// template, its material and every picture its template draws, in the package or the resources the
// game takes them from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/package_archive.h"
#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/pet/creator/feature_tabs.h"
#include "game/pet/creator/pet_customization.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::assets::AssetKind;
using engine::assets::PackageArchive;

// ---- the creator ----

class PictureContractCreator : public ::testing::Test {
 protected:
  // The services start first, on a folder of their own, and the search folder is set before the
  // game is installed and the scene loaded. The process id in the folder's name keeps test
  // processes that run side by side apart, and the first removal clears what an earlier process
  // with the same id left behind.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("pethouse-pictures-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    StartServices(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")), root_);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    InstallGame(runtime_, nullptr);
    GameManager::Current().username = "newplayer";
    runtime_.LoadScene(scenes::kPetCreator);
    runtime_.RunFrames(3);
    // Both lookups need the loaded scene, so they come after its first frames. A lookup that finds
    // nothing leaves null, which the test asserts against before it uses either pointer.
    creator_ = engine::FindObjectOfType<PetCustomization>();
    tabs_ = engine::FindObjectOfType<SeccionesMascota>();
  }
  // The services stop before their folder is deleted under them. The search folder, the picture
  // cache and the run state outlive the fixture object, so they are reset here or the next test in
  // this process would start with them.
  void TearDown() override {
    StopServices();
    fs::remove_all(root_);
    engine::assets::Resources::Reset();
    engine::Pictures::ClearCache();
    ResetRunState();
  }

  // What a part's choice shows on the pet and stores, by the prefix of its style names.
  struct PartOnPet {
    // Counts as a match only when a digit follows it in the style name.
    const char* prefix;
    // A pointer to member, so one loop can serve every part: it is applied to the links of the
    // live preview after each press.
    engine::Ref<engine::SpriteRenderer> PetFigureLinks::*renderer;
    // The field of the save that must hold the style's number after the press.
    std::int32_t SAVEDATA::*stored;
  };

  fs::path root_;
  engine::Runtime runtime_;
  // Not owned: it points into the scene that runtime_ keeps, as does tabs_.
  PetCustomization* creator_ = nullptr;
  SeccionesMascota* tabs_ = nullptr;
};

// A missing sprite becomes a printable name, so a bare renderer fails the comparison with a
// readable message instead of a null dereference.
std::string NameOf(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite ? sprite->name() : "(none)";
}

// Walks each section's buttons, notes the icon's sprite, presses the button, then compares the
// save and the pet with it. The presses build on one another: the pet keeps the parts chosen
// before, and only the part just pressed is checked.
TEST_F(PictureContractCreator, EveryPartTheCreatorOffersShowsItsPictureOnItsButtonAndOnThePet) {
  ASSERT_NE(creator_, nullptr);
  ASSERT_NE(tabs_, nullptr);
  // One renderer stands for each part. For the eyes and eyebrows that is petEyeLeft and
  // petEyebrowIzq alone, so these rows say nothing about another side.
  const PartOnPet parts[] = {{"head", &PetFigureLinks::petHead, &SAVEDATA::Cabeza},
                             {"ear", &PetFigureLinks::petEar, &SAVEDATA::Orejas},
                             {"eyes", &PetFigureLinks::petEyeLeft, &SAVEDATA::Ojos},
                             {"eyebrow", &PetFigureLinks::petEyebrowIzq, &SAVEDATA::Cejas},
                             {"nose", &PetFigureLinks::petNose, &SAVEDATA::Nariz},
                             {"petMouth", &PetFigureLinks::petMouth, &SAVEDATA::Boca},
                             {"patron", &PetFigureLinks::petFaceFill, &SAVEDATA::Patron}};
  // Compared by pointer below, so the check relies on the library handing out the same placeholder
  // object each time.
  const std::shared_ptr<engine::Sprite> missing = engine::Pictures::Placeholder();
  int offered = 0;
  for (const engine::Ref<engine::GameObject>& section : tabs_->sections) {
    ASSERT_TRUE(section);
    // Sections are switched on directly, not through their tabs, and stay on while the later ones
    // are walked.
    section->SetActive(true);
    for (engine::Transform* button : section->transform().children()) {
      const std::string style = button->gameObject().name();
      SCOPED_TRACE(style);
      const PartOnPet* part = nullptr;
      // The digit after the prefix keeps a longer word from matching: "head12" is a head,
      // "headband1" would not be. A name equal to the prefix reads the string's closing null,
      // which is no digit. The cast is needed because isdigit is undefined for negative char
      // values.
      for (const PartOnPet& p : parts)
        if (style.rfind(p.prefix, 0) == 0 &&
            std::isdigit(static_cast<unsigned char>(style[strlen(p.prefix)])))
          part = &p;
      ASSERT_NE(part, nullptr);
      const engine::Transform* icon = button->Find("Icon");
      ASSERT_NE(icon, nullptr);
      // Taken before the press, so the pet is compared with the picture the player saw when
      // choosing.
      const std::shared_ptr<engine::Sprite> shown =
          icon->gameObject().GetComponent<engine::Image>()->sprite();
      ASSERT_NE(shown, nullptr);
      EXPECT_NE(shown, missing) << "the button shows the missing-picture square";
      button->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
      runtime_.RunFrames(1);
      // The rest of the name is the stored number: "eyebrow7" drops seven letters and gives 7. The
      // prefix match above has already proved that a digit comes first, so stoi has something to
      // read.
      const int number = std::stoi(style.substr(strlen(part->prefix)));
      EXPECT_EQ(creator_->Progreso.*(part->stored), number);
      const PetFigureLinks& links = creator_->preview->reader.links;
      const engine::SpriteRenderer* onPet = (links.*(part->renderer)).Get();
      ASSERT_NE(onPet, nullptr);
      // Names are compared, not pointers, so the button and the pet may hold separate sprite
      // objects of the same picture.
      EXPECT_EQ(NameOf(onPet->sprite()), shown->name()) << "the pet shows what the button shows";
      ++offered;
    }
  }
  // 198 parts in all. Without this total an empty section would pass unnoticed, since its loop
  // would check nothing; adding or removing a part means changing the sum.
  EXPECT_EQ(offered, 20 + 20 + 43 + 25 + 30 + 39 + 21);
}

// ---- the catalogue ----

// Where the game takes an item's assets from: the packages of the storage endpoint for the inventory
// words ending in "2", else the app's resources under fixed folders.
struct AssetHome {
  const PackageArchive* archive;
  std::string icon, templ, material;
};

class PictureContractCatalogue : public ::testing::Test {
 protected:
  // The archives are opened once for the suite and only read by its tests. The names given here
  // are the keys Package() looks up, so a new package has to be added to this list first.
  static void SetUpTestSuite() {
    const fs::path build = PETHOUSE_BINARY_DIR;
    for (const char* name : {"icons", "items", "food", "clothes", "material"})
      packages_.emplace(name, PackageArchive::FromFile(build / "storage" / "Android33" / name));
    resources_ = std::make_unique<PackageArchive>(PackageArchive::FromFolder(build / "resources"));
  }
  static void TearDownTestSuite() {
    packages_.clear();
    resources_.reset();
  }
  // Throws std::out_of_range for a name that SetUpTestSuite did not load.
  static const PackageArchive& Package(const char* name) { return packages_.at(name); }

  // The sprites a template draws: its renderers' and masks' pictures and the items' shop pictures.
  static void CollectPictures(const nlohmann::json& node, std::vector<std::string>& pictures) {
    // An absent list reads as an empty array, so a node without components adds nothing and one
    // without children ends the recursion. A key whose value is not a string is passed over, and a
    // picture used twice is listed twice.
    for (const auto& component : node.value("components", nlohmann::json::array()))
      for (const char* key : {"sprite", "spriteItem"})
        if (auto value = component.find(key); value != component.end() && value->is_string())
          pictures.push_back(value->get<std::string>());
    for (const auto& child : node.value("children", nlohmann::json::array()))
      CollectPictures(child, pictures);
  }

  static std::map<std::string, PackageArchive> packages_;
  static std::unique_ptr<PackageArchive> resources_;
};

std::map<std::string, PackageArchive> PictureContractCatalogue::packages_;
std::unique_ptr<PackageArchive> PictureContractCatalogue::resources_;

TEST_F(PictureContractCatalogue, EveryItemFindsItsIconTemplateMaterialAndTheirPictures) {
  const nlohmann::json catalogue =
      nlohmann::json::parse(engine::testing::ReadSourceFile("content/items/catalogue.json"));
  // Guards the loop below: a truncated catalogue would otherwise pass with little or nothing
  // checked.
  ASSERT_GT(catalogue.size(), 400u);
  // Only these three inventory words lead to a package; an item with any other word is looked for
  // in the resources.
  const std::map<std::string, const char*> packageOf = {
      {"decoration2", "items"}, {"food2", "food"}, {"clothes2", "clothes"}};
  for (const nlohmann::json& entry : catalogue) {
    const std::string inventory = entry.at("inventory");
    const std::string icon = entry.at("icon"), reference = entry.at("reference");
    // Optional in the catalogue: an item without the key gets an empty name, and the material
    // check is skipped.
    const std::string material = entry.value("referenceMaterial", "");
    SCOPED_TRACE(std::to_string(entry.at("id").get<int>()) + " " + entry.at("name").get<std::string>());
    const auto package = packageOf.find(inventory);
    // Decides both the archive and the form of the path. A "food2" item with reference "X" is read
    // as "X" from the food package, while one outside the table is read as "Objetos/X" from the
    // resources.
    const bool downloaded = package != packageOf.end();
    const PackageArchive& icons = downloaded ? Package("icons") : *resources_;
    const PackageArchive& templates = downloaded ? Package(package->second) : *resources_;
    const PackageArchive& materials = downloaded ? Package("material") : *resources_;
    EXPECT_TRUE(icons.Find(downloaded ? icon : "ItemIcons/" + icon, AssetKind::kSprite)) << "icon " << icon;
    if (!material.empty()) {
      EXPECT_TRUE(
          materials.Find(downloaded ? material : "Objetos/Material/" + material, AssetKind::kMaterial))
          << "material " << material;
    }
    const std::optional<std::string> text =
        templates.Read(downloaded ? reference : "Objetos/" + reference, AssetKind::kTemplate);
    // Stops the whole test, because the text is dereferenced next; a missing icon or material is
    // only recorded and the loop goes on.
    ASSERT_TRUE(text) << "template " << reference;
    std::vector<std::string> pictures;
    CollectPictures(nlohmann::json::parse(*text), pictures);
    for (const std::string& picture : pictures) {
      // A template may draw pictures from its own package or from the resources. For an item that
      // is not downloaded both lookups go to the same archive.
      EXPECT_TRUE(templates.Find(picture, AssetKind::kSprite) ||
                  resources_->Find(picture, AssetKind::kSprite))
          << "template " << reference << " draws the missing picture " << picture;
    }
  }
}

}  // namespace
}  // namespace game
