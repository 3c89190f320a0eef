// The harness's dead server: stopped, its port refuses connections (even when the stop came early)
// until it comes back on that same port.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "tests/e2e/support/online_game.h"

namespace e2e {
namespace {

int PortOf(const std::string& url) {
  return std::stoi(url.substr(url.rfind(':') + 1));
}

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

bool CanConnect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(port);
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

TEST(ReferenceServerTest, AServerStoppedAtOnceRefusesConnectionsAndComesBackOnItsPort) {
  TempFolder serverData("server");
  ReferenceServer server(serverData.path());
  const int port = PortOf(server.url());
  server.Stop();
  EXPECT_FALSE(CanConnect(port));

  server.Restart();
  EXPECT_EQ(PortOf(server.url()), port);
  EXPECT_TRUE(CanConnect(port));
}

}  // namespace
}  // namespace e2e
