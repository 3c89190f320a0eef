// The notice scene and its texts.
#include "game/core/scenes/notice_scene.h"

#include "engine/platform/frame_rate.h"
#include "engine/platform/system_locale.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"

namespace game {

// Shows the online notice and then moves on to the set-up scene. BuildNoticeScene makes the label
// and icon and ties them to a PreloadScene; Start fills the label in the device language and
// starts a timer, FadeOut fires the fade on both objects, and a second timer loads the next scene.
// The wording is kept in the code and chosen by system language, without the game's own language
// tables.
std::string PreloadScene::NoticeText() {
  switch (engine::CurrentSystemLanguage()) {
    case engine::SystemLanguage::kChineseTraditional:
      return "本遊戲需要連線功能，為獲得更好的遊戲體驗請保持裝置連線至網路。";
    case engine::SystemLanguage::kSpanish:
      return "Este juego presenta funciones en línea, para una mejor experiencia de juego mantén tu "
             "dispositivo "
             "conectado a internet.";
    case engine::SystemLanguage::kChineseSimplified:
      return "本游戏需要连线功能，为获得更好的游戏体验请保持设备连线至网路。";
    case engine::SystemLanguage::kFrench:
      return "Ce jeu requiert un accès à internet, pour une meilleure expérience de jeu, garde ton appareil "
             "connecté à internet.";
    case engine::SystemLanguage::kArabic:
      return "اللعبة تعمل جزئيا على شيكة الانترنت, للعبة ذو تجربة افضل ابقى متصل بالشبكة";
    case engine::SystemLanguage::kIndonesian:
      return "Game ini memiliki fitur online. Untuk pengalaman bermain yang lebih baik, pastikan perangkat "
             "tetap "
             "terhubung ke internet.";
    default:
      return "This game features online functions, for a better game experience please keep your device "
             "connected "
             "to the internet.";
  }
}

void PreloadScene::Awake() {
  engine::FrameRate::SetTarget(60);
}

void PreloadScene::Start() {
  SwitchTextLanguage();
  // Five seconds of reading plus the one-second fade put the scene change about six seconds after
  // Start.
  Invoke([this] { FadeOut(); }, 5);
}

void PreloadScene::SwitchTextLanguage() {
  engine::Text* label = texto.Get();
  if (!label) return;
  const bool arabic = engine::CurrentSystemLanguage() == engine::SystemLanguage::kArabic;
  // Arabic goes through the shaper before it reaches the label; the other languages are passed on
  // unchanged.
  label->SetText(arabic ? engine::text::ShapeArabic(NoticeText()) : NoticeText());
  label->SetAlignment(engine::TextAnchor::kMiddleCenter);
  ui::InicializarTextoMultilinea(*label, arabic);
}

void PreloadScene::FadeOut() {
  FireFade();
  // The delay matches the length of the fade clip, 1 second. If the clip is made longer, raise
  // this too, or the scene changes in mid-fade.
  Invoke([this] { IniciarEscenaCargado(); }, 1);
}

void PreloadScene::IniciarEscenaCargado() {
  // Loaded directly and not through GoToScene, because the next-scene holder does not exist until
  // the set-up scene has made it.
  engine::Runtime::Current()->LoadScene(scenes::kEscenaCero);
}

namespace {

void BuildNoticeScene(engine::Scene& scene) {
  ui::MakeCamera(scene, engine::Color::FromBytes(255, 247, 238));
  auto& canvas = ui::MakeCanvas(scene);
  auto& icon = ui::MakeImage(canvas.transform(), "Icono", ui::Place::At(0.5f, 0.62f, 260, 260), "UI/Heart");
  // Left empty because SwitchTextLanguage writes the notice when the scene starts.
  auto& text = ui::MakeText(canvas.transform(), "Texto", ui::Place::At(0.5f, 0.42f, 900, 420), "", 52);
  auto& notice = scene.CreateObject("PreloadScene").AddComponent<PreloadScene>();
  notice.texto = &text;
  AddFadeMachines(notice, {&text.gameObject(), &icon.gameObject()});
}

}  // namespace

void RegisterNoticeScene(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kAviso), BuildNoticeScene);
}

}  // namespace game
