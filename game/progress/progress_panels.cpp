/*
 * Builds the progression widgets in code and hands pointers to them to the controllers that drive
 * them. BuildLevelUpPanel creates a LevelController on a scene object of its own, then fills its
 * fields with the confetti emitters, panel texts, reward slots, mayor machines and unlock notice.
 * BuildTrophyBook does the same for PetAchievements, with one cell per line and tier, and
 * BuildLevelBar for the experience bar. The texts are created empty and the bar at zero, so what
 * they show is left to the controllers. Taps come back through listeners that hold a Ref to their
 * target and test it before use.
 */
#include "game/progress/progress_panels.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/progress/level_controller.h"
#include "game/progress/pet_achievements.h"

namespace game {

namespace {

// Still until the trigger fires, then a quick sway of `degrees` either way, over and over.
std::shared_ptr<const engine::AnimatorController> SwayController(const std::string& trigger, float degrees) {
  // The json initializer turns a list of pairs that each begin with a string into an object, and
  // keeps pairs that begin with a number as nested arrays. That is why the keys stay a list of
  // time and angle. The angle is 0 at both 0 and 0.6 seconds, so the loop repeats without a jump.
  const nlohmann::json sway = {{"path", ""},
                               {"property", "localEulerAngles.z"},
                               {"keys", {{0, 0}, {0.15, degrees}, {0.3, 0}, {0.45, -degrees}, {0.6, 0}}}};
  // The trigger name serves as parameter, state and clip name, so one string ties the machine
  // together. No transition leads back to Quieto: once fired, the sway loops until the machine
  // starts over.
  return engine::AnimatorController::FromJson({
      {"parameters", {{{"name", trigger}, {"type", "Trigger"}}}},
      {"layers",
       {{{"name", "Base"},
         {"weight", 1},
         {"defaultState", "Quieto"},
         {"states",
          {{{"name", "Quieto"}},
           {{"name", trigger},
            {"clip", {{"name", trigger}, {"length", 0.6}, {"loop", true}, {"curves", {sway}}}}}}},
         {"transitions",
          {{{"from", "Quieto"},
            {"to", trigger},
            {"conditions", {{{"parameter", trigger}, {"mode", "If"}}}}}}}}}},
  });
}

}  // namespace

// Adds a new Animator on each call, so call it once per object. The object owns the component;
// callers keep the returned reference to fire the trigger later.
engine::Animator& SwayOn(engine::GameObject& object, const std::string& trigger, float degrees) {
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(SwayController(trigger, degrees));
  return animator;
}

namespace {

using ui::Place;

constexpr engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

// Keeps the shown reward slots side by side in the middle of their row, however many a level shows.
class CentredRow : public engine::Behaviour {
 public:
  // Distance between the centres of neighbouring slots, in the row's own units before its scale is
  // applied.
  float spacing = 190;
  void LateUpdate() override {
    // Collected afresh on each run, so showing or hiding a slot needs no call to this class.
    // Inactive children take up no place in the row.
    std::vector<engine::RectTransform*> shown;
    for (engine::Transform* child : transform().children())
      if (child->gameObject().activeSelf())
        shown.push_back(child->gameObject().GetComponent<engine::RectTransform>());
    // With nothing shown the loop body never runs, so size() - 1 is not evaluated on an empty
    // list, where the unsigned value would wrap round.
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // Both anchors go to the row's middle, so the offset below is measured from there, whatever
      // place the slot was built with.
      shown[i]->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      // Dividing by 2.0f makes the subtraction a float one, so slots left of the middle get
      // negative offsets. With spacing 76, three slots land at -76, 0 and 76, and two at -38 and
      // 38.
      shown[i]->SetAnchoredPosition({(i - (shown.size() - 1) / 2.0f) * spacing, 0});
    }
  }
};

// Beside the panel, not in it: the level-up shows the mayor before it opens the panel, and a machine
// enabled with the panel would start over and lose its trigger.
void BuildMayor(engine::Transform& canvas, LevelController& level) {
  auto& mayor = ui::MakeElement(canvas, "Mayor", Place::At(0.5f, 0.7305f, 300, 300));
  auto& armLeft = ui::MakeImage(mayor.transform(), "ArmLeft", Place::At(0.14f, 0.4f, 80, 120), "UI/MayorArm");
  auto& armRight =
      ui::MakeImage(mayor.transform(), "ArmRight", Place::At(0.86f, 0.4f, 80, 120), "UI/MayorArm");
  ui::MakeImage(mayor.transform(), "Body", Place::At(0.5f, 0.3f, 200, 170), "UI/MayorBody");
  auto& head = ui::MakeImage(mayor.transform(), "Head", Place::At(0.5f, 0.72f, 200, 200), "UI/MayorHead");
  // The trigger names given here are the ones that must be fired on these machines. The arms get
  // opposite signs and so mirror each other: at 0.15 seconds the left is at 25 degrees and the
  // right at -25, at 0.45 the other way round. The head sways by only 8.
  level.armLeft = &SwayOn(armLeft.gameObject(), "ArmLeftFast", 25);
  level.armRight = &SwayOn(armRight.gameObject(), "ArmRightFast", -25);
  level.mayorHead = &SwayOn(head.gameObject(), "MayorFastHeadRotation", 8);
  level.Mayor = &mayor;
  mayor.SetActive(false);
}

// Makes four emitters that wait to be started, since playOnAwake is off, and appends them to
// particulasConfetti, which is how the controller reaches them.
void BuildConfetti(engine::Scene& scene, LevelController& level) {
  const engine::Color colours[] = {
      engine::Color::FromBytes(246, 165, 192), engine::Color::FromBytes(255, 216, 107),
      engine::Color::FromBytes(143, 209, 139), engine::Color::FromBytes(169, 196, 240)};
  // The count must not exceed the entries in colours, which is indexed by i.
  for (int i = 0; i < 4; ++i) {
    auto& object = scene.CreateObject("Confetti" + std::to_string(i + 1));
    // Emitters 0 and 1 stand on the left, 2 and 3 on the right, at the same height.
    object.transform().SetLocalPosition({i < 2 ? -2.2f : 2.2f, -4.6f, 0});
    auto& confetti = object.AddComponent<engine::ParticleSystem>();
    confetti.playOnAwake = false;
    confetti.startLifetime = 3.5f;
    // Speeds run 9, 10, 11 and 12, so the two emitters sharing a spot do not throw equally far.
    confetti.startSpeed = 9 + i;
    confetti.startSize = 0.18f;
    confetti.gravityModifier = 0.35f;
    // At 14 particles a second living 3.5 seconds, each emitter settles at about 49 live
    // particles.
    confetti.rateOverTime = 14;
    confetti.spreadAngle = 22;
    confetti.startColor = colours[i];
    confetti.simulationSpace = engine::ParticleSystem::Space::kWorld;
    confetti.sprite = engine::Pictures::LoadSprite("UI/Confetti");
    level.particulasConfetti.push_back(&confetti);
  }
}

// The slots are laid out in small units and the row scaled up, so that the reward table's caption size
// (12 for the longer key words) reads beside the default 14.
constexpr float kSlotScale = 2.5f;

// Builds five slots, each a frame with a picture and a caption, and stores them under the same
// index in three arrays of the controller. Object names count from 1, the arrays from 0.
void BuildRewardSlots(engine::Transform& panel, LevelController& level) {
  auto& row = ui::MakeElement(panel, "Recompensas", Place::At(0.5f, 0.4f, 360, 104));
  // Scaled by 2.5, a 68 unit slot measures 170 on the panel and a size 14 caption reads like 35.
  row.transform().SetLocalScale({kSlotScale, kSlotScale, 1});
  // Leaves 8 units between slots 68 wide. All five span 4 * 76 + 68 = 372 units, or 930 once
  // scaled, which just fits the 940 wide panel; a wider spacing would spill over.
  row.AddComponent<CentredRow>().spacing = 76;
  for (int k = 0; k < 5; ++k) {
    const std::string n = std::to_string(k + 1);
    // This place is provisional: once the slot is shown, CentredRow replaces it with one that
    // depends on how many slots are active.
    auto& slot = ui::MakeImage(row.transform(), "RecompensaSlot" + n,
                               Place::At(0.1f + 0.2f * k, 0.5f, 68, 92), "UI/SlotFrame1");
    auto& picture = ui::MakeImage(slot.transform(), "Recompensa" + n, Place::At(0.5f, 0.62f, 48, 48));
    auto& caption =
        ui::MakeText(slot.transform(), "DescripcionRecompensa" + n, Place::At(0.5f, 0.16f, 68, 24), "", 14,
                     engine::TextAnchor::kMiddleCenter, kInk);
    level.recompensasSlots[k] = &slot.gameObject();
    level.recompensa[k] = &picture;
    level.descripcionRecompensa[k] = &caption;
    // Slots start hidden and are skipped by CentredRow until activated, so a level with fewer
    // rewards shows no empty frames.
    slot.gameObject().SetActive(false);
  }
}

// The box hangs on the canvas rather than in the level-up panel, so it can appear while that panel
// is closed.
void BuildUnlockNotice(engine::Transform& canvas, LevelController& level) {
  auto& box =
      ui::MakePanel(canvas, "NotificacionDesbloqueo", Place::At(0.5f, 0.86f, 820, 170), "UI/Panel", true);
  auto& picture = ui::MakeImage(box.transform(), "Imagen", Place::At(0.13f, 0.5f, 110, 110));
  auto& text = ui::MakeText(box.transform(), "Texto", Place::At(0.58f, 0.5f, 600, 140), "", 36,
                            engine::TextAnchor::kMiddleCenter, kInk);
  text.SetWrap(true);
  auto& hide = box.AddComponent<engine::Button>();  // a tap puts the notice away
  // The listener captures a Ref instead of a plain reference, so it can test whether the box still
  // resolves before hiding it.
  hide.onClick().AddListener([ref = engine::Ref<engine::GameObject>(box)] {
    if (ref) ref->SetActive(false);
  });
  level.notificationBox = &box;
  level.notifBoxImg = &picture;
  level.notifBoxText = &text;
}

}  // namespace

