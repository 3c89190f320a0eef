// Package archives: reading checks everything up front so a broken download never half-loads.
#include "engine/assets/package_archive.h"

#include "engine/assets/picture_header.h"
#include "engine/assets/resources.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

namespace engine::assets {
namespace {

using Json = nlohmann::ordered_json;

// Reads and writes zip packages whose manifest lists named assets. FromBytes and FromFile unpack
// the entries into memory, then ParseManifest builds the asset list and CheckAssets holds it
// against the bytes. FromFolder goes the other way round: it parses the manifest first and loads
// just the files it names. Find, Read, View and Names then answer from memory. On the write side,
// Add gathers assets and bytes, and ToBytes or WriteFolder puts them out with a manifest in the
// form ParseManifest accepts.
constexpr std::string_view kFormatName = "pethouse-package";
constexpr int kFormatVersion = 1;
constexpr std::uint64_t kMaxPackageBytes = 512ull << 20;  // far above any real package; stops zip bombs
constexpr std::uint64_t kMaxEntryBytes = 64ull << 20;     // far above any one file of a package
constexpr std::size_t kReadPiece = std::size_t{1} << 20;
// AssetKindName and ParseAssetKind both search this table, and its words are written into
// manifests, so renaming one makes existing packages unreadable. A new kind needs a row here, or
// it is written as "unknown", which ParseAssetKind refuses.
constexpr std::array<std::pair<AssetKind, std::string_view>, 7> kKindNames{{
    {AssetKind::kTexture, "texture"},
    {AssetKind::kSprite, "sprite"},
    {AssetKind::kTemplate, "template"},
    {AssetKind::kText, "text"},
    {AssetKind::kMaterial, "material"},
    {AssetKind::kScene, "scene"},
    {AssetKind::kAudio, "audio"},
}};

[[noreturn]] void Fail(std::string_view label, const std::string& what) {
  throw PackageError(std::string(label) + ": " + what);
}

bool IsPictureKind(AssetKind kind) {
  return kind == AssetKind::kTexture || kind == AssetKind::kSprite;
}
bool IsJsonKind(AssetKind kind) {
  return kind == AssetKind::kTemplate || kind == AssetKind::kMaterial || kind == AssetKind::kScene;
}

// A texture named "cat" gives "texture/cat.png", a material "material/cat.json" and a text
// "text/cat" with no extension. The kind as folder keeps equal names of different kinds apart.
std::string FileFor(const AssetInfo& info) {
  std::string ext = IsPictureKind(info.kind) ? ".png" : IsJsonKind(info.kind) ? ".json" : "";
  return std::string(AssetKindName(info.kind)) + "/" + info.name + ext;
}

// A WAV (RIFF "WAVE") or an Ogg stream, told by its first bytes; the mixer decodes the rest.
bool IsSoundFile(std::string_view bytes) {
  // Bytes 4 to 7 of a WAV hold a length and are not compared. The size test must come first, since
  // substr throws when its start lies past the end.
  const bool wav = bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
  return wav || (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS");
}

// Checks shape, then value types, then ranges, so the get calls further down never meet a missing
// element or a value that is not a number.
SpriteInfo ParseSprite(const Json& entry, std::string_view label, const std::string& name) {
  const Json* rect = entry.contains("rect") ? &entry["rect"] : nullptr;
  const Json* pivot = entry.contains("pivot") ? &entry["pivot"] : nullptr;
  if (!rect || !rect->is_array() || rect->size() != 4 || !pivot || !pivot->is_array() || pivot->size() != 2)
    Fail(label, "sprite \"" + name + "\" needs a rect of four numbers and a pivot of two");
  // With each value at most 65536, x + width in CheckAssets is at most 131072 and cannot overflow
  // an int.
  for (const Json& v : *rect)
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > (1 << 16))
      Fail(label, "sprite \"" + name + "\" has a bad rect value");
  for (const Json& v : *pivot)
    if (!v.is_number()) Fail(label, "sprite \"" + name + "\" has a bad pivot");
  SpriteInfo info{(*rect)[0].get<int>(),
                  (*rect)[1].get<int>(),
                  (*rect)[2].get<int>(),
                  (*rect)[3].get<int>(),
                  (*pivot)[0].get<float>(),
                  (*pivot)[1].get<float>(),
                  100.0f};
  // The field is optional; without it the 100 set above stands.
  if (entry.contains("pixelsPerUnit")) {
    if (!entry["pixelsPerUnit"].is_number()) Fail(label, "sprite \"" + name + "\" has bad pixels per unit");
    info.pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
  }
  // Zero passes the range check above because x and y may be zero, so an empty width or height is
  // caught here. The negated comparison also refuses a NaN, and a tiny number that became zero as
  // a float.
  if (info.width <= 0 || info.height <= 0 || !(info.pixelsPerUnit > 0))
    Fail(label, "sprite \"" + name + "\" has an empty rect or bad pixels per unit");
  return info;
}

// Turns the manifest into the asset list in its own order, throwing at the first bad entry. It
// looks only at the manifest; whether the files exist and fit is left to CheckAssets.
std::vector<AssetInfo> ParseManifest(std::string_view text, std::string_view label) {
  std::optional<Json> parsed = text::ParseJson(text);
  if (!parsed || !parsed->is_object()) Fail(label, "the manifest is not a JSON object");
  Json& root = *parsed;
  const auto format = root.find("format");
  const auto version = root.find("version");
  // The type tests stand before each get, which would throw a less helpful JSON error on a wrong
  // type. A version written as 1.0 is refused, since it is not an integer.
  if (format == root.end() || !format->is_string() || format->get<std::string>() != kFormatName ||
      version == root.end() || !version->is_number_integer() || version->get<long long>() != kFormatVersion)
    Fail(label, "the manifest is not a version " + std::to_string(kFormatVersion) + " package manifest");
  if (!root.contains("assets") || !root["assets"].is_array()) Fail(label, "the manifest has no asset list");
  std::vector<AssetInfo> assets;
  // Name and kind together form the key: a texture "cat" and a sprite "cat" may both be listed,
  // two textures "cat" may not.
  std::set<std::pair<std::string, AssetKind>> seen;
  for (const Json& entry : root["assets"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("kind") || !entry["kind"].is_string() || !entry.contains("file") ||
        !entry["file"].is_string())
      Fail(label, "a manifest entry lacks its name, kind or file");
    AssetInfo info;
    info.name = entry["name"].get<std::string>();
    auto kind = ParseAssetKind(entry["kind"].get<std::string>());
    if (info.name.empty() || !kind) Fail(label, "asset \"" + info.name + "\" has no name or an unknown kind");
    info.kind = *kind;
    info.file = entry["file"].get<std::string>();
    // FromFolder joins this path to a folder on disk, so it has to be checked before any file is
    // opened. The manifest itself cannot double as an asset.
    if (!IsSafeResourcePath(info.file) || info.file == kManifestName)
      Fail(label, "asset \"" + info.name + "\" names an unsafe file path");
    if (info.kind == AssetKind::kSprite) info.sprite = ParseSprite(entry, label, info.name);
    if (!seen.emplace(info.name, info.kind).second)
      Fail(label, "asset \"" + info.name + "\" appears twice as " + std::string(AssetKindName(info.kind)));
    assets.push_back(std::move(info));
  }
  return assets;
}

// Every asset's file must be present and fit its kind.
void CheckAssets(const std::vector<AssetInfo>& assets,
                 const std::map<std::string, std::string, std::less<>>& files, std::string_view label) {
  // A text asset matches none of the branches below, so its file only has to be present.
  for (const AssetInfo& info : assets) {
    auto file = files.find(info.file);
    if (file == files.end()) Fail(label, "asset \"" + info.name + "\" has no file " + info.file);
    if (IsPictureKind(info.kind)) {
      auto size = PngSize(file->second);
      if (!size) Fail(label, "asset \"" + info.name + "\" is not a PNG picture");
      if (auto over = PictureOverCaps(*size)) Fail(label, "asset \"" + info.name + "\": " + *over);
      // The rectangle may touch the edge but not cross it: in a picture 64 wide, x 32 with width
      // 32 passes and x 48 with width 32 fails.
      if (info.sprite && (static_cast<std::uint32_t>(info.sprite->x + info.sprite->width) > size->width ||
                          static_cast<std::uint32_t>(info.sprite->y + info.sprite->height) > size->height))
        Fail(label, "sprite \"" + info.name + "\" reaches outside its picture");
    } else if (info.kind == AssetKind::kAudio) {
      if (!IsSoundFile(file->second)) Fail(label, "asset \"" + info.name + "\" is not a WAV or Ogg sound");
    } else if (IsJsonKind(info.kind)) {
      const std::optional<nlohmann::json> value = text::ParseKeyedJson(file->second);
      if (!value || !value->is_object()) Fail(label, "asset \"" + info.name + "\" is not a JSON object");
    }
  }
}

// Discarding closes the archive without writing anything back, which suits one opened only for
// reading.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// The entry's bytes, grown as they inflate, so an entry that claims more than it holds never takes
// memory it does not fill; one that inflates past its stated size is damaged.
std::string ReadEntry(zip_file_t* file, std::uint64_t size, std::string_view label, const std::string& name) {
  std::string bytes;
  // An entry of 2.5 MiB is read as 1 MiB, 1 MiB and 0.5 MiB. A short read means the data ended
  // early or failed to inflate, and both are refused.
  while (bytes.size() < size) {
    const std::size_t piece =
        static_cast<std::size_t>(std::min<std::uint64_t>(kReadPiece, size - bytes.size()));
    const std::size_t had = bytes.size();
    bytes.resize(had + piece);
    const zip_int64_t got = zip_fread(file, bytes.data() + had, piece);
    if (got != static_cast<zip_int64_t>(piece))
      Fail(label, "entry " + name + " is damaged: " + zip_file_strerror(file));
  }
  char extra;
  // Reading one byte beyond the stated size must give 0. A 1 means the entry is longer than
  // stated, and a negative result is an error, such as a checksum mismatch that libzip reports on
  // reaching the end.
  if (zip_fread(file, &extra, 1) != 0)
    Fail(label, "entry " + name + " is damaged: " + zip_file_strerror(file));
  return bytes;
}

// Both size limits are tested on the stated size before an entry is inflated, and ReadEntry then
// holds the data to that size.
std::map<std::string, std::string, std::less<>> ReadAllEntries(zip_t* archive, std::string_view label) {
  std::map<std::string, std::string, std::less<>> files;
  std::uint64_t total = 0;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
      Fail(label, "entry " + std::to_string(i) + " cannot be read");
    std::string name = stat.name;
    if (!name.empty() && name.back() == '/') continue;  // folder entry
    if (stat.size > kMaxEntryBytes) Fail(label, "entry " + name + " is larger than any package entry may be");
    // Each addend is at most 64 MiB and the loop stops past 512 MiB, so the sum cannot wrap. Eight
    // entries of 64 MiB just fit; one more byte is refused.
    total += stat.size;
    if (total > kMaxPackageBytes) Fail(label, "the package is larger than any package may be");
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, i, 0), zip_fclose);
    if (!file) Fail(label, "entry " + name + " cannot be opened: " + zip_strerror(archive));
    // emplace keeps the first entry when a name occurs twice.
    files.emplace(name, ReadEntry(file.get(), stat.size, label, name));
  }
  return files;
}

