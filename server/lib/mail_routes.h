// The mailbox paths: the list of a player's pending gifts and notes, the gift check, and the acceptance
// and refusal reports. Each acts only for the account whose log-in cookie comes with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/lib/guarded_http_server.h"
#include "server/lib/mailbox.h"
#include "server/lib/server_context.h"

namespace server {

void AddMailRoutes(GuardedHttpServer& http, ServerContext& context);

// Free text (a message, a date) made safe inside a mail record: no separator, no key the mailbox reply
// is read by.
std::string MailText(std::string_view text);

// The mailbox reply of a recipient's pending rows under the pass phrase.
std::string MailboxReplyOf(const std::vector<MailRow>& rows, std::string_view passPhrase);

}  // namespace server
