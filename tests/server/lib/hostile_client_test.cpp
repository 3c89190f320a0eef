// Small hostile clients: oversized and lying bodies, trickling connections, lock-outs from elsewhere,
// forged log lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "server/lib/server_fixture.h"
#include "server/raw_connection.h"

namespace server::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Runs with the fixture's unchanged options. The tests write raw bytes through RawConnection
// because they need lengths and framings that an ordinary HTTP client would not send, and several
// end with a plain Get to show that the server still serves others.
class HostileBodyTest : public ServerFixture {};

// One piece of a chunked body: the size in hex, a line end, the bytes and a line end. The 15 bytes
// of "fname=kim&data=" start with "f". Empty input would give "0" and two line ends, which closes
// the body, so pass at least one byte.
std::string Chunk(const std::string& bytes) {
  char size[32];
  std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
  return size + bytes + "\r\n";
}

// A form path reads the body itself; any other path leaves it to the library.
TEST_F(HostileBodyTest, AChunkedBodyPastTheCapIsRefusedWhileItArrives) {
  for (const char* path : {"/pets/SPD3Actual", "/pets/nosuchpath"}) {
    RawConnection connection(Port());
    ASSERT_TRUE(connection.Connected());
    ASSERT_TRUE(connection.Send("POST " + std::string(path) +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n\r\n" +
                                Chunk("fname=kim&data=")));
    // 64 KiB for each piece, so its size line reads "10000" in hex.
    const std::string piece = Chunk(std::string(64 << 10, 'a'));
    std::size_t sent = 0;
    // Stops as soon as a reply is waiting, a send fails, or four times the cap has gone out. The
    // last bound ends the test even if the server were to read without limit.
    while (sent < 4 * kMaxRequestBodyBytes && !connection.Readable() && connection.Send(piece)) {
      sent += piece.size();
    }
    // With no reply yet, the body is closed properly, so a server that waits for the end of the
    // body can still answer and the status check has something to judge.
    if (!connection.Readable()) connection.Send("0\r\n\r\n");
    EXPECT_EQ(connection.ReadStatus(), 413) << path;
    // Bytes resting in the socket buffers count as sent although the server has not read them, so
    // the bound leaves one whole cap of room instead of asking for an exact stop.
    EXPECT_LT(sent, 2 * kMaxRequestBodyBytes) << path << ": the server read on past the cap";
  }
}

TEST_F(HostileBodyTest, ALengthPastTheCapOrNotANumberIsAnsweredAtOnce) {
  struct Case {
    std::string length;
    int status;
  };
  // 18446744073709551621 is 2^64 + 5, so a parser that wraps at 64 bits would take it for 5 and
  // let it through. The first case is the smallest length past the cap. Text that is no plain
  // number is a 400, not a 413.
  for (const Case& c : {Case{std::to_string(kMaxRequestBodyBytes + 1), 413}, Case{"99999999999", 413},
                        Case{"18446744073709551621", 413}, Case{"-5", 400}, Case{"12abc", 400}}) {
    RawConnection connection(Port());
    // Only the head is sent. Any answer must therefore come from the declared length, not from
    // bytes received.
    ASSERT_TRUE(connection.Send(FormRequestHead("/pets/loginv2", c.length))) << c.length;
    const auto start = steady_clock::now();
    // Waits up to 3 seconds but allows only 2, so a late answer fails as late and not as missing.
    EXPECT_EQ(connection.ReadStatus(milliseconds(3000)), c.status) << "Content-Length: " << c.length;
    EXPECT_LT(steady_clock::now() - start, milliseconds(2000)) << c.length;
    EXPECT_TRUE(connection.ClosedWithin(milliseconds(2000))) << "the unread body must not be parsed";
  }
  EXPECT_EQ(Get("/pets/gameVersion2"), "102.0");
}

