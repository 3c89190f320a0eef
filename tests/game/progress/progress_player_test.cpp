// Progress as the player sees it: petting earns points, the bar fills, the level-up panel opens with the
// confetti and the rewards, the coins arrive in the header; the trophy book shows what was earned.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/progress/level_controller.h"
#include "game/progress/pet_achievements.h"
#include "game/progress/progress_panels.h"
#include "game/registry/game_start.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Plays the progress screens the way a player does, with injected taps on a rendered stage, and
// compares some frames with reference pictures. BuildStage puts house data, header, pet button,
// level bar, level-up panel and trophy book into one scene, and ProgressPlayer loads it into an
// offscreen runtime. A tap on the pet runs ActualizaXP and then rewrites the header, after which
// the tests read texts, fills and active states. Objects are found by walking the canvas's
// children by name, so closed panels are reached too.
engine::GameObject* FindChild(engine::GameObject& root, std::string_view name) {
  // The root counts as a match itself, and the first hit in depth-first order wins, so an object
  // whose name repeats an earlier one cannot be reached this way.
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.transform().children())
    if (engine::GameObject* found = FindChild(child->gameObject(), name)) return found;
  return nullptr;
}

// A small house screen: its house data, the header's coins and level, the pet to pet (10 points a stroke,
// then the header refresh, as every grant site does), the bar, the level-up panel and the trophy book.
void BuildStage(engine::Scene& scene) {
  ui::MakeCamera(scene);
  // A new pet's progress: level 1, 10 points of 400.
  auto& data = scene.CreateObject("Managers").AddComponent<DataInicialization>();
  // The goal is written by hand next to points and level and has to agree with them: at level 1 it
  // is the start of level 2, 400.
  data.puntos = 10, data.nivel = 1, data.puntosMeta = 400;
  auto& canvas = ui::MakeCanvas(scene);
  ui::MakeImage(canvas.transform(), "Header", ui::Place::At(0.5f, 0.985f, 1080, 200), "UI/Dock");
  ui::MakeImage(canvas.transform(), "CoinIcon", ui::Place::At(0.12f, 0.905f, 80, 80), "UI/Coin");
  auto& coins = ui::MakeText(canvas.transform(), "Monedas", ui::Place::At(0.3f, 0.905f, 260, 80), "0", 48);
  ui::MakeImage(canvas.transform(), "Pet", ui::Place::At(0.5f, 0.4f, 420, 420), "UI/Heart");
  auto pet = ui::MakeButton(canvas.transform(), "Acariciar", ui::Place::At(0.5f, 0.4f, 420, 420), "",
                            "UI/AlphaSquare");
  BuildLevelBar(canvas.transform());
  LevelController& level = BuildLevelUpPanel(scene, canvas.transform());
  BuildTrophyBook(canvas.transform());
  // The listener keeps Refs instead of plain references and tests each one before use, because it
  // is stored in the button and runs long after this function has returned.
  const engine::Ref<engine::Text> header(coins);
  const engine::Ref<LevelController> controller(level);
  pet.button.onClick().AddListener([controller, header] {
    if (!controller) return;
    // The grant comes first because a level-up pays its coins inside it; writing the header
    // earlier would show the old balance.
    controller->ActualizaXP(10);
    if (header) header->SetText(std::to_string(DataInicialization::coins()));
  });
}

class ProgressPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a video driver already set in the environment. The call has to
    // come before SDL is brought up by the render backend.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The screen and the offscreen backend use the same size, so tap positions and reference
    // pictures agree. The size outlives the fixture, which is why TearDown sets it again.
    engine::Screen::SetSize(270, 480);
    ResetAsNewProcess();
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    CurrentLanguage::Change("English");
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // The plain pointer is taken before ownership moves into InstallGame, and later serves the
    // picture comparison.
    sdl = backend.get();
    input = &InstallGame(runtime, std::move(backend));
    runtime.RegisterScene("ProgressStage", BuildStage);
    runtime.LoadScene("ProgressStage");
    // Two frames run before the test body, so the tests begin on a stage that has already been
    // updated.
    runtime.RunFrames(2);
  }
  void TearDown() override {
    engine::Screen::SetSize(540, 960);
    ResetAsNewProcess();
  }
  DataInicialization& Data() { return *runtime.FindObjectOfType<DataInicialization>(); }
  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* found = FindChild(*runtime.Find("Canvas"), name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // Corners 0 and 2 lie opposite each other, so their average is the middle of the rectangle.
  // Press and release go in with separate steps, so that the button sees them in two different
  // frames. The object must be open and uncovered for the tap to reach it.
  void Tap(std::string_view name) {
    const auto corners = Object(name).GetComponent<engine::RectTransform>()->WorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    input->Inject([middle](engine::InputState& state) { state.PointerDown(0, middle); });
    runtime.Step();
    input->Inject([middle](engine::InputState& state) { state.PointerUp(0, middle); });
    runtime.Step();
  }
  float BarFill() { return Object("Content").GetComponent<engine::Image>()->fillAmount(); }
  std::string TextOf(std::string_view name) { return Object(name).GetComponent<engine::Text>()->text(); }
  ::testing::AssertionResult Shows(const std::string& reference) {
    return engine::testing::MatchesReference(*sdl, reference);
  }

  engine::Runtime runtime;
  engine::SdlRenderBackend* sdl = nullptr;
  engine::InputSystem* input = nullptr;
};

// Starts four strokes before level 2: 360 + 4 * 10 = 400. The first two strokes check that the bar
// grows without opening the panel, the last two cross the boundary.
TEST_F(ProgressPlayer, PettingFillsTheBarThenLevelsUpAndTheCoinsArriveInTheHeader) {
  DataInicialization& values = Data();
  values.puntos = 360, values.nivel = 1, values.puntosMeta = 400;
  DataInicialization::coins() = 120;
  // The values were written directly, so a frame has to pass before the bar shows them: (360 -
  // 100) / (400 - 100) = 260 / 300.
  runtime.Step();
  const float before = BarFill();
  EXPECT_NEAR(before, 260.0f / 300, 1e-4);
  Tap("Acariciar");
  Tap("Acariciar");
  runtime.Step();
  EXPECT_EQ(values.puntos, 380);
  EXPECT_GT(BarFill(), before);
  EXPECT_FALSE(Object("PanelSubesDeNivel").activeSelf());
  Tap("Acariciar");
  Tap("Acariciar");  // 400: level 2
  EXPECT_EQ(values.nivel, 2);
  EXPECT_TRUE(Object("PanelSubesDeNivel").activeSelf());
  EXPECT_TRUE(Object("Mayor").activeSelf());
  EXPECT_EQ(TextOf("TextoNivelNuevo"), "2");
  EXPECT_EQ(TextOf("DescripcionRecompensas"), "Level up! Here are your rewards:");
  EXPECT_EQ(TextOf("DescripcionRecompensa2"), "x10");
  EXPECT_EQ(TextOf("DescripcionRecompensa3"), "x2000");
  // The 120 coins held before plus the 2000 of level 2, written by the same stroke that levelled
  // up.
  EXPECT_EQ(TextOf("Monedas"), "2120");
  auto* confetti = runtime.Find("Confetti1")->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(confetti->isPlaying());
  // Gives the bar time to reach its new value and the mayor time to move before the picture is
  // compared.
  runtime.RunFrames(40);
  EXPECT_NEAR(BarFill(), 0, 1e-4);                                // the new level starts empty
  EXPECT_NE(Object("Head").transform().localEulerAngles().z, 0);  // the mayor nods
  EXPECT_TRUE(Shows("progress_level_up_panel"));
  // Closing must undo everything the level-up opened: the panel, the mayor and the confetti's
  // emission.
  Tap("CerrarPanelNivel");
  EXPECT_FALSE(Object("PanelSubesDeNivel").activeSelf());
  EXPECT_FALSE(Object("Mayor").activeSelf());
  EXPECT_FALSE(confetti->isEmitting());
}

