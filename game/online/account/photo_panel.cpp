// The hidden list keeps its order: entry 8 is an object that stays hidden after a photo (the edit mode's
// close button) and entry 12 the called pet's action panel.
#include "game/online/account/photo_panel.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"
#include "game/online/account/native_share.h"
#include "game/online/account/title_widgets.h"
#include "game/online/account/user_settings.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

// Entries 0 to 12 by name (a name the scene lacks keeps its place empty), then the ones after.
// The restore shows every other entry again, so the list holds only what every house scene shows.
constexpr std::string_view kHiddenList[] = {
    "CoinsPanel",       "PetName",        "SettingsButton",     "HelpButton",      "DockPanel",
    "LeftButtonCam",    "RightButtonCam", "CityMapButton",      "CancelInvButton", "BotonClima",
    "AbrirLibroLogros", "StatusNeeds",    "PanelAccionesVisita"};
// Those a scene has (the visited home's book, a garden's buttons and clock); the panel itself is hidden for
// the photo and closed after it.
constexpr std::string_view kHiddenAfter[] = {"PanelFotografia",  "PhotoButton",  "LeaderBoardRanking",
                                             "BiografiaPetIcon", "ReportButton", "TreeInfoButton",
                                             "PlotPanelButton",  "GardenClock"};

// The backdrop reaches past the widest framing of any room.
constexpr float kBackdropScale = 30, kTapeScale = 10;

// The picture is an object of the scene, not of the canvas, so its size on screen follows the
// camera's framing. It starts inactive, and the returned renderer is what the component keeps hold
// of.
engine::SpriteRenderer& WorldPicture(engine::Scene& scene, std::string name, std::string_view sprite,
                                     float scale) {
  engine::GameObject& object = scene.CreateObject(std::move(name));
  object.transform().SetLocalScale({scale, scale, 1});
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Pictures::SpriteOrPlaceholder(sprite));
  object.SetActive(false);
  return renderer;
}

// Takes no touches even once it is shown, so it cannot block what lies under it. Returning the
// same image lets the call wrap its creation.
engine::Image& Hidden(engine::Image& image) {
  image.SetRaycastTarget(false);
  image.gameObject().SetActive(false);
  return image;
}

// The first loop stores an empty reference for a missing name, because NativeShare picks out
// entries 8 and 12 by position. In a scene without "StatusNeeds", entry 11 is empty and
// "PanelAccionesVisita" is still entry 12.
void FillHiddenList(NativeShare& share, engine::Transform& canvas) {
  for (std::string_view name : kHiddenList) {
    engine::Transform* found = canvas.Find(name);
    share.canvasRoomObjetosAOcultar.emplace_back(found ? &found->gameObject() : nullptr);
  }
  // Entries after 12 are not singled out by position, so missing names can simply be left out.
  for (std::string_view name : kHiddenAfter)
    if (engine::Transform* found = canvas.Find(name))
      share.canvasRoomObjetosAOcultar.emplace_back(&found->gameObject());
}

// Builds one mode button whose press plays the photo sound, if the settings are found, and then
// runs the given NativeShare method. The handler looks its owner up at each press, so a press
// after the component is gone does nothing. The label is returned for the caller to store.
template <class Call>
engine::Text* ModeButton(engine::Transform& panel, std::string name, float y, engine::Ref<NativeShare> owner,
                         Call call) {
  title::LabelledButton button =
      title::PictureButton(panel, std::move(name), Place::At(0.5f, 1, 600, 120, 0, y), "UI/ButtonBlue", 44);
  OnClick(*button.button, [owner, call] {
    NativeShare* share = owner.Get();
    if (!share) return;
    if (UserSettings* settings = SceneManager(*share, &ScriptManager::userSettings))
      settings->ReproduceSonidoFoto();
    (share->*call)();
  });
  return button.label;
}

