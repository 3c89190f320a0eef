// Text search with a chosen comparison.
#include "game/core/state/string_extensions.h"

#include "engine/text/text_case.h"

namespace game {

bool StringExtensions::Contains(std::optional<std::string_view> source, std::string_view toCheck,
                                StringComparison comp) {
  // No text differs from empty text: without a source even an empty toCheck is not found, whereas
  // the ordinal search below finds an empty toCheck in any source.
  if (!source) return false;
  if (comp == StringComparison::kOrdinalIgnoreCase) return engine::text::ContainsIgnoreCase(*source, toCheck);
  return source->find(toCheck) != std::string_view::npos;
}

}  // namespace game
