// The deployment settings of this run (addresses, data keys, pass phrases, links), loaded once at start.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/settings.h"

namespace game {

class GameSettings {
 public:
  static const engine::Settings& Get();
  static void Set(engine::Settings settings);

  static const std::string& DataKey() { return Get().Get("dataKey"); }
  static const std::string& SecondDataKey() { return Get().Get("secondDataKey"); }
  static const std::string& ReplyPassPhrase() { return Get().Get("replyPassPhrase"); }
  static const std::string& SecondReplyPassPhrase() { return Get().Get("secondReplyPassPhrase"); }
  static const std::string& StorageEndpoint() { return Get().Get("storageEndpoint"); }
  static const std::string& NetworkTimePage() { return Get().Get("networkTimePage"); }
  // "<webServer>/pets/<name>"
  static std::string PetsUrl(std::string_view name);
};

}  // namespace game