std::string ReadWholeFile(const std::filesystem::path& path, std::string_view label) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(label, "cannot open " + path.string());
  std::ostringstream out;
  // An empty file sets the fail state on out, not the bad state on in, so it comes back as an
  // empty string and not as an error.
  out << in.rdbuf();
  if (in.bad()) Fail(label, "cannot read " + path.string());
  return std::move(out).str();
}

// Whatever else goes wrong while reading a package (a value of an unexpected JSON type, no memory) is
// a package error too, so callers have one error to handle.
template <class ReadFn>
PackageArchive Guarded(std::string_view label, ReadFn read) {
  try {
    return read();
  } catch (const PackageError&) {
    // Passed on unchanged, because its message already starts with the label and Fail would put it
    // there again.
    throw;
  } catch (const std::exception& e) {
    Fail(label, std::string("cannot be read: ") + e.what());
  }
}

// Writes beside the target and renames at the end, so a failed write leaves an existing target as
// it was. Folder and rename failures throw filesystem errors, not PackageError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw PackageError("cannot write " + temp.string());
  }
  // The block above has closed the stream by now, so the whole content is handed to the system
  // before the file takes its final name.
  std::filesystem::rename(temp, path);
}

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "unknown";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
  for (const auto& [kind, text] : kKindNames)
    if (text == name) return kind;
  return std::nullopt;
}