// The controller sits on its own scene object, not on the panel, so hiding the panel does not
// deactivate it. The returned reference belongs to the scene.
LevelController& BuildLevelUpPanel(engine::Scene& scene, engine::Transform& canvas) {
  auto& level = scene.CreateObject("LevelController").AddComponent<LevelController>();
  level.monedasSprite = engine::Pictures::LoadSprite("UI/Coin");
  level.monedasCash = engine::Pictures::LoadSprite("UI/StarCoin");
  level.llaveRoomSprite = engine::Pictures::LoadSprite("UI/Key");
  BuildConfetti(scene, level);
  auto& panel =
      ui::MakePanel(canvas, "PanelSubesDeNivel", Place::At(0.5f, 0.45f, 940, 1000), "UI/Panel", true);
  ui::MakeImage(panel.transform(), "Estrella", Place::At(0.5f, 0.7f, 300, 300), "UI/LevelStar");
  auto& number = ui::MakeText(panel.transform(), "TextoNivelNuevo", Place::At(0.5f, 0.69f, 260, 160), "", 110,
                              engine::TextAnchor::kMiddleCenter, engine::Color::FromBytes(196, 112, 40));
  auto& heading = ui::MakeText(panel.transform(), "DescripcionRecompensas", Place::At(0.5f, 0.55f, 820, 120),
                               "", 44, engine::TextAnchor::kMiddleCenter, kInk);
  heading.SetWrap(true);
  BuildRewardSlots(panel.transform(), level);
  auto close = ui::MakeButton(panel.transform(), "CerrarPanelNivel", Place::At(0.5f, 0.12f, 150, 150), "",
                              "UI/ButtonOk");
  // Closing goes through the controller instead of hiding the panel directly, so whatever it does
  // on closing is not skipped.
  close.button.onClick().AddListener([ref = engine::Ref<LevelController>(level)] {
    if (ref) ref->CierraPanelSubesNivel();
  });
  BuildMayor(canvas, level);
  level.panelSubesDeNivel = &panel;
  level.textoNivelNuevo = &number;
  level.descripcionRecompensas = &heading;
  BuildUnlockNotice(canvas, level);
  return level;
}

