// The server answers under the same paths the settings point the game at, whatever host and port they name.
#include "server/lib/settings_options.h"

#include <stdexcept>

namespace server {
namespace {

// Turns the deployment settings into server options. ApplySettings fetches the keys the server
// cannot do without through Required, which treats an empty value as missing and throws, and cuts
// the two addresses down to paths with UrlPath. A throw leaves the options assigned before it in
// place.
std::string Required(const engine::Settings& settings, std::string_view key) {
  const std::string& value = settings.Get(key);
  if (value.empty()) throw std::runtime_error("the settings lack \"" + std::string(key) + "\"");
  return value;
}

}  // namespace

std::string UrlPath(std::string_view url) {
  const std::size_t scheme = url.find("://");
  const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t slash = url.find('/', hostStart);
  std::string path = slash == std::string_view::npos ? "" : std::string(url.substr(slash));
  // The query goes first, since only then does the slash before "?" stand last and get stripped.
  path = path.substr(0, path.find_first_of("?#"));
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

void ApplySettings(const engine::Settings& settings, ServerOptions& options) {
  options.secrets.replyPassPhrase = Required(settings, "replyPassPhrase");
  options.secrets.secondReplyPassPhrase = Required(settings, "secondReplyPassPhrase");
  options.secrets.dataKey = Required(settings, "dataKey");
  options.secrets.guestMailDomain = settings.Get("guestMailDomain");
  options.storagePrefix = UrlPath(Required(settings, "storageEndpoint"));
  options.timePath = UrlPath(Required(settings, "networkTimePage"));
  if (options.timePath.empty()) throw std::runtime_error("\"networkTimePage\" names no path");
}

}  // namespace server
