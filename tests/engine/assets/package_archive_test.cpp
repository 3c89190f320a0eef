// Package archives: what is written reads back, and every kind of damage refuses the whole package.
#include "engine/assets/package_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/raw_zip.h"

namespace engine::assets {
namespace {

// Just enough of a PNG for the header check: signature and an IHDR with the size.
std::string FakePng(std::uint32_t width, std::uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // The explicit length keeps the zero bytes, because a plain literal would end at the first one.
  // The value 13 counts the IHDR data: four bytes each for width and height, then five more.
  png += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG stores numbers with the high byte first, so 1024 becomes 00 00 04 00.
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xff);
  // Bit depth 8, colour type 6 and three zero settings complete the 13 bytes. The last four zeros
  // stand where the checksum goes, so these pictures pass only while the header check does not
  // verify it.
  png += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  return png;
}

// The sample mixes the cases a reader must keep apart: one name under two kinds, two assets on one
// file, names with spaces and slashes, assets given no file path, and an asset with no bytes at
// all.
PackageWriter SamplePackage() {
  PackageWriter writer;
  writer.Add({"Banner", AssetKind::kTexture, "pictures/banner.png", {}}, FakePng(1024, 576));
  // Sharing the texture's file works because the bytes are identical. Different bytes for a path
  // already taken are refused, as WriterRefusesBadAssets checks.
  writer.Add(
      {"Banner", AssetKind::kSprite, "pictures/banner.png", SpriteInfo{0, 0, 1024, 576, 0.5f, 0.5f, 100}},
      FakePng(1024, 576));
  writer.Add({"Pet Parts/petHead1", AssetKind::kSprite, "", SpriteInfo{0, 0, 64, 32, 0.5f, 0.0f, 128}},
             FakePng(64, 32));
  writer.Add({"BlueSofa", AssetKind::kTemplate, "", {}}, R"({"name":"BlueSofa","components":[]})");
  writer.Add({"lang.txt", AssetKind::kText, "", {}}, "<root><English/></root>");
  writer.Add({"Wood", AssetKind::kMaterial, "", {}}, R"({"texture":"WoodTexture"})");
  writer.Add({"Scenes/City.scene", AssetKind::kScene, "", {}}, R"({"name":"City"})");
  writer.Add({"empty.txt", AssetKind::kText, "", {}}, "");
  return writer;
}

// The three ways of opening a package all go through these checks, so they must agree on every
// asset. An ASSERT here returns from this helper only, and the calling test carries on.
void ExpectSampleContent(const PackageArchive& package) {
  EXPECT_EQ(package.Assets().size(), 8u);
  EXPECT_EQ(package.Read("lang.txt", AssetKind::kText), "<root><English/></root>");
  // An empty asset reads as an empty string, which is distinct from the missing result that an
  // unknown asset gives.
  EXPECT_EQ(package.Read("empty.txt", AssetKind::kText), "");
  EXPECT_EQ(package.Read("Banner", AssetKind::kTexture), FakePng(1024, 576));
  EXPECT_EQ(package.Read("Banner", AssetKind::kSprite), FakePng(1024, 576));
  // Name and kind together identify an asset, so a name known as texture and sprite is still
  // absent as a template.
  EXPECT_FALSE(package.Read("Banner", AssetKind::kTemplate));
  // The extension is part of the name and is not filled in.
  EXPECT_FALSE(package.Read("lang", AssetKind::kText));
  const AssetInfo* head = package.Find("Pet Parts/petHead1", AssetKind::kSprite);
  ASSERT_NE(head, nullptr);
  ASSERT_TRUE(head->sprite);
  EXPECT_EQ(head->sprite->width, 64);
  EXPECT_EQ(head->sprite->height, 32);
  EXPECT_FLOAT_EQ(head->sprite->pivotY, 0.0f);
  EXPECT_FLOAT_EQ(head->sprite->pixelsPerUnit, 128.0f);
  EXPECT_EQ(package.Names(AssetKind::kScene), std::vector<std::string>{"Scenes/City.scene"});
}

TEST(PackageArchiveTest, WrittenPackageReadsBackFromBytesFileAndFolder) {
  PackageWriter writer = SamplePackage();
  ExpectSampleContent(PackageArchive::FromBytes(writer.ToBytes()));

  std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "package_archive_test";
  // Leftovers of an earlier run are removed first, so the folder read back below holds this
  // writer's files only.
  std::filesystem::remove_all(dir);
  writer.WriteFile(dir / "sample.zip");
  ExpectSampleContent(PackageArchive::FromFile(dir / "sample.zip"));
  writer.WriteFolder(dir / "unpacked");
  ExpectSampleContent(PackageArchive::FromFolder(dir / "unpacked"));
  EXPECT_EQ(writer.ToBytes(), writer.ToBytes()) << "the same content must give the same bytes";
}

TEST(PackageArchiveTest, WriterRefusesBadAssets) {
  PackageWriter writer;
  writer.Add({"a", AssetKind::kText, "", {}}, "x");
  EXPECT_THROW(writer.Add({"a", AssetKind::kText, "", {}}, "y"), PackageError);
  EXPECT_THROW(writer.Add({"b", AssetKind::kText, "../b", {}}, "y"), PackageError);
  // The picture itself is valid, so what is refused is a sprite without its SpriteInfo.
  EXPECT_THROW(writer.Add({"c", AssetKind::kSprite, "", {}}, FakePng(1, 1)), PackageError);
  // This clashes with the first asset, which was given no path, only if the writer filed that one
  // under text/a. A change to how default paths are chosen would break this check.
  EXPECT_THROW(writer.Add({"d", AssetKind::kText, "text/a", {}}, "other bytes"), PackageError);
}

using test_support::RawZip;

// The argument is pasted in as raw JSON, so a case can pass one entry, several joined by commas,
// or values of the wrong type.
std::string Manifest(const std::string& assets) {
  return R"({"format":"pethouse-package","version":1,"assets":[)" + assets + "]}";
}

TEST(PackageArchiveTest, BadManifestsAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  // This is the smallest complete entry. The cases for a missing file and a repeated asset reuse
  // it unchanged, and the check after the loop shows that it loads when its file is there.
  const std::string text = R"({"name":"a","kind":"text","file":"a.txt"})";
  const std::vector<Case> cases = {
      {"no manifest", {{"a.txt", "x"}}},
      {"manifest not JSON", {{"manifest.json", "{oops"}, {"a.txt", "x"}}},
      {"other format", {{"manifest.json", R"({"format":"other","version":1,"assets":[]})"}}},
      {"newer version", {{"manifest.json", R"({"format":"pethouse-package","version":2,"assets":[]})"}}},
      {"missing file", {{"manifest.json", Manifest(text)}}},
      {"unknown kind",
       {{"manifest.json", Manifest(R"({"name":"a","kind":"sound","file":"a.txt"})")}, {"a.txt", "x"}}},
      {"unsafe path", {{"manifest.json", Manifest(R"({"name":"a","kind":"text","file":"../a.txt"})")}}},
      {"twice", {{"manifest.json", Manifest(text + "," + text)}, {"a.txt", "x"}}},
      {"texture not PNG",
       {{"manifest.json", Manifest(R"({"name":"t","kind":"texture","file":"t.png"})")}, {"t.png", "GIF89a"}}},
      {"sprite outside picture",
       {{"manifest.json",
         Manifest(R"({"name":"s","kind":"sprite","file":"s.png","rect":[0,0,9,8],"pivot":[0.5,0.5]})")},
        {"s.png", FakePng(8, 8)}}},
      {"sprite without rect",
       {{"manifest.json", Manifest(R"({"name":"s","kind":"sprite","file":"s.png"})")},
        {"s.png", FakePng(8, 8)}}},
      {"format of another JSON type", {{"manifest.json", R"({"format":{},"version":1,"assets":[]})"}}},
      {"version of another JSON type",
       {{"manifest.json", R"({"format":"pethouse-package","version":"1","assets":[]})"}}},
      {"assets of another JSON type",
       {{"manifest.json", R"({"format":"pethouse-package","version":1,"assets":{}})"}}},
      {"manifest an array", {{"manifest.json", "[1,2]"}}},
      {"name of another JSON type",
       {{"manifest.json", Manifest(R"({"name":7,"kind":"text","file":"a.txt"})")}, {"a.txt", "x"}}},
      {"pixels per unit of another JSON type",
       {{"manifest.json",
         Manifest(R"({"name":"s","kind":"sprite","file":"s.png","rect":[0,0,8,8],"pivot":[0.5,0.5],)"
                  R"("pixelsPerUnit":"many"})")},
        {"s.png", FakePng(8, 8)}}},
      {"audio not a sound",
       {{"manifest.json", Manifest(R"({"name":"s","kind":"audio","file":"s.wav"})")}, {"s.wav", "MThd"}}},
      {"template not JSON",
       {{"manifest.json", Manifest(R"({"name":"t","kind":"template","file":"t.json"})")}, {"t.json", "[1,"}}},
  };
  for (const Case& c : cases) {
    // All cases share one EXPECT_THROW, so without the trace a failure would not tell which case
    // it was.
    SCOPED_TRACE(c.what);
    EXPECT_THROW(PackageArchive::FromBytes(RawZip(c.entries)), PackageError);
  }
  // The same layout with its file present is fine, so the cases above fail for their own reason.
  EXPECT_NO_THROW(PackageArchive::FromBytes(RawZip({{"manifest.json", Manifest(text)}, {"a.txt", "x"}})));
}

// A small download never takes the memory it claims: the caps are checked on the sizes the zip and the
// picture headers state, before anything is inflated or decoded, and an entry is read only as far as
// it really inflates.
TEST(PackageArchiveTest, PackagesPastTheirCapsAreRefusedBeforeTheyTakeTheirMemory) {
  const std::string text = R"({"name":"a","kind":"text","file":"a.txt"})";
  const std::string picture = R"({"name":"t","kind":"texture","file":"t.png"})";
  // At 65 MiB the text is one MiB over the 64 MiB limit for an entry.
  const std::string zeros(65u << 20, '\0');  // inflates from about 64 KB
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"an entry inflating past 64 MiB", RawZip({{"manifest.json", Manifest(text)}, {"a.txt", zeros}}),
       "larger than any package entry"},
      {"an entry claiming to inflate to 4 GiB",
       test_support::WithClaimedSizes(RawZip({{"manifest.json", Manifest(text)}, {"a.txt", "x"}}),
                                      0xFFFFFFF0u),
       "larger than any package entry"},
      {"an entry claiming less than it inflates to",
       test_support::WithClaimedSizes(RawZip({{"manifest.json", Manifest(text)}, {"a.txt", zeros}}), 1000),
       ""},
      {"a picture header claiming 40000 x 40000",
       RawZip({{"manifest.json", Manifest(picture)}, {"t.png", FakePng(40000, 40000)}}), "40000 x 40000"},
      {"a picture header claiming a side past 8192",
       RawZip({{"manifest.json", Manifest(picture)}, {"t.png", FakePng(8193, 16)}}), "8193 x 16"},
  };
  // The cases separate the limits. The claim of nearly 4 GiB sits on an entry of one byte, so only
  // the stated size can refuse it, while the claim of 1000 bytes hides 65 MiB and passes a check
  // of stated sizes. The 8193 x 16 picture has only 131,088 pixels, so it is its side that is too
  // long.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      PackageArchive::FromBytes(c.bytes, "download");
      ADD_FAILURE() << "accepted";
    } catch (const PackageError& e) {
      // An empty expected message is found in any text, so the case that uses one asks only for a
      // PackageError. Another exception type is not caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // A large picture within the limits still loads, with 4096 x 4096 giving about 16.8 million
  // pixels.
  EXPECT_NO_THROW(PackageArchive::FromBytes(
      RawZip({{"manifest.json", Manifest(picture)}, {"t.png", FakePng(4096, 4096)}})));
}

