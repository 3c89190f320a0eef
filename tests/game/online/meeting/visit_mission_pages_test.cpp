// The visit missions panel turned page by page with its two arrows, as the player does: one page a visit
// action, the way towards Bath and the way towards Hug each ending on its last page with the arrow's end
// look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/image.h"
#include "game/core/state/run_random.h"
#include "game/online/meeting/visit_actions.h"
#include "game/progress/visit_missions.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

class VisitMissionPages : public HouseFixture {
 protected:
  void OpenPanel(std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    ResetRunRandom(46);
    SAVEDATA save = StoredRecord();
    save.tutorialHecho = true;
    save.numbesosvecino = 60, save.numbanovecino = 500;
    StoreSave(save);
    Start(std::move(backend));
    Open("Room1");
    WaitForFade();
    runtime->RunFrames(40);
    Tap("Misiones");
  }
  // The one page shown, by its line word; "" when none or more than one.
  std::string Page() const {
    std::string shown;
    for (const char* line : kMissionLineNames) {
      if (!FindAny(std::string("Linea") + line)->activeSelf()) continue;
      if (!shown.empty()) return "";
      shown = line;
    }
    return shown;
  }
  bool EndLook(const char* arrow) const {
    const auto& pages = *FindAny("PanelMisiones")->GetComponent<ArrowsMisionesVisitas>();
    return FindAny(arrow)->GetComponent<engine::Image>()->sprite() == pages.Arrows[0];
  }
};

TEST_F(VisitMissionPages, TheArrowsTurnOnePageAtATimeAndShowWhereTheyEnd) {
  OpenPanel();
  EXPECT_EQ(Page(), "Hug");
  Tap("BotonSig");
  EXPECT_EQ(Page(), "Hug") << "no page before Hug";
  struct Step {
    const char* arrow;
    const char* page;
    bool atrasEnds, sigEnds;
  };
  const Step steps[] = {{"BotonAtras", "Kiss", false, false},  {"BotonAtras", "Dance", false, false},
                        {"BotonAtras", "Fight", false, false}, {"BotonAtras", "Bath", true, false},
                        {"BotonAtras", "Bath", true, false},   {"BotonSig", "Fight", false, false},
                        {"BotonSig", "Dance", false, false},   {"BotonSig", "Kiss", false, false},
                        {"BotonSig", "Hug", false, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.arrow) + " to " + s.page);
    Tap(s.arrow);
    EXPECT_EQ(Page(), s.page);
    EXPECT_EQ(EndLook("BotonAtras"), s.atrasEnds);
    EXPECT_EQ(EndLook("BotonSig"), s.sigEnds);
  }
}

class VisitMissionPagesScreenshot : public VisitMissionPages {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(720, 960);
    VisitMissionPages::SetUp();
  }
};

TEST_F(VisitMissionPagesScreenshot, TheLastPage) {
  auto backend = engine::SdlRenderBackend::Offscreen(720, 960);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  OpenPanel(std::move(backend));
  for (int page = 0; page < 4; ++page) Tap("BotonAtras");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "visit_missions_last_page"));
}

}  // namespace
}  // namespace game
