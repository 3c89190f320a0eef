// Command line of the content tool: the plain catalogue for the encrypter, then the packages and resources.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "content/tool/catalogue_source.h"
#include "content/tool/content_build.h"

namespace {

constexpr const char* kUsage =
    "usage: pethouse-content catalogue --source DIR --out FILE\n"
    "       pethouse-content build --source DIR --encrypted DIR --out DIR [--jobs N]\n"
    "  catalogue: writes the plain catalogue (the encrypter's \"Database/ItemsJ\") from "
    "DIR/items/catalogue.json\n"
    "  build: draws the art and writes OUT/storage/Android33/ (the ten storage files) and OUT/resources/;\n"
    "         --encrypted is the encrypter's data folder holding Encriptado2/ and TiendasEncriptadas/\n";

}  // namespace

// Exit codes are 2 for a bad command line, 1 when the work itself throws, and 0 on success. The
// whole command line is checked before any work starts.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string mode = argv[1];
  content::BuildOptions options;
  // hardware_concurrency() may return 0 when the count is unknown, so the floor of 1 keeps a
  // usable number; --jobs replaces it.
  options.threads = std::max(1u, std::thread::hardware_concurrency());
  std::filesystem::path out;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) {
      std::cerr << "pethouse-content: " << arg << " needs a value\n" << kUsage;
      return 2;
    }
    // Steps onto the value, and the loop's own ++i then moves to the next name: from 2 to 3 to 4.
    // A repeated option keeps its last value.
    const std::string value = argv[++i];
    // For --jobs, atoi turns text without a leading number into 0, which is raised to 1, as -4 is.
    if (arg == "--source")
      options.source = value;
    else if (arg == "--encrypted")
      options.encrypted = value;
    else if (arg == "--out")
      out = value;
    else if (arg == "--jobs")
      options.threads = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
    else {
      std::cerr << "pethouse-content: unknown argument " << arg << "\n" << kUsage;
      return 2;
    }
  }
  if (options.source.empty() || out.empty() || (mode == "build" && options.encrypted.empty()) ||
      (mode != "build" && mode != "catalogue")) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    if (mode == "catalogue") {
      // Built before the output is opened, so a throw here leaves an earlier file untouched by the
      // truncation.
      const std::string text =
          content::CatalogueText(content::LoadCatalogue(options.source / "items" / "catalogue.json"));
      if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
      std::ofstream file(out, std::ios::binary | std::ios::trunc);
      file << text;
      // Streams don't throw by default; this one check catches a failed open, write or flush.
      if (!file.flush()) throw std::runtime_error("cannot write " + out.string());
    } else {
      options.output = out;
      content::BuildContent(options);
    }
  } catch (const std::exception& e) {
    std::cerr << "pethouse-content: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
