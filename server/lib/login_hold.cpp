// A hold expires, so a player whose app data was wiped can still log in again later.
#include "server/lib/login_hold.h"

namespace server {

bool HeldByOtherDevice(const Account& account, std::string_view device, std::int64_t now,
                       std::int64_t holdSeconds) {
  if (account.loginDevice.empty() || account.loginDevice == device) return false;
  return now - account.loginTime < holdSeconds;
}

}  // namespace server
