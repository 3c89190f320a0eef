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

// Pieces large enough that a package goes out in few sends.
constexpr std::size_t kSentPieceBytes = 256u << 10;

// A package streams from its file in pieces: a burst of downloads holds no package in memory.
void SendFile(std::shared_ptr<const OpenFile> file, httplib::Response& response) {
  auto piece = std::make_shared<std::string>();
  const std::size_t size = file->Size();
  response.set_content_provider(
      size, "application/octet-stream",
      [file = std::move(file), piece](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        piece->resize(std::min(length, kSentPieceBytes));
        const std::size_t got = file->ReadAt(offset, piece->data(), piece->size());
        return got > 0 && sink.write(piece->data(), got);
      });
}

void ServePackage(ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.matches[1].str();
  const bool maintenance = context.operatorSettings.Maintenance();
  if (!maintenance || name != kVersionRecordName) {
    std::shared_ptr<const OpenFile> file = context.storage.Open(name);
    if (!file) {
      response.status = 404;
      return;
    }
    response.status = 200;
    return SendFile(std::move(file), response);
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
