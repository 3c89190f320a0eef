// The reference server under many players, against a plain loopback server written below that moves the
// same bytes, all in one run: token handshakes with 1 and 10 clients, save uploads, package downloads, and
// the server's resident memory through a minute of 100 clients.
//
//   build/release/bench/server_bench            (PETHOUSE_BENCH_MINUTE=SECONDS shortens the minute)
//
// The server runs in a child process, so its memory is its own. The plain server reads each request with
// blocking sockets, one thread per connection; an upload's body is appended to a file and synced before
// the answer (the reference server's acknowledged saves are on disk too), a download is sent from memory.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/hex_text.h"
#include "engine/crypto/reply_cipher.h"
#include "server/lib/memory_return.h"
#include "server/lib/pethouse_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measures a server in a child process over loopback, and prints its rates and memory against
// goals as met or short. The main function starts the child, signs up the players, then runs the
// busy minute and the handshake, upload and download measures. Each measure hands a round to
// RatePerSecond, which repeats it on one Connection per client thread, and Compare alternates two
// such rates to get their ratio. Memory and CPU time are read from /proc by the child's pid. The
// child, the clients and the plain server share these secrets, so tokens made by one side can be
// deciphered by the other.
const server::ServerSecrets kSecrets{"benchPhrase", "benchPhras2", "bench-data-key16", "guest.bench"};
constexpr std::size_t kSaveJsonBytes = 200'000;  // a long-played save: 400 KB of save text
constexpr std::size_t kPackageBytes = 4u << 20;  // a content package
constexpr int kRepeats = 5;
// How long one rate is measured. Compare takes two rates kRepeats times, so a comparison lasts
// about ten seconds.
constexpr std::chrono::milliseconds kSpan{1000};

// ---------------------------------------------------------------------------------------------------
// A keep-alive HTTP/1.1 connection that sends whole requests and reads whole replies.
class Connection {
 public:
  explicit Connection(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // A failed connection leaves fd_ at -1 and nothing is thrown; the first Exchange then fails in
    // send and returns status 0.
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) Close();
    const int yes = 1;
    // Turns off the delay that TCP may put on small segments while earlier data is unacknowledged,
    // which would otherwise be counted as server time.
    if (fd_ >= 0) setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  }
  ~Connection() { Close(); }
  // The destructor closes the descriptor, so a copy would close it a second time.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The reply's status and body; status 0 when the connection broke.
  std::pair<int, std::string> Exchange(std::string_view request) {
    // One send may take only part of a large request, so the loop goes on from the first unsent
    // byte.
    for (std::size_t sent = 0; sent < request.size();) {
      // MSG_NOSIGNAL makes a closed peer show up as a failed send; without it SIGPIPE would end
      // the whole benchmark.
      const ssize_t n = send(fd_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return {0, {}};
      sent += static_cast<std::size_t>(n);
    }
    std::size_t headEnd = std::string::npos;
    while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
      if (!Receive()) return {0, {}};
    }
    // In "HTTP/1.1 200 OK" the first space is at index 8, so atoi reads from index 9 and stops
    // after 200.
    const int status = std::atoi(buffer_.c_str() + buffer_.find(' ') + 1);
    std::size_t length = 0;
    const std::size_t field = buffer_.find("Content-Length: ");
    // The name, colon and space take 16 characters. The comparison with headEnd rejects a match
    // inside the body as well as npos, and the length then stays 0.
    if (field < headEnd) length = std::strtoull(buffer_.c_str() + field + 16, nullptr, 10);
    // The 4 is the blank line's "\r\n\r\n", which lies between the head and the body.
    while (buffer_.size() < headEnd + 4 + length) {
      if (!Receive()) return {0, {}};
    }
    std::string body = buffer_.substr(headEnd + 4, length);
    // Removes just this reply; bytes received beyond it stay in the buffer for the next Exchange.
    buffer_.erase(0, headEnd + 4 + length);
    return {status, std::move(body)};
  }

 private:
  // False means either that the peer closed the connection (0) or that recv failed (negative);
  // Exchange treats both as broken.
  bool Receive() {
    char chunk[65536];
    const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

  int fd_ = -1;
  std::string buffer_;
};

