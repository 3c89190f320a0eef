// XML parsing options: comments and non-blank text are nodes; blank runs between elements are not.
#include "engine/text/xml.h"

namespace engine::text {

bool XmlDocument::Parse(std::string_view text) {
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
  const pugi::xml_parse_result result =
      document_.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
  if (result) {
    error_.clear();
    return true;
  }
  error_ = std::string(result.description()) + " at byte " + std::to_string(result.offset);
  // pugixml keeps the part of the tree it built before the error; resetting leaves Root() a null
  // node instead of a partial document.
  document_.reset();
  return false;
}

// Descends into nested elements in document order, so "a<b>c</b>d" inside an element gives "acd".
// Comments and processing instructions add nothing.
std::string InnerText(pugi::xml_node node) {
  std::string text;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
    } else if (child.type() == pugi::node_element) {
      text += InnerText(child);
    }
  }
  return text;
}

}  // namespace engine::text