PackageArchive PackageArchive::FromBytes(std::string bytes, std::string_view label) {
  return Guarded(label, [&] { return ReadBytes(std::move(bytes), label); });
}

PackageArchive PackageArchive::ReadBytes(std::string bytes, std::string_view label) {
  if (bytes.empty()) Fail(label, "the package is empty");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It reads straight from bytes, which must therefore
  // outlive the archive; as a parameter, bytes is destroyed after the local handle.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) Fail(label, std::string("cannot read the bytes: ") + zip_error_strerror(&error));
  // A successful open hands the source to the archive, so the source is freed here only when
  // opening fails. ZIP_CHECKCONS adds stricter consistency checks of the zip structure.
  ZipHandle archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    zip_source_free(source);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(label, "not a readable zip archive (" + why + ")");
  }
  zip_error_fini(&error);
  PackageArchive package;
  package.files_ = ReadAllEntries(archive.get(), label);
  auto manifest = package.files_.find(kManifestName);
  if (manifest == package.files_.end()) Fail(label, "the package has no manifest");
  package.assets_ = ParseManifest(manifest->second, label);
  // This check must come before the package is returned: View looks up an asset's file without
  // testing for a missing one.
  CheckAssets(package.assets_, package.files_, label);
  return package;
}

PackageArchive PackageArchive::FromFile(const std::filesystem::path& path) {
  std::string label = path.string();
  return FromBytes(ReadWholeFile(path, label), label);
}

