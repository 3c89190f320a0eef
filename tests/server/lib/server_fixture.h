// A reference server on a free loopback port in its own thread, with a clock the test moves, and a client.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/lib/pethouse_server.h"

namespace server::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

inline const ServerSecrets kTestSecrets{"replyPhrase", "secondPhras", "0123456789abcdef", "guest.test"};
inline constexpr std::int64_t kStartTime = 1736283903;  // Tue, 07 Jan 2025 21:05:03 GMT

// A folder under the system's temporary folder, removed with its contents.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets a test change the options (limits, storage) before Start().
  virtual void Adjust(ServerOptions&) {}
  void Start();

  void Advance(std::int64_t seconds) { now_ += seconds; }
  std::int64_t Now() const { return now_; }
  ServerContext& Context() { return server_->Context(); }
  int Port() const { return port_; }

  // The reply body of a form post or GET; fails the test unless the status is 200.
  std::string Post(const std::string& path, const Fields& fields);
  std::string Get(const std::string& path);
  // Post() with the session cookie of that account's last sign-up or log-in.
  std::string PostAs(const std::string& name, const std::string& path, const Fields& fields);
  httplib::Result RawPost(const std::string& path, const Fields& fields, const std::string& cookie = {});
  httplib::Result RawGet(const std::string& path);
  std::string Decrypt(const std::string& body, const std::string& phrase = kTestSecrets.replyPassPhrase);

  // Player actions over HTTP.
  std::string SignUp(const std::string& name, const std::string& password, const std::string& email,
                     const std::string& device = "device-1");
  std::string LogIn(const std::string& name, const std::string& password,
                    const std::string& device = "device-1");
  // Asked with the session cookie the account's last sign-up or log-in handed out.
  std::string Token(const std::string& name);
  // "phsession=<id>" of that session; empty before one.
  std::string SessionCookieOf(const std::string& name) const;
  std::string Upload(const std::string& path, const std::string& name, const std::string& saveText,
                     const std::string* password = nullptr);
  // The save text of a valid save of that account (Blowfish hex text of its JSON).
  std::string SaveOf(const std::string& name, const std::string& extra = "\"coins\":5");

  // The session cookies handed out, by lower-case account name.
  std::map<std::string, std::string> sessions_;
  void KeepSession(const std::string& name, const httplib::Result& result);

  TempFolder data_;
  std::unique_ptr<PetHouseServer> server_;
  std::unique_ptr<httplib::Client> client_;

 private:
  std::atomic<std::int64_t> now_{kStartTime};
  int port_ = 0;
  std::thread thread_;
};

std::string Md5(const std::string& text);

}  // namespace server::testing