TEST(PackageArchiveTest, DamagedBytesAreRefusedWithAClearMessage) {
  PackageWriter writer;
  writer.Add({"lang.txt", AssetKind::kText, "", {}}, std::string(4000, 'a') + "the end");
  const std::string good = writer.ToBytes();
  // The undamaged bytes must load first, or the refusals below would prove nothing about the
  // damage.
  ASSERT_NO_THROW(PackageArchive::FromBytes(good));

  std::vector<std::pair<std::string, std::string>> damaged = {
      {"empty", ""},
      {"not a zip", "this is not a package at all"},
      {"html error page", "<html><body>404 Not Found</body></html>"},
  };
  // A zip ends with a record of at least 22 bytes that locates its directory, so even the cut that
  // drops a single byte leaves that record incomplete.
  for (std::size_t cut : {good.size() / 4, good.size() / 2, good.size() - 30, good.size() - 1})
    damaged.emplace_back("cut at " + std::to_string(cut), good.substr(0, cut));
  for (std::size_t at : {std::size_t{40}, good.size() / 3}) {
    std::string flipped = good;
    // XOR with a value other than zero always changes the byte, whatever it was, so no case can
    // turn out undamaged by chance.
    flipped[at] = static_cast<char>(flipped[at] ^ 0x5a);
    damaged.emplace_back("byte flipped at " + std::to_string(at), flipped);
  }
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    try {
      PackageArchive::FromBytes(bytes, "data");
      ADD_FAILURE() << "damaged package was accepted";
    } catch (const PackageError& e) {
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // message opens with the source name given to FromBytes.
      EXPECT_EQ(std::string(e.what()).rfind("data: ", 0), 0u) << e.what();
    }
  }
}

TEST(PackageArchiveTest, MissingFileOrFolderIsAPackageError) {
  std::filesystem::path nowhere = std::filesystem::path(testing::TempDir()) / "no_such_package";
  EXPECT_THROW(PackageArchive::FromFile(nowhere), PackageError);
  EXPECT_THROW(PackageArchive::FromFolder(nowhere), PackageError);
}

}  // namespace
}  // namespace engine::assets
