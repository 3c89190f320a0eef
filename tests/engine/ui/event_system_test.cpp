// Pointer routing as a player causes it: UI in front of the world, clicks, whole drags, selection.
#include "engine/ui/event_system.h"

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Checks which object a pointer action reaches, and in what order, by letting every Recorder
// append to this one list. The list outlives a single test, so the fixture's constructor empties
// it; it also puts a pet behind the UI, which a fixed picker returns for any world point. An entry
// from the pet therefore means the pointer got past the UI, and an empty list means something in
// front took it.
std::vector<std::string> events;

class Recorder : public Behaviour {
 public:
  // Bits of the events this object takes, all of them unless a test narrows it.
  unsigned mask = ~0u;
  std::function<void()> onDrag;
  unsigned PointerEvents() const override { return mask; }
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(const PointerEventData& d) override {
    Note("drag " + std::to_string(static_cast<int>(d.position.x)));
    // Called after the note, so a drag that destroys its object is still recorded. An empty
    // function would throw if called.
    if (onDrag) onDrag();
  }
  void OnEndDrag(const PointerEventData&) override { Note("end-drag"); }
  void OnDrop(const PointerEventData&) override { Note("drop"); }

 private:
  void Note(const std::string& what) { events.push_back(name() + " " + what); }
};

class FixedPicker : public WorldPicker {
 public:
  GameObject* object = nullptr;
  // Mutable because PickAt is const but must leave the point for the test to read.
  mutable Vector2 lastPoint;
  GameObject* PickAt(Vector2 worldPoint, unsigned) const override {
    lastPoint = worldPoint;
    return object;
  }
};

class EventSystemTest : public testing::UiFixture {
 protected:
  EventSystemTest() {
    events.clear();
    GameObject& pet = runtime_.CreateObject("pet");
    pet.AddComponent<Recorder>().mask = kPointerDown | kPointerUp | kPointerClick;
    picker_.object = &pet;
    runtime_.SetWorldPicker(&picker_);
  }
  // picker_ is destroyed before the base class's runtime_, so the runtime must let go of its
  // address first.
  ~EventSystemTest() override { runtime_.SetWorldPicker(nullptr); }
  FixedPicker picker_;
};

TEST_F(EventSystemTest, UiInFrontOfTheWorldTakesThePointer) {
  GameObject& buttonObject = Element("button", {0, 0}, {200, 100});
  int clicks = 0;
  buttonObject.AddComponent<Button>().onClick().AddListener([&] { ++clicks; });
  Tap({270, 480});  // the button, at the centre of the screen
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(events.empty());

  Tap({270, 100});  // below the button: the world
  EXPECT_EQ(events, (std::vector<std::string>{"pet down", "pet up", "pet click"}));
  // The world point under the pointer: 380 pixels below the centre at 96 pixels per unit.
  EXPECT_NEAR(picker_.lastPoint.y, -380.0f / 96.0f, 1e-4);

  // A panel that takes no events still hides the world behind it.
  events.clear();
  Element("panel", {0, -380}, {540, 100});
  Tap({270, 100});
  EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  int a = 0, b = 0;
  auto& buttonA = Element("a", {0, 200}, {200, 100}).AddComponent<Button>();
  auto& buttonB = Element("b", {0, -200}, {200, 100}).AddComponent<Button>();
  buttonA.onClick().AddListener([&] { ++a; });
  buttonB.onClick().AddListener([&] { ++b; });
  Down({270, 680});
  EXPECT_TRUE(buttonA.isPressed());
  // Released over b: neither button has both halves of a click, and a must still drop its pressed
  // state.
  Up({270, 280});
  EXPECT_EQ(a + b, 0);
  EXPECT_FALSE(buttonA.isPressed());

  buttonA.SetInteractable(false);
  Tap({270, 680});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(buttonA.targetGraphic()->tint(), buttonA.colors().disabledColor);
  EXPECT_TRUE(events.empty());  // a switched-off button still covers the world

  // A listener added while clicking runs from the next click on.
  buttonB.onClick().AddListener([&] { buttonB.onClick().AddListener([&] { b += 100; }); });
  Tap({270, 280});
  EXPECT_EQ(b, 1);
  Tap({270, 280});
  // 1 from the first tap, then 1 + 100; the listener added during this second click has not run
  // yet.
  EXPECT_EQ(b, 102);
}

