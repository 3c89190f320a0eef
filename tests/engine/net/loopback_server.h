// A small HTTP server on a loopback port, run in a background thread for one test.
#pragma once

#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/serve_in_background.h"

namespace engine::testing {

// A gzip stream of `size` zero bytes, made a megabyte at a time (1 GiB of zeros packs into about 1 MiB).
inline std::string GzipOfZeros(std::size_t size) {
  // Zeroed fields make zlib use its default allocator, which must be settled before deflateInit2.
  z_stream stream{};
  deflateInit2(&stream, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);  // 15 + 16: a gzip header
  const std::string zeros(std::size_t{1} << 20, '\0');
  std::string packed;
  char out[1 << 16];
  std::size_t left = size;
  int flush = Z_NO_FLUSH;
  // Each pass feeds at most 1 MiB, and the pass that takes the last bytes switches to Z_FINISH.
  // For 2.5 MiB that is 1, 1 and 0.5. A size of 0 still makes one finishing pass, so the result is
  // a complete, empty gzip stream.
  while (flush != Z_FINISH) {
    const std::size_t piece = std::min(left, zeros.size());
    left -= piece;
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    // The same zeros serve each pass, so the pointer goes back to their start. deflate only reads
    // them, hence the const_cast.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(piece);
    // A completely filled output buffer may mean more is waiting, so deflate runs again until it
    // leaves room.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof out;
      deflate(&stream, flush);
      packed.append(out, sizeof out - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return packed;
}

// The constructor registers the routes, binds a port and only then starts the thread, so Url()
// works as soon as the object exists. Handlers run off the test's thread and share just mutex_,
// released_ and release_ with it.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Read through a content reader: the library caps parsed form bodies at 8 KiB.
    server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
      std::string body;
      read([&body](const char* data, size_t size) {
        // The body may come in several pieces, so they are appended. Returning true asks for the
        // next one.
        body.append(data, size);
        return true;
      });
      response.set_header("X-Request-Content-Type", request.get_header_value("Content-Type"));
      response.set_content(body, "text/plain; charset=utf-8");
    });
    // Answers with the fields as the library parsed them, one per line, where /echo gives back the
    // raw body.
    server_.Post("/fields", [](const httplib::Request& request, httplib::Response& response) {
      std::string text;
      for (const auto& [name, value] : request.params) text += name + "=" + value + "\n";
      response.set_content(text, "text/plain; charset=utf-8");
    });
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("X-Pet-Name", "Lupe");
      response.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
      response.set_content("hello", "text/plain");
    });
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.status = std::stoi(request.matches[1]);
      // A 204 reply must not carry a body.
      if (response.status != 204)
        response.set_content("server words " + std::string(request.matches[1]), "text/plain");
    });
    server_.Get(R"(/named/(\w+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.matches[1], "text/plain");
    });
    // Answers its name after the milliseconds given, so replies can be made to finish out of order.
    server_.Get(R"(/after/(\d+)/(\w+))", [](const httplib::Request& request, httplib::Response& response) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.matches[1])));
      response.set_content(request.matches[2], "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      // Waits until ReleaseSlowReplies() is called, or for three seconds at most. The predicate
      // covers a release that came before the request and wake-ups without cause. Once released,
      // later requests are answered at once.
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(3), [this] { return release_; });
      response.set_content("late", "text/plain");
    });
    server_.Get("/redirect", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    // Bodies of a given size: gzip-encoded zeros (decompressed by the client), a plain body with its
    // length, and a chunked one whose length is never told.
    server_.Get(R"(/gzip-zeros/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("Content-Encoding", "gzip");
      response.set_content(GzipOfZeros(std::stoull(request.matches[1])), "application/octet-stream");
    });
    server_.Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::string(std::stoull(request.matches[1]), 'a'), "application/octet-stream");
    });
    server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      const std::size_t size = std::stoull(request.matches[1]);
      // The library calls this provider repeatedly, and the mutable `sent` carries the progress
      // between calls. A size of 10000 goes out as 4096, 4096 and 1808, then done() ends the body.
      // A size of 0 writes nothing and is done on the first call. A failed write returns false to
      // give up.
      response.set_chunked_content_provider(
          "application/octet-stream", [size, sent = std::size_t{0}](size_t, httplib::DataSink& sink) mutable {
            const std::string piece(std::min<std::size_t>(size - sent, 4096), 'c');
            sent += piece.size();
            if (!piece.empty() && !sink.write(piece.data(), piece.size())) return false;
            if (sent == size) sink.done();
            return true;
          });
    });
    server_.Get("/cookie/set", [](const httplib::Request&, httplib::Response& response) {
      // Path=/ makes the cookie valid for /cookie/show too, not just for addresses under /cookie.
      response.set_header("Set-Cookie", "login=abc123; Path=/");
      response.set_content("set", "text/plain");
    });
    server_.Get("/cookie/show", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Cookie"), "text/plain");
    });
    // Port choice is left to the system, so servers running side by side don't collide.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = test_support::ServeInBackground(server_);
  }

  ~LoopbackServer() {
    // Order matters: a handler still waiting in /slow is let go first, or shutting down could take
    // up to three seconds. The join must come before the members go, as destroying a joinable
    // std::thread ends the program.
    ReleaseSlowReplies();
    server_.stop();
    thread_.join();
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }

  void ReleaseSlowReplies() {
    // Setting the flag under the lock keeps a waiter from missing it between its check and its
    // sleep.
    std::lock_guard lock(mutex_);
    release_ = true;
    released_.notify_all();
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  // Guarded by mutex_ and never set back to false.
  bool release_ = false;
};

}  // namespace engine::testing
