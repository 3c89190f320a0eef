// The harness's dead server: its port stays reserved while it is down, so Restart() always gets it back.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/e2e/support/online_game.h"

namespace e2e {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int PortOf(const std::string& url) {
  return std::stoi(url.substr(url.rfind(':') + 1));
}

TEST(ReferenceServerTest, AStoppedServerRefusesConnectionsAndNobodyElseGetsItsPort) {
  TempFolder data("hold");
  ReferenceServer server(data.path());
  const std::string url = server.url();
  const int port = PortOf(url);
  server.Stop();

  const int other = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(port);
  EXPECT_NE(bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
      << "a parallel test took it";
  close(other);
  EXPECT_FALSE(httplib::Client(url).Get("/pets/gameVersion2")) << "nothing answers while it is down";

  server.Restart();
  EXPECT_EQ(server.url(), url);
  const httplib::Result reply = httplib::Client(url).Get("/pets/gameVersion2");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
}

}  // namespace
}  // namespace e2e
