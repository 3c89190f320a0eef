// Writing reply records and editing one value of the content version record.
#include "server/lib/record_text.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Builds records from pairs and replaces the value of one key inside a record. Keys bring their
// own colon, so joining adds only bars, and an empty value keeps its key.
TEST(RecordTextTest, JoinsPairsWithBarsOnlyBetween) {
  EXPECT_EQ(JoinRecord({{"petcreated:", "0"}, {"gameversion:", ""}, {"data:", ""}}),
            "petcreated:0|gameversion:|data:");
  EXPECT_EQ(JoinRecord({{"yaexiste:", "Adelante"}}), "yaexiste:Adelante");
}

TEST(RecordTextTest, ReplacesOnlyAWholeKeyAtAPairBoundary) {
  struct Case {
    const char* record;
    const char* expected;
  };
  // The key must stand at the start or right after a bar, so xstatus: and a:status: are left
  // alone. A missing key is not added.
  for (const Case& c : {Case{"status:1|a:2", "status:0|a:2"}, Case{"a:2|status:", "a:2|status:0"},
                        Case{"xstatus:5|status:1", "xstatus:5|status:0"}, Case{"xstatus:5", "xstatus:5"},
                        Case{"a:status:1", "a:status:1"}, Case{"", ""}}) {
    EXPECT_EQ(ReplaceRecordValue(c.record, "status:", "0"), c.expected) << c.record;
  }
}

}  // namespace
}  // namespace server
