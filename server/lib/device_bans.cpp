// A device is banned only by the operator: the set-up scene's check wipes a banned device's save.
#include "server/lib/device_bans.h"

#include <string>

namespace server {

bool DeviceBans::IsBanned(std::string_view device) const {
  return !device.empty() && db_.QueryOne("SELECT 1 FROM device_bans WHERE device = ?", {std::string(device)});
}

void DeviceBans::Ban(std::string_view device, std::int64_t now) {
  db_.Execute("INSERT OR IGNORE INTO device_bans(device, banned_at) VALUES(?, ?)",
              {std::string(device), now});
}

bool DeviceBans::Unban(std::string_view device) {
  return db_.Execute("DELETE FROM device_bans WHERE device = ?", {std::string(device)}) > 0;
}

}  // namespace server