PackageArchive PackageArchive::FromFolder(const std::filesystem::path& folder) {
  const std::string label = folder.string();
  return Guarded(label, [&] { return ReadFolder(folder, label); });
}

PackageArchive PackageArchive::ReadFolder(const std::filesystem::path& folder, std::string_view label) {
  PackageArchive package;
  package.assets_ = ParseManifest(ReadWholeFile(folder / kManifestName, label), label);
  std::uint64_t total = 0;
  for (const AssetInfo& info : package.assets_) {
    // Assets that share a file, such as a texture and its sprites, load it once and count it once
    // towards the limit.
    if (package.files_.count(info.file)) continue;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / info.file, ec))
      Fail(label, "asset \"" + info.name + "\" has no file " + info.file);
    std::string bytes = ReadWholeFile(folder / info.file, label);
    total += bytes.size();
    if (total > kMaxPackageBytes) Fail(label, "the folder holds more than any package may");
    package.files_.emplace(info.file, std::move(bytes));
  }
  CheckAssets(package.assets_, package.files_, label);
  return package;
}

// Searches in manifest order. The pointer refers into assets_, so it must not be kept once the
// archive is moved from or destroyed.
const AssetInfo* PackageArchive::Find(std::string_view name, AssetKind kind) const {
  for (const AssetInfo& info : assets_)
    if (info.kind == kind && info.name == name) return &info;
  return nullptr;
}

std::optional<std::string> PackageArchive::Read(std::string_view name, AssetKind kind) const {
  const auto view = View(name, kind);
  if (!view) return std::nullopt;
  return std::string(*view);
}

std::optional<std::string_view> PackageArchive::View(std::string_view name, AssetKind kind) const {
  const AssetInfo* info = Find(name, kind);
  if (!info) return std::nullopt;
  // No end test is needed, because CheckAssets refused the package if any listed file was absent.
  return std::string_view(files_.find(info->file)->second);
}

std::vector<std::string> PackageArchive::Names(AssetKind kind) const {
  std::vector<std::string> names;
  for (const AssetInfo& info : assets_)
    if (info.kind == kind) names.push_back(info.name);
  return names;
}

void PackageWriter::Add(AssetInfo info, std::string bytes) {
  // The extension for a sound depends on its bytes, which FileFor does not see, so audio paths are
  // settled first. Anything not starting with "OggS" gets ".wav".
  if (info.file.empty() && info.kind == AssetKind::kAudio)
    info.file = "audio/" + info.name + (bytes.starts_with("OggS") ? ".ogg" : ".wav");
  if (info.file.empty()) info.file = FileFor(info);
  if (info.name.empty() || !IsSafeResourcePath(info.file) || info.file == kManifestName)
    throw PackageError("asset \"" + info.name + "\" has no name or an unsafe file path");
  if (info.kind == AssetKind::kSprite && !info.sprite)
    throw PackageError("sprite \"" + info.name + "\" needs its rectangle");
  // All refusals come before assets_ grows, so an asset that throws is never listed in the
  // manifest.
  for (const AssetInfo& other : assets_)
    if (other.name == info.name && other.kind == info.kind)
      throw PackageError("asset \"" + info.name + "\" added twice");
  // try_emplace leaves bytes untouched when the path is already taken, which is why it can still
  // be compared on the next line. Equal bytes are shared; different ones are an error.
  auto [it, added] = files_.try_emplace(info.file, std::move(bytes));
  if (!added && it->second != bytes) throw PackageError("two different files at " + info.file);
  assets_.push_back(std::move(info));
}

