// The VIP ticket's confirmation: recorded once for the account whose fresh token and log-in came with
// it; a bad, spent or foreign token is answered "error" and records nothing. The seasonal letter: every
// letter of the own log-in with one of the first eighteen prizes is recorded and answered with nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/package_archive.h"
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
  // A served data package whose prize list begins 300,301,... and names 415 eighteenth and 418 after it.
  void Adjust(ServerOptions& options) override {
    options.storageDir = storage_.Path();
    engine::assets::PackageWriter data;
    data.Add({"regalos.txt", engine::assets::AssetKind::kText, ""},
             "300,301,302,303,304,305,306,307,308,309,310,311,312,313,314,315,316,415,418,419");
    data.WriteFile(storage_.Path() / "data");
  }
  TempFolder storage_;
  std::string Letter(const std::string& asker, const std::string& user, const std::string& item) {
    return PostAs(asker, "/pets/santaPrize2", {{"item", item}, {"user", user}});
  }
  std::size_t Letters(const std::string& name) {
    return Context().db.Query("SELECT item FROM season_letters WHERE account = ?", {name}).size();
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

TEST_F(ShopRoutesTest, ALetterWithOneOfTheEighteenPrizesIsRecordedEachTime) {
  EXPECT_EQ(Letter("pia", "pia", "300"), "");
  EXPECT_EQ(Letter("pia", "Pia", "415"), "") << "the eighteenth prize, and a second letter";
  EXPECT_EQ(Letters("pia"), 2u);
  struct Case {
    const char* what;
    std::string asker, user, item;
  };
  const Case refused[] = {
      {"the nineteenth entry", "pia", "pia", "418"}, {"no prize chosen", "pia", "pia", "0"},
      {"not a number", "pia", "pia", "30x"},         {"another's log-in", "leo", "pia", "300"},
      {"no such user", "pia", "nobody", "300"},
  };
  for (const Case& c : refused) EXPECT_EQ(Letter(c.asker, c.user, c.item), "error") << c.what;
  EXPECT_EQ(Letters("pia"), 2u);
  EXPECT_EQ(Letters("leo"), 0u);
}

}  // namespace
}  // namespace server::testing
