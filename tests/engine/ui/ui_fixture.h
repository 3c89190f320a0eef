// A headless runtime with input, drawing and the event system, and helpers to build UI and press it.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

// The constructor, not SetUp, builds the scene, so the constructor and SetUp of a derived fixture
// can already use it. The pointers are borrowed from runtime_, which has to outlive every use of
// them.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Screen::SetSize(540, 960);
    render_ = &runtime_.AddSystem<RenderSystem>();
    input_ = &runtime_.AddSystem<InputSystem>(runtime_);
    // The event system is given the input system by reference, so the input system has to be added
    // before it.
    events_ = &runtime_.AddSystem<EventSystem>(runtime_, *input_);
    GameObject& cam = runtime_.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    camera_ = &cam.AddComponent<Camera>();
    GameObject& canvasObject = runtime_.CreateObject("Canvas");
    canvas_ = &canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<GraphicRaycaster>();
    // The reference equals the screen size, so one canvas unit is one pixel. A test that changes
    // the screen size has to set this again to keep that.
    canvas_->SetReferenceResolution({540, 960}, 0.5f);
  }

  // An element of `size` centred at `position` (canvas units from the centre).
  GameObject& Element(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    GameObject& go = runtime_.CreateObject(name, parent ? parent : &canvas_->transform());
    auto& rt = EnsureRectTransform(go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    go.AddComponent<Image>();
    return go;
  }

  // Injects the press, then runs one frame so that the systems get to see it. The lambda holds
  // copies of the arguments, and id tells one finger from another.
  void Down(Vector2 p, int id = 0) {
    input_->Inject([=](InputState& s) { s.PointerDown(id, p); });
    runtime_.Step();
  }
  void MoveTo(Vector2 p, int id = 0) {
    input_->Inject([=](InputState& s) { s.PointerMove(id, p); });
    runtime_.Step();
  }
  void Up(Vector2 p, int id = 0) {
    input_->Inject([=](InputState& s) { s.PointerUp(id, p); });
    runtime_.Step();
  }
  // Press and release go in separate frames, so a tap costs two.
  void Tap(Vector2 p) {
    Down(p);
    Up(p);
  }
  void Type(const std::string& text) {
    input_->Inject([=](InputState& s) { s.AddText(text); });
    runtime_.Step();
  }

  Runtime runtime_;
  RenderSystem* render_ = nullptr;
  InputSystem* input_ = nullptr;
  EventSystem* events_ = nullptr;
  Camera* camera_ = nullptr;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing
