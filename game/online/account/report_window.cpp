/*
 * Builds the report button, the report window and the thanks window on the canvas, and ties them
 * to one ReportUser component. The windows are made without their texts: ReportUser writes those
 * each time it opens one, through the references stored here. Every click handler only calls a
 * method of that component, which shows or hides the windows and sends the report.
 */
#include "game/online/account/report_window.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/scenes/ui_kit.h"
#include "game/online/account/photo_panel.h"
#include "game/online/account/report_user.h"
#include "game/online/account/title_widgets.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

// The text starts empty and is filled by ReportUser when the window opens. It takes no touches, so
// it cannot block what lies beneath it.
engine::Text& Description(engine::Transform& panel, std::string name) {
  engine::Text& text = ui::MakeText(panel, std::move(name), Place::At(0.5f, 0.5f, 760, 380, 0, 20), "", 40,
                                    engine::TextAnchor::kMiddleCenter, title::kInk);
  text.SetRaycastTarget(false);
  return text;
}

// Both windows get their close button from the same helper, so each is renamed to be told apart in
// the object tree.
engine::Button& NamedClose(engine::Transform& panel, std::string name) {
  engine::Button& close = title::CloseButton(panel);
  close.gameObject().SetName(std::move(name));
  return close;
}

}  // namespace

ReportUser& BuildReportWindows(engine::Transform& canvas, engine::GameObject& managers) {
  auto& report = managers.AddComponent<ReportUser>();
  // The handlers copy this reference and test it at each click, so a click that finds no component
  // does nothing.
  const engine::Ref<ReportUser> owner(&report);
  title::LabelledButton opener =
      title::PictureButton(canvas, "ReportButton", Place::At(1, 1, 110, 110, -80, -630), "UI/ReportFlag");
  StandBeside(opener.button->transform(), canvas, "SettingsButton");
  OnClick(*opener.button, [owner] {
    if (ReportUser* r = owner.Get()) r->EstadoVentanaReporte(true);
  });

  // One pointer serves both windows. The second FramedPanel call overwrites it, so the first
  // header must be stored in the component before that.
  engine::Text* header = nullptr;
  engine::GameObject& window = title::FramedPanel(canvas, "PanelReporte", {900, 900}, &header);
  report.panelReporte = &window;
  report.tituloPanelReporte = header;
  report.descripcionReportar = &Description(window.transform(), "DescripcionReportar");
  title::LabelledButton send = title::PictureButton(
      window.transform(), "BotonReportar", Place::At(0.5f, 0, 480, 120, 0, 110), "UI/ButtonBlue", 44);
  report.BotonReporte = send.button;
  report.textBotonReportar = send.label;
  OnClick(*send.button, [owner] {
    if (ReportUser* r = owner.Get()) r->Reportar();
  });
  OnClick(NamedClose(window.transform(), "CerrarReporte"), [owner] {
    if (ReportUser* r = owner.Get()) r->EstadoVentanaReporte(false);
  });

  engine::GameObject& thanks = title::FramedPanel(canvas, "PanelReporteExitoso", {860, 760}, &header);
  report.panelReporteExitoso = &thanks;
  report.tituloReporteExitoso = header;
  report.descripcionReporteExitoso = &Description(thanks.transform(), "DescripcionReporteExitoso");
  OnClick(NamedClose(thanks.transform(), "CerrarReporteExitoso"), [owner] {
    if (ReportUser* r = owner.Get()) r->EstadoVentanaReporteExitoso(false);
  });
  return report;
}

}  // namespace game
