// The platform's share operation. This platform has no share sheet: the local stand-in logs the request,
// keeps it as the last one and shows nothing; the shared file stays where it is.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct ShareRequest {
  std::filesystem::path file;
  std::string type;  // "image/png"
  std::string text;
  std::string chooserTitle;
};

// False when the request is refused: no file, or a handler that fails (logged).
bool Share(const ShareRequest& request);
// The last request the stand-in took; none since the start or the last ForgetShareRequests.
std::optional<ShareRequest> LastShareRequest();
void ForgetShareRequests();

// Tests replace what takes a request (a handler returning false is a failing share); nullptr restores the
// stand-in.
using ShareHandler = std::function<bool(const ShareRequest& request)>;
void SetShareHandler(ShareHandler handler);

}  // namespace engine
