// Everything a request handler reaches: the stores over the one database, the shared secrets, the clock.
#pragma once

#include <cstdint>
#include <string>

#include "server/lib/accounts.h"
#include "server/lib/clock.h"
#include "server/lib/database.h"
#include "server/lib/device_bans.h"
#include "server/lib/guest_names.h"
#include "server/lib/mailbox.h"
#include "server/lib/operator_settings.h"
#include "server/lib/pet_creations.h"
#include "server/lib/rate_limiter.h"
#include "server/lib/save_check.h"
#include "server/lib/saves.h"
#include "server/lib/sessions.h"
#include "server/lib/storage_files.h"
#include "server/lib/tokens.h"

namespace server {

// Deployment secrets shared with the game; never logged.
struct ServerSecrets {
  std::string replyPassPhrase;
  std::string secondReplyPassPhrase;
  std::string dataKey;
  std::string guestMailDomain;
};

struct ServerLimits {
  int loginsPerMinute = 20;                   // per account name and client address
  int tokensPerMinute = 30;                   // per account name and client address
  std::int64_t loginHoldSeconds = 12 * 3600;  // how long a log-in holds the account for its device
};

struct ServerContext {
  ServerContext(Database& database, ServerSecrets serverSecrets, ServerLimits serverLimits, Clock serverClock,
                StorageFiles storageFiles)
      : db(database),
        secrets(std::move(serverSecrets)),
        limits(serverLimits),
        clock(std::move(serverClock)),
        accounts(database),
        saves(database),
        sessions(database),
        petCreations(database),
        deviceBans(database),
        mailbox(database),
        guests(database),
        operatorSettings(database),
        storage(std::move(storageFiles)),
        loginLimiter(limits.loginsPerMinute, 60),
        tokenLimiter(limits.tokensPerMinute, 60) {}

  std::int64_t Now() const { return clock(); }

  Database& db;
  ServerSecrets secrets;
  ServerLimits limits;
  Clock clock;
  AccountStore accounts;
  TokenStore tokens;
  SaveStore saves;
  SessionStore sessions;
  PetCreationStore petCreations;
  DeviceBans deviceBans;
  Mailbox mailbox;
  GuestNames guests;
  OperatorSettings operatorSettings;
  StorageFiles storage;
  RateLimiter loginLimiter;
  RateLimiter tokenLimiter;
  SaveCheckThreads saveChecks{kMostSaveCheckThreads};
};

}  // namespace server
