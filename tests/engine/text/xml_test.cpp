// The XML reader keeps comments and text nodes among elements, so a loader can stop at them.
#include "engine/text/xml.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::text {
namespace {

// Lists the node types directly under a node, so the tests can compare a parsed tree's shape with
// an expected sequence. They also check joined inner text, and that failed parsing leaves a
// message and an empty root.
std::vector<pugi::xml_node_type> ChildKinds(pugi::xml_node node) {
  std::vector<pugi::xml_node_type> kinds;
  for (pugi::xml_node child : node.children()) kinds.push_back(child.type());
  return kinds;
}

TEST(Xml, KeepsCommentsAndTextButNotBlankRuns) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<lang>
  <English>
    <string name="label_credits">Credits &amp; thanks</string>
    <!-- a note -->
    stray text
    <string>no name</string>
  </English>
</lang>)"));
  const pugi::xml_node english = doc.Root().child("English");
  EXPECT_EQ(std::string(doc.Root().name()), "lang");
  // The line breaks and indents between elements yield no nodes; "stray text" does.
  EXPECT_EQ(ChildKinds(english),
            (std::vector{pugi::node_element, pugi::node_comment, pugi::node_pcdata, pugi::node_element}));
  EXPECT_EQ(std::string(english.first_child().attribute("name").value()), "label_credits");
  EXPECT_EQ(InnerText(english.first_child()), "Credits & thanks");
  // A missing attribute comes back as an empty handle that can still be asked.
  EXPECT_TRUE(english.last_child().attribute("name").empty());
}

TEST(Xml, InnerTextJoinsNestedTextAndCdata) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Parse("<a>one <b>two</b><![CDATA[ <three>]]></a>"));
  // Inside CDATA, "<three>" is plain text, and its leading blank is kept.
  EXPECT_EQ(InnerText(doc.Root()), "one two <three>");
}

TEST(Xml, BrokenTextFailsWithAMessage) {
  XmlDocument doc;
  EXPECT_FALSE(doc.Parse("<lang><English></lang>"));
  EXPECT_FALSE(doc.Error().empty());
  EXPECT_TRUE(doc.Root().empty());
}

}  // namespace
}  // namespace engine::text
