// Tests of the polled HTTP client against a loopback server: posts, replies, failures, cancels, cookies.
#include "engine/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "engine/net/loopback_server.h"
#include "engine/net/tls_loopback_server.h"
#include "engine/store/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// Polls like a frame loop until `done` holds or the limit passes.
bool PollUntil(HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
  // The condition is tested before each poll, so one that already holds returns true without
  // polling. The limit is only checked between polls.
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    client.Poll();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Sends one request and polls until its reply came.
HttpReply Fetch(HttpClient& client, HttpRequest request) {
  std::optional<HttpReply> reply;
  client.Send(std::move(request), [&](const HttpReply& r) { reply = r; });
  EXPECT_TRUE(PollUntil(client, [&] { return reply.has_value(); }));
  // If no reply came in time, the expectation above has already failed the test, and an empty
  // HttpReply lets the caller carry on.
  return reply.value_or(HttpReply{});
}

// A loopback port that nobody listens on: held bound (never listening) while the test runs, so that a
// test running beside it cannot take it.
class ClosedPort {
 public:
  ClosedPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Zero-initialising leaves the port at 0, which asks the system to pick a free one;
    // getsockname below then tells which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    // The socket address holds the port in network byte order, so it is converted before going
    // into a URL.
    port_ = ntohs(address.sin_port);
  }
  ~ClosedPort() { ::close(fd_); }
  // The object owns its descriptor; a copy would close the same one twice and give the port up
  // early.
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // Declared before the client so that it is destroyed after it, and still runs while the client
  // drops its requests.
  testing::LoopbackServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, PostsFieldsInOrderAsAnUrlEncodedForm) {
  const FormFields fields = {{"zeta", "1"}, {"data", "a b&c=d+e"}, {"ñ", "mañana ☃"}, {"empty", ""}};
  HttpReply echoed = Fetch(client, HttpRequest::Post(server.Url("/echo"), fields));
  ASSERT_TRUE(echoed.Ok()) << echoed.errorText;
  // A space becomes '+', so a real '+' has to be written as %2B; '&' and '=' inside a value are
  // escaped too, or they would split the field. An empty value keeps its name and '='.
  EXPECT_EQ(echoed.body, "zeta=1&data=a+b%26c%3Dd%2Be&%C3%B1=ma%C3%B1ana+%E2%98%83&empty=");
  EXPECT_EQ(echoed.Header("X-Request-Content-Type"), "application/x-www-form-urlencoded");

  HttpReply decoded = Fetch(client, HttpRequest::Post(server.Url("/fields"), fields));
  // The server lists the decoded fields sorted by name, unlike the posted order checked above. The
  // name starting with a non-ASCII byte sorts last.
  EXPECT_EQ(decoded.body, "data=a b&c=d+e\nempty=\nzeta=1\nñ=mañana ☃\n");
}

TEST_F(HttpClientTest, PostsLargeFields) {
  // 3 << 20 is 3,145,728 bytes, a body too large to rely on a single socket write.
  const std::string save(3 << 20, 'f');
  HttpReply echoed = Fetch(client, HttpRequest::Post(server.Url("/echo"), {{"data", save}}));
  ASSERT_TRUE(echoed.Ok()) << echoed.errorText;
  EXPECT_EQ(echoed.body, "data=" + save);
}

TEST_F(HttpClientTest, ReplyCarriesStatusBodyHeadersAndDate) {
  HttpReply reply = Fetch(client, HttpRequest::Get(server.Url("/hello")));
  ASSERT_TRUE(reply.Ok()) << reply.errorText;
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "hello");
  // Header names are matched without regard to case, here asked for in lower and in upper case.
  EXPECT_EQ(reply.Header("x-pet-name"), "Lupe");
  EXPECT_EQ(reply.Header("CONTENT-TYPE"), "text/plain");
  EXPECT_EQ(reply.Date(), std::chrono::system_clock::from_time_t(784111777));
}

