// The VIP ticket's confirmation: recorded once for the account whose fresh token and log-in came with
// it; a bad, spent or foreign token is answered "error" and records nothing.
#include <gtest/gtest.h>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

class ShopRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_EQ(SignUp("pia", "pw", "pia@example.com"), "yaexiste:Adelante");
    ASSERT_EQ(SignUp("leo", "pw", "leo@example.com"), "yaexiste:Adelante");
  }
  std::string Confirm(const std::string& asker, const std::string& name, const std::string& token) {
    return PostAs(asker, "/pets/vipticket",
                  {{"hash", token}, {"username", name}, {"os", "Linux 6.1 x86_64"}});
  }
  int Tickets(const std::string& name) {
    return Context().db.QueryOne("SELECT 1 FROM vip_tickets WHERE account = ?", {name}) ? 1 : 0;
  }
};

TEST_F(ShopRoutesTest, AFreshTokenRecordsTheTicketOnce) {
  const std::string token = Token("pia");
  EXPECT_EQ(Confirm("pia", "Pia", token), "OK");
  EXPECT_EQ(Tickets("pia"), 1);
  EXPECT_EQ(Confirm("pia", "pia", token), "error") << "spent";
  EXPECT_EQ(Confirm("pia", "pia", Token("pia")), "OK") << "a second purchase is harmless";
  EXPECT_EQ(Tickets("pia"), 1);
}

TEST_F(ShopRoutesTest, ABadOrForeignTokenRecordsNothing) {
  EXPECT_EQ(Confirm("pia", "pia", "made-up"), "error");
  EXPECT_EQ(Confirm("pia", "pia", ""), "error");
  EXPECT_EQ(Confirm("pia", "pia", Token("leo")), "error") << "issued to another account";
  EXPECT_EQ(Confirm("leo", "pia", Token("pia")), "error") << "not pia's log-in";
  EXPECT_EQ(Confirm("pia", "nobody", Token("pia")), "error");
  EXPECT_EQ(Tickets("pia"), 0);
  EXPECT_EQ(Tickets("leo"), 0);
}

}  // namespace
}  // namespace server::testing
