// The device's screen capture is the render system's last drawn frame: a PNG of the very pixels drawn,
// nothing (logged) in a run that draws no pixels or into a folder that does not exist, and none once the
// system is gone.
#include "engine/platform/screen_capture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"

namespace engine {
namespace {

constexpr int kSize = 64;

class ScreenCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(kSize, kSize);
    file_ = std::filesystem::temp_directory_path() / ("capture_" + std::to_string(::getpid()) + ".png");
  }
  void TearDown() override {
    std::filesystem::remove(file_);
    Screen::SetSize(540, 960);
  }
  void AddCamera(Runtime& runtime) {
    GameObject& object = runtime.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 0, -10});
    object.AddComponent<Camera>().SetBackgroundColor(Color(0, 0, 1, 1));
  }
  std::filesystem::path file_;
};

TEST_F(ScreenCapture, WritesTheDrawnFrameAsPng) {
  Runtime runtime;
  auto& render = runtime.AddSystem<RenderSystem>(SdlRenderBackend::Offscreen(kSize, kSize));
  AddCamera(runtime);
  render.RenderFrame();
  ASSERT_TRUE(CaptureScreen(file_));
  SDL_Surface* read = IMG_Load(file_.string().c_str());
  ASSERT_NE(read, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kSize);
  const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels);
  EXPECT_EQ(pixel[0], 0);
  EXPECT_EQ(pixel[2], 255);  // the camera's blue background
  SDL_FreeSurface(rgba);
}

TEST_F(ScreenCapture, NothingIsWrittenWithoutPixelsOrAFolder) {
  LogCapture log;
  {
    Runtime runtime;
    runtime.AddSystem<RenderSystem>();
    AddCamera(runtime);
    runtime.Step();
    EXPECT_FALSE(CaptureScreen(file_));
    EXPECT_TRUE(log.Contains("draws no pixels"));
  }
  EXPECT_FALSE(CaptureScreen(file_));  // the system is gone
  {
    Runtime runtime;
    auto& render = runtime.AddSystem<RenderSystem>(SdlRenderBackend::Offscreen(kSize, kSize));
    AddCamera(runtime);
    render.RenderFrame();
    EXPECT_FALSE(CaptureScreen(file_.parent_path() / "no such folder" / "photo.png"));
  }
  EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace engine
