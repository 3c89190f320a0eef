// Which replies of the network-time page carry a usable time: any answer with a Date, whatever its status.
#include "game/core/state/network_time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::TransportError;

TEST(AnsweredDateHeader, AnyAnswerWithADateCountsOnlyTransportFailuresDoNot) {
  const std::string date = "Tue, 05 Mar 2024 14:07:09 GMT";
  // hasDate says whether the reply carries the header, and gives whether it should be used. A 404
  // with a date counts, and a 200 needs one just as much. With kTimeOut or kTls the date is
  // present and still refused, so the transport error is decisive and not only the header.
  const struct {
    TransportError error;
    int status;
    bool hasDate;
    bool gives;
  } cases[] = {
      {TransportError::kNone, 200, true, true},       {TransportError::kHttpStatus, 404, true, true},
      {TransportError::kHttpStatus, 503, true, true}, {TransportError::kHttpStatus, 500, false, false},
      {TransportError::kNone, 204, false, false},     {TransportError::kNoConnection, 0, false, false},
      {TransportError::kTimeOut, 0, true, false},     {TransportError::kTls, 0, true, false},
  };
  for (const auto& c : cases) {
    engine::HttpReply reply;
    reply.error = c.error;
    reply.status = c.status;
    if (c.hasDate) reply.headers = {{"Date", date}};
    // The whole optional is compared, so the header text must also come back unchanged.
    EXPECT_EQ(AnsweredDateHeader(reply), c.gives ? std::optional(date) : std::nullopt)
        << engine::TransportErrorName(c.error) << " " << c.status;
  }
}

}  // namespace
}  // namespace game
