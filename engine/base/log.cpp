// The developer log's console sink and test capture.
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

bool quiet = false;

void ConsoleSink(LogLevel level, std::string_view line) {
  if (level == LogLevel::kInfo && quiet) return;
  const char* prefix = level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = ConsoleSink;
  return sink;
}

}  // namespace

void Log::Info(std::string_view line) {
  Write(LogLevel::kInfo, line);
}
void Log::Warning(std::string_view line) {
  Write(LogLevel::kWarning, line);
}
void Log::Error(std::string_view line) {
  Write(LogLevel::kError, line);
}

void Log::Write(LogLevel level, std::string_view line) {
  Sink sink;
  {
    std::lock_guard lock(LogMutex());
    sink = CurrentSink();
  }
  if (sink) sink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  Sink previous = CurrentSink();
  CurrentSink() = sink ? std::move(sink) : Sink(ConsoleSink);
  return previous;
}

void Log::SetQuiet(bool value) {
  quiet = value;
}

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
  });
}

LogCapture::~LogCapture() {
  Log::SetSink(previous_);
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

bool LogCapture::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const auto& line : lines_) {
    if (line.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace engine
