// Packages are served byte for byte; the time page carries the time only in its "Date" header.
#include "server/lib/storage_routes.h"

#include <httplib.h>

#include <algorithm>
#include <memory>

#include "server/lib/http_date.h"
#include "server/lib/route_table.h"

namespace server {
namespace {

std::string EscapeRegex(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// Pieces of a package sent at once, so a stopping server or a deadline is seen between them.
constexpr std::size_t kSentPieceBytes = 512u << 10;

// A package goes out from its file, a piece at a time, copied by the system from its cache: a burst of
// downloads holds no package in memory of its own, not even the pages of its mapping.
void SendFile(std::shared_ptr<const OpenFile> file, httplib::Response& response) {
  const std::size_t size = file->Bytes().size();
  response.set_content_provider(
      size, "application/octet-stream",
      [file = std::move(file)](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        SendMappedBytesFromFile(file->Descriptor(), file->Bytes());
        return sink.write(file->Bytes().data() + offset, std::min(length, kSentPieceBytes));
      });
}

// A file that cannot be mapped (and the version record rewritten in maintenance) is sent from a copy.
void ServePackage(ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.matches[1].str();
  const bool maintenance = context.operatorSettings.Maintenance();
  if (!maintenance || name != kVersionRecordName) {
    if (std::shared_ptr<const OpenFile> file = context.storage.Open(name)) {
      response.status = 200;
      return SendFile(std::move(file), response);
    }
  }
  const std::optional<std::string> bytes = context.storage.Read(name, maintenance);
  if (!bytes) {
    response.status = 404;
    return;
  }
  response.status = 200;
  response.set_content(*bytes, "application/octet-stream");
}

void ServeTime(ServerContext& context, httplib::Response& response) {
  if (context.operatorSettings.TimeFailure()) {
    response.status = 500;
    return;
  }
  response.status = 200;
  response.set_header("Date", HttpDate(context.Now() + context.operatorSettings.TimeOffsetSeconds()));
  response.set_content("", "text/plain; charset=utf-8");
}

}  // namespace

void AddStorageRoutes(GuardedHttpServer& http, ServerContext& context, const std::string& storagePrefix,
                      const std::string& timePath) {
  http.Get(EscapeRegex(storagePrefix) + "/Android33/([^/]+)",
           [&context](const httplib::Request& request, httplib::Response& response) {
             ServePackage(context, request, response);
           });
  AddGetPath(http, context, EscapeRegex(timePath), ServeTime);
}

}  // namespace server