LevelBarController& BuildLevelBar(engine::Transform& canvas) {
  auto& back = ui::MakeImage(canvas, "LevelBar", Place::At(0.5f, 0.955f, 620, 56), "UI/ProgressBarBack");
  auto& fill = ui::MakeImage(back.transform(), "Content", Place::Fill(), "UI/ProgressBarFill");
  // A filled image is drawn up to its fill amount, from 0 for empty to 1 for full, so progress is
  // shown by changing that amount and not the width. It starts empty.
  fill.SetType(engine::Image::Type::kFilled);
  fill.SetFillMethod(engine::Image::FillMethod::kHorizontal);
  fill.SetFillAmount(0);
  auto& bar = back.gameObject().AddComponent<LevelBarController>();
  bar.content = &fill;
  return bar;
}

namespace {

// Builds the cell of one line and tier; tier counts from 1. The widgets go into five parallel
// arrays of the book at the position PetAchievements::Index gives, so the cell and the book must
// keep using that same function.
void BuildTrophyCell(engine::Transform& grid, PetAchievements& book, TrophyLine line, int tier) {
  const int i = PetAchievements::Index(line, tier);
  const int row = static_cast<int>(line);
  // Tiers form the columns and lines the rows, the first line on top. Tiers 1 to 3 sit at about
  // 0.17, 0.5 and 0.83 of the width. In the 930 by 1560 viewport that is a pitch of 310 by about
  // 223, leaving narrow gaps round cells of 300 by 218.
  auto& cell = ui::MakeImage(grid, "Logro" + std::to_string(i + 1),
                             Place::At((tier - 0.5f) / 3, 1 - (row + 0.5f) / kTrophyLines, 300, 218),
                             "UI/SlotFrame" + std::to_string(tier));
  auto& picture =
      ui::MakeImage(cell.transform(), "Trofeo", Place::At(0.5f, 0.7f, 104, 104), "UI/TrophyLocked");
  auto& tick = ui::MakeImage(cell.transform(), "Marca", Place::At(0.8f, 0.82f, 56, 56), "UI/Tick");
  auto& title = ui::MakeText(cell.transform(), "Titulo", Place::At(0.5f, 0.36f, 290, 40), "", 26,
                             engine::TextAnchor::kMiddleCenter, kInk);
  auto& desc = ui::MakeText(cell.transform(), "Descripcion", Place::At(0.5f, 0.2f, 290, 36), "", 18,
                            engine::TextAnchor::kMiddleCenter, kInk);
  auto& quantity = ui::MakeText(cell.transform(), "Cantidad", Place::At(0.5f, 0.06f, 290, 34), "", 24,
                                engine::TextAnchor::kMiddleCenter, engine::Color::FromBytes(140, 96, 160));
  // Best fit lets a long title shrink from 26 down to 14, and a description from 18 to 10, instead
  // of overflowing the cell.
  title.SetResizeTextForBestFit(true), title.SetResizeTextMinSize(14), title.SetResizeTextMaxSize(26);
  desc.SetResizeTextForBestFit(true), desc.SetResizeTextMinSize(10), desc.SetResizeTextMaxSize(18);
  book.img_logro[i] = &picture;
  book.check_img_logro[i] = &tick;
  book.logro[i] = &title;
  book.desc_logro[i] = &desc;
  book.quantity_logro[i] = &quantity;
}

}  // namespace

