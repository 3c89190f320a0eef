// XML from packages and the server: parsed or refused with a message; every element's text can be read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/xml.h"

namespace {

struct InnerTextWalker : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    engine::text::InnerText(node);
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::text::XmlDocument document;
  if (!document.Parse({reinterpret_cast<const char*>(data), size})) {
    if (document.Error().empty()) std::abort();
    return 0;
  }
  InnerTextWalker walker;
  const_cast<pugi::xml_document&>(document.Document()).traverse(walker);
  return 0;
}
