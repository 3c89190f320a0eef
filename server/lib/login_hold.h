// Which device holds an account's log-in, for the "UID" rule at log-in and the device test.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/lib/accounts.h"

namespace server {

// True while a device other than this one holds an unexpired log-in of the account.
bool HeldByOtherDevice(const Account& account, std::string_view device, std::int64_t now,
                       std::int64_t holdSeconds);

}  // namespace server
