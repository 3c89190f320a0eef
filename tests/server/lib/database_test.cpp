// Bound values and transactions of the server's database wrapper.
#include "server/lib/database.h"

#include <gtest/gtest.h>

#include "server/lib/server_fixture.h"

namespace server {
namespace {

TEST(DatabaseTest, BoundTextRoundTripsWhateverItHolds) {
  testing::TempFolder folder;
  Database db(folder.Path() / "t.db");
  const std::string tricky = std::string("'); DROP TABLE accounts; --\0tail", 32);
  db.Execute("INSERT INTO operator_settings(key, value) VALUES(?, ?)", {std::string("k"), tricky});
  const auto row = db.QueryOne("SELECT value FROM operator_settings WHERE key = ?", {std::string("k")});
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf((*row)[0]), tricky);
  EXPECT_TRUE(db.QueryOne("SELECT count(*) FROM accounts"));
}

TEST(DatabaseTest, AFailedTransactionChangesNothing) {
  testing::TempFolder folder;
  Database db(folder.Path() / "t.db");
  EXPECT_THROW(db.Transaction([&] {
    db.Execute("INSERT INTO operator_settings(key, value) VALUES('a', '1')");
    db.Execute("INSERT INTO operator_settings(key, value) VALUES('a', '2')");
  }),
               DatabaseError);
  EXPECT_FALSE(db.QueryOne("SELECT value FROM operator_settings WHERE key = 'a'"));
}

TEST(DatabaseTest, AnUnopenablePathIsAClearError) {
  testing::TempFolder folder;
  EXPECT_THROW(Database(folder.Path() / "missing" / "t.db"), DatabaseError);
}

}  // namespace
}  // namespace server
