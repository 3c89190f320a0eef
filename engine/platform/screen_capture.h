// Captures the drawn frame into a PNG file. The render system installs the capturer of its back end; a
// run without one (or a back end without pixels) captures nothing and says so.
#pragma once

#include <filesystem>
#include <functional>

namespace engine {

// False when nothing can be captured or the file cannot be written (logged).
bool CaptureScreen(const std::filesystem::path& file);

using ScreenCapturer = std::function<bool(const std::filesystem::path& file)>;
// The render system sets its capturer under its own address; the newest one serves.
void SetScreenCapturer(ScreenCapturer capturer, const void* owner);
// Leaves no capturer when `owner`'s is the one serving; another owner's stays.
void ClearScreenCapturer(const void* owner);

}  // namespace engine
