// The friend list's paths: the follow-list import and one user's record, the entries built from the
// followed players' stored saves; and the seed of the mascot's home.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class GuardedHttpServer;
struct ServerContext;

void AddFriendRoutes(GuardedHttpServer& http, ServerContext& context);

// The friend entry of a stored save (decrypted under the data key): fixed keys first, the user and pet
// names last, never "makeUpNariz". None when the save does not read.
std::optional<std::string> FriendEntryOfSave(std::string_view saveText, std::string_view dataKey,
                                             std::int64_t id, std::string_view displayName, bool mutual);

// Stores the mascot's save (the plain JSON the content tool wrote) when the mascot has none yet; a
// missing or unreadable file leaves it without one and says so in the log.
void SeedMascotSave(ServerContext& context, const std::filesystem::path& plainSave);

}  // namespace server
