// The sign-up form's e-mail rule, case by case.
#include "game/online/account/email_test.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Runs a table of addresses through TestEmail::IsEmail and compares each verdict with the one
// written beside it; the absent address has a test of its own. The rows are grouped by the part
// they try: local part, domain labels, dotted numbers, then strays around or between the parts.
struct EmailCase {
  const char* address;
  bool accepted;
};

class EmailRule : public ::testing::TestWithParam<EmailCase> {};

// Generated test names carry the row's index, so the address is streamed to tell which row failed.
TEST_P(EmailRule, AcceptsOnlyWholeAddresses) {
  EXPECT_EQ(TestEmail::IsEmail(GetParam().address), GetParam().accepted) << GetParam().address;
}

// Several rows work in pairs: a lone "a" passes but a lone "é" does not, and 256 is refused as the
// first number and as the last, while 001 passes, so leading zeros do not matter. The row ending
// in a newline fails if the match may stop short of the text's end.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmailRule,
    ::testing::Values(
        // Local parts.
        EmailCase{"ann@mail.com", true}, EmailCase{"a@mail.com", true}, EmailCase{"7@mail.com", false},
        EmailCase{"ann.lee@mail.com", true}, EmailCase{"ann.b.lee@mail.com", true},
        EmailCase{"ann..lee@mail.com", false}, EmailCase{".ann@mail.com", false},
        EmailCase{"ann.@mail.com", false}, EmailCase{"an-n_7@mail.com", true},
        EmailCase{"a.b@mail.com", true}, EmailCase{"ann+tag@mail.com", false},
        EmailCase{"ANN.Lee@Mail.COM", true}, EmailCase{"josé@mail.com", true},
        EmailCase{"محمد@mail.com", true}, EmailCase{"小明@mail.com", true},
        EmailCase{"e\xCC\x81t\xC3\xA9@mail.com", true}, EmailCase{"é@mail.com", false},
        // Domains: labels of two or more characters beginning with a letter, final label of 2 to 4 letters.
        EmailCase{"ann@m.com", false}, EmailCase{"ann@mail.co", true}, EmailCase{"ann@mail.info", true},
        EmailCase{"ann@mail.museum", false}, EmailCase{"ann@mail.c", false}, EmailCase{"ann@mail", false},
        EmailCase{"ann@sub.mail.org", true}, EmailCase{"ann@1mail.com", false},
        EmailCase{"ann@mail-box.com", true}, EmailCase{"ann@mail.c0m", false},
        EmailCase{"ann@mail..com", false},
        // Dotted numbers up to 255.
        EmailCase{"ann@192.168.0.1", true}, EmailCase{"ann@255.255.255.255", true},
        EmailCase{"ann@256.1.1.1", false}, EmailCase{"ann@1.1.1.256", false},
        EmailCase{"ann@001.02.3.4", true}, EmailCase{"ann@1.1.1", false}, EmailCase{"ann@1.1.1.1.1", false},
        // Nothing before, after or between.
        EmailCase{"", false}, EmailCase{"ann", false}, EmailCase{"@mail.com", false},
        EmailCase{"ann@", false}, EmailCase{"ann@@mail.com", false}, EmailCase{"ann@mail.com\n", false},
        EmailCase{" ann@mail.com", false}, EmailCase{"ann@mail.com ", false},
        EmailCase{"ann lee@mail.com", false}, EmailCase{"ann@b@mail.com", false}));

// An absent optional is a different input from the table's empty string.
TEST(EmailRule, NoTextIsNoAddress) {
  EXPECT_FALSE(TestEmail::IsEmail(std::nullopt));
}

}  // namespace
}  // namespace game