// An empty cookie leaves its header out, as sign-up needs before a session exists. The length is
// taken from the body as passed, so the caller must have form-encoded it already.
std::string PostRequest(std::string_view path, std::string_view cookie, std::string_view body) {
  std::string request = "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  request += "Content-Type: application/x-www-form-urlencoded\r\n";
  if (!cookie.empty()) request += "Cookie: " + std::string(cookie) + "\r\n";
  request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  request += body;
  return request;
}

std::string GetRequest(std::string_view path) {
  return "GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// ---------------------------------------------------------------------------------------------------
// The baseline: reads a request, and answers a handshake with a token's worth of bytes, any other post by
// appending its body to a file and syncing it, a GET with the package.
class PlainServer {
 public:
  // The token is a real encrypted reply made with the shared pass phrase, so clients can run the
  // same handshake and decipher step against this server as against the reference one.
  PlainServer(const std::filesystem::path& file, std::string package)
      : package_(std::move(package)),
        token_(engine::crypto::EncryptReply(kSecrets.replyPassPhrase, std::string(32, 'T'))) {
    file_ = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // The port in the address is still 0, so the system picks a free one, and getsockname below
    // reads back which.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      std::perror("plain server");
      std::exit(1);
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, SOMAXCONN);
    // Started last, since the thread uses the listener and the other members at once.
    acceptor_ = std::thread([this] { Accept(); });
  }
  // The order matters. The flag is set before the shutdown wakes accept, so the acceptor sees it
  // and ends; once it is joined, no connection or thread can be added. Shutting the connections
  // down then wakes the threads blocked in recv. The lock is released before those threads are
  // joined, because they take it in Close and would otherwise deadlock. The file is closed after
  // the last thread that could write to it.
  ~PlainServer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    acceptor_.join();
    {
      std::lock_guard lock(mutex_);
      for (int fd : connections_) shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& thread : threads_) thread.join();
    close(file_);
  }
  int Port() const { return port_; }

 private:
  void Accept() {
    while (!stopping_) {
      const int fd = accept(listener_, nullptr, nullptr);
      // A failed accept goes back to the loop condition, which is how the shutdown in the
      // destructor ends this thread.
      if (fd < 0) continue;
      const int yes = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      std::lock_guard lock(mutex_);
      // The descriptor is listed before its thread starts, so Close finds it there however soon
      // the connection ends.
      connections_.push_back(fd);
      threads_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  // Handles one connection until it breaks, one request at a time, with the same framing as
  // Connection::Exchange: head up to the blank line, then Content-Length bytes of body.
  void Serve(int fd) {
    std::string buffer;
    char chunk[65536];
    for (;;) {
      std::size_t headEnd = std::string::npos;
      while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return Close(fd);
        buffer.append(chunk, static_cast<std::size_t>(n));
      }
      std::size_t length = 0;
      const std::size_t field = buffer.find("Content-Length: ");
      if (field < headEnd) length = std::strtoull(buffer.c_str() + field + 16, nullptr, 10);
      while (buffer.size() < headEnd + 4 + length) {
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return Close(fd);
        buffer.append(chunk, static_cast<std::size_t>(n));
      }
      // Both views point into the buffer, so the answer has to be finished before the erase below
      // moves the bytes.
      const std::string_view head(buffer.data(), headEnd);
      const std::string_view body(buffer.data() + headEnd + 4, length);
      if (!Answer(fd, Reply(head, body))) return Close(fd);
      buffer.erase(0, headEnd + 4 + length);
    }
  }

  // Returns a view, which is valid because it refers to a member that stays unchanged while
  // serving or to a string literal. A GET is answered with the package whatever its path.
  std::string_view Reply(std::string_view head, std::string_view body) {
    if (head.starts_with("GET ")) return package_;
    if (head.find("/pets/preconfg") != std::string_view::npos) return token_;
    // Held over both the write and the sync, so uploads from several connections reach the file
    // one after another.
    std::lock_guard lock(fileMutex_);
    // The failure still travels with status 200; UploadRound notices it because the body is not
    // "OK".
    if (write(file_, body.data(), body.size()) < 0 || fdatasync(file_) != 0) return "error";
    return "OK";
  }

  static bool Answer(int fd, std::string_view body) {
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n";
    // The sockets are blocking, so a count below the full size is taken as a broken connection,
    // and Serve closes it.
    return send(fd, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size()) &&
           send(fd, body.data(), body.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(body.size());
  }

  void Close(int fd) {
    std::lock_guard lock(mutex_);
    // Taken off the list before it is closed, under the same lock. Otherwise the destructor could
    // shut down a descriptor number that the system has already given to something else.
    std::erase(connections_, fd);
    close(fd);
  }

  std::string package_;
  std::string token_;
  int file_ = -1;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::mutex fileMutex_;
  std::vector<int> connections_;
  std::vector<std::thread> threads_;
};

// ---------------------------------------------------------------------------------------------------
// The reference server in a child process, started before this process makes any thread.
struct ServerChild {
  pid_t pid = -1;
  int port = 0;
};

// The child binds, sends its port through a pipe and serves until it is killed. The parent waits
// in read, so it returns only once the port is known.
ServerChild StartServerChild(const std::filesystem::path& data, const std::filesystem::path& storage) {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // A bench ended early (its output piped into `head`) left the server running with its files.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers a parent that ends after prctl. One that ended between fork and
    // prctl would go unnoticed, so the parent's pid is compared as well.
    if (getppid() != parent) _exit(1);
    close(ends[0]);
    server::KeepLargeBuffersReturnable();
    engine::Log::SetQuiet(true);
    server::ServerOptions options;
    options.dataDir = data;
    options.storageDir = storage;
    options.secrets = kSecrets;
    // The benchmark's players are many handshakes a second; the limits are for guessers.
    options.limits.loginsPerMinute = 1'000'000;
    options.limits.tokensPerMinute = 1'000'000;
    server::PetHouseServer pethouse(options);
    const int port = pethouse.Bind();
    if (write(ends[1], &port, sizeof port) != sizeof port) _exit(1);
    close(ends[1]);
    pethouse.Run();
    // _exit skips the exit handlers and the stdio buffers that the child copied from its parent,
    // so nothing of the parent's is flushed twice.
    _exit(0);
  }
  // With the parent's write end closed, a child that dies before sending its port makes read
  // return 0, and the parent aborts; otherwise it would wait forever.
  close(ends[1]);
  ServerChild child{pid, 0};
  if (read(ends[0], &child.port, sizeof child.port) != sizeof child.port) std::abort();
  close(ends[0]);
  return child;
}