TEST_F(HttpClientTest, StatusOutsideSuccessIsATransportErrorWithTheBodyKept) {
  const std::pair<int, TransportError> cases[] = {
      {200, TransportError::kNone},       {204, TransportError::kNone},
      {404, TransportError::kHttpStatus}, {405, TransportError::kHttpStatus},
      {500, TransportError::kHttpStatus}, {503, TransportError::kHttpStatus},
  };
  for (const auto& [status, error] : cases) {
    HttpReply reply = Fetch(client, HttpRequest::Get(server.Url("/status/" + std::to_string(status))));
    EXPECT_EQ(reply.status, status);
    EXPECT_EQ(reply.error, error) << status;
    // A 204 reply has no body by the HTTP standard, so there are no server words to compare.
    if (status != 204) {
      EXPECT_EQ(reply.body, "server words " + std::to_string(status));
    }
  }
}

// What the game downloads is bounded after decompression: past the request's cap the transfer stops,
// nothing of the body is kept, and the failure is named.
TEST_F(HttpClientTest, BodiesPastTheirCapAfterDecompressionFailAsTooLarge) {
  constexpr std::size_t kGiB = std::size_t{1} << 30;
  // The cases sit close to the limit: 100,001 bytes fail against a cap of 100,000 while exactly
  // 100,000 pass, and a declared length of 5,000 fails against 4,999. Chunked replies announce no
  // length, so there the cap can only be applied while the data arrives.
  const struct {
    const char* what;
    std::string path;
    std::size_t cap;
    TransportError error;
  } cases[] = {
      {"gzip inflating about 1 MiB to 1 GiB, default cap", "/gzip-zeros/" + std::to_string(kGiB),
       HttpRequest::kDefaultMaxBodyBytes, TransportError::kTooLarge},
      {"gzip inflating past a small cap", "/gzip-zeros/100001", 100000, TransportError::kTooLarge},
      {"gzip inflating to the cap exactly", "/gzip-zeros/100000", 100000, TransportError::kNone},
      {"declared length past the cap", "/sized/5000", 4999, TransportError::kTooLarge},
      {"declared length at the cap", "/sized/5000", 5000, TransportError::kNone},
      {"chunked, no length told, past the cap", "/chunked/50000", 20000, TransportError::kTooLarge},
      {"chunked within the cap", "/chunked/20000", 20000, TransportError::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HttpRequest request = HttpRequest::Get(server.Url(c.path));
    request.maxBodyBytes = c.cap;
    const HttpReply reply = Fetch(client, request);
    EXPECT_EQ(reply.error, c.error) << reply.errorText;
    if (c.error == TransportError::kNone) {
      // Each passing case asks for exactly as many bytes as its cap, so the cap doubles as the
      // expected size.
      EXPECT_EQ(reply.body.size(), c.cap);
    } else {
      EXPECT_TRUE(reply.body.empty());
      // The message must name the limit that was exceeded, so a log reader can tell which cap
      // applied.
      EXPECT_THAT(reply.errorText, HasSubstr(std::to_string(c.cap)));
    }
  }
}

TEST_F(HttpClientTest, TransportFailuresAreNamed) {
  // Keeps the port bound until the test ends; as it never listens, a connection to it is refused.
  const ClosedPort closed;
  HttpReply refused =
      Fetch(client, HttpRequest::Get("http://127.0.0.1:" + std::to_string(closed.port()) + "/pets/x"));
  EXPECT_EQ(refused.error, TransportError::kNoConnection) << refused.errorText;
  // No HTTP reply was received, so the status stays 0 rather than holding some made-up code.
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.body, "");

  // Speaks TLS to the plain HTTP server, so the connection itself succeeds and the handshake is
  // what fails.
  HttpReply plainPeer = Fetch(client, HttpRequest::Get("https://127.0.0.1:" + std::to_string(server.port())));
  EXPECT_EQ(plainPeer.error, TransportError::kTls) << plainPeer.errorText;

  // The client must not read local files, even when the URL names one that exists.
  HttpReply badScheme = Fetch(client, HttpRequest::Get("file:///etc/passwd"));
  EXPECT_EQ(badScheme.error, TransportError::kOther) << badScheme.errorText;
  EXPECT_EQ(badScheme.body, "");
}

TEST_F(HttpClientTest, UnknownHostIsANameLookupFailure) {
  // The .invalid ending is reserved and never resolves in public DNS.
  HttpRequest request = HttpRequest::Get("http://no-such-host.invalid/pets/x");
  // Shorter than the 5 s that Fetch polls for, so a slow resolver shows up as a time-out reply and
  // can be skipped below.
  request.timeout = 3s;
  HttpReply reply = Fetch(client, request);
  if (reply.error == TransportError::kTimeOut) GTEST_SKIP() << "the resolver here does not answer in time";
  EXPECT_EQ(reply.error, TransportError::kNameLookup) << reply.errorText;
}

