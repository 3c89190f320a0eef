// Decoding of URL-encoded form bodies as the game's HTTP layer writes them.
#include "server/lib/form_fields.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Feeds encoded bodies to FormFields::FromUrlEncoded and reads single fields back through Get and
// Has.
TEST(FormFieldsTest, DecodesPercentEscapesAndBlanks) {
  struct Case {
    const char* body;
    const char* field;
    const char* value;
  };
  // Pairs are split at & and at the first = before escapes are decoded, so a%3D+ becomes the name
  // "a= ". A percent sign without two hex digits stays: b++c%2B%+d reads as b, two blanks, c, +,
  // %, a blank and d.
  for (const Case& c :
       {Case{"a=1", "a", "1"}, Case{"a=x%7Cy", "a", "x|y"}, Case{"a=x+y", "a", "x y"},
        Case{"a=%C3%B1", "a", "\xC3\xB1"}, Case{"a=%zz", "a", "%zz"}, Case{"a=50%", "a", "50%"},
        Case{"a=%4", "a", "%4"}, Case{"a", "a", ""}, Case{"a=&b=2", "b", "2"}, Case{"&&b=2&", "b", "2"},
        Case{"na%6De=v", "name", "v"}, Case{"a==b", "a", "=b"}, Case{"x=%41+y&a=b++c%2B%+d", "a", "b  c+% d"},
        Case{"a%3D+=1+%3D+2&b", "a= ", "1 = 2"}, Case{"a=+%zz+%41%", "a", " %zz A%"}}) {
    const FormFields fields = FormFields::FromUrlEncoded(c.body);
    EXPECT_EQ(fields.Get(c.field), c.value) << c.body;
    EXPECT_TRUE(fields.Has(c.field)) << c.body;
  }
}

TEST(FormFieldsTest, AMissingFieldIsEmptyAndARepeatedOneKeepsItsFirstValue) {
  const FormFields fields = FormFields::FromUrlEncoded("a=first&a=second");
  EXPECT_EQ(fields.Get("a"), "first");
  // Get gives an empty string for a missing field, so only Has tells it from one sent empty.
  EXPECT_FALSE(fields.Has("b"));
  EXPECT_EQ(fields.Get("b"), "");
}

}  // namespace
}  // namespace server