// Finds the line that starts with the field's name and a colon, and converts its number from KiB:
// "VmRSS: 51200 kB" gives 52428800. Returns 0 when the process or the field is not there.
std::size_t ResidentBytes(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

// The process's CPU time so far (user and system), in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The second field is the program's name in parentheses and may itself contain spaces or
  // parentheses, so counting starts at the last ')'.
  std::size_t at = text.rfind(')');
  // Each pass moves to the next space. Twelve passes lead from the end of field 2 to the space
  // before field 14, the user time; the system time is the field after it.
  for (int field = 2; field < 14 && at != std::string::npos; ++field) at = text.find(' ', at + 1);
  if (at == std::string::npos) return 0;
  char* end = nullptr;
  const double user = std::strtod(text.c_str() + at + 1, &end);
  const double system = std::strtod(end, nullptr);
  // Both times are in clock ticks: with 100 ticks a second, 250 user and 50 system ticks give 3
  // seconds.
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double MiB(std::size_t bytes) {
  return static_cast<double>(bytes) / (1 << 20);
}

// ---------------------------------------------------------------------------------------------------
// A player with an account, a session cookie and a save of its own.
struct Player {
  std::string name;
  std::string cookie;
  std::string saveText;

  std::string HandshakeRequest() const { return PostRequest("/pets/preconfg", cookie, "username=" + name); }
  // The token of a handshake goes in the key field, so each upload needs a handshake before it;
  // UploadRound keeps that order.
  std::string UploadRequest(std::string_view token) const {
    return PostRequest(
        "/pets/SavePlayerDataActual", cookie,
        "fname=" + name + "&data=" + saveText + "&gmv=102.0&bundleVersion=18&key=" + std::string(token));
  }
  std::string LogInRequest() const {
    return PostRequest(
        "/pets/loginv2", cookie,
        "usernamePost=" + name + "&passwordPost=" + engine::crypto::Md5Hex("pw") + "&uid=d-" + name);
  }
};

Player SignUp(int port, int index) {
  Player player;
  player.name = "player" + std::to_string(index);
  // The name and index make each player's save different, while the padding gives them all nearly
  // the same size.
  const std::string json = "{\"username\":\"" + player.name + "\",\"coins\":" + std::to_string(index) +
                           ",\"pad\":\"" + std::string(kSaveJsonBytes, 'p') + "\"}";
  player.saveText = engine::crypto::EncryptHexText(kSecrets.dataKey, json);
  // The password goes out as an MD5 hex digest, and LogInRequest must send the same one. The @ of
  // the address is written as %40 for the form encoding.
  const std::string body = "usernamePost=" + player.name + "&passwordPost=" + engine::crypto::Md5Hex("pw") +
                           "&emailPost=" + player.name + "%40example.com&uDeviceID=d-" + player.name +
                           "&date=today";
  // The cookie comes in a header the plain reader skips; a raw read keeps it.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    std::perror("sign-up");
    std::exit(1);
  }
  const std::string request = PostRequest("/pets/signup", "", body);
  send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char chunk[4096];
  // Reads just until the head is complete, as the cookie is there and the connection is closed
  // afterwards.
  while (reply.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    reply.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  const std::size_t cookie = reply.find("Set-Cookie: ");
  if (cookie == std::string::npos) {
    std::fprintf(stderr, "sign-up of %s failed\n", player.name.c_str());
    std::exit(1);
  }
  // The 12 skips "Set-Cookie: ", and the copy ends before the first semicolon: "Set-Cookie:
  // sid=ab12; Path=/" gives "sid=ab12", the form in which PostRequest sends it back.
  player.cookie = reply.substr(cookie + 12, reply.find(';', cookie) - cookie - 12);
  return player;
}

// ---------------------------------------------------------------------------------------------------
// Runs `clients` threads each repeating `round` on its own connection for the span; returns the sum of
// what the rounds counted, per second.
double RatePerSecond(int port, int clients,
                     const std::function<std::int64_t(Connection&, int client)>& round) {
  std::atomic<std::int64_t> total{0};
  std::vector<std::thread> threads;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + kSpan;
  for (int c = 0; c < clients; ++c) {
    // The index is captured by value because the loop goes on changing it; the rest can be
    // captured by reference since the threads are joined before the function returns.
    threads.emplace_back([&, c] {
      Connection connection(port);
      std::int64_t counted = 0;
      // The clock is checked between rounds, so a round that began in time is finished and counted
      // even when it runs past the end.
      while (Clock::now() < end) {
        const std::int64_t one = round(connection, c);
        // A negative result ends this client alone, and what it counted before still goes into the
        // total.
        if (one < 0) break;
        counted += one;
      }
      total += counted;
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Divides by the time that really passed up to the last join, which includes connecting and the
  // rounds that overran the span.
  return static_cast<double>(total) / std::chrono::duration<double>(Clock::now() - start).count();
}

// Two rates measured in turn, kRepeats times each, so a machine whose load changes meanwhile weighs on
// both alike: the medians, and the median of the ratios of each pair.
struct Comparison {
  double first = 0;
  double second = 0;
  double ratio = 0;
};

// Sorts its own copy and needs at least one value. Five values give index 2, the middle one; an
// even count gives the upper of the two middle values.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

Comparison Compare(const std::function<double()>& first, const std::function<double()>& second) {
  std::vector<double> firsts;
  std::vector<double> seconds;
  std::vector<double> ratios;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    firsts.push_back(first());
    seconds.push_back(second());
    // Each ratio comes from two neighbouring measurements. Pairs (10, 5), (6, 2) and (8, 8) have
    // ratios 2, 3 and 1, so the median is 2, while dividing the medians 8 and 5 would give 1.6.
    ratios.push_back(firsts.back() / seconds.back());
  }
  return {Median(firsts), Median(seconds), Median(ratios)};
}

void Goal(const std::string& name, double ratio, const char* comparison, double goal) {
  // The first character decides the direction: with ">=" and a goal of 4, a ratio of 3.9 is short;
  // with "<=" it would be met.
  const bool met = comparison[0] == '>' ? ratio >= goal : ratio <= goal;
  std::printf("goal %s: %.2fx (goal %s %g): %s\n", name.c_str(), ratio, comparison, goal,
              met ? "met" : "short");
}

// One handshake and its token; -1 when the server refused.
std::optional<std::string> Token(Connection& connection, const Player& player) {
  const auto [status, body] = connection.Exchange(player.HandshakeRequest());
  // A refusal can come as the body "error" under status 200, so both are checked before
  // deciphering.
  if (status != 200 || body == "error") return std::nullopt;
  return engine::crypto::DecryptReply(kSecrets.replyPassPhrase, body);
}

// Handshake and upload, as the game's backup sends them; the bytes moved both ways.
std::int64_t UploadRound(Connection& connection, const Player& player) {
  const std::optional<std::string> token = Token(connection, player);
  if (!token) return -1;
  // Kept in a variable because its size goes into the count below.
  const std::string request = player.UploadRequest(*token);
  const auto [status, body] = connection.Exchange(request);
  if (status != 200 || body != "OK") return -1;
  return static_cast<std::int64_t>(player.HandshakeRequest().size() + request.size());
}

void MeasureHandshakes(const ServerChild& server, const std::vector<Player>& players) {
  // Counts the tokens of both client numbers over all repeats, the same stretch that the CPU
  // reading covers.
  std::atomic<std::int64_t> issued{0};
  // The server's rate is measured: the client only checks that a token came, without deciphering it.
  auto round = [&](Connection& connection, int c) -> std::int64_t {
    const auto [status, body] = connection.Exchange(players[static_cast<std::size_t>(c)].HandshakeRequest());
    if (status != 200 || body == "error") return -1;
    ++issued;
    return 1;
  };
  const double cpuBefore = CpuSeconds(server.pid);
  // The run with 10 clients comes first, so the ratio tells how many times the single client's
  // rate ten clients reach. The line printed below shows the two the other way round.
  const Comparison rates = Compare([&] { return RatePerSecond(server.port, 10, round); },
                                   [&] { return RatePerSecond(server.port, 1, round); });
  const double cpu = CpuSeconds(server.pid) - cpuBefore;
  // The CPU time is shared out over the issued tokens: 3 seconds for 60000 tokens would be 50 us
  // each.
  std::printf("token handshakes: %.0f a second with 1 client, %.0f with 10 (server CPU %.0f us each)\n",
              rates.second, rates.first, cpu * 1e6 / static_cast<double>(issued.load()));
  Goal("handshakes, 10 clients against 1", rates.ratio, ">=", 4);
}

void MeasureUploads(int port, int plainPort, const std::vector<Player>& players) {
  for (int clients : {1, 10}) {
    auto round = [&](Connection& connection, int c) {
      // The same round runs against both servers, since the plain one also answers with a token
      // that can be deciphered and with "OK".
      return UploadRound(connection, players[static_cast<std::size_t>(c)]);
    };
    const Comparison rates = Compare([&] { return RatePerSecond(port, clients, round); },
                                     [&] { return RatePerSecond(plainPort, clients, round); });
    std::printf("save uploads of %zu KB, %d client(s): %.1f MB/s against %.1f MB/s plain\n",
                players.front().saveText.size() / 1000, clients, rates.first / 1e6, rates.second / 1e6);
    Goal("upload, " + std::to_string(clients) + " client(s), against the plain server", rates.ratio,
         ">=", 0.5);
  }
}

void MeasureDownloads(int port, int plainPort) {
  const std::string request = GetRequest("/storage/Android33/bench_package");
  auto round = [&](Connection& connection, int) -> std::int64_t {
    const auto [status, body] = connection.Exchange(request);
    // A reply counts only with status 200 and the package's full length; anything else returns -1
    // and ends that client's rounds.
    return status == 200 && body.size() == kPackageBytes ? static_cast<std::int64_t>(body.size()) : -1;
  };
  for (int clients : {1, 10}) {
    const Comparison rates = Compare([&] { return RatePerSecond(port, clients, round); },
                                     [&] { return RatePerSecond(plainPort, clients, round); });
    std::printf("package downloads of %zu MiB, %d client(s): %.0f MB/s against %.0f MB/s plain\n",
                kPackageBytes >> 20, clients, rates.first / 1e6, rates.second / 1e6);
    Goal("storage download, " + std::to_string(clients) + " client(s), against the plain server", rates.ratio,
         ">=", 0.5);
  }
}

// 100 players for a minute: a backup every moment, now and then a log-in (which downloads the save) and
// a package download.
void RunBusyMinute(int port, const std::vector<Player>& players, std::chrono::seconds span) {
  std::atomic<std::int64_t> uploads{0};
  std::atomic<std::int64_t> failures{0};
  std::vector<std::thread> threads;
  const Clock::time_point end = Clock::now() + span;
  const std::string download = GetRequest("/storage/Android33/bench_package");
  for (const Player& player : players) {
    // The init capture binds to the player in the caller's vector, which outlives the threads
    // because they are joined below.
    threads.emplace_back([&, &player = player] {
      Connection connection(port);
      for (int round = 0; Clock::now() < end; ++round) {
        // A failure is counted and the player carries on, unlike in RatePerSecond. The connection
        // is not reopened, so once it breaks, the later requests on it fail and are counted too.
        if (UploadRound(connection, player) < 0) ++failures;
        ++uploads;
        // Rounds count from 0, so log-ins fall on rounds 4, 9, 14 and downloads on 9, 19: ten
        // rounds make ten uploads, two log-ins and one download.
        if (round % 5 == 4 && connection.Exchange(player.LogInRequest()).first != 200) ++failures;
        if (round % 10 == 9 && connection.Exchange(download).first != 200) ++failures;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::printf("busy minute: %zu players, %lld backups in %lld s, %lld failed\n", players.size(),
              static_cast<long long>(uploads.load()), static_cast<long long>(span.count()),
              static_cast<long long>(failures.load()));
}

}  // namespace

int main() {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("pethouse-server-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "storage");
  std::string package(kPackageBytes, '\0');
  // The fixed seed gives the same package on each run, and its pseudo-random bytes leave
  // compression nothing to gain.
  std::mt19937 random(5);
  for (char& byte : package) byte = static_cast<char>(random());
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the server starts.
  std::ofstream(root / "storage" / "bench_package", std::ios::binary) << package;

  // Has to stay ahead of the first thread: fork copies the calling thread alone, and a lock held
  // by another would remain locked in the child.
  const ServerChild child = StartServerChild(root / "data", root / "storage");
  const char* minuteText = std::getenv("PETHOUSE_BENCH_MINUTE");
  // Text that is not a number becomes 0, and the busy part then ends without a round.
  const std::chrono::seconds minute(minuteText ? std::atoi(minuteText) : 60);

  std::vector<Player> players(110);
  {
    std::vector<std::thread> signUps;
    for (int t = 0; t < 10; ++t) {
      signUps.emplace_back([&, t] {
        // Thread 3 signs up players 3, 13 and so on to 103. No two threads share an index and the
        // vector already has its full size, so the writes need no lock.
        for (std::size_t i = static_cast<std::size_t>(t); i < players.size(); i += 10) {
          players[i] = SignUp(child.port, static_cast<int>(i));
        }
      });
    }
    for (std::thread& thread : signUps) thread.join();
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // Read after all sign-ups and a second's pause, so the idle figure already includes what the
  // server keeps for 110 accounts.
  const std::size_t idle = ResidentBytes(child.pid, "VmRSS");
  double load[1] = {0};
  getloadavg(load, 1);
  std::printf("server idle: %.1f MiB resident (process %d); machine load %.1f on %ld cores\n", MiB(idle),
              static_cast<int>(child.pid), load[0], sysconf(_SC_NPROCESSORS_ONLN));

  // PETHOUSE_BENCH_ONLY=minute,handshakes (any of minute, handshakes, uploads, downloads) runs those parts.
  const char* onlyText = std::getenv("PETHOUSE_BENCH_ONLY");
  // The commas on both ends let runs() match whole names: "minute,uploads" becomes
  // ",minute,uploads,". An unset variable runs all parts, while one set to nothing becomes ",,"
  // and matches none.
  const std::string only = onlyText ? "," + std::string(onlyText) + "," : "";
  auto runs = [&](std::string_view part) {
    return only.empty() || only.find("," + std::string(part) + ",") != std::string::npos;
  };
  // The minute comes first, so what the server holds after it is the minute's, not the tokens the
  // handshake measure leaves for their two minutes.
  if (runs("minute")) {
    RunBusyMinute(child.port, std::vector<Player>(players.begin(), players.begin() + 100), minute);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::size_t after = ResidentBytes(child.pid, "VmRSS");
    std::printf(
        "server resident: idle %.1f MiB, a second after the minute %.1f MiB (%.1f MiB of it anonymous, %.1f "
        "MiB "
        "mapped files)\n",
        MiB(idle), MiB(after), MiB(ResidentBytes(child.pid, "RssAnon")),
        MiB(ResidentBytes(child.pid, "RssFile")));
    Goal("memory a second after a 100-client minute, against idle", static_cast<double>(after) / idle,
         "<=", 2);
  }
  {
    // Lives in a block of its own so that its destructor joins its threads and closes its file
    // before the peak is read and the folder is removed.
    PlainServer plain(root / "plain-uploads", package);
    if (runs("handshakes")) MeasureHandshakes(child, players);
    if (runs("uploads")) MeasureUploads(child.port, plain.Port(), players);
    if (runs("downloads")) MeasureDownloads(child.port, plain.Port());
  }
  // VmHWM is the highest resident size the kernel has recorded for the process, so it depends on
  // which parts were run.
  const std::size_t peak = ResidentBytes(child.pid, "VmHWM");
  std::printf("server resident at its peak, the whole run: %.1f MiB\n", MiB(peak));
  // The goal is a ratio to 128 MiB: a peak of 96 MiB shows as 0.75x and is met.
  Goal("peak memory, against 128 MiB", MiB(peak) / 128, "<=", 1);

  kill(child.pid, SIGKILL);
  // Waits until the child is really gone, so it cannot write files while the folder is being
  // removed, and leaves no zombie process.
  waitpid(child.pid, nullptr, 0);
  std::filesystem::remove_all(root);
  return 0;
}