TEST_F(HttpClientTest, MissingCaFileFailsTlsInsteadOfTrustingAnyone) {
  HttpClient strict(HttpClientSettings{.caFile = "/nonexistent/ca.pem"});
  HttpReply reply = Fetch(strict, HttpRequest::Get("https://127.0.0.1:" + std::to_string(server.port())));
  EXPECT_EQ(reply.error, TransportError::kTls) << reply.errorText;
}

TEST(HttpRedirectTest, RedirectsAreFollowedButNeverFromHttpsDownToHttp) {
  testing::LoopbackServer plain;
  testing::TlsLoopbackServer tls;
  // The client has to trust the certificate of this TLS server, so it is built after the server,
  // from its CA file.
  HttpClient client(HttpClientSettings{.caFile = tls.CaFile()});
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    std::optional<std::string> body;  // none: the redirect is refused
  };
  const Case cases[] = {
      {"https to http", tls.Url("/redirect"), plain.Url("/hello"), std::nullopt},
      {"https to https", tls.Url("/redirect"), tls.Url("/hello"), "hello over tls"},
      {"http to https", plain.Url("/redirect"), tls.Url("/hello"), "hello over tls"},
      {"http to http", plain.Url("/redirect"), plain.Url("/hello"), "hello"},
  };
  for (const Case& c : cases) {
    // The server is told where to redirect by the query, which lets one route serve all four
    // combinations.
    HttpReply reply = Fetch(client, HttpRequest::Get(c.from + "?to=" + c.to));
    if (c.body) {
      EXPECT_TRUE(reply.Ok()) << c.name << ": " << reply.errorText;
      EXPECT_EQ(reply.body, *c.body) << c.name;
    } else {
      EXPECT_FALSE(reply.Ok()) << c.name;
      // Beyond reporting a failure, nothing fetched from the refused target may reach the caller.
      EXPECT_THAT(reply.body, Not(HasSubstr("hello"))) << c.name;
    }
  }
}

TEST_F(HttpClientTest, SlowServerTimesOut) {
  HttpRequest request = HttpRequest::Get(server.Url("/slow"));
  request.timeout = 200ms;
  auto start = std::chrono::steady_clock::now();
  HttpReply reply = Fetch(client, request);
  EXPECT_EQ(reply.error, TransportError::kTimeOut) << reply.errorText;
  // The bound is far above the 200 ms limit to allow for a busy machine, yet below the 5 s at
  // which Fetch would give up.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(HttpClientTest, SeveralRequestsInFlightEachAnswerOnce) {
  std::map<std::string, int> answers;
  for (const char* name : {"one", "two", "three", "four"}) {
    client.Send(HttpRequest::Get(server.Url(std::string("/named/") + name)),
                [&answers](const HttpReply& reply) { ++answers[reply.body]; });
  }
  // A request counts as in flight from Send on, before any Poll has run.
  EXPECT_EQ(client.InFlight(), 4u);
  ASSERT_TRUE(PollUntil(client, [&] { return client.InFlight() == 0; }));
  // Counting by body shows both faults at once: a lost answer would be missing, and a repeated one
  // would count 2. The order of arrival does not matter here.
  EXPECT_EQ(answers, (std::map<std::string, int>{{"four", 1}, {"one", 1}, {"three", 1}, {"two", 1}}));
}

