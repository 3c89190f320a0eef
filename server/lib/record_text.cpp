// Only whole keys at pair boundaries are edited, so a key that ends another key is never hit inside it.
#include "server/lib/record_text.h"

namespace server {

std::string JoinRecord(const std::vector<RecordPair>& pairs) {
  std::string record;
  for (const auto& [key, value] : pairs) {
    if (!record.empty()) record += '|';
    record.append(key).append(value);
  }
  return record;
}

std::string ReplaceRecordValue(std::string_view record, std::string_view key, std::string_view value) {
  std::size_t start = 0;
  while (start <= record.size()) {
    const std::size_t end = std::min(record.find('|', start), record.size());
    if (record.substr(start, end - start).starts_with(key)) {
      std::string edited(record.substr(0, start + key.size()));
      edited.append(value).append(record.substr(end));
      return edited;
    }
    start = end + 1;
  }
  return std::string(record);
}

}  // namespace server
