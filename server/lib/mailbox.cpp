// Mail rows are written by the gift paths; a pending row is one neither accepted nor declined.
#include "server/lib/mailbox.h"

#include <string>

namespace server {

bool Mailbox::HasPending(std::string_view recipient) const {
  return db_
      .QueryOne("SELECT 1 FROM mail_rows WHERE recipient = ? AND state = 'pending' LIMIT 1",
                {std::string(recipient)})
      .has_value();
}

}  // namespace server
