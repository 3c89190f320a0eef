// A thin XML reader on pugixml that keeps comments and text nodes, so callers can see every child.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine::text {

class XmlDocument {
 public:
  // False with Error() set when the text is not well-formed XML.
  bool Parse(std::string_view text);
  const std::string& Error() const { return error_; }

  pugi::xml_node Root() const { return document_.document_element(); }
  const pugi::xml_document& Document() const { return document_; }

 private:
  pugi::xml_document document_;
  std::string error_;
};

// The text inside an element: its text and CDATA children joined, in order.
std::string InnerText(pugi::xml_node node);

}  // namespace engine::text