// A scripted run waits for every answer of a frame; whichever the network finished first, the next Poll
// hands them over in the order they were asked, so the run resumes its tasks the same way every time.
TEST_F(HttpClientTest, AwaitedRepliesComeInTheOrderTheyWereAsked) {
  std::vector<std::string> answers;
  // The first request asked for is the slowest and the second the fastest, so arrival order
  // differs from asking order.
  for (const char* path : {"/after/300/first", "/after/0/second", "/after/150/third"})
    client.Send(HttpRequest::Get(server.Url(path)),
                [&answers](const HttpReply& r) { answers.push_back(r.body); });
  // Waits for the network only. The finished replies are held back until Poll, which is where
  // callbacks run.
  client.AwaitReplies(5s);
  EXPECT_TRUE(answers.empty()) << "answers are delivered by Poll, not while waiting";
  client.Poll();
  EXPECT_EQ(answers, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, AwaitingRepliesEndsAtItsTimeOutWithTheSlowOneStillInFlight) {
  int answered = 0;
  client.Send(HttpRequest::Get(server.Url("/slow")), [&answered](const HttpReply&) { ++answered; });
  client.Send(HttpRequest::Get(server.Url("/hello")), [&answered](const HttpReply&) { ++answered; });
  const auto start = std::chrono::steady_clock::now();
  client.AwaitReplies(300ms);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  client.Poll();
  // The finished reply is delivered although another one is still open: running out of waiting
  // time holds nothing back.
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(client.InFlight(), 1u);
  server.ReleaseSlowReplies();
  // The time-out ended the wait and not the request, so the slow reply still arrives once the
  // server lets it go.
  ASSERT_TRUE(PollUntil(client, [&] { return answered == 2; }));
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
  int calls = 0;
  std::thread::id caller;
  client.Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpReply&) {
    ++calls;
    caller = std::this_thread::get_id();
  });
  // Leaves the reply time to arrive without a Poll; the callback must still not have run.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(PollUntil(client, [&] { return calls > 0; }));
  EXPECT_EQ(caller, std::this_thread::get_id());
  // Further polls must not deliver the same reply again.
  for (int i = 0; i < 20; ++i) client.Poll();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  int calls = 0;
  RequestId slow = client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpReply&) { ++calls; });
  for (int i = 0; i < 20; ++i) client.Poll();
  client.Cancel(slow);
  // Cancelling the same id again, or one this test never received, must do nothing.
  client.Cancel(slow);
  client.Cancel(9999);
  EXPECT_EQ(client.InFlight(), 0u);
  server.ReleaseSlowReplies();
  int later = 0;
  // A full exchange after the release gives the cancelled reply time to arrive, so a count of zero
  // means more than that it was merely late.
  Fetch(client, HttpRequest::Get(server.Url("/hello")));
  client.Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpReply&) { ++later; });
  ASSERT_TRUE(PollUntil(client, [&] { return later > 0; }));
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbackMayCancelOthersItselfAndSendAgain) {
  int slowCalls = 0, siblingCalls = 0, followUps = 0;
  RequestId slow = client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpReply&) { ++slowCalls; });
  RequestId sibling = 0;
  // Declared before Send because the callback captures it by reference. Callbacks run only inside
  // Poll, so self and sibling both hold their ids by the time this one reads them.
  RequestId self = 0;
  self = client.Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpReply&) {
    // Cancels the very request whose callback is running, which must neither break the delivery
    // nor stop the lines below.
    client.Cancel(self);
    client.Cancel(slow);
    client.Cancel(sibling);
    // Sending from within a callback adds a request while Poll is still handing out replies; the
    // new one is answered by a later poll.
    client.Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpReply&) { ++followUps; });
  });
  sibling = client.Send(HttpRequest::Get(server.Url("/hello")), [&](const HttpReply&) { ++siblingCalls; });
  ASSERT_TRUE(PollUntil(client, [&] { return followUps > 0; }));
  server.ReleaseSlowReplies();
  for (int i = 0; i < 50; ++i) client.Poll();
  EXPECT_EQ(slowCalls, 0);
  EXPECT_LE(siblingCalls, 1);  // it may have been delivered before the first callback ran
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, DroppingTheClientDropsItsRequests) {
  // Lives outside the block because the callbacks refer to it, and it is read after the client is
  // gone.
  int calls = 0;
  {
    HttpClient shortLived;
    shortLived.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpReply&) { ++calls; });
    shortLived.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpReply&) { ++calls; });
    // A few polls get the transfers under way, so the client is dropped with open requests and not
    // just queued ones.
    for (int i = 0; i < 5; ++i) shortLived.Poll();
  }
  server.ReleaseSlowReplies();
  EXPECT_EQ(calls, 0) << "a dropped client calls nobody back";
}