TEST_F(HostileBodyTest, TwoLengthsOrALengthBesideChunkedAre400) {
  const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
  // Two equal lengths are refused just like two different ones, and the order of the length and
  // chunked headers makes no difference.
  for (const std::string& framing : {std::string("Content-Length: 5\r\nContent-Length: 5\r\n"),
                                     std::string("Content-Length: 5\r\nContent-Length: 50\r\n"),
                                     std::string("Content-Length: 5\r\nTransfer-Encoding: chunked\r\n"),
                                     std::string("Transfer-Encoding: chunked\r\nContent-Length: 5\r\n")}) {
    RawConnection connection(Port());
    // The body reads differently under each framing. As chunks it is the 5 bytes "uid=x"; as a
    // length of 5 it ends after "5", the line end and "ui", and the rest would be taken for the
    // next request.
    ASSERT_TRUE(connection.Send("POST /pets/loginv2 HTTP/1.1\r\nHost: 127.0.0.1\r\n" + form + framing +
                                "\r\n5\r\nuid=x\r\n0\r\n\r\n"));
    EXPECT_EQ(connection.ReadStatus(milliseconds(3000)), 400) << framing;
  }
  EXPECT_EQ(Get("/pets/gameVersion2"), "102.0");
}

// A log-in form is a few hundred bytes; only the save uploads take megabytes.
TEST_F(HostileBodyTest, EachPathTakesTheBodiesItCarriesAndNoMore) {
  struct Case {
    const char* path;
    std::size_t bytes;
    int status;
  };
  // The form limit is tested on both sides: exactly kFormBodyBytes passes, one byte more does not.
  // The same 1 MiB is too much for the handshake but fine for a save upload. An unknown path gets
  // the form limit too, so its size is refused before a 404. A 200 says only that the body was
  // taken, not that the log-in worked.
  for (const Case& c :
       {Case{"/pets/loginv2", kFormBodyBytes + 1, 413}, Case{"/pets/loginv2", kFormBodyBytes, 200},
        Case{"/pets/preconfg", 1u << 20, 413}, Case{"/pets/SPD3Actual", 1u << 20, 200},
        Case{"/pets/nosuchpath", kFormBodyBytes + 1, 413}}) {
    RawConnection connection(Port());
    // "uid=" is 4 bytes, so the whole body comes to exactly c.bytes; a case below 4 would wrap
    // around.
    const std::string body = "uid=" + std::string(c.bytes - 4, 'a');
    ASSERT_TRUE(connection.Send(FormRequestHead(c.path, std::to_string(body.size())))) << c.path;
    // The result is not checked because the server may answer 413 from the head and close while
    // the body is still being sent.
    connection.Send(body);
    EXPECT_EQ(connection.ReadStatus(milliseconds(5000)), c.status) << c.path << " " << c.bytes;
  }
}

// Shortens the connection limits so that a stalled client is dropped within seconds, and leaves
// only four workers so that a few connections holding one each would be enough to stop the server.
class SlowClientTest : public ServerFixture {
 protected:
  void Adjust(ServerOptions& options) override {
    options.connections.requestDeadline = milliseconds(1500);
    // Shorter than the deadline for the whole request, so a head that stops is judged by this
    // limit first.
    options.connections.headDeadline = milliseconds(800);
    options.connections.bodyGrace = milliseconds(500);
    // The stalled body in the tests declares 3000 bytes and sends 4, far below this rate.
    options.connections.minBodyBytesPerSecond = 1000;
    options.connections.idleTimeout = milliseconds(1000);
    options.connections.maxWorkers = 4;
  }
};

