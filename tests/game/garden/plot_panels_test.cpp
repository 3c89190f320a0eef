// The plot panels as the player reads them: each slot's tree, picture and time left counted from the
// planting date and time on the device clock, the pages of five- and ten-plot gardens, and what a slot
// without its plot shows.
#include "game/garden/slot_plot_info.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_harvest.h"
#include "game/garden/plot_pagers.h"
#include "tests/game/garden/garden_fixture.h"

namespace game {
namespace {

using namespace std::chrono;

// Builds a moment in March 2024 from day and time, so a case can cross midnight just by naming the
// next day: At(6, 2) lies 4 hours after At(5, 22).
engine::text::LocalTime At(int day, int hour, int minute = 0, int second = 0) {
  return local_days{2024y / March / day} + hours{hour} + minutes{minute} + seconds{second};
}

// The time left counts from the planting date and time; the display keeps its hours, minutes, seconds.
TEST(PlotCountdown, CountsTwelveHoursFromThePlantingDateAndTime) {
  struct Case {
    const char* name;
    bool planted, grown;
    engine::text::LocalTime planting, now;
    Countdown::Shows shows;
    const char* figures;
  };
  // The first case has 3h 30m 15s behind it, which leaves 8h 29m 45s of the twelve hours. The
  // limit itself still counts as time left, and one second more is grown. From 22:00 on the 5th to
  // 02:00 on the 7th is 28 hours, though the times of day alone would suggest 4, so the dates must
  // take part. The last two rows fix the precedence: a grown plant needs no clock, and an
  // unplanted plot is empty even with a planting time an hour old.
  const Case cases[] = {
      {"10:00 seen 13:30:15", true, false, At(5, 10), At(5, 13, 30, 15), Countdown::Shows::kTimeLeft,
       "8h 29m 45s"},
      {"exactly 12 h on", true, false, At(5, 10), At(5, 22), Countdown::Shows::kTimeLeft, "0h 0m 0s"},
      {"a moment later", true, false, At(5, 10), At(5, 22, 0, 1), Countdown::Shows::kGrown, ""},
      {"22:00 seen 02:00 next day", true, false, At(5, 22), At(6, 2), Countdown::Shows::kTimeLeft,
       "8h 0m 0s"},
      {"22:00 seen two days later", true, false, At(5, 22), At(7, 2), Countdown::Shows::kGrown, ""},
      {"14:00 seen 03:00 next day", true, false, At(5, 14), At(6, 3), Countdown::Shows::kGrown, ""},
      {"grown, whatever the clock", true, true, At(5, 14), At(5, 14, 0, 5), Countdown::Shows::kGrown, ""},
      {"empty plot", false, false, At(5, 14), At(5, 15), Countdown::Shows::kEmpty, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Countdown countdown = CountdownOf(c.planted, c.grown, c.planting, c.now);
    EXPECT_EQ(countdown.shows, c.shows);
    // The figures are compared for grown and empty plots too, where they must be blank: the words
    // shown there are localised labels and no part of the countdown's own text.
    EXPECT_EQ(countdown.figures, c.figures);
  }
}

// A unit of the picture counts as 100 on the panel, so 2.56 gives 256. The square of 6 would be
// 600 each way and comes down to 500, while 6 by 4 keeps its 600 by 400: a width past five hundred
// doesn't shrink the picture by itself.
TEST(PlotCountdown, TheTreePictureIsSizedByItsTemplatesPictureAndShrunkPastFiveHundred) {
  EXPECT_EQ(TreePictureSize({6, 6}, {6, 6}), (engine::Vector2{500, 500}));
  EXPECT_EQ(TreePictureSize({6, 4}, {6, 4}), (engine::Vector2{600, 400}));
  EXPECT_EQ(TreePictureSize({2.56f, 2.56f}, {2.56f, 2.56f}), (engine::Vector2{256, 256}));
}

// Reads the panels through the scene's objects rather than the game's own state: a plot number
// gives the tag, the tag gives the slot's name, and the slot's child holds the text or position. A
// slot must exist even when its page is hidden, because SlotShown asks the object itself whether
// it is active.
class PlotPanels : public GardenFixture {
 protected:
  std::string SlotText(int plot, std::string_view child) const {
    return Under(SlotNameOf(PlotTag(plot)), child)->GetComponent<engine::Text>()->text();
  }
  engine::Vector3 FiguresAt(int plot) const {
    return Under(SlotNameOf(PlotTag(plot)), "TiempoNumeros")->transform().localPosition();
  }
  bool SlotShown(int plot) const { return FindAny(SlotNameOf(PlotTag(plot)))->activeSelf(); }
  // Gives positions within the garden, counted from 1, instead of plot numbers, so gardens with
  // different first plots share the same expectations: with first = 31, plot 35 is reported as 5.
  std::vector<int> ShownSlots(int first, int count) const {
    std::vector<int> shown;
    for (int k = first; k < first + count; ++k)
      if (SlotShown(k)) shown.push_back(k - first + 1);
    return shown;
  }
  static std::string Localised(std::string_view key) { return CurrentLanguage::Table().getString(key); }
};

// A ten-plot garden with plants of several ages, on the manual clock; pages 1 to 3.
TEST_F(PlotPanels, ATenPlotGardenShowsEachPlotsTreeAndTimeLeftPageByPage) {
  SAVEDATA save = PetWith();
  save.Jardin5 = true;
  Planted(save, 31, kAppleTree, Now() - 3h - 30min);      // 8h 30m left
  Planted(save, 32, kSunflower, Now() - 20h);             // grown at the restore
  Planted(save, 34, kCarrot, Now() - 11h - 59min - 50s);  // 10 s left
  Planted(save, 36, kAppleTree, Now() - 1h);
  // Two hours ahead of the clock leaves 12 + 2 = 14 hours, so the time left isn't capped at
  // twelve. It reads 13h 59m 45s once the clock has moved on by 15 seconds.
  Planted(save, 39, kSunflower, Now() + 2h);  // planted by a clock ahead: more than twelve hours left
  StoreSave(save);
  OpenGarden("Room32");
  Tap("PlotPanelButton");
  // Pages hold four slots, so ten plots fall into 1 to 4, 5 to 8, and a last page with just 9 and
  // 10.
  EXPECT_EQ(ShownSlots(31, 10), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(SlotText(31, "NombreDelArbol"), "Apple Tree Plant");
  EXPECT_EQ(SlotText(31, "TiempoRestanteText"), Localised("label_time_left"));
  EXPECT_EQ(SlotText(31, "TiempoNumeros"), "8h 30m 0s");
  // The figures stand lower and further right while the time-left label is shown with them. A
  // grown or empty slot has no such label, and its text moves to (28, -86), as the checks on plots
  // 32 and 33 show.
  EXPECT_EQ(FiguresAt(31), (engine::Vector3{61, -109, 0}));
  EXPECT_EQ(SlotText(32, "TiempoNumeros"), Localised("label_seed_grown"));
  EXPECT_EQ(SlotText(32, "TiempoRestanteText"), "");
  EXPECT_EQ(FiguresAt(32), (engine::Vector3{28, -86, 0}));
  EXPECT_EQ(SlotText(33, "TiempoNumeros"), Localised("label_empty_plot"));
  EXPECT_EQ(SlotText(33, "NombreDelArbol"), "");
  EXPECT_FALSE(Under(SlotNameOf(PlotTag(33)), "Image")->activeSelf());
  // With no plant in the plot there is nothing to remove, so the button must not react.
  EXPECT_FALSE(
      Under(SlotNameOf(PlotTag(33)), "BotonEliminarArbol")->GetComponent<engine::Button>()->interactable());
  EXPECT_EQ(FiguresAt(33), (engine::Vector3{28, -86, 0}));
  EXPECT_EQ(SlotText(34, "TiempoNumeros"), "0h 0m 10s");
  auto* picture = Under(SlotNameOf(PlotTag(31)), "Image")->GetComponent<engine::RectTransform>();
  EXPECT_EQ(picture->sizeDelta(), (engine::Vector2{256, 256}));

  // The countdown goes on with the clock; a young plant past its twelve hours reads grown.
  engine::LocalClock::Advance(15s);
  // Moving the clock changes no text by itself; the frames give the open panel its chance to count
  // again. Plot 34 had 10 seconds left and is now 5 seconds past its end.
  runtime->RunFrames(2);
  EXPECT_EQ(SlotText(31, "TiempoNumeros"), "8h 29m 45s");
  EXPECT_EQ(SlotText(34, "TiempoNumeros"), Localised("label_seed_grown"));
  EXPECT_EQ(YoungLook(34), "PlantPhase3") << "the plant itself waits for the next restore";

  TapUnder("PanelPlantajeG5", "BotonSiguiente");
  EXPECT_EQ(ShownSlots(31, 10), (std::vector<int>{5, 6, 7, 8}));
  // Planted an hour before the start, plot 36 had 11 hours left, and the 15 seconds are taken off
  // here as well. A slot on a later page therefore shows the current time when its page comes up,
  // not the time at which the panel was opened.
  EXPECT_EQ(SlotText(36, "TiempoNumeros"), "10h 59m 45s");
  TapUnder("PanelPlantajeG5", "BotonSiguiente");
  EXPECT_EQ(ShownSlots(31, 10), (std::vector<int>{9, 10}));
  EXPECT_EQ(SlotText(39, "TiempoNumeros"), "13h 59m 45s");
  EXPECT_EQ(SlotText(40, "TiempoNumeros"), Localised("label_empty_plot"));
}

TEST_F(PlotPanels, EachPagerButtonMovesOnePageOfItsKind) {
  struct Press {
    const char* button;
    std::vector<int> shown;
  };
  // Each list is one run of presses in order, every press starting from the page the one before it
  // left. The first press goes back from the first page and stays there, and a press forward on
  // the last page stays too, so the pages never wrap round. Room10 has a single plot on its second
  // page.
  const std::pair<const char*, std::vector<Press>> gardens[] = {
      {"Room10",
       {{"BotonAtras", {1, 2, 3, 4}},
        {"BotonSiguiente", {5}},
        {"BotonSiguiente", {5}},
        {"BotonAtras", {1, 2, 3, 4}}}},
      {"Room33",
       {{"BotonAtras", {1, 2, 3, 4}},
        {"BotonSiguiente", {5, 6, 7, 8}},
        {"BotonSiguiente", {9, 10}},
        {"BotonSiguiente", {9, 10}},
        {"BotonAtras", {5, 6, 7, 8}},
        {"BotonAtras", {1, 2, 3, 4}},
        {"BotonAtras", {1, 2, 3, 4}}}},
  };
  for (const auto& [scene, presses] : gardens) {
    SCOPED_TRACE(scene);
    StoreSave(PetWith());
    OpenGarden(scene);
    // The scene decides the rest: Room33 has ten plots from number 41 and its own panel name,
    // Room10 has five from number 1.
    const bool ten = std::string(scene) == "Room33";
    const int first = ten ? 41 : 1;
    const std::string panel = ten ? "PanelPlantajeG6" : "PanelPlantaje";
    Tap("PlotPanelButton");
    EXPECT_EQ(ShownSlots(first, ten ? 10 : 5), (std::vector<int>{1, 2, 3, 4}));
    for (const Press& press : presses) {
      SCOPED_TRACE(press.button);
      TapUnder(panel, press.button);
      EXPECT_EQ(ShownSlots(first, ten ? 10 : 5), press.shown);
    }
    // The buttons are looked up under the panel's own name, since both kinds of garden use the
    // same button names.
    TapUnder(panel, "CerrarPanelPlantaje");
    EXPECT_FALSE(FindAny(panel)->activeSelf());
    // Opened again, it starts on its first page.
    Tap("PlotPanelButton");
    EXPECT_EQ(ShownSlots(first, ten ? 10 : 5), (std::vector<int>{1, 2, 3, 4}));
  }
}

// A slot whose plot the scene lacks shows as an empty slot.
TEST_F(PlotPanels, ASlotWithoutItsPlotShowsEmpty) {
  StoreSave(PetWith());
  OpenGarden("Room10");
  // The plot has to go before the panel is opened, and the frame in between lets the destruction
  // take effect. Plot 2 is on the first page, so its slot is in view when the panel opens.
  runtime->Destroy(*runtime->FindWithTag(PlotTag(2)));
  runtime->RunFrames(1);
  Tap("PlotPanelButton");
  EXPECT_EQ(SlotText(2, "TiempoNumeros"), Localised("label_empty_plot"));
  EXPECT_EQ(SlotText(2, "NombreDelArbol"), "");
}

}  // namespace
}  // namespace game
