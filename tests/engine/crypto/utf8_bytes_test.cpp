// Decrypted bytes to text: valid UTF-8 kept, every stray byte a '?'.
#include "engine/crypto/utf8_bytes.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

TEST(Utf8OrQuestionMarks, KeepsValidSequencesAndMarksStrayBytes) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"plain ascii", "plain ascii"},
      {"\xd8\xa7\xe5\x90\x8d\xf0\x9f\x90\xb6", "\xd8\xa7\xe5\x90\x8d\xf0\x9f\x90\xb6"},  // 2, 3 and 4 bytes
      {"a\x80z", "a?z"},             // lone continuation byte
      {"\xc3", "?"},                 // cut short at the end
      {"\xc0\xaf", "??"},            // overlong '/'
      {"\xed\xa0\x80", "???"},       // surrogate half
      {"\xf4\x90\x80\x80", "????"},  // past U+10FFFF
      {"\xe5\x90"
       "x",
       "??x"},  // cut short in the middle
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8OrQuestionMarks(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace engine::crypto
