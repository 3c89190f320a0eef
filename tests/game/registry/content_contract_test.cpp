// The contract between the content and the game: every template and scene record the content tool
// builds names only component kinds the game registers, or kinds of a subsystem still to come, listed
// here by that subsystem's folder. The list shrinks as subsystems land; the README says the same. Every
// field a template gives a component is one of that component's table, with a value that fits it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/package_archive.h"
#include "engine/base/log.h"
#include "engine/core/field_table.h"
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
const std::map<std::string, std::set<std::string>> kNotBuiltYet = {};

// Fields the content writes that no component reads, with why; take one off when it is read or no
// longer written.
const std::map<std::string, std::map<std::string, std::string>> kUnreadFields = {
    {"Animator", {{"states", "the state names of animators whose controllers are not authored yet"}}},
    {"FishTank", {{"maxFish", "a tank takes as many fish as it has places"}}},
    {"CaidaObjeto", {{"velocidadAceleracion", "Start sets it"}}},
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

// The keys of a component's field table.
class FieldKeys final : public engine::FieldVisitor {
 public:
  std::set<std::string, std::less<>> keys;

  void operator()(std::string_view key, bool&) override { keys.emplace(key); }
  void operator()(std::string_view key, int&) override { keys.emplace(key); }
  void operator()(std::string_view key, float&) override { keys.emplace(key); }
  void operator()(std::string_view key, std::string&) override { keys.emplace(key); }
  void operator()(std::string_view key, std::vector<int>&) override { keys.emplace(key); }
  void operator()(std::string_view key, std::vector<std::string>&) override { keys.emplace(key); }
  void operator()(std::string_view key, engine::Vector2&) override { keys.emplace(key); }
  void operator()(std::string_view key, engine::Color&) override { keys.emplace(key); }
  void operator()(std::string_view key, const engine::FieldParse&) override { keys.emplace(key); }
};

// Every component entry of a tree: its kind and its fields, inside the tree.
void CollectComponents(const nlohmann::json& node, std::vector<const nlohmann::json*>& components) {
  if (auto list = node.find("components"); list != node.end() && list->is_array()) {
    for (const auto& component : *list) components.push_back(&component);
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const auto& child : *children) CollectComponents(child, components);
  }
}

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

TEST_F(ContentContractTest, EveryFieldOfEveryBuiltTemplateIsInItsComponentsTableAndFitsIt) {
  const std::set<std::string> toCome = AllNotBuiltYet();
  std::map<std::string, FieldKeys> tables;                  // by kind
  std::map<std::string, std::vector<std::string>> unknown;  // "kind \"key\"" -> the trees giving it
  for (const BuiltTree& built : BuiltTrees()) {
    std::vector<const nlohmann::json*> components;
    CollectComponents(built.tree, components);
    for (const nlohmann::json* fields : components) {
      const std::string kind = fields->at("type").get<std::string>();
      if (toCome.count(kind) || !game.Has(kind)) continue;  // the test above reports those
      if (!tables.count(kind)) {
        engine::GameObject holder("Holder");
        game.Add(holder, kind)->VisitFields(tables[kind]);
      }
      const auto unread = kUnreadFields.find(kind);
      for (const auto& [key, value] : fields->items()) {
        if (key == "type" || tables[kind].keys.count(key)) continue;
        if (unread != kUnreadFields.end() && unread->second.count(key)) continue;
        unknown[kind + " \"" + key + "\""].push_back(built.where);
      }
    }
    engine::LogCapture log;
    try {
      engine::ObjectTemplate::FromJson(built.tree, game);
    } catch (const engine::TemplateError&) {
      continue;  // the test above reports it
    }
    for (const std::string& line : log.Lines()) {
      EXPECT_EQ(line.find("cannot take"), std::string::npos) << built.where << ": " << line;
    }
  }
  for (const auto& [field, trees] : unknown) {
    ADD_FAILURE() << field << " is in no table of its component (a misspelt key?); " << trees.size()
                  << " trees give it, the first: " << trees.front();
  }
}

TEST_F(ContentContractTest, TheUnreadFieldsAreStillWrittenAndStillUnread) {
  std::set<std::pair<std::string, std::string>> written;
  for (const BuiltTree& built : BuiltTrees()) {
    std::vector<const nlohmann::json*> components;
    CollectComponents(built.tree, components);
    for (const nlohmann::json* fields : components) {
      for (const auto& [key, value] : fields->items())
        written.emplace(fields->at("type").get<std::string>(), key);
    }
  }
  for (const auto& [kind, fields] : kUnreadFields) {
    ASSERT_TRUE(game.Has(kind)) << kind;
    engine::GameObject holder("Holder");
    FieldKeys table;
    game.Add(holder, kind)->VisitFields(table);
    for (const auto& [key, why] : fields) {
      EXPECT_FALSE(table.keys.count(key)) << kind << " reads \"" << key << "\" now: take it off the list";
      EXPECT_TRUE(written.count({kind, key}))
          << "no template gives " << kind << " \"" << key << "\" any more: take it off the list";
    }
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

TEST(ContentContractReadme, NotInTheGameNamesEverySubsystemStillToCome) {
  const std::string readme = engine::testing::ReadSourceFile("README.md");
  const std::size_t start = readme.find("## Not in the game");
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
        << "the README's \"Not in the game\" does not name `" << subsystem << "`";
  }
  for (const GameModule* module : GameModules()) {
    const std::string landed(module->folder);
    EXPECT_TRUE(!named.count(landed) || kNotBuiltYet.count(landed))
        << "`" << landed << "` is in the game now: the README still names it as to come";
  }
}

}  // namespace
}  // namespace game
