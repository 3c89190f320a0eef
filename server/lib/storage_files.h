// The storage endpoint's files: the content version record and the packages the content tool built.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::string_view kVersionRecordName = "bundleversionAndroid";

class StorageFiles {
 public:
  // An empty folder serves nothing.
  StorageFiles(std::filesystem::path folder, std::string dataKey);

  // The file's bytes; nullopt for a missing file or a name that is not a plain file name.
  // In maintenance the version record is served with "status:0".
  std::optional<std::string> Read(std::string_view name, bool maintenance) const;

 private:
  std::optional<std::string> ReadFile(std::string_view name) const;

  std::filesystem::path folder_;
  std::string dataKey_;
};

// Letters, digits, ".", "_" and "-", not starting with "."; at most 100 characters.
bool IsPlainFileName(std::string_view name);

}  // namespace server
