// The save record's JSON form: the compact writer, the by-key reader and the document tree.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/text/json.h"
#include "game/core/state/save_data.h"

namespace game {

// A save text that cannot be read as a save record; the message says where and why.
struct SaveFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One compact JSON object with all 655 keys in stored order. Floats are written with the shortest
// digits that read back to the same float (a non-finite float is written as 0); texts that are not
// valid UTF-8 get U+FFFD in place of the bad bytes, so the stored text always reads back.
std::string WriteSaveJson(const SAVEDATA& record);
void AppendSaveJson(const SAVEDATA& record, std::string& out);

// Reads a record by key: missing keys keep their new-record values, unknown keys are ignored, a later
// duplicate key wins, null stands for an empty text or list. A value of another JSON type than its key
// is read as the key's type when it converts exactly (50.0 for an integer, 1 or 0 for true or false);
// otherwise that key keeps its new-record value and its name is logged, so one odd value written by an
// older writer never costs the whole save. Only a text that is not one JSON object throws
// SaveFormatError (so does a text nested deeper than engine::text::kMaxJsonDepth); no record is returned
// then, so a caller's good record is never half overwritten.
SAVEDATA ReadSaveJson(std::string_view json);

// The record and the same save as a keyed document tree (for presence tests and the readers that use
// keys directly), both from one pass over the text, by the rules of ReadSaveJson.
struct SaveReading {
  SAVEDATA record;
  nlohmann::json tree;
};
SaveReading ReadSaveWithTree(std::string_view json);

// The same text as a document tree in written order. Throws SaveFormatError when the text is not a
// JSON object; only ReadSaveRecord checks the values.
engine::text::Json ReadSaveTree(std::string_view json);

// The record from a tree already read, by the same rules as ReadSaveJson: a caller that needs both
// parses the text once.
SAVEDATA ReadSaveRecord(const engine::text::Json& tree);

}  // namespace game