// Creates the panel's widgets and stores them in the component's fields. The dimming image is made
// before the panel, so as an earlier sibling it lies beneath it.
void BuildPanel(engine::Transform& canvas, NativeShare& share) {
  engine::Image& dim = ui::MakeImage(canvas, "ImagenBloqueadoraFoto", Place::Fill(), {}, {0, 0, 0, 0.6f});
  dim.gameObject().SetActive(false);
  share.imagenBloqueadora = &dim;
  // FramedPanel hands its title text back through this pointer.
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(canvas, "PanelFotografia", {900, 1080}, &header);
  share.PanelFotografia = &panel;
  share.tituloCamPanel = header;
  engine::Transform& root = panel.transform();
  const engine::Ref<NativeShare> owner(&share);
  // The y values step down by 145 from the panel's top: each button is 120 high, which leaves a
  // gap of 25.
  share.retratoText = ModeButton(root, "RetratoButton", -200, owner, &NativeShare::FotoRetrato);
  share.retratoBText = ModeButton(root, "RetratoBlancoButton", -345, owner, &NativeShare::FotoRetratoBlanco);
  share.habitacionText = ModeButton(root, "HabitacionButton", -490, owner, &NativeShare::FotoHabitacion);
  share.pantallaText = ModeButton(root, "PantallaButton", -635, owner, &NativeShare::FotoPantalla);
  // Of the four mode labels, this one gets its text here; the others are only stored.
  if (engine::Text* room = share.habitacionText.Get())
    room->SetText(CurrentLanguage::Table().getString("label_room"));
  // Entry 0 is the picture for the option off and entry 1 for on. The button below starts with the
  // "on" picture, which has to agree with the check mark's first state.
  share.PCPSP = {engine::Pictures::SpriteOrPlaceholder("UI/PhotoWithPetOff"),
                 engine::Pictures::SpriteOrPlaceholder("UI/PhotoWithPetOn")};
  title::LabelledButton withPet =
      title::PictureButton(root, "ConPetButton", Place::At(0.5f, 0, 150, 150, 0, 150), "UI/PhotoWithPetOn");
  share.PCPS = withPet.button->gameObject().GetComponent<engine::Image>();
  engine::Image& check = ui::MakeImage(withPet.button->transform(), "ConPetCheck",
                                       Place::At(1, 0, 70, 70, -10, 10), "UI/PhotoCheck");
  // The mark lies over the button, so it is left out of touch handling and a tap on it still
  // counts for the button.
  check.SetRaycastTarget(false);
  share.PCP = &check.gameObject();  // the screen photo shows the pet until the option is turned off
  OnClick(*withPet.button, [owner] {
    if (NativeShare* s = owner.Get()) s->FotoPantallaConPet();
  });
  engine::Button& close = title::CloseButton(root);
  close.gameObject().SetName("CerrarFoto");
  // Leaving goes through the component and does not just hide the panel here, so anything tied to
  // closing belongs in Salir.
  OnClick(close, [owner] {
    if (NativeShare* s = owner.Get()) s->Salir();
  });
}

}  // namespace

// With the neighbour at index 4 the button goes to 5: above the neighbour and below later
// siblings. If the neighbour is not found, the button keeps its current place.
void StandBeside(engine::Transform& button, engine::Transform& canvas, std::string_view neighbour) {
  if (engine::Transform* beside = canvas.Find(neighbour))
    button.SetSiblingIndex(beside->GetSiblingIndex() + 1);
}

// The component is added first because the later steps fill its fields. The opener and the panel
// must exist before the hidden list is filled, since both are looked up there by name.
NativeShare& BuildPhotoPanel(engine::Scene& scene, engine::Transform& canvas, engine::GameObject& managers,
                             const PhotoPanelLinks& links) {
  auto& share = managers.AddComponent<NativeShare>();
  share.ShareMessage = CurrentLanguage::Table().getString("label_camera_title");
  share.ItemsInRoom = &links.itemsInRoom;
  share.LuzRoom = &links.luzRoom;
  share.FotoRetratoImg = &WorldPicture(scene, "FotoRetratoImg", "Photo/Backdrop", kBackdropScale);
  share.TapeWall = &WorldPicture(scene, "TapeWall", "Photo/TapeWall", kTapeScale);
  title::LabelledButton opener =
      title::PictureButton(canvas, "PhotoButton", Place::At(0, 1, 110, 110, 80, -895), "UI/Camera");
  // A new child starts last, above everything built so far; moving it keeps the camera button from
  // covering those panels.
  StandBeside(opener.button->transform(), canvas, "BotonClima");
  // Neither the tag nor the logo is in the hidden lists, so hiding those entries leaves these two
  // alone.
  share.tagFoto = &Hidden(ui::MakeImage(canvas, "FotoTag", Place::At(1, 0, 200, 130, -120, 90), "Photo/Tag"))
                       .gameObject();
  share.HLogo = &Hidden(ui::MakeImage(canvas, "HLogo", Place::At(0.5f, 1, 260, 180, 0, -110), "Photo/Logo"))
                     .gameObject();
  BuildPanel(canvas, share);
  // Must follow BuildPanel: a name not yet on the canvas would be left out of the list for good.
  FillHiddenList(share, canvas);
  const engine::Ref<NativeShare> owner(&share);
  // The pet is looked up again before each opening, so the modes work with the pet present now and
  // not one found earlier.
  OnClick(*opener.button, [owner] {
    if (NativeShare* s = owner.Get()) s->start(), s->MuestraPanelFoto();
  });
  return share;
}

}  // namespace game
