/*
 * Builds the visit window at run time and ties it to a Visiting component added to the managers
 * object. The blocker, the window, the question, the accept button and the loading mark are stored
 * in that component, which later shows, hides or locks them. Presses come back through Bind to its
 * public methods. Both the window and the loading mark are switched off before the builder
 * returns.
 */
#include "game/online/social/visit_window.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/online/account/panel_texts.h"
#include "game/online/account/title_widgets.h"
#include "game/online/social/visiting.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

// A press calls `call` on the visit while it lives.
template <typename Call>
void Bind(engine::Button& button, Visiting& visit, Call call) {
  // The handler holds a Ref and resolves it at each press, so a button that outlives the component
  // does nothing.
  const engine::Ref<Visiting> owner(&visit);
  OnClick(button, [owner, call] {
    if (Visiting* v = owner.Get()) call(*v);
  });
}

}  // namespace

Visiting& BuildVisitWindow(engine::Transform& canvas, engine::GameObject& managers) {
  auto& visit = managers.AddComponent<Visiting>();
  visit.imagenBloqueadoraVisitas = &title::Blocker(canvas, "ImagenBloqueadoraVisitas");
  engine::Text* header = nullptr;
  engine::GameObject& window = title::FramedPanel(canvas, "VentanaVisita", {880, 620}, &header);
  window.SetActive(false);
  visit.ventanaVisita = &window;
  // header stays null if the panel hands none back, hence the test.
  if (header) header->SetText(account::Localised("label_visit_home"));
  engine::Text& question =
      ui::MakeText(window.transform(), "TextoVisita", Place::At(0.5f, 0.5f, 740, 220, 0, 40), "", 44,
                   engine::TextAnchor::kMiddleCenter, title::kInk);
  question.SetRaycastTarget(false);
  visit.textoVisita = &question;

  title::LabelledButton accept = title::PictureButton(
      window.transform(), "BotonVisitar", Place::At(0.5f, 0, 420, 120, 70, 100), "UI/ButtonGreen", 44);
  if (accept.label) accept.label->SetText(account::Localised("label_visit_home"));
  visit.botonCancelaConfirmaVisita = accept.button;
  Bind(*accept.button, visit, [](Visiting& v) { v.AceptaVisita(); });
  // The object name is a contract: Visiting::ShowRemoveButton finds this button by it, directly
  // under the window.
  title::LabelledButton remove = title::PictureButton(
      window.transform(), "RemoveFriendButton", Place::At(0.5f, 0, 110, 110, -240, 100), "UI/FriendRemove");
  Bind(*remove.button, visit, [](Visiting& v) { v.EliminarAmigo(); });
  engine::Button& close = title::CloseButton(window.transform());
  close.gameObject().SetName("CerrarVisita");
  Bind(close, visit, [](Visiting& v) { v.DeclinaVisita(); });

  engine::Image& loading = ui::MakeImage(window.transform(), "CargandoPerfilForaneo",
                                         Place::At(0.5f, 0.5f, 140, 140, 0, 40), "UI/FriendLoading");
  // The mark lies over the question in the window's middle and takes no presses itself.
  loading.SetRaycastTarget(false);
  loading.gameObject().SetActive(false);
  visit.cargandoPerfilForaneoImgGO = &loading.gameObject();
  return visit;
}

}  // namespace game
