// Small typed values per key (strings, integers, floats), each write durable on disk at once.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One SQLite file; every write is its own transaction, synced before it returns, so a process killed
// in the middle of a write finds the old or the new value. Reading a key as another type than it was
// written with gives the default. Not for use from several threads.
class PreferenceStore {
 public:
  // Opens or makes the file (and its folder). A file that is not a readable store is moved aside
  // (".corrupt-<time>") and a fresh one begun; throws StoreError only when no store can be opened.
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Setters return false (and log) when the value could not be stored; the old value stays.
  bool SetString(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

 private:
  void Open(const std::filesystem::path& file);
  void Close();

  sqlite3* db_ = nullptr;
};

}  // namespace engine
