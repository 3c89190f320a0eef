// Built-in resource lookup: a contained search folder plus providers asked newest first.
#include "engine/assets/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

#include "engine/base/log.h"

namespace engine::assets {
namespace {

// Shared by all the static Resources calls. Providers stand in the order they were added, newest
// last, and the shared pointers keep each one alive until it is removed or the state is reset.
struct State {
  std::filesystem::path folder;
  std::vector<std::shared_ptr<const ResourceProvider>> providers;
};

State& Global() {
  static State state;
  return state;
}

// The order counts: FindInFolder takes the first file that exists, so for a text "notes.txt" hides
// "notes.xml" and "notes.json" of the same path.
std::vector<std::string_view> ExtensionsFor(AssetKind kind) {
  switch (kind) {
    case AssetKind::kTexture:
    case AssetKind::kSprite:
      return {".png"};
    case AssetKind::kTemplate:
      return {".prefab.json"};
    case AssetKind::kMaterial:
      return {".mat.json"};
    case AssetKind::kScene:
      return {".scene.json"};
    case AssetKind::kText:
      return {".txt", ".xml", ".json"};
    case AssetKind::kAudio:
      return {".wav", ".ogg"};
  }
  return {};
}

// A ".json" text must not be the file of a template, material or scene.
bool IsTypedJson(std::string_view file) {
  for (std::string_view suffix : {".prefab.json", ".mat.json", ".scene.json", ".sprite.json"}) {
    if (file.size() >= suffix.size() && file.substr(file.size() - suffix.size()) == suffix) return true;
  }
  return false;
}

// An empty file gives an empty string, not nothing; only a missing, irregular or unopenable file
// gives nothing. The error code overload keeps a failed lookup from throwing.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::optional<SpriteInfo> ReadSpriteSidecar(const std::filesystem::path& file) {
  auto text = ReadWholeFile(file);
  // A sprite without a description is normal, so this stays silent; only a description that is
  // there but unusable is logged below.
  if (!text) return std::nullopt;
  const nlohmann::json json = engine::text::ParseKeyedJson(*text).value_or(nlohmann::json());
  if (!json.is_object()) {
    Log::Warning("sprite description " + file.string() + " is not a JSON object; using the whole picture");
    return std::nullopt;
  }
  // Keys left out take these defaults: {"x": 32, "width": 64} gives x 32, y 0, width 64, height 0,
  // a pivot of 0.5, 0.5 and 100 pixels per unit.
  SpriteInfo info;
  info.x = json.value("x", 0);
  info.y = json.value("y", 0);
  info.width = json.value("width", 0);
  info.height = json.value("height", 0);
  info.pivotX = json.value("pivotX", 0.5f);
  info.pivotY = json.value("pivotY", 0.5f);
  info.pixelsPerUnit = json.value("pixelsPerUnit", 100.0f);
  return info;
}

std::optional<ResourceData> FindInFolder(const std::filesystem::path& folder, std::string_view path,
                                         AssetKind kind) {
  // With an empty folder the joined path would be relative to the working directory, so nothing is
  // looked up until a folder is set.
  if (folder.empty()) return std::nullopt;
  for (std::string_view ext : ExtensionsFor(kind)) {
    std::string fileName = std::string(path) + std::string(ext);
    // Asking for the text "Hero.prefab" would otherwise reach the template file "Hero.prefab.json"
    // through the ".json" ending.
    if (kind == AssetKind::kText && IsTypedJson(fileName)) continue;
    std::filesystem::path file = folder / fileName;
    auto bytes = ReadWholeFile(file);
    if (!bytes) continue;
    ResourceData data{kind, std::move(*bytes), std::nullopt, file.string()};
    if (kind == AssetKind::kSprite)
      data.sprite = ReadSpriteSidecar(folder / (std::string(path) + ".sprite.json"));
    return data;
  }
  return std::nullopt;
}

}  // namespace

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // Each turn checks one part between slashes: "a/b" gives "a", then "b" with end at 3, and start
  // 4 ends the loop. "a//b" fails on its empty middle part. Names that merely contain dots, such
  // as "a..b", pass.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

void Resources::SetSearchFolder(std::filesystem::path folder) {
  Global().folder = std::move(folder);
}

const std::filesystem::path& Resources::searchFolder() {
  return Global().folder;
}

void Resources::AddProvider(std::shared_ptr<const ResourceProvider> provider) {
  if (provider) Global().providers.push_back(std::move(provider));
}

// Matches by address and removes every entry for that provider, so one added twice is gone after
// one call. An unknown pointer changes nothing.
void Resources::RemoveProvider(const ResourceProvider* provider) {
  auto& list = Global().providers;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == provider; }),
             list.end());
}

// The path is checked before anything else, so neither the folder nor a provider sees one that
// could climb out with "..". A file in the folder wins over every provider.
std::optional<ResourceData> Resources::Load(std::string_view path, AssetKind kind) {
  if (!IsSafeResourcePath(path)) {
    Log::Warning("resource path refused: \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  State& state = Global();
  if (auto found = FindInFolder(state.folder, path, kind)) return found;
  // A copy: a provider may remove itself while answering.
  auto providers = state.providers;
  for (auto it = providers.rbegin(); it != providers.rend(); ++it) {
    auto found = (*it)->Find(path, kind);
    // An answer of another kind is passed over and the search goes on to older providers, so
    // callers can rely on the kind they asked for.
    if (found && found->kind == kind) return found;
  }
  return std::nullopt;
}

// Replacing the whole state also drops its hold on the providers; one that nobody else holds is
// destroyed here.
void Resources::Reset() {
  Global() = State{};
}

}  // namespace engine::assets
