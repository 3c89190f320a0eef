// Tests of form encoding and of what the log may show of an address.
#include "engine/net/http_request.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs two pure text functions over tables of input and expected output, with no request sent.
// Field order and repeated names must survive encoding.
TEST(EncodeForm, PercentEncodesUtf8AndKeepsTheFieldOrder) {
  struct Case {
    FormFields fields;
    std::string expected;
  };
  // Bytes are encoded one at a time: "ñ" is C3 B1 in UTF-8 and becomes %C3%B1, while a space
  // becomes "+", so a real "+" must turn into %2B.
  const Case cases[] = {
      {{}, ""},
      {{{"empty", ""}}, "empty="},
      {{{"zeta", "1"}, {"alpha", "2"}}, "zeta=1&alpha=2"},
      {{{"data", "a b&c=d+e"}}, "data=a+b%26c%3Dd%2Be"},
      {{{"unreserved", "AZaz09-._~"}}, "unreserved=AZaz09-._~"},
      {{{"marks", "/?#%*'\"\n"}}, "marks=%2F%3F%23%25%2A%27%22%0A"},
      {{{"ñ", "mañana ☃"}}, "%C3%B1=ma%C3%B1ana+%E2%98%83"},
      {{{"same", "1"}, {"same", "2"}}, "same=1&same=2"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeForm(c.fields), c.expected);
}

TEST(PathForLog, ShowsOnlyThePath) {
  // User, password, port, query and fragment must all be dropped, and an address without a path
  // gives "/".
  const std::pair<std::string, std::string> cases[] = {
      {"https://example.test/pets/loginv2", "/pets/loginv2"},
      {"http://user:pw@127.0.0.1:8080/pets/x?token=secret#frag", "/pets/x"},
      {"https://example.test", "/"},
      {"https://example.test/Android33/a.zip#part", "/Android33/a.zip"},
  };
  for (const auto& [url, path] : cases) EXPECT_EQ(PathForLog(url), path) << url;
}

}  // namespace
}  // namespace engine
