// The include table of a layer, read from its CMakeLists.txt the way the build reads it: each folder with
// every folder its library links, directly or through other libraries of the same layer.
#pragma once

#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine::testing {

using Folders = std::set<std::string>;

inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// `cmake` holds `pethouse_module(<library> DIRS <folders> DEPS <libraries>)` lines; only libraries whose
// name starts with `prefix` ("engine_", "game_") count as links.
inline std::map<std::string, Folders> ReachableFolders(const std::string& cmake, const std::string& prefix) {
  const std::regex module(R"(pethouse_module\((\w+) DIRS ([\w ]+?)(?: DEPS ([^)]*))?\))");
  std::map<std::string, Folders> foldersOf;  // library -> its folders
  std::map<std::string, Folders> linksOf;    // library -> libraries of the layer it links
  for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), module); it != std::sregex_iterator();
       ++it) {
    const std::string library = (*it)[1];
    for (const auto& folder : Words((*it)[2])) foldersOf[library].insert(folder);
    for (const auto& dep : Words((*it)[3]))
      if (dep.starts_with(prefix)) linksOf[library].insert(dep);
  }
  std::map<std::string, Folders> reachable;
  for (const auto& [library, folders] : foldersOf) {
    Folders seen{library};
    std::vector<std::string> todo{library};
    while (!todo.empty()) {
      const std::string next = todo.back();
      todo.pop_back();
      for (const auto& dep : linksOf[next])
        if (seen.insert(dep).second) todo.push_back(dep);
    }
    Folders allowed;
    for (const auto& lib : seen) allowed.insert(foldersOf[lib].begin(), foldersOf[lib].end());
    for (const auto& folder : folders) reachable[folder] = allowed;
  }
  return reachable;
}

}  // namespace engine::testing