PetAchievements& BuildTrophyBook(engine::Transform& canvas) {
  auto open =
      ui::MakeButton(canvas, "AbrirLibroLogros", Place::At(0.9f, 0.88f, 120, 120), "", "UI/TrophyBook");
  auto& panel = ui::MakePanel(canvas, "PanelLogros", Place::At(0.5f, 0.47f, 1000, 1760), "UI/Panel", true);
  // On an object of its own: the book's start-up must run before the first opening, not with it.
  auto& book =
      ui::MakeElement(canvas, "PetAchievements", Place::At(0, 0, 0, 0)).AddComponent<PetAchievements>();
  auto& viewport = ui::MakeElement(panel.transform(), "Viewport", Place::At(0.5f, 0.52f, 930, 1560));
  auto& grid = ui::MakeElement(viewport.transform(), "Content", Place::Fill());
  // Walks the trophy table, so a line added there gets its three cells without a change here; the
  // row height follows kTrophyLines.
  for (const TrophyLineData& line : TrophyLines())
    for (int tier = 1; tier <= kTrophyTiers; ++tier) BuildTrophyCell(grid.transform(), book, line.line, tier);
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.SetViewport(viewport.GetComponent<engine::RectTransform>());
  scroll.SetContent(grid.GetComponent<engine::RectTransform>());
  scroll.SetHorizontal(false);
  auto close = ui::MakeButton(panel.transform(), "CerrarLibroLogros", Place::At(0.5f, 0.035f, 120, 120), "",
                              "UI/ButtonClose");
  // One Ref serves both listeners, each of which copies it. Opening and closing both go through
  // EstadoPanelLogros, so the book learns of either change.
  const engine::Ref<PetAchievements> ref(book);
  open.button.onClick().AddListener([ref] {
    if (ref) ref->EstadoPanelLogros(true);
  });
  close.button.onClick().AddListener([ref] {
    if (ref) ref->EstadoPanelLogros(false);
  });
  book.panelLogros = &panel;
  book.botonCancelaLibro = &open.button;
  book.scrollRectLogros = &scroll;
  return book;
}

}  // namespace game
