// A multipart/form-data body read the way the server reads one: through the HTTP library's request
// handling and its content reader, from memory instead of a socket.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include <httplib.h>

#include "server/lib/connection_limits.h"
#include "server/lib/form_fields.h"

namespace {

// Feeds the library one request held in memory and drops what it writes back, so a run needs no
// network.
class MemoryStream : public httplib::Stream {
 public:
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, std::size_t size) override {
    // at_ never passes the end, so the subtraction cannot wrap. With 10 bytes held and 8 read, a
    // call for 4 copies 2, and the next call returns 0, the end of the stream.
    const std::size_t count = std::min(size, bytes_.size() - at_);
    std::memcpy(ptr, bytes_.data() + at_, count);
    at_ += count;
    return static_cast<ssize_t>(count);
  }
  // Reports the whole size as written, or the library would take the response for a failed write.
  ssize_t write(const char*, std::size_t size) override { return static_cast<ssize_t>(size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 40000;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 8080;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

class FormServer : public httplib::Server {
 public:
  FormServer() {
    Post("/form", [](const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& reader) {
      const auto fields = server::FormFields::Read(request, reader, server::kMaxRequestBodyBytes);
      const auto* read = std::get_if<server::FormFields>(&fields);
      response.set_content(read ? read->Get("fname") : "refused", "text/plain");
    });
  }
  // process_request is a protected member of the library's server, which is why FormServer derives
  // from it.
  void Handle(std::string request) {
    MemoryStream stream(std::move(request));
    bool closed = false;
    process_request(stream, true, closed, [](httplib::Request&) {});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so the route is registered once and serves every input of the process.
  static FormServer server;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  // The head is fixed and well formed; its Content-Length is the input's own size, so the body
  // ends where the fuzzed bytes do.
  std::string request =
      "POST /form HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: multipart/form-data; boundary=pethouse-form\r\n"
      "Content-Length: " +
      std::to_string(body.size()) + "\r\n\r\n";
  request += body;
  server.Handle(std::move(request));
  return 0;
}