TEST_F(EventSystemTest, WholeDragWithDropOnTheTargetUnderThePointer) {
  GameObject& item = Element("item", {-150, 0}, {100, 100});
  auto& recorder = item.AddComponent<Recorder>();
  recorder.mask = kPointerDown | kPointerUp | kPointerClick | kBeginDrag | kDrag | kEndDrag;
  Element("bin", {150, 0}, {100, 100}).AddComponent<Recorder>().mask = kDrop;
  Down({120, 480});
  MoveTo({125, 480});  // inside the drag threshold
  MoveTo({200, 480});
  MoveTo({420, 480});
  Up({420, 480});
  // The move to 125 leaves no entry, the one to 200 both starts the drag and reports it, and the
  // drop reaches the bin before the source hears that its drag ended. There is no click.
  EXPECT_EQ(events, (std::vector<std::string>{"item down", "item begin-drag", "item drag 200",
                                              "item drag 420", "item up", "bin drop", "item end-drag"}));
}

TEST_F(EventSystemTest, DragSourceDestroyedDuringItsDragGetsNoMoreEvents) {
  GameObject& item = Element("item", {-150, 0}, {100, 100});
  auto& recorder = item.AddComponent<Recorder>();
  recorder.mask = kBeginDrag | kDrag | kEndDrag;
  // Destroyed from inside its first OnDrag; the later move and the release must find no receiver.
  recorder.onDrag = [&] { runtime_.Destroy(item); };
  Down({120, 480});
  MoveTo({200, 480});
  MoveTo({300, 480});
  Up({300, 480});
  EXPECT_EQ(events, (std::vector<std::string>{"item begin-drag", "item drag 200"}));
}

TEST_F(EventSystemTest, DragBubblesToTheParentThatTakesIt) {
  GameObject& list = Element("list", {0, 0}, {400, 400});
  list.AddComponent<Recorder>().mask = kBeginDrag | kDrag | kEndDrag;
  GameObject& entry = Element("entry", {0, 0}, {100, 100}, &list.transform());
  int clicks = 0;
  entry.AddComponent<Button>().onClick().AddListener([&] { ++clicks; });
  Down({270, 480});
  // Still inside the entry, which reaches from y 430 to 530, so it is the drag and not the place
  // of release that prevents the click.
  MoveTo({270, 520});
  Up({270, 520});
  EXPECT_EQ(clicks, 0);  // a drag is no click
  EXPECT_EQ(events.front(), "list begin-drag");
  EXPECT_EQ(events.back(), "list end-drag");
}

TEST_F(EventSystemTest, PressSelectsAControlAndAPressElsewhereClearsIt) {
  GameObject& fieldObject = Element("field", {0, 200}, {300, 60});
  auto& field = fieldObject.AddComponent<InputField>();
  std::vector<std::string> ended;
  field.onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
  Tap({270, 680});
  EXPECT_EQ(events_->currentSelectedGameObject(), &fieldObject);
  EXPECT_TRUE(field.isFocused());
  Type("Lia");
  // Lands on the pet in the world, which is no control, so the selection is cleared and the edit
  // ends with the typed text.
  Tap({270, 100});
  EXPECT_EQ(events_->currentSelectedGameObject(), nullptr);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Lia"}));
}

TEST_F(EventSystemTest, CanvasWithoutRaycasterIsNotHit) {
  int clicks = 0;
  Element("button", {0, 0}, {200, 100}).AddComponent<Button>().onClick().AddListener([&] { ++clicks; });
  // Just the raycaster is switched off; the button stays active, but the pointer passes through
  // its canvas.
  canvas_->gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events.size(), 3u);  // the world took it
}

TEST_F(EventSystemTest, TopmostOverlayCanvasWins) {
  GameObject& upper = runtime_.CreateObject("popup canvas");
  auto& popup = upper.AddComponent<Canvas>();
  // Without a raycaster of its own this canvas would not be hit, whatever its sorting order.
  upper.AddComponent<GraphicRaycaster>();
  popup.SetSortingOrder(5);
  int under = 0, over = 0;
  Element("under", {0, 0}, {200, 100}).AddComponent<Button>().onClick().AddListener([&] { ++under; });
  Element("over", {0, 0}, {200, 100}, &upper.transform()).AddComponent<Button>().onClick().AddListener([&] {
    ++over;
  });
  Tap({270, 480});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  // Inside one canvas the later sibling is on top.
  GameObject& cover = Element("cover", {0, 0}, {200, 100}, &upper.transform());
  int covered = 0;
  cover.AddComponent<Button>().onClick().AddListener([&] { ++covered; });
  Tap({270, 480});
  EXPECT_EQ(covered, 1);
  // Unchanged since the first tap: the cover took the second.
  EXPECT_EQ(over, 1);
}

}  // namespace
}  // namespace engine
