// Command line of the data file encrypter: "data" writes the data files, "shop" the shop layouts.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/settings.h"
#include "tools/encrypter/encriptacion.h"

namespace {

// Reads the command line, loads the two keys from the settings file and runs one mode of the
// encrypter. Data mode applies the inputs files, loads the catalogue and starts the tool once;
// shop mode parses and writes the floors one after another. A bad command line prints the usage
// and exits with 2, a failure during the work exits with 1, and success with 0.
constexpr const char* kUsage =
    "usage: pethouse-encrypter data --settings FILE --inputs FILE [--inputs FILE...] --catalogue FILE\n"
    "                               --data-folder DIR [--quiet]\n"
    "       pethouse-encrypter shop --settings FILE --floor FILE [--floor FILE...] --data-folder DIR "
    "[--quiet]\n"
    "  data: encrypts the catalogue, the item lists and the version record into DIR/Encriptado2/\n"
    "  shop: writes each floor's layout into DIR/TiendasEncriptadas/<scene>_shop and _shopDES\n";

// Binary mode keeps the bytes unchanged on every platform. An empty file gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

// The two lists keep command line order, which decides which inputs file wins when two name the
// same setting.
struct Options {
  std::string mode, settings, catalogue, dataFolder;
  std::vector<std::string> inputs, floors;
  bool quiet = false;
};

Options ParseOptions(int argc, char** argv) {
  if (argc < 2) throw std::invalid_argument("no mode given");
  Options options;
  options.mode = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    // Advances i past the value it takes, so the loop does not read it again as an option. It
    // takes the next argument whatever it looks like: "--settings --quiet" makes "--quiet" the
    // settings path.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--settings")
      options.settings = value();
    else if (arg == "--inputs")
      options.inputs.push_back(value());
    else if (arg == "--catalogue")
      options.catalogue = value();
    else if (arg == "--floor")
      options.floors.push_back(value());
    else if (arg == "--data-folder")
      options.dataFolder = value();
    else if (arg == "--quiet")
      options.quiet = true;
    else
      throw std::invalid_argument("unknown argument " + arg);
  }
  if (options.settings.empty() || options.dataFolder.empty())
    throw std::invalid_argument("--settings and --data-folder are required");
  // Inputs files are optional in data mode, where the tool's defaults then stand. An option meant
  // for the other mode is accepted and has no effect.
  if (options.mode == "data" && options.catalogue.empty())
    throw std::invalid_argument("--catalogue is required");
  if (options.mode == "shop" && options.floors.empty()) throw std::invalid_argument("--floor is required");
  if (options.mode != "data" && options.mode != "shop")
    throw std::invalid_argument("unknown mode " + options.mode);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "pethouse-encrypter: " << e.what() << "\n" << kUsage;
    return 2;
  }
  try {
    engine::Settings settings = engine::Settings::LoadFile(options.settings);
    game::tools::Encriptacion tool;
    tool.key = settings.Get("dataKey");
    tool.keyVolc = settings.Get("secondDataKey");
    // Both keys are required in either mode, although shop layouts use just the first.
    if (tool.key.empty() || tool.keyVolc.empty())
      throw std::runtime_error("the settings need \"dataKey\" and \"secondDataKey\"");
    tool.persistentDataPath = options.dataFolder;
    tool.echoLog = !options.quiet;
    if (options.mode == "data") {
      for (const std::string& file : options.inputs) tool.ApplySettings(ReadFile(file));
      tool.itemsJ = ReadFile(options.catalogue);
      // Set after the inputs files because one of them may turn ES_TIENDA on, and Start would then
      // write nothing.
      tool.ES_TIENDA = false;
      tool.Start();
    } else {
      for (const std::string& file : options.floors) {
        // Floors are handled in turn, so when one fails the earlier ones are already written and
        // the later ones are skipped.
        tool.floor = game::tools::ParseShopFloor(ReadFile(file));
        tool.GuardaYEncriptaTienda();
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "pethouse-encrypter: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
