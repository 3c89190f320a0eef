// The shared fixture of the server's HTTP tests.
#include "server/lib/server_fixture.h"

#include <cctype>
#include <random>

#include "engine/base/log.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/hex_text.h"
#include "engine/crypto/reply_cipher.h"

namespace server::testing {

// Runs a real server on its own thread for each test and talks to it over HTTP from the test's
// thread. Start() settles the options, binds a port, starts the thread and then makes the client;
// TearDown() takes these apart again. Requests go through RawPost() and RawGet(): Post() sends no
// cookie, while PostAs() adds the one KeepSession() filed under that account. Token() and Upload()
// build on PostAs(), so the account must have signed up or logged in first. The server's clock
// reads now_, which is atomic because the test moves it while the server runs.
TempFolder::TempFolder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("pethouse-server-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing; an exception leaving a
  // destructor would end the whole test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string Md5(const std::string& text) {
  return engine::crypto::Md5Hex(text);
}

void ServerFixture::SetUp() {
  engine::Log::SetQuiet(true);
  Start();
}

void ServerFixture::Start() {
  ServerOptions options;
  options.dataDir = data_.Path() / "db";
  options.secrets = kTestSecrets;
  options.clock = [this] { return now_.load(); };
  // Runs after the defaults are set, so an override can replace them, and before the server is
  // built from them.
  Adjust(options);
  server_ = std::make_unique<PetHouseServer>(options);
  // Binding before the thread starts means the port is known when the client is made.
  port_ = server_->Bind();
  thread_ = std::thread([this] { server_->Run(); });
  client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
  client_->set_read_timeout(30, 0);
}

// The thread uses server_, so it is stopped and joined before the server is destroyed. The data
// folder is a member and goes later, with the fixture object. The checks let this run after a
// Start() that failed halfway.
void ServerFixture::TearDown() {
  client_.reset();
  if (server_) server_->Stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

httplib::Result ServerFixture::RawPost(const std::string& path, const Fields& fields,
                                       const std::string& cookie) {
  httplib::Params params;
  for (const auto& [name, value] : fields) params.emplace(name, value);
  httplib::Headers headers;
  if (!cookie.empty()) headers.emplace("Cookie", cookie);
  return client_->Post(path, headers, params);
}

// A reply without a cookie, such as a refused log-in, leaves the earlier session in place.
void ServerFixture::KeepSession(const std::string& name, const httplib::Result& result) {
  if (!result || !result->has_header("Set-Cookie")) return;
  const std::string header = result->get_header_value("Set-Cookie");
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Keeps only the name and value: "phsession=abc; Path=/" becomes "phsession=abc". Without a
  // semicolon the whole header is kept.
  sessions_[lower] = header.substr(0, header.find(';'));
}

std::string ServerFixture::SessionCookieOf(const std::string& name) const {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto found = sessions_.find(lower);
  return found == sessions_.end() ? std::string() : found->second;
}

httplib::Result ServerFixture::RawGet(const std::string& path) {
  return client_->Get(path);
}

std::string ServerFixture::Post(const std::string& path, const Fields& fields) {
  httplib::Result result = RawPost(path, fields);
  if (!result) {
    // ASSERT macros need a void function, so the failure is recorded by hand and a placeholder
    // returned that matches no expected reply.
    ADD_FAILURE() << path << ": no reply";
    return "<no reply>";
  }
  EXPECT_EQ(result->status, 200) << path;
  return result->body;
}

std::string ServerFixture::PostAs(const std::string& name, const std::string& path, const Fields& fields) {
  httplib::Result result = RawPost(path, fields, SessionCookieOf(name));
  if (!result) {
    ADD_FAILURE() << path << ": no reply";
    return "<no reply>";
  }
  EXPECT_EQ(result->status, 200) << path;
  return result->body;
}

std::string ServerFixture::Get(const std::string& path) {
  httplib::Result result = RawGet(path);
  if (!result) {
    ADD_FAILURE() << path << ": no reply";
    return "<no reply>";
  }
  EXPECT_EQ(result->status, 200) << path;
  return result->body;
}

// A reply that does not decrypt fails the test, so compare plain refusals through Post() or
// PostAs() instead.
std::string ServerFixture::Decrypt(const std::string& body, const std::string& phrase) {
  try {
    return engine::crypto::DecryptReply(phrase, body);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "not an encrypted reply: '" << body << "'";
    return "<undecryptable>";
  }
}

std::string ServerFixture::SignUp(const std::string& name, const std::string& password,
                                  const std::string& email, const std::string& device) {
  const httplib::Result result = RawPost("/pets/signup", {{"usernamePost", name},
                                                          {"passwordPost", Md5(password)},
                                                          {"emailPost", email},
                                                          {"uDeviceID", device},
                                                          {"date", "1/7/2025 9:05:03 PM"}});
  if (!result) {
    ADD_FAILURE() << "sign-up: no reply";
    return "<no reply>";
  }
  KeepSession(name, result);
  return Decrypt(result->body);
}

std::string ServerFixture::LogIn(const std::string& name, const std::string& password,
                                 const std::string& device) {
  const httplib::Result result =
      RawPost("/pets/loginv2", {{"usernamePost", name}, {"passwordPost", Md5(password)}, {"uid", device}});
  if (!result) {
    ADD_FAILURE() << "log-in: no reply";
    return "<no reply>";
  }
  KeepSession(name, result);
  // Returned as received, unlike SignUp(), because a refusal is a plain word; callers decrypt a
  // successful reply themselves.
  return result->body;
}

std::string ServerFixture::Token(const std::string& name) {
  return Decrypt(PostAs(name, "/pets/preconfg", {{"username", name}}));
}

std::string ServerFixture::Upload(const std::string& path, const std::string& name,
                                  const std::string& saveText, const std::string* password) {
  Fields fields = {{"fname", name}, {"data", saveText}, {"gmv", "102.0"}, {"bundleVersion", "18"}};
  if (password) fields.emplace_back("pwd", Md5(*password));
  // Each call spends a new token, so uploads can be repeated freely.
  fields.emplace_back("key", Token(name));
  return PostAs(name, path, fields);
}

// SaveOf("pia", "\"coins\":1") encrypts {"username":"pia","coins":1}. The comma is always written,
// so an empty extra would give broken JSON, and the name is not escaped.
std::string ServerFixture::SaveOf(const std::string& name, const std::string& extra) {
  return engine::crypto::EncryptHexText(kTestSecrets.dataKey,
                                        "{\"username\":\"" + name + "\"," + extra + "}");
}

}  // namespace server::testing