TEST_F(ProgressPlayer, ALevelWithAKeyShowsItAndTheRoomNoticeInArabic) {
  // The language changes after the stage was built, so the texts written by the later level-up
  // must come from the table current at that moment.
  CurrentLanguage::Change("Arabic");
  DataInicialization& values = Data();
  // One stroke brings 1600 points, the start of level 4. Its reward has a key, so the key caption
  // takes slot 3 and the coins move to slot 4.
  values.puntos = 1590, values.nivel = 3, values.puntosMeta = 1600;
  Tap("Acariciar");
  EXPECT_EQ(values.nivel, 4);
  EXPECT_EQ(TextOf("DescripcionRecompensa2"), "x3");
  EXPECT_EQ(TextOf("DescripcionRecompensa3"), CurrentLanguage::Table().getString("label_room"));
  EXPECT_EQ(Object("DescripcionRecompensa3").GetComponent<engine::Text>()->fontSize(), 12);
  EXPECT_EQ(TextOf("DescripcionRecompensa4"), "x2000");
  EXPECT_TRUE(Object("NotificacionDesbloqueo").activeSelf());
  runtime.RunFrames(30);
  EXPECT_TRUE(Shows("progress_level_four_arabic"));
  // The notice is its own close button: a tap on it hides it.
  Tap("NotificacionDesbloqueo");
  EXPECT_FALSE(Object("NotificacionDesbloqueo").activeSelf());
}

TEST_F(ProgressPlayer, TheTrophyBookShowsEarnedTrophiesAndProgress) {
  // The counters are written directly, without the award step, so the marks and counts below can
  // only come from the counters themselves.
  Data().Counter(TrophyLine::kVisits) = 31;
  Data().Counter(TrophyLine::kPurchases) = 250;
  Data().Counter(TrophyLine::kHarvest) = 12;
  Data().Counter(TrophyLine::kFeeding) = 200;
  Data().Counter(TrophyLine::kGiftsSent) = 100;
  auto* book = runtime.FindObjectOfType<PetAchievements>();
  // The counters are already raised here, yet the mark is still off: opening the book is what
  // brings the marks up to date.
  EXPECT_FALSE(book->check_img_logro[0]->enabled());
  Tap("AbrirLibroLogros");
  EXPECT_TRUE(Object("PanelLogros").activeSelf());
  // This button is blocked while the book is open and must work again after closing, as the last
  // check confirms.
  EXPECT_FALSE(book->botonCancelaLibro->interactable());
  const auto at = [](TrophyLine line, int tier) { return PetAchievements::Index(line, tier); };
  EXPECT_TRUE(book->check_img_logro[at(TrophyLine::kVisits, 1)]->enabled());
  EXPECT_FALSE(book->check_img_logro[at(TrophyLine::kVisits, 2)]->enabled());
  EXPECT_TRUE(book->check_img_logro[at(TrophyLine::kPurchases, 2)]->enabled());
  EXPECT_TRUE(book->check_img_logro[at(TrophyLine::kFeeding, 3)]->enabled());
  // An earned tier shows its threshold twice, so 31 visits read 30/30 for the first tier and 31/80
  // for the second. Feeding stands exactly on 200 and already counts as earned.
  EXPECT_EQ(book->quantity_logro[at(TrophyLine::kVisits, 1)]->text(), "30/30");
  EXPECT_EQ(book->quantity_logro[at(TrophyLine::kVisits, 2)]->text(), "31/80");
  EXPECT_EQ(book->quantity_logro[at(TrophyLine::kFeeding, 3)]->text(), "200/200");
  EXPECT_EQ(book->quantity_logro[at(TrophyLine::kHarvest, 1)]->text(), "12/20");
  EXPECT_EQ(book->logro[at(TrophyLine::kVisits, 1)]->text(),
            CurrentLanguage::Table().getString("label_ach_visiting1"));
  runtime.RunFrames(2);
  EXPECT_TRUE(Shows("progress_trophy_book"));
  Tap("CerrarLibroLogros");
  EXPECT_FALSE(Object("PanelLogros").activeSelf());
  EXPECT_TRUE(book->botonCancelaLibro->interactable());
}

}  // namespace
}  // namespace game
