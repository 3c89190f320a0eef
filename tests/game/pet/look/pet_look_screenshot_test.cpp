// Pets as the player sees them in the stand-in room, against reference pictures: palette and packed
// colours, the second face layout, make-up eyes, tinted brows and an outfit.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/state/game_settings.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/pet_stage.h"
#include "game/registry/game_start.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Draws saved pets through the real game start into an offscreen picture of 300 by 400 and
// compares each with a named reference. SetUp fills the state the whole process shares: screen
// size, resource folder, settings and item catalogue. Shows then builds a fresh runtime for one
// save, runs a stage scene for three frames and compares what the backend holds. TearDown empties
// the catalogue and puts the screen size back for the tests that follow.
class PetLookScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAsNewProcess();
    // The last argument 0 keeps a driver already set in the environment, so a caller can still
    // choose another; otherwise no display is needed.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(300, 400);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    // The name must equal the username in the save for pet_purple_privileged_eyes.
    GameSettings::Set(engine::Settings::FromJson(R"({"privilegedAccountNames":"PetHouseTeam"})"));
    std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    ItemDB::Catalogue().Load(text.str());
  }
  void TearDown() override {
    ItemDB::Catalogue().Clear();
    engine::Screen::SetSize(540, 960);
    ResetAsNewProcess();
  }
  ::testing::AssertionResult Shows(const std::string& saveJson, const std::string& reference) {
    engine::Runtime runtime;
    auto backend = engine::SdlRenderBackend::Offscreen(300, 400);
    // Ownership moves to InstallGame on the next line, so the address is taken first; it is used
    // only while the runtime is still alive.
    engine::SdlRenderBackend* sdl = backend.get();
    InstallGame(runtime, std::move(backend));
    // The save is captured by value, so the scene builder does not depend on how long the argument
    // lives.
    runtime.RegisterScene("PetLookStage", [saveJson](engine::Scene& scene) {
      auto& cameraObject = scene.CreateObject("Main Camera");
      cameraObject.SetTag("MainCamera");
      cameraObject.transform().SetLocalPosition({0, 0.55f, -10});
      auto& camera = cameraObject.AddComponent<engine::Camera>();
      camera.SetOrthographicSize(2.75f);
      camera.SetBackgroundColor({0.98f, 0.93f, 0.9f, 1});
      MakePetStage(scene, saveJson, 0, 0);
    });
    runtime.LoadScene("PetLookStage");
    runtime.RunFrames(3);
    return engine::testing::MatchesReference(*sdl, reference);
  }
};

TEST_F(PetLookScreenshot, SixPetsLookAsTheirSavesSay) {
  // Colours come in three forms: a small palette number, the same as text ("19"), and a negative
  // packed number.
  const std::pair<const char*, const char*> pets[] = {
      {R"({"Color":8,"Cabeza":1,"Orejas":1,"Ojos":1,"Cejas":1,"colorCeja":0,"Nariz":1,"Boca":1,"Patron":0})",
       "pet_beige_first_parts"},
      {R"({"Color":16,"Cabeza":5,"Orejas":3,"Ojos":12,"Cejas":6,"colorCeja":0,"Nariz":7,"Boca":17,"Patron":4})",
       "pet_blue_bunny"},
      {R"({"Color":-271426,"Cabeza":9,"Orejas":2,"Ojos":44,"Cejas":28,"colorCeja":-13434880,"Nariz":12,)"
       R"("Boca":45,"Patron":33})",
       "pet_packed_colour_tinted_brows"},
      {R"({"Color":22,"Cabeza":21,"Orejas":5,"Ojos":56,"Cejas":32,"colorCeja":-16777216,"Nariz":31,)"
       R"("Boca":52,"Patron":36})",
       "pet_pink_make_up_eyes"},
      {R"({"Color":11,"Cabeza":14,"Orejas":9,"Ojos":8,"Cejas":10,"colorCeja":0,"Nariz":3,"Boca":6,"Patron":13,)"
       R"("Anatomy2":true,"SLMUKOjos":false})",
       "pet_green_second_layout"},
      {R"({"Color":"19","Cabeza":18,"Orejas":15,"Ojos":71,"Cejas":3,"colorCeja":0,"Nariz":25,"Boca":29,)"
       R"("Patron":27,"username":"PetHouseTeam"})",
       "pet_purple_privileged_eyes"},
      {R"({"Color":4,"Cabeza":3,"Orejas":4,"Ojos":5,"Cejas":2,"colorCeja":0,"Nariz":4,"Boca":7,"Patron":5,)"
       R"("Sombrero":400,"Lentes":415,"Alas":445,"AccesorioMano":448})",
       "pet_brown_dressed_hat_glasses_wings_wand"},
  };
  // EXPECT rather than ASSERT lets the remaining pets be compared after a mismatch.
  for (const auto& [save, reference] : pets) EXPECT_TRUE(Shows(save, reference)) << reference;
}

}  // namespace
}  // namespace game
