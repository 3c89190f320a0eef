// Writing the "key:value|key:value" records of the replies, and editing one value of a stored record.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using RecordPair = std::pair<std::string_view, std::string_view>;

// Keys include their colon: {{"petcreated:", "1"}, {"data:", "..."}} -> "petcreated:1|data:...".
std::string JoinRecord(const std::vector<RecordPair>& pairs);

// Replaces the value of the pair whose key stands at the start or right after a "|"; returns the record
// unchanged when no pair has that key.
std::string ReplaceRecordValue(std::string_view record, std::string_view key, std::string_view value);

}  // namespace server
