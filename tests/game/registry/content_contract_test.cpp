// The contract between the content and the game: every template and scene record the content tool
// builds names only component kinds the game registers, or kinds of a subsystem still to come, listed
// here by that subsystem's folder. The list shrinks as subsystems land; the README says the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/package_archive.h"
#include "engine/core/object_template.h"
#include "game/registry/game_start.h"
#include "game/registry/module_list.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::assets::AssetKind;
using engine::assets::PackageArchive;

// Component kinds the content already names, by the subsystem that will build them; a subsystem whose
// first pieces are in while the rest is to come is listed with the kinds it still owes (maybe none).
// clang-format off
const std::map<std::string, std::set<std::string>> kNotBuiltYet = {
    {"shop", {"BIYCantidad", "Bundle", "CoinBag", "CustomMachine", "MysteryBox", "PremiumBag"}},
    {"garden", {"BonsaiID", "TreeSeed"}},
    {"online/social", {}},
};
// clang-format on

// One object tree the content tool wrote: a template, or one object of a scene record.
struct BuiltTree {
  std::string where;
  nlohmann::json tree;
};

void AddTrees(const PackageArchive& archive, const std::string& label, std::vector<BuiltTree>& trees) {
  for (const std::string& name : archive.Names(AssetKind::kTemplate)) {
    trees.push_back(
        {label + " template " + name, nlohmann::json::parse(*archive.Read(name, AssetKind::kTemplate))});
  }
  for (const std::string& name : archive.Names(AssetKind::kScene)) {
    const auto record = nlohmann::json::parse(*archive.Read(name, AssetKind::kScene));
    for (const auto& object : record.at("objects")) trees.push_back({label + " scene " + name, object});
  }
}

// The storage endpoint's packages and the app's resources, as the build wrote them.
const std::vector<BuiltTree>& BuiltTrees() {
  static const std::vector<BuiltTree> trees = [] {
    std::vector<BuiltTree> found;
    const fs::path build = PETHOUSE_BINARY_DIR;
    for (const auto& entry : fs::directory_iterator(build / "storage" / "Android33")) {
      if (entry.path().filename() == "bundleversionAndroid") continue;  // the version record
      AddTrees(PackageArchive::FromFile(entry.path()), entry.path().filename().string() + " package", found);
    }
    AddTrees(PackageArchive::FromFolder(build / "resources"), "resources", found);
    return found;
  }();
  return trees;
}

void CollectKinds(const nlohmann::json& node, std::set<std::string>& kinds) {
  for (const auto& component : node.value("components", nlohmann::json::array()))
    kinds.insert(component.at("type").get<std::string>());
  for (const auto& child : node.value("children", nlohmann::json::array())) CollectKinds(child, kinds);
}

std::set<std::string> KindsNamedBy(const nlohmann::json& tree) {
  std::set<std::string> kinds;
  CollectKinds(tree, kinds);
  return kinds;
}

std::set<std::string> AllNotBuiltYet() {
  std::set<std::string> all;
  for (const auto& [folder, kinds] : kNotBuiltYet) all.insert(kinds.begin(), kinds.end());
  return all;
}

// Stands in for a kind still to come, so the rest of its template is read all the same.
class NotBuiltYet : public engine::Behaviour {};

class ContentContractTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameComponents(game); }
  engine::ComponentRegistry game;
};

TEST_F(ContentContractTest, EveryBuiltTemplateNamesOnlyRegisteredKindsAndParses) {
  ASSERT_GT(BuiltTrees().size(), 100u) << "the content build wrote no templates";
  const std::set<std::string> toCome = AllNotBuiltYet();
  engine::ComponentRegistry gameAndToCome = game;
  for (const std::string& kind : toCome) gameAndToCome.Register<NotBuiltYet>(kind);
  std::map<std::string, std::vector<std::string>> unregistered;  // kind -> the trees naming it
  for (const BuiltTree& built : BuiltTrees()) {
    bool allKnown = true;
    for (const std::string& kind : KindsNamedBy(built.tree)) {
      if (game.Has(kind) || toCome.count(kind)) continue;
      unregistered[kind].push_back(built.where);
      allKnown = false;
    }
    if (!allKnown) continue;  // reported once per kind below
    try {
      engine::ObjectTemplate::FromJson(built.tree, gameAndToCome);
    } catch (const engine::TemplateError& e) {
      ADD_FAILURE() << built.where << ": " << e.what();
    }
  }
  for (const auto& [kind, trees] : unregistered) {
    ADD_FAILURE() << "\"" << kind << "\" is registered by no module and not on the list of kinds to come; "
                  << trees.size() << " trees name it, the first: " << trees.front();
  }
}

TEST_F(ContentContractTest, TheKindsStillToComeAreUnbuiltAndNamedByTheContent) {
  std::set<std::string> named;
  for (const BuiltTree& built : BuiltTrees()) named.merge(KindsNamedBy(built.tree));
  for (const auto& [folder, kinds] : kNotBuiltYet) {
    for (const std::string& kind : kinds) {
      EXPECT_FALSE(game.Has(kind)) << "\"" << kind << "\" is registered now: take it off the list of "
                                   << folder;
      EXPECT_TRUE(named.count(kind)) << "no template names \"" << kind << "\" any more: take it off the list";
    }
  }
}

TEST(ContentContractReadme, NotInTheGameYetNamesEverySubsystemStillToCome) {
  const std::string readme = engine::testing::ReadSourceFile("README.md");
  const std::size_t start = readme.find("## Not in the game yet");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = readme.find("\n## ", start + 1);
  const std::string section =
      readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::set<std::string> named;
  const std::regex folder("`([a-z]+(/[a-z]+)?)`");
  for (auto it = std::sregex_iterator(section.begin(), section.end(), folder); it != std::sregex_iterator();
       ++it)
    named.insert((*it)[1]);
  for (const auto& [subsystem, kinds] : kNotBuiltYet) {
    EXPECT_TRUE(named.count(subsystem))
        << "the README's \"Not in the game yet\" does not name `" << subsystem << "`";
  }
  for (const GameModule* module : GameModules()) {
    const std::string landed(module->folder);
    EXPECT_TRUE(!named.count(landed) || kNotBuiltYet.count(landed))
        << "`" << landed << "` is in the game now: the README still names it as to come";
  }
}

}  // namespace
}  // namespace game
