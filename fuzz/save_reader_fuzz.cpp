// A save text from disk or the server: refused whole with SaveFormatError or read; what is read writes back
// to a text that reads to the same record, and the one-pass reading of record and tree gives the record
// the streaming reader gives (a text nested past the depth limit is refused by both).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/state/save_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> streamed;
  try {
    const std::string written = game::WriteSaveJson(game::ReadSaveJson(text));
    if (game::WriteSaveJson(game::ReadSaveJson(written)) != written) std::abort();
    streamed = written;
  } catch (const game::SaveFormatError&) {
  }
  try {
    const game::SaveReading read = game::ReadSaveWithTree(text);
    if (!streamed || game::WriteSaveJson(read.record) != *streamed) std::abort();
  } catch (const game::SaveFormatError&) {
    if (streamed) std::abort();
  }
  try {
    const nlohmann::json tree = game::ReadSaveTree(text);
    game::ReadSaveRecord(tree);
  } catch (const game::SaveFormatError&) {
  }
  return 0;
}
