// The package cache: entries named by a digest of the address and the version, written atomically.
#include "engine/assets/package_cache.h"

#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <system_error>

#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_request.h"
#include "engine/time/task.h"

namespace engine::assets {
namespace {

// Finds packages in memory, on disk or over the network, and offers them to Resources. Request
// tries loaded_, then the cached file through ReadEntry, and only then downloads, checks, stores
// and loads. ReadAhead can parse a cached file on another thread beforehand; its future waits in
// readingAhead_ until ReadEntry collects it. Unload takes a package out of use but leaves its
// file, while Discard removes the file too.
std::string AddressKey(std::string_view url) {
  // A readable tail plus a hash keeps names short and free of separators.
  std::string tail;
  // For "packs/cat-1.pkg" the tail is "cat_1_pkg"; an address without a slash is used whole.
  for (char c : url.substr(url.find_last_of('/') == std::string_view::npos ? 0 : url.find_last_of('/') + 1)) {
    tail += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  // The hash covers the whole address, to tell apart addresses that end in the same file name.
  const std::size_t hash = std::hash<std::string_view>{}(url);
  std::ostringstream name;
  name << tail.substr(0, 32) << '-' << std::hex << hash;
  return name.str();
}

}  // namespace

Package::Package(std::string url, int version, PackageArchive archive)
    : url_(std::move(url)), version_(version), archive_(std::move(archive)) {}

// An unloaded package may still be held by someone, so it answers with nothing here. The bytes are
// copied, and a sprite's rectangle goes along with them.
std::optional<ResourceData> Package::Find(std::string_view name, AssetKind kind) const {
  if (!loaded()) return std::nullopt;
  const AssetInfo* info = archive_.Find(name, kind);
  if (!info) return std::nullopt;
  auto bytes = archive_.Read(name, kind);
  if (!bytes) return std::nullopt;
  return ResourceData{kind, std::move(*bytes), info->sprite, "package " + PathForLog(url_)};
}

std::optional<std::string> Package::ReadText(std::string_view name) const {
  if (!loaded()) return std::nullopt;
  return archive_.Read(name, AssetKind::kText);
}

// The view points into the archive, so it must not be used after the package is unloaded; ReadText
// gives a copy instead.
std::optional<std::string_view> Package::ViewText(std::string_view name) const {
  if (!loaded()) return std::nullopt;
  return archive_.View(name, AssetKind::kText);
}

// A folder that cannot be made is logged and noted in ready_, not thrown.
PackageCache::PackageCache(std::filesystem::path folder, HttpClient& http)
    : folder_(std::move(folder)), http_(http) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  ready_ = !error;
  if (error) Log::Error("the package cache folder cannot be made: " + error.message());
}

PackageCache::~PackageCache() {
  UnloadAll();
}

// Version 3 of an address is "3.pkg" in that address's own folder, so versions lie side by side.
std::filesystem::path PackageCache::EntryPath(std::string_view url, int version) const {
  return folder_ / AddressKey(url) / (std::to_string(version) + ".pkg");
}

bool PackageCache::IsCached(std::string_view url, int version) const {
  std::error_code error;
  return std::filesystem::is_regular_file(EntryPath(url, version), error);
}

void PackageCache::ReadAhead(const std::string& url, int version) {
  const auto path = EntryPath(url, version);
  const auto found = loaded_.find({url, version});
  // Nothing to gain if the package is in use or already being read.
  if ((found != loaded_.end() && found->second->loaded()) || readingAhead_.count(path)) return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return;
  try {
    // The thread works on its own copy of the path and touches no member, so the maps need no lock
    // on its account. An exception in it is kept in the future.
    readingAhead_.emplace(path,
                          std::async(std::launch::async, [path] { return PackageArchive::FromFile(path); }));
  } catch (const std::system_error&) {
    // No thread to spare: the entry is read when it is asked for.
  }
}

void PackageCache::ClearAll() {
  // Destroying a future from std::async waits for its thread, so no background read is still
  // running when the files go. Loaded packages stay usable.
  readingAhead_.clear();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
}

// Gives nothing for an absent or damaged entry, which makes Request download it.
std::optional<PackageArchive> PackageCache::ReadEntry(const std::filesystem::path& path) {
  std::optional<std::future<PackageArchive>> readAhead;
  // Taken out of the map first, so a read-ahead result is used at most once, whatever happens
  // below.
  if (const auto found = readingAhead_.find(path); found != readingAhead_.end()) {
    readAhead = std::move(found->second);
    readingAhead_.erase(found);
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  try {
    // get waits for the thread if needed and rethrows its exception, so both ways of reading share
    // the handler below.
    return readAhead ? readAhead->get() : PackageArchive::FromFile(path);
  } catch (const std::exception& e) {
    Log::Warning(std::string("a cached package was damaged and is fetched again: ") + e.what());
    std::filesystem::remove(path, error);
    return std::nullopt;
  }
}

void PackageCache::StoreEntry(const std::filesystem::path& path, const std::string& bytes) {
  // A result read from the older file must not be served once the new one is in place.
  readingAhead_.erase(path);
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const auto temporary = path.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      Log::Warning("a package could not be stored in the cache");
      std::filesystem::remove(temporary, error);
      return;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
}

// The cache and Resources share ownership of the package, so both must let go of it, as Unload
// does.
std::shared_ptr<Package> PackageCache::Load(std::string url, int version, PackageArchive archive) {
  auto package = std::make_shared<Package>(url, version, std::move(archive));
  loaded_[{std::move(url), version}] = package;
  Resources::AddProvider(package);
  return package;
}

Completion<PackageResult> PackageCache::Request(std::string url, int version) {
  Completion<PackageResult> completion;
  auto found = loaded_.find({url, version});
  if (found != loaded_.end() && found->second->loaded()) {
    completion.Complete({found->second, {}, true});
    return completion;
  }
  const auto path = EntryPath(url, version);
  if (auto archive = ReadEntry(path)) {
    completion.Complete({Load(url, version, std::move(*archive)), {}, true});
    return completion;
  }
  HttpRequest request = HttpRequest::Get(url);
  request.maxBodyBytes = kMaxPackageDownloadBytes;
  // The callback keeps a plain pointer to the cache, so the cache must still exist when the reply
  // arrives.
  http_.Send(std::move(request), [this, completion, url, version, path](const HttpReply& reply) mutable {
    if (!reply.Ok()) {
      completion.Complete(
          {nullptr, "package download failed: " + std::string(TransportErrorName(reply.error))});
      return;
    }
    // Nothing in the bytes may escape the poll: every fault is this request's error.
    std::optional<PackageArchive> archive;
    try {
      // The body is copied here, because StoreEntry needs it afterwards. Parsing first means that
      // only bytes which passed every check reach the disk.
      archive = PackageArchive::FromBytes(reply.body, PathForLog(url));
    } catch (const std::exception& e) {
      completion.Complete({nullptr, std::string("a downloaded package is damaged: ") + e.what()});
      return;
    }
    StoreEntry(path, reply.body);
    completion.Complete({Load(url, version, std::move(*archive)), {}});
  });
  return completion;
}

void PackageCache::Unload(const std::shared_ptr<Package>& package) {
  if (!package) return;
  // Leaves Resources before its content is dropped, so lookups no longer reach it.
  Resources::RemoveProvider(package.get());
  package->Unload();
  for (auto it = loaded_.begin(); it != loaded_.end();) {
    // Compares the package, not its key, so a newer package under the same address and version
    // stays. erase returns the next iterator.
    it = it->second == package ? loaded_.erase(it) : std::next(it);
  }
}

void PackageCache::Discard(const std::shared_ptr<Package>& package) {
  if (!package) return;
  const auto path = EntryPath(package->url(), package->version());
  Unload(package);
  // Waits for any read of this file before it is deleted.
  readingAhead_.erase(path);
  std::error_code error;
  std::filesystem::remove(path, error);
}

void PackageCache::UnloadAll() {
  // The loop walks a local map, so a call back into the cache cannot disturb it.
  auto loaded = std::move(loaded_);
  for (auto& [key, package] : loaded) {
    Resources::RemoveProvider(package.get());
    package->Unload();
  }
}

}  // namespace engine::assets
