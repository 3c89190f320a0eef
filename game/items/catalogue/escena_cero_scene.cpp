// Layout of the set-up screen and the wiring of its parts into the item database object.
#include "game/items/catalogue/escena_cero_scene.h"

#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/recovery_panel.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/world/sonidos.h"
#include "game/core/world/title_night_look.h"
#include "game/items/catalogue/item_db.h"

namespace game {
namespace {

using ui::Place;

// Builds the set-up screen and hands its parts to ItemDB, which drives them. BuildEscenaCero makes
// the camera, the Database object, the canvas and last the recovery panel. The order matters: the
// canvas functions store pointers in the ItemDB, and the panel needs both the canvas and the
// UserPreferences. The banner, the message panel and the retry button start switched off.
const engine::Color kBarBack = engine::Color::FromBytes(226, 206, 196);
const engine::Color kBarFill = engine::Color::FromBytes(236, 120, 150);
const engine::Color kButton = engine::Color::FromBytes(110, 180, 120);

// BuildEscenaCero fetches ItemDB and UserPreferences from the returned object without a null test,
// so both have to be added here.
engine::GameObject& MakeDatabase(engine::Scene& scene) {
  engine::GameObject& database = scene.CreateObject("Database");
  ItemDB& itemDb = database.AddComponent<ItemDB>();
  itemDb.ApplyDeploymentSettings();
  database.AddComponent<NextScene>();
  // Switched on by the item database at 100%; it then routes the player on.
  auto& prefs = database.AddComponent<UserPreferences>();
  prefs.SetEnabled(false);
  engine::Ref<Sonidos> sonidos = &AddSoundManager(scene, database);
  prefs.aplicarSonido = [sonidos] {
    if (sonidos) sonidos->InicializaBocinas();
  };
  return database;
}

// The percentage text is a child of the canvas and not of the bar, but shares its anchor (0.5,
// 0.22); moving one means moving the other.
void MakeProgressBar(engine::Transform& canvas, ItemDB& itemDb) {
  engine::Image& back = ui::MakeImage(canvas, "LoadingBar", Place::At(0.5f, 0.22f, 800, 48), {}, kBarBack);
  engine::Image& fill = ui::MakeImage(back.transform(), "LoadingFill", Place::Fill(), {}, kBarFill);
  // The image covers the whole bar, and the fill amount decides how much of it shows, so progress
  // changes no size. At 0 the bar starts empty.
  fill.SetType(engine::Image::Type::kFilled);
  fill.SetFillMethod(engine::Image::FillMethod::kHorizontal);
  fill.SetFillOrigin(0);
  fill.SetFillAmount(0);
  itemDb.imgLoadingFill = &fill;
  itemDb.porcentajeText = &ui::MakeText(canvas, "Porcentaje", Place::At(0.5f, 0.22f, 300, 48), "", 36);
}

// The message sits on its own panel, the retry button on the panel's lower part: both stay readable over
// the loading picture, which the error road leaves on screen.
void MakeMessageAndRetry(engine::Transform& canvas, ItemDB& itemDb) {
  engine::Image& error = ui::MakeImage(canvas, "ErrorText", Place::At(0.5f, 0.4f, 960, 560), "UI/Panel");
  // Counting from box centres, the text spans 40 to 340 below the panel's top and the retry button
  // 380 to 500, within the panel's height of 560. A much taller text box would run into the
  // button.
  itemDb.errorDownloadingText =
      &ui::MakeText(error.transform(), "ErrorDownloadingText", Place::At(0.5f, 1, 840, 300, 0, -190), "", 40);
  itemDb.errorDownloadingText->SetWrap(true);
  error.gameObject().SetActive(false);
  // `errorText` gets the panel's object and not a text, so switching it shows or hides the frame
  // and the message together; the words go into `errorDownloadingText`.
  itemDb.errorText = &error.gameObject();

  // A child of the canvas and not of the panel, so it has to be switched on and off apart from the
  // message.
  engine::Image& retry =
      ui::MakeImage(canvas, "RetryButton", Place::At(0.5f, 0.4f, 420, 120, 0, -160), {}, kButton);
  engine::Button& button = retry.gameObject().AddComponent<engine::Button>();
  itemDb.buttonRetryText = &ui::MakeText(retry.transform(), "ButtonRetryText", Place::Fill(), "", 44,
                                         engine::TextAnchor::kMiddleCenter, engine::Color::White());
  // The listener may outlive the ItemDB. The Ref and the test in the listener let a late click do
  // nothing, where a raw pointer would dangle.
  engine::Ref<ItemDB> target = &itemDb;
  button.onClick().AddListener([target] {
    if (target) target->ReintentarDescarga();
  });
  retry.gameObject().SetActive(false);
  itemDb.retryButton = &retry.gameObject();
}

// The sun and a cloud on the paper, going with it when the loading picture takes its place; by night the
// moon on a night sky and no cloud.
void MakeSky(engine::Image& background) {
  engine::Transform& paper = background.transform();
  engine::Image& sun = ui::MakeImage(paper, "Sol", Place::At(0.16f, 0.92f, 170, 170), "Sky/Sun");
  sun.SetRaycastTarget(false);
  engine::Image& cloud = ui::MakeImage(paper, "Nube", Place::At(0.78f, 0.9f, 260, 140), "Sky/Cloud");
  cloud.SetRaycastTarget(false);
  // The night look gets the parts it works on: the sun's image, the paper behind it and the list
  // of clouds. They have to exist first, so it is wired last.
  auto& night = background.gameObject().AddComponent<TimeControllerSceneZero>();
  night.rendererSol = &sun;
  night.rendererimagenFondo = &background;
  night.moonPicture = "Sky/Moon";
  night.nightBackgroundPicture = "Backgrounds/SetUpNight";
  night.nubes = {&cloud.gameObject()};
}

engine::Transform& MakeLoadingScreenUi(engine::Scene& scene, ItemDB& itemDb) {
  engine::Transform& canvas = ui::MakeCanvas(scene).transform();
  engine::Image& background =
      ui::MakeImage(canvas, "Fondo", Place::Fill(), {}, engine::Color::FromBytes(250, 238, 226));
  itemDb.fondo = &background.gameObject();
  MakeSky(background);
  engine::Image& banner = ui::MakeImage(canvas, "Banner", Place::At(0.5f, 0.68f, 1024, 576));
  // A picture with other proportions than the 1024 by 576 frame is fitted inside it instead of
  // stretched.
  banner.SetPreserveAspect(true);
  banner.gameObject().SetActive(false);
  itemDb.banner = &banner.gameObject();

  engine::Text& status = ui::MakeText(canvas, "CheckingForUpdates", Place::At(0.5f, 0.27f, 900, 60), "", 40);
  itemDb.checkingForUpdatesGO = &status.gameObject();
  itemDb.bundleVersionText =
      &ui::MakeText(canvas, "BundleVersionText", Place::At(0.5f, 0.1f, 900, 40), "", 28);
  MakeProgressBar(canvas, itemDb);
  MakeMessageAndRetry(canvas, itemDb);
  itemDb.rightsReservedText =
      &ui::MakeText(canvas, "RightsReservedText", Place::At(0.5f, 0.04f, 1000, 40), "", 26);
  return canvas;
}

}  // namespace

void BuildEscenaCero(engine::Scene& scene) {
  ui::MakeCamera(scene);
  engine::GameObject& database = MakeDatabase(scene);
  engine::Transform& canvas = MakeLoadingScreenUi(scene, *database.GetComponent<ItemDB>());
  BuildRecoveryPanel(canvas, *database.GetComponent<UserPreferences>());
}

void RegisterSetUpScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kEscenaCero), BuildEscenaCero);
}

}  // namespace game
