// Small hostile clients: oversized and lying bodies, trickling connections, lock-outs from elsewhere,
// forged log lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "server/lib/server_fixture.h"
#include "server/raw_connection.h"

namespace server::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

class HostileBodyTest : public ServerFixture {};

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
    const std::string piece = Chunk(std::string(64 << 10, 'a'));
    std::size_t sent = 0;
    while (sent < 4 * kMaxRequestBodyBytes && !connection.Readable() && connection.Send(piece)) {
      sent += piece.size();
    }
    if (!connection.Readable()) connection.Send("0\r\n\r\n");
    EXPECT_EQ(connection.ReadStatus(), 413) << path;
    EXPECT_LT(sent, 2 * kMaxRequestBodyBytes) << path << ": the server read on past the cap";
  }
}

TEST_F(HostileBodyTest, ALengthPastTheCapOrNotANumberIsAnsweredAtOnce) {
  struct Case {
    std::string length;
    int status;
  };
  for (const Case& c : {Case{std::to_string(kMaxRequestBodyBytes + 1), 413}, Case{"99999999999", 413},
                        Case{"18446744073709551621", 413}, Case{"-5", 400}, Case{"12abc", 400}}) {
    RawConnection connection(Port());
    ASSERT_TRUE(connection.Send(FormRequestHead("/pets/loginv2", c.length))) << c.length;
    const auto start = steady_clock::now();
    EXPECT_EQ(connection.ReadStatus(milliseconds(3000)), c.status) << "Content-Length: " << c.length;
    EXPECT_LT(steady_clock::now() - start, milliseconds(2000)) << c.length;
    EXPECT_TRUE(connection.ClosedWithin(milliseconds(2000))) << "the unread body must not be parsed";
  }
  EXPECT_EQ(Get("/pets/gameVersion2"), "102.0");
}

class SlowClientTest : public ServerFixture {
 protected:
  void Adjust(ServerOptions& options) override { options.connections.requestDeadline = milliseconds(1500); }
};

TEST_F(SlowClientTest, ATricklingRequestIsCutOffAtItsDeadline) {
  RawConnection slow(Port());
  const std::string request = FormRequestHead("/pets/loginv2", "100") + std::string(100, 'a');
  const auto start = steady_clock::now();
  bool closed = false;
  for (std::size_t i = 0; i < request.size() && !closed && steady_clock::now() - start < milliseconds(5000);
       ++i) {
    closed = !slow.Send(request.substr(i, 1)) || slow.ClosedWithin(milliseconds(200));
  }
  EXPECT_TRUE(closed);
  EXPECT_LT(steady_clock::now() - start, milliseconds(3000));
}

TEST_F(HostileBodyTest, ManyStalledConnectionsDoNotKeepOthersWaiting) {
  std::vector<std::unique_ptr<RawConnection>> stalled;
  for (int i = 0; i < 60; ++i) {
    stalled.push_back(std::make_unique<RawConnection>(Port()));
    ASSERT_TRUE(stalled.back()->Send("POST /pets/loginv2 HTTP/1.1\r\nHost: 127"));
  }
  std::this_thread::sleep_for(milliseconds(100));
  const auto start = steady_clock::now();
  EXPECT_EQ(Get("/pets/gameVersion2"), "102.0");
  EXPECT_LT(steady_clock::now() - start, milliseconds(1000));
}

class LockOutTest : public ServerFixture {
 protected:
  void Adjust(ServerOptions& options) override {
    options.limits.loginsPerMinute = 3;
    options.limits.tokensPerMinute = 3;
  }
  std::string LogInFrom(const std::string& from, const std::string& password) {
    return PostFrom(Port(), from, "/pets/loginv2",
                    {{"usernamePost", "kim"}, {"passwordPost", Md5(password)}, {"uid", "device-1"}});
  }
  std::string HandshakeFrom(const std::string& from) {
    return PostFrom(Port(), from, "/pets/preconfg", {{"username", "kim"}}, SessionCookieOf("kim"));
  }
};

TEST_F(LockOutTest, WrongGuessesFromElsewhereDoNotLockTheOwnerOut) {
  ASSERT_EQ(SignUp("kim", "pw", "kim@example.com"), "yaexiste:Adelante");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LogInFrom("127.0.0.3", "guess"), "Login fallido");
  EXPECT_EQ(LogInFrom("127.0.0.3", "pw"), "Login fallido") << "the guesser stays paused";
  EXPECT_THAT(Decrypt(LogInFrom("127.0.0.2", "pw")), ::testing::StartsWith("petcreated:0"));
}

TEST_F(LockOutTest, HandshakesFromElsewhereDoNotBlockTheOwnersUploads) {
  ASSERT_EQ(SignUp("kim", "pw", "kim@example.com"), "yaexiste:Adelante");
  for (int i = 0; i < 5; ++i) HandshakeFrom("127.0.0.3");
  EXPECT_EQ(HandshakeFrom("127.0.0.3"), "error");
  EXPECT_NE(HandshakeFrom("127.0.0.2"), "error");
}

class LogLineTest : public ServerFixture {};

// The lines the server's threads log while it lives.
class ServerLog {
 public:
  ServerLog() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~ServerLog() { engine::Log::SetSink(previous_); }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  engine::Log::Sink previous_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST_F(LogLineTest, ClientValuesAreLoggedEscapedAndCut) {
  ASSERT_EQ(SignUp("kim", "pw", "kim@example.com"), "yaexiste:Adelante");
  ServerLog log;
  const std::string forged = "kim\nwarning: save upload for 'kim' stored";
  EXPECT_EQ(PostFrom(Port(), "127.0.0.1", "/pets/SPD3Actual", {{"fname", forged}, {"key", "x"}}),
            "Error al escribir archivo");
  EXPECT_EQ(
      PostFrom(Port(), "127.0.0.1", "/pets/SPD3Actual", {{"fname", std::string(1 << 20, 'n')}, {"key", "x"}}),
      "Error al escribir archivo");
  RawConnection oddPath(Port());
  oddPath.Send("GET /pets/a%0Aforged HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(RawConnection::StatusOf(oddPath.ReadAll()), 404);
  const std::vector<std::string> lines = log.Lines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LT(line.size(), 400u);
  }
  EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("kim\\nwarning"))) << "escaped, still readable";
}

}  // namespace
}  // namespace server::testing