TEST_F(HttpClientTest, BlockingGetReadsTheDateWithinItsTimeOut) {
  // Returns the reply directly, with no callback and no Poll by the caller.
  HttpReply reply = client.GetBlocking(server.Url("/hello"), 2s);
  ASSERT_TRUE(reply.Ok()) << reply.errorText;
  EXPECT_EQ(reply.Date(), std::chrono::system_clock::from_time_t(784111777));

  for (auto limit : {300ms, 0ms}) {  // no time-out at all is not on offer
    auto start = std::chrono::steady_clock::now();
    HttpReply late = client.GetBlocking(server.Url("/slow"), limit);
    EXPECT_EQ(late.error, TransportError::kTimeOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  }
}

TEST_F(HttpClientTest, LogShowsPathAndStatusButNoFieldsOrBodies) {
  // Must exist before the requests are made so that it catches their log lines.
  LogCapture log;
  // Puts one secret in the query and one in a form field. The log may show the path /echo but must
  // drop everything from the '?' on.
  Fetch(client, HttpRequest::Post(server.Url("/echo?token=t0ken"), {{"pwd", "s3cr3t-digest"}}));
  Fetch(client, HttpRequest::Get(server.Url("/status/500")));
  std::string all;
  for (const auto& line : log.Lines()) all += line + "\n";
  EXPECT_THAT(all, HasSubstr("POST /echo: 200"));
  EXPECT_THAT(all, HasSubstr("GET /status/500: error status"));
  EXPECT_THAT(all, Not(HasSubstr("s3cr3t")));
  EXPECT_THAT(all, Not(HasSubstr("t0ken")));
  EXPECT_THAT(all, Not(HasSubstr("server words")));
}

class HttpCookieTest : public ::testing::Test {
 protected:
  testing::LoopbackServer server;
  testing::TempFolder temp;
  // Uses temp, so it has to be declared after it. The jar lies in a subfolder that the fixture
  // does not create itself.
  HttpClientSettings settings{.cookieJar = temp.path() / "app" / "cookies.txt"};
};

TEST_F(HttpCookieTest, CookiesLastAcrossClientInstances) {
  {
    HttpClient first(settings);
    Fetch(first, HttpRequest::Get(server.Url("/cookie/set")));
    EXPECT_EQ(Fetch(first, HttpRequest::Get(server.Url("/cookie/show"))).body, "login=abc123");
  }
  // The keyword struct is needed because stat is also the name of a function.
  struct stat info {};
  ASSERT_EQ(::stat(settings.cookieJar.c_str(), &info), 0);
  // The mask strips the file type bits. 0600 lets only the owner read and write the jar, which
  // holds login cookies.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // The first client was destroyed at the end of its block, so this one can know the cookie only
  // from the jar file.
  HttpClient second(settings);
  EXPECT_EQ(Fetch(second, HttpRequest::Get(server.Url("/cookie/show"))).body, "login=abc123");
}

TEST_F(HttpCookieTest, JarIsWrittenAfterEachRequestNotOnlyAtExit) {
  // Stays alive to the end of the test, so the second client cannot depend on anything written by
  // a destructor.
  HttpClient running(settings);
  Fetch(running, HttpRequest::Get(server.Url("/cookie/set")));
  HttpClient another(settings);  // as after a crash: the first client never shut down
  EXPECT_EQ(Fetch(another, HttpRequest::Get(server.Url("/cookie/show"))).body, "login=abc123");
}

TEST_F(HttpCookieTest, ClearCookiesForgetsThemNowAndAfterRestart) {
  {
    HttpClient first(settings);
    Fetch(first, HttpRequest::Get(server.Url("/cookie/set")));
    // Has to empty both the cookies in memory, checked by the next request, and the jar file,
    // checked by the second client. Clearing memory alone would bring the login back after a
    // restart.
    first.ClearCookies();
    EXPECT_EQ(Fetch(first, HttpRequest::Get(server.Url("/cookie/show"))).body, "");
  }
  HttpClient second(settings);
  EXPECT_EQ(Fetch(second, HttpRequest::Get(server.Url("/cookie/show"))).body, "");
}

TEST_F(HttpCookieTest, WithoutAJarCookiesLiveWithTheClient) {
  HttpClient first;
  Fetch(first, HttpRequest::Get(server.Url("/cookie/set")));
  EXPECT_EQ(Fetch(first, HttpRequest::Get(server.Url("/cookie/show"))).body, "login=abc123");
  // With no jar path set, cookies are kept in memory per client, so a second client starts without
  // them even while the first is still running.
  HttpClient second;
  EXPECT_EQ(Fetch(second, HttpRequest::Get(server.Url("/cookie/show"))).body, "");
}

}  // namespace
}  // namespace engine
