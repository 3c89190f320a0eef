// A save text from disk or the server: refused whole with SaveFormatError or read; what is read writes back
// to a text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/state/save_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::string written = game::WriteSaveJson(game::ReadSaveJson(text));
    if (game::WriteSaveJson(game::ReadSaveJson(written)) != written) std::abort();
  } catch (const game::SaveFormatError&) {
  }
  try {
    const nlohmann::json tree = game::ReadSaveTree(text);
    game::ReadSaveRecord(tree);
  } catch (const game::SaveFormatError&) {
  }
  return 0;
}