// Field names, format and version must match what ParseManifest reads. The ordered JSON type keeps
// fields in the order given here, so equal input gives equal text.
std::string PackageWriter::ManifestJson() const {
  Json assets = Json::array();
  for (const AssetInfo& info : assets_) {
    Json entry{{"name", info.name}, {"kind", AssetKindName(info.kind)}, {"file", info.file}};
    if (info.sprite) {
      const SpriteInfo& s = *info.sprite;
      entry["rect"] = {s.x, s.y, s.width, s.height};
      entry["pivot"] = {s.pivotX, s.pivotY};
      entry["pixelsPerUnit"] = s.pixelsPerUnit;
    }
    assets.push_back(std::move(entry));
  }
  Json root{{"format", kFormatName}, {"version", kFormatVersion}, {"assets", std::move(assets)}};
  return root.dump(1);
}

std::string PackageWriter::ToBytes() const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!sink) throw PackageError(std::string("cannot make a zip buffer: ") + zip_error_strerror(&error));
  zip_t* archive = zip_open_from_source(sink, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(sink);
    throw PackageError(std::string("cannot start a zip archive: ") + zip_error_strerror(&error));
  }
  // zip_close drops the archive's reference to the sink. This extra reference keeps the finished
  // bytes readable afterwards, and keep releases it on every way out.
  zip_source_keep(sink);
  std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> keep(sink, zip_source_free);
  std::string manifest = ManifestJson();
  auto add = [&](const std::string& path, const std::string& bytes) {
    // libzip keeps only a pointer to the bytes and reads them in zip_close, so manifest and files_
    // must stay unchanged until then.
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index = data ? zip_file_add(archive, path.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The archive owns the data source only once the entry is added; after a failed add it still
      // has to be freed here.
      if (data) zip_source_free(data);
      std::string why = zip_strerror(archive);
      zip_discard(archive);
      throw PackageError("cannot add " + path + ": " + why);
    }
    // PNG data is already compressed, so it is stored as it is; all other entries are deflated.
    bool packed = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    zip_set_file_compression(archive, index, packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_file_set_mtime(archive, index, 1577836800, 0);  // fixed time keeps builds byte-identical
  };
  add(std::string(kManifestName), manifest);
  // The map yields paths in sorted order, so the order in which assets were added does not change
  // the order of these entries.
  for (const auto& [path, bytes] : files_) add(path, bytes);
  if (zip_close(archive) != 0) {
    // A failed close leaves the archive open, and its error text goes away with it, hence copy
    // first and discard second.
    std::string why = zip_strerror(archive);
    zip_discard(archive);
    throw PackageError("cannot finish the zip archive: " + why);
  }
  if (zip_source_open(sink) != 0) throw PackageError("cannot read back the zip archive");
  std::string out;
  char buffer[1 << 16];
  zip_int64_t got;
  while ((got = zip_source_read(sink, buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<size_t>(got));
  zip_source_close(sink);
  // The loop ends on 0 at the end of the data or on a negative value for an error; only the second
  // makes out incomplete.
  if (got < 0) throw PackageError("cannot read back the zip archive");
  return out;
}

void PackageWriter::WriteFile(const std::filesystem::path& path) const {
  WriteWholeFile(path, ToBytes());
}

void PackageWriter::WriteFolder(const std::filesystem::path& folder) const {
  for (const auto& [path, bytes] : files_) WriteWholeFile(folder / path, bytes);
  // The manifest goes last, so a first write that breaks off leaves a folder FromFolder refuses,
  // not one whose manifest names absent files.
  WriteWholeFile(folder / kManifestName, ManifestJson());
}

}  // namespace engine::assets
