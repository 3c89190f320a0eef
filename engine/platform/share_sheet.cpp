#include "engine/platform/share_sheet.h"

#include <mutex>
#include <system_error>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

std::mutex shareMutex;
ShareHandler customHandler;
std::optional<ShareRequest> lastRequest;

bool StandIn(const ShareRequest& request) {
  Log::Info("share (no share sheet here): " + request.file.string() + " as " + request.type + ", \"" +
            request.chooserTitle + "\"");
  std::lock_guard lock(shareMutex);
  lastRequest = request;
  return true;
}

}  // namespace

bool Share(const ShareRequest& request) {
  std::error_code error;
  // With the error_code overload a missing or unreachable path gives false instead of throwing; a
  // folder is refused as well.
  if (request.file.empty() || !std::filesystem::is_regular_file(request.file, error)) {
    Log::Warning("share refused: no file at " + request.file.string());
    return false;
  }
  ShareHandler handler;
  {
    std::lock_guard lock(shareMutex);
    handler = customHandler;
  }
  // The lock must be free by now: StandIn takes the same mutex, which is not recursive.
  if (!handler) return StandIn(request);
  const bool shared = handler(request);
  if (!shared) Log::Warning("share failed: " + request.file.string());
  return shared;
}

std::optional<ShareRequest> LastShareRequest() {
  std::lock_guard lock(shareMutex);
  return lastRequest;
}

void ForgetShareRequests() {
  std::lock_guard lock(shareMutex);
  lastRequest.reset();
}

void SetShareHandler(ShareHandler handler) {
  std::lock_guard lock(shareMutex);
  customHandler = std::move(handler);
}

}  // namespace engine