TEST_F(SlowClientTest, AHeadThatDoesNotArriveInTimeOrABodyBelowTheRateIsClosed) {
  struct Case {
    const char* what;
    std::string sentAtOnce;
    // Counted from just before the case's own bytes go out. Each bound lies above the configured
    // limits to leave room for a slow machine.
    milliseconds closedBefore;
  };
  const std::string body = FormRequestHead("/pets/loginv2", "3000");
  // The three ways to stall: inside the head, inside the body, and before the first byte.
  const Case cases[] = {{"a head that stops", "POST /pets/loginv2 HTTP/1.1\r\nHost: 1", milliseconds(2000)},
                        {"a body that stops", body + "uid=", milliseconds(2000)},
                        {"a connection that sends nothing", "", milliseconds(2500)}};
  // After a reply the worker waits a moment for the next request; a slow one still meets the rules.
  for (const bool afterAReply : {false, true}) {
    for (const Case& c : cases) {
      RawConnection slow(Port());
      if (afterAReply) {
        ASSERT_TRUE(slow.Send("GET /pets/gameVersion2 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        ASSERT_EQ(slow.ReadStatus(milliseconds(2000)), 200) << c.what;
      }
      // Taken after the first reply has been read, so the time of that exchange is not counted
      // against the limit.
      const auto start = steady_clock::now();
      if (!c.sentAtOnce.empty()) {
        ASSERT_TRUE(slow.Send(c.sentAtOnce));
      }
      // Waiting longer than the bounds separates the two failures: a connection that stays open
      // fails here, one that closes late fails in the next check.
      EXPECT_TRUE(slow.ClosedWithin(milliseconds(4000))) << c.what << (afterAReply ? ", after a reply" : "");
      EXPECT_LT(steady_clock::now() - start, c.closedBefore)
          << c.what << (afterAReply ? ", after a reply" : "");
    }
  }
}

// Four workers and sixty connections that keep sending a little: none of them holds a worker.
TEST_F(SlowClientTest, WaitingConnectionsHoldNoWorker) {
  // Owns the connections until the test ends; letting one go out of scope would close it and free
  // whatever it held.
  std::vector<std::unique_ptr<RawConnection>> waiting;
  // Twenty rounds of three make sixty connections, fifteen for each worker: one stopped in its
  // head, one 4 bytes into a body of 2000, and one served and then stopped in its next head.
  for (int i = 0; i < 20; ++i) {
    waiting.push_back(std::make_unique<RawConnection>(Port()));
    ASSERT_TRUE(waiting.back()->Send("POST /pets/loginv2 HTTP/1.1\r\nHost: 127"));
    waiting.push_back(std::make_unique<RawConnection>(Port()));
    ASSERT_TRUE(waiting.back()->Send(FormRequestHead("/pets/loginv2", "2000") + "uid="));
    // One served first and then left waiting: after its reply it holds no worker either.
    waiting.push_back(std::make_unique<RawConnection>(Port()));
    ASSERT_TRUE(waiting.back()->Send("GET /pets/gameVersion2 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    ASSERT_EQ(waiting.back()->ReadStatus(milliseconds(2000)), 200);
    ASSERT_TRUE(waiting.back()->Send("POST /pets/loginv2 HTTP/1.1\r\nHost: 127"));
  }
  // Gives the server time to pick the connections up. A pause longer than the deadlines would let
  // it drop them, and the check below would then prove nothing.
  std::this_thread::sleep_for(milliseconds(100));
  // Five in a row, one more than there are workers. The shortest limit set above is 500 ms, so a
  // request that had to sit out a full limit would miss the 300 ms.
  for (int i = 0; i < 5; ++i) {
    const auto start = steady_clock::now();
    EXPECT_EQ(Get("/pets/gameVersion2"), "102.0");
    EXPECT_LT(steady_clock::now() - start, milliseconds(300));
  }
}

TEST_F(SlowClientTest, ATricklingRequestIsCutOffAtItsDeadline) {
  RawConnection slow(Port());
  // The 100 body bytes alone would need 20 seconds at one byte every 200 ms, so the request cannot
  // finish before a deadline ends it.
  const std::string request = FormRequestHead("/pets/loginv2", "100") + std::string(100, 'a');
  const auto start = steady_clock::now();
  bool closed = false;
  for (std::size_t i = 0; i < request.size() && !closed && steady_clock::now() - start < milliseconds(5000);
       ++i) {
    // A failed send counts as closed too. ClosedWithin also sets the pace: each wait of 200 ms is
    // well under the idle timeout of a second, so silence is not what ends this connection.
    closed = !slow.Send(request.substr(i, 1)) || slow.ClosedWithin(milliseconds(200));
  }
  EXPECT_TRUE(closed);
  // Twice the request deadline of 1500 ms. Restarting the deadline with each byte would keep the
  // connection open beyond this.
  EXPECT_LT(steady_clock::now() - start, milliseconds(3000));
}

// Replies read whole, one at a time, from a kept-alive connection; what came of the next one is kept.
class ReplyReader {
 public:
  // Holds only a reference, so the connection must outlive the reader.
  explicit ReplyReader(RawConnection& connection) : connection_(connection) {}

  // The status and body; 0 and "" when the connection broke or stayed silent.
  std::pair<int, std::string> Next() {
    std::size_t headEnd = std::string::npos;
    std::size_t length = 0;
    // Looks at the kept bytes before reading more. When two replies came in one read, the second
    // call is answered from received_ alone; waiting on the socket first would run into the
    // timeout.
    for (;;) {
      headEnd = received_.find("\r\n\r\n");
      const std::size_t field = received_.find("Content-Length: ");
      // "Content-Length: " is 16 characters, so the number starts there, and stoul stops at the
      // line end. The field must lie before the end of this head, otherwise text from a body or a
      // later reply could be taken for it. Without the field the length stays 0.
      if (headEnd != std::string::npos && field < headEnd) length = std::stoul(received_.substr(field + 16));
      // The 4 is the blank line that ends the head. A body that has only partly arrived sends the
      // loop round again.
      if (headEnd != std::string::npos && received_.size() >= headEnd + 4 + length) break;
      pollfd readable{connection_.Descriptor(), POLLIN, 0};
      // The 3 seconds apply to each wait, not to the reply as a whole. A timeout gives 0 and an
      // error a negative value, and both end in the empty reply.
      if (poll(&readable, 1, 3000) <= 0) return {0, ""};
      char buffer[4096];
      const ssize_t got = recv(connection_.Descriptor(), buffer, sizeof buffer, 0);
      // Zero means the other side closed, a negative value that the read failed. A partial reply
      // is not returned.
      if (got <= 0) return {0, ""};
      received_.append(buffer, static_cast<std::size_t>(got));
    }
    std::pair<int, std::string> reply{RawConnection::StatusOf(received_).value_or(0),
                                      received_.substr(headEnd + 4, length)};
    // Drops exactly one reply and leaves what followed it for the next call; clearing the whole
    // buffer would lose the second of two.
    received_.erase(0, headEnd + 4 + length);
    return reply;
  }

 private:
  RawConnection& connection_;
  // Bytes read but not yet returned; between calls it begins at the start of a reply.
  std::string received_;
};

// Requests that follow their replies at once, or come two in one send, are each answered in turn: the
// worker that takes the next one itself loses and mixes nothing.
TEST_F(HostileBodyTest, RequestsBackToBackOnOneConnectionAreAnsweredInOrder) {
  const std::string version = "GET /pets/gameVersion2 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  // No such account exists, so the log-in fails but is still a 200. The test needs only a body
  // that differs from the version text, to notice swapped replies.
  const std::string body = "usernamePost=nobody&passwordPost=x&uid=d";
  const std::string logIn = FormRequestHead("/pets/loginv2", std::to_string(body.size())) + body;
  // A head without its body: the declared length alone has to bring the refusal.
  const std::string tooLarge = FormRequestHead("/pets/loginv2", "999999");
  RawConnection connection(Port());
  ReplyReader replies(connection);
  const std::pair<int, std::string> versionReply{200, "102.0"};
  for (int round = 0; round < 10; ++round) {
    ASSERT_TRUE(connection.Send(version));
    EXPECT_EQ(replies.Next(), versionReply) << round;
    ASSERT_TRUE(connection.Send(logIn));
    const auto [status, reply] = replies.Next();
    EXPECT_EQ(status, 200) << round;
    EXPECT_NE(reply, "102.0") << round;
    // Both requests leave in one send, so the server may find the second already in the bytes it
    // read for the first and must not throw it away.
    ASSERT_TRUE(connection.Send(version + version));
    EXPECT_EQ(replies.Next(), versionReply) << round;
    EXPECT_EQ(replies.Next(), versionReply) << round;
  }
  // Sent last, because the server closes a connection whose body it refused to read.
  ASSERT_TRUE(connection.Send(tooLarge));
  EXPECT_EQ(replies.Next().first, 413) << "the rules hold for a request taken at once too";
}

TEST_F(HostileBodyTest, ManyStalledConnectionsDoNotKeepOthersWaiting) {
  std::vector<std::unique_ptr<RawConnection>> stalled;
  // The same half head as in the slow client tests, but with the fixture's own limits and worker
  // count, so the result does not hang on the shortened deadlines.
  for (int i = 0; i < 60; ++i) {
    stalled.push_back(std::make_unique<RawConnection>(Port()));
    ASSERT_TRUE(stalled.back()->Send("POST /pets/loginv2 HTTP/1.1\r\nHost: 127"));
  }
  std::this_thread::sleep_for(milliseconds(100));
  const auto start = steady_clock::now();
  EXPECT_EQ(Get("/pets/gameVersion2"), "102.0");
  EXPECT_LT(steady_clock::now() - start, milliseconds(1000));
}

// With three tries a minute, five wrong ones are sure to pass the limit. Different loopback
// addresses play different clients, and each test checks both who is paused and who is not.
class LockOutTest : public ServerFixture {
 protected:
  void Adjust(ServerOptions& options) override {
    options.limits.loginsPerMinute = 3;
    options.limits.tokensPerMinute = 3;
  }
  // Logs in as kim from the given address, with the password sent as its MD5. The device is the
  // same each time, so only the address tells the callers apart.
  std::string LogInFrom(const std::string& from, const std::string& password) {
    return PostFrom(Port(), from, "/pets/loginv2",
                    {{"usernamePost", "kim"}, {"passwordPost", Md5(password)}, {"uid", "device-1"}});
  }
  // Each handshake carries a cookie of kim's session, so the caller is known to the server
  // whatever the address.
  std::string HandshakeFrom(const std::string& from) {
    return PostFrom(Port(), from, "/pets/preconfg", {{"username", "kim"}}, SessionCookieOf("kim"));
  }
};

TEST_F(LockOutTest, WrongGuessesFromElsewhereDoNotLockTheOwnerOut) {
  ASSERT_EQ(SignUp("kim", "pw", "kim@example.com"), "yaexiste:Adelante");
  // Wrong passwords and tries past the limit get the same words, so the replies do not show when
  // the pause began.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LogInFrom("127.0.0.3", "guess"), "Login fallido");
  // The right password is what proves the pause: it fails here and works from the other address
  // right after. A success is encrypted, so only that reply goes through Decrypt.
  EXPECT_EQ(LogInFrom("127.0.0.3", "pw"), "Login fallido") << "the guesser stays paused";
  EXPECT_THAT(Decrypt(LogInFrom("127.0.0.2", "pw")), ::testing::StartsWith("petcreated:0"));
}

// One address for everyone (a school's or a carrier's): the guesser is paused, the owner is not.
TEST_F(LockOutTest, GuessesFromTheOwnersAddressDoNotLockOutItsKnownDeviceOrItsSession) {
  ASSERT_EQ(SignUp("kim", "pw", "kim@example.com"), "yaexiste:Adelante");
  // Here the address is fixed and the device varies, the reverse of LogInFrom.
  auto logIn = [&](const std::string& password, const std::string& device) {
    return PostFrom(Port(), "127.0.0.4", "/pets/loginv2",
                    {{"usernamePost", "kim"}, {"passwordPost", Md5(password)}, {"uid", device}});
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(logIn("guess", "guessing-phone"), "Login fallido");
  EXPECT_EQ(logIn("pw", "guessing-phone"), "Login fallido") << "the guesser stays paused";
  EXPECT_THAT(Decrypt(logIn("pw", "device-1")), ::testing::StartsWith("petcreated:0"))
      << "the device that signed up";
  // Sent without a cookie, these use up the address's handshakes. The next one is refused, while
  // one with kim's session still gets its token from the same address.
  for (int i = 0; i < 5; ++i) PostFrom(Port(), "127.0.0.4", "/pets/preconfg", {{"username", "kim"}});
  EXPECT_EQ(PostFrom(Port(), "127.0.0.4", "/pets/preconfg", {{"username", "kim"}}), "error");
  EXPECT_NE(PostFrom(Port(), "127.0.0.4", "/pets/preconfg", {{"username", "kim"}}, SessionCookieOf("kim")),
            "error")
      << "a handshake of the logged-in session";
}

TEST_F(LockOutTest, HandshakesFromElsewhereDoNotBlockTheOwnersUploads) {
  ASSERT_EQ(SignUp("kim", "pw", "kim@example.com"), "yaexiste:Adelante");
  // These carry kim's session, unlike the ones in the test above, and are refused after the limit
  // all the same. The other address, with the same account and a session of its own, is not
  // affected.
  for (int i = 0; i < 5; ++i) HandshakeFrom("127.0.0.3");
  EXPECT_EQ(HandshakeFrom("127.0.0.3"), "error");
  EXPECT_NE(HandshakeFrom("127.0.0.2"), "error");
}

class LogLineTest : public ServerFixture {};

// The lines the server's threads log while it lives.
class ServerLog {
 public:
  // Puts itself in place of the current log sink and keeps the old one. The callback holds a
  // pointer to this object, so the object must live until the destructor has put the old sink
  // back.
  ServerLog() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
      std::lock_guard lock(mutex_);
      // The line is only a view for the length of the call, so it is copied here.
      lines_.emplace_back(line);
    });
  }
  ~ServerLog() { engine::Log::SetSink(previous_); }
  // Returns a copy made under the lock, so the caller can walk it while server threads go on
  // logging.
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  engine::Log::Sink previous_;
  // Guards lines_, which server threads add to while the test thread reads.
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST_F(LogLineTest, ClientValuesAreLoggedEscapedAndCut) {
  ASSERT_EQ(SignUp("kim", "pw", "kim@example.com"), "yaexiste:Adelante");
  // Made after the sign-up, so the lines of that request are not among those checked.
  ServerLog log;
  // Written out raw, the line break would make the second half look like a log entry of the
  // server's own.
  const std::string forged = "kim\nwarning: save upload for 'kim' stored";
  EXPECT_EQ(PostFrom(Port(), "127.0.0.1", "/pets/SPD3Actual", {{"fname", forged}, {"key", "x"}}),
            "Error al escribir archivo");
  // A name of 1,048,576 characters must still give lines under 400, so values are cut and not only
  // escaped.
  EXPECT_EQ(
      PostFrom(Port(), "127.0.0.1", "/pets/SPD3Actual", {{"fname", std::string(1 << 20, 'n')}, {"key", "x"}}),
      "Error al escribir archivo");
  RawConnection oddPath(Port());
  // %0A is a line break once the path is decoded, so the path needs the same escaping as form
  // values. "Connection: close" lets ReadAll come to an end.
  oddPath.Send("GET /pets/a%0Aforged HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(RawConnection::StatusOf(oddPath.ReadAll()), 404);
  const std::vector<std::string> lines = log.Lines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LT(line.size(), 400u);
  }
  // Looks for a backslash followed by an n, two visible characters, so the value was escaped and
  // not dropped.
  EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("kim\\nwarning"))) << "escaped, still readable";
}

}  // namespace
}  // namespace server::testing
