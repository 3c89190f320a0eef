// The account panels laid out for a portrait phone, drawn over the rest of the house canvas.
#include "game/online/account/account_panels.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/online/account/account_log_out.h"
#include "game/online/account/auto_back_up_save_data.h"
#include "game/online/account/backup_controller.h"
#include "game/online/account/redeem_window.h"
#include "game/online/account/small_panels.h"
#include "game/online/account/title_widgets.h"
#include "game/online/account/user_settings.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

using engine::TextAnchor;
using title::OnClick;
using ui::Place;

// Builds the account windows in code and hands their widgets to the managers that drive them.
// BuildAccountPanels adds the managers to one object, links them to each other, then runs one
// builder per window. The builders store panels, texts and buttons in the managers' public fields,
// so a manager can change what is shown without searching the canvas. Taps travel the other way: a
// handler holds an engine::Ref to its manager and tests it before calling. The managers must
// therefore exist before the first builder runs.
engine::Text& Line(engine::Transform& parent, std::string name, const Place& place, int size,
                   TextAnchor alignment = TextAnchor::kMiddleCenter, engine::Color color = title::kInk) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size, alignment, color);
  text.SetRaycastTarget(false);
  return text;
}

// The round back is what the player taps and the toggle's target graphic, while the check is the
// graphic that shows the on state. The check takes no raycasts, so it can't catch a tap meant for
// the back beneath it. It gets 70% of the given size: a 90 by 90 switch has a 63 by 63 check.
engine::Toggle& Switch(engine::Transform& parent, std::string name, const Place& place) {
  engine::Image& back = ui::MakeImage(parent, std::move(name), place, "UI/ButtonRound");
  engine::Image& check =
      ui::MakeImage(back.transform(), "Check",
                    Place::At(0.5f, 0.5f, place.size.x * 0.7f, place.size.y * 0.7f), "UI/Toggle");
  check.SetRaycastTarget(false);
  auto& toggle = back.gameObject().AddComponent<engine::Toggle>();
  toggle.SetTargetGraphic(&back);
  toggle.SetGraphic(&check);
  return toggle;
}

// A panel's close mark under a name of its own, so each can be found.
engine::Button& NamedClose(engine::Transform& panel, std::string name) {
  engine::Button& close = title::CloseButton(panel);
  close.gameObject().SetName(std::move(name));
  return close;
}

// Deduces the type from the object, so a builder can turn a manager reference into a handle that
// its handlers copy and test when the tap comes.
template <class T>
engine::Ref<T> RefTo(T& object) {
  return engine::Ref<T>(&object);
}

// The window's inside, top to bottom: the account, the switches, the flags, the credits and the links.
// The whole of it fits the viewport (nothing clips what scrolls out).
void BuildSettingsContent(engine::Transform& content, UserSettings& settings) {
  // All rows are anchored to the top middle of the content, with y running down as negative
  // numbers. The last row sits at -1430 in a content 1500 high, so another row needs a taller
  // content or tighter spacing, and the viewport's height has to be weighed with it. The handle is
  // copied into each handler below that calls the settings.
  const engine::Ref<UserSettings> owner = RefTo(settings);
  settings.usernameText = &Line(content, "UsernameText", Place::At(0.5f, 1, 820, 60, 0, -40), 34);
  settings.deviceIDText = &Line(content, "DeviceIDText", Place::At(0.5f, 1, 820, 44, 0, -92), 22);
  title::LabelledButton logOut = title::PictureButton(
      content, "CerrarSesionButton", Place::At(0.5f, 1, 500, 110, 0, -180), "UI/ButtonBlue", 44);
  settings.cerrarSesionTextAjustes = logOut.label;
  settings.botonCerrarSesion = logOut.button;
  // The comma operator keeps both calls under the one test: first the button sound, then the
  // panel. Split into two statements without braces, the second call would run even on an empty
  // handle.
  OnClick(*logOut.button, [owner] {
    if (owner) owner->ReproduceSonidoBoton(), owner->EstadoPanelLogOut(true);
  });

  settings.opcionesDeSonidoTxt = &Line(content, "OpcionesDeSonido", Place::At(0.5f, 1, 800, 70, 0, -300), 44);
  settings.sonidoTxt =
      &Line(content, "SonidoText", Place::At(0.5f, 1, 560, 80, -120, -390), 38, TextAnchor::kMiddleLeft);
  settings.sfxTxt =
      &Line(content, "SfxText", Place::At(0.5f, 1, 560, 80, -120, -485), 38, TextAnchor::kMiddleLeft);
  ui::MakeImage(content, "EdicionAvanzadaIcon", Place::At(0.5f, 1, 80, 80, -350, -580), "UI/Settings")
      .SetRaycastTarget(false);
  engine::Toggle& music = Switch(content, "ToggleSonido", Place::At(0.5f, 1, 90, 90, 320, -390));
  engine::Toggle& effects = Switch(content, "ToggleEfectos", Place::At(0.5f, 1, 90, 90, 320, -485));
  engine::Toggle& advanced = Switch(content, "ToggleEdicionAvanzada", Place::At(0.5f, 1, 90, 90, 320, -580));
  // Shows the stored choice without raising the change event, so building the window doesn't count
  // as the player flipping the switch. The sound and effects switches get no starting value in
  // this function.
  advanced.SetIsOnWithoutNotify(GameManager::Current().advancedEdition);
  settings.toggleSonido = &music;
  settings.toggleEfectos = &effects;
  settings.toogleEdicionAvanzada = &advanced;
  // The listener receives the switch's new state, not a request to flip it, and passes it on
  // unchanged.
  music.onValueChanged().AddListener([owner](bool on) {
    if (owner) owner->EstadoSonidos(on);
  });
  effects.onValueChanged().AddListener([owner](bool on) {
    if (owner) owner->EstadoEfectos(on);
  });
  advanced.onValueChanged().AddListener([owner](bool on) {
    if (owner) owner->EstadoEdicionAvanzada(on);
  });

  settings.lenguajeTxt = &Line(content, "LenguajeText", Place::At(0.5f, 1, 800, 70, 0, -690), 44);
  // Only the languages the language file holds get a flag.
  const std::pair<std::string_view, engine::Ref<engine::Image> UserSettings::*> flags[] = {
      {"Spanish", &UserSettings::imgES},
      {"English", &UserSettings::imgEN},
      {"French", &UserSettings::imgJP},
      {"Italiano", &UserSettings::imgIT},
      {"Indonesian", &UserSettings::imgIND},
      {"Arabic", &UserSettings::imgAR},
      {"SimplifiedChinese", &UserSettings::imgRU},
      {"TraditionalChinese", &UserSettings::imgCH}};
  // Lays the flags out four to a row: i % 4 is the column and i / 4, a whole-number division done
  // before the cast, is the row. Arabic at index 5 falls in column 1 of row 1, so x = -300 + 200 =
  // -100 and y = -790 - 120 = -910.
  for (std::size_t i = 0; i < std::size(flags); ++i) {
    const auto& [language, field] = flags[i];
    const float x = -300 + 200.0f * static_cast<float>(i % 4), y = -790 - 120.0f * static_cast<float>(i / 4);
    // The language name serves as part of the object's name, as the picture's path and, below, as
    // the argument for the language change. Changing a name in the table therefore changes all
    // three.
    title::LabelledButton flag =
        title::PictureButton(content, "Flag" + std::string(language), Place::At(0.5f, 1, 150, 100, x, y),
                             "UI/Flags/" + std::string(language));
    // The member pointer from the table picks the field that receives the flag's image. Go by the
    // table and not by the field's ending: imgJP holds the French flag and imgRU the
    // SimplifiedChinese one.
    settings.*field = flag.button->gameObject().GetComponent<engine::Image>();
    // The handler takes its own string, because the loop's names refer to a local table that is
    // gone by the time a tap arrives.
    OnClick(*flag.button, [owner, name = std::string(language)] {
      if (owner) owner->ReproduceSonidoBoton(), owner->ActivaLenguaje(name);
    });
  }

  settings.creditosTxt = &Line(content, "CreditosText", Place::At(0.5f, 1, 800, 70, 0, -1020), 44);
  settings.programacionText = &Line(content, "ProgramacionText", Place::At(0.5f, 1, 800, 56, 0, -1085), 32);
  settings.interfazDeUsuarioText =
      &Line(content, "InterfazDeUsuarioText", Place::At(0.5f, 1, 800, 56, 0, -1140), 32);
  // A credit line that can be tapped: the label goes to the settings like the plain lines around
  // it, while the button is needed here only to bind the handler.
  title::LabelledButton community =
      title::TextLink(content, "ArtistCommunityText", Place::At(0.5f, 1, 800, 56, 0, -1195), 32);
  settings.artistCommunityText = community.label;
  OnClick(*community.button, [owner] {
    if (owner) owner->GoToContirbutions();
  });
  settings.agradecimientoText =
      &Line(content, "AgradecimientoText", Place::At(0.5f, 1, 800, 56, 0, -1250), 32);

  title::LabelledButton support =
      title::TextLink(content, "TechSupportText", Place::At(0.5f, 1, 800, 66, 0, -1330), 38);
  settings.techSupportText = support.label;
  OnClick(*support.button, [owner] {
    if (owner) owner->GoToContactUS();
  });
  const std::pair<const char*, const char*> social[] = {
      {"FacebookPage", "UI/Heart"}, {"FacebookGroup", "UI/Home"}, {"SpecialLink", "UI/Star"}};
  // The three links stand side by side at x = -150, 0 and 150. The handler tells them apart by
  // index alone, so a change in the table's order must be matched in its tests.
  for (std::size_t i = 0; i < std::size(social); ++i) {
    title::LabelledButton link = title::PictureButton(
        content, social[i].first, Place::At(0.5f, 1, 100, 100, -150 + 150.0f * static_cast<float>(i), -1430),
        social[i].second);
    // The index is captured by value since the loop variable doesn't outlive the build. No manager
    // handle is needed, as the calls are static, and the third link's address is looked up at the
    // tap and not while building.
    OnClick(*link.button, [i] {
      if (i == 0) ZQFacebook::facebookpage();
      if (i == 1) ZQFacebook::facebookgroup();
      if (i == 2) ZQFacebook::speciallink(GameSettings::Get().Link("youtube"));
    });
  }
}

// Nests the content in a viewport inside the framed window, and leaves the backup button outside
// the viewport so that it stays put while the content moves. The window is returned because
// BuildRedeemWindow needs it.
engine::GameObject& BuildSettingsWindow(engine::Transform& canvas, UserSettings& settings,
                                        BackupController& backup) {
  engine::Text* header = nullptr;
  engine::GameObject& window = title::FramedPanel(canvas, "VentanaAjustes", {1000, 1800}, &header);
  settings.ventanaAjustes = &window;
  settings.panelConfigTitle = header;
  const engine::Ref<UserSettings> owner = RefTo(settings);
  OnClick(NamedClose(window.transform(), "CerrarAjustes"), [owner] {
    if (owner) owner->ReproduceSonidoBoton(), owner->EstadoVentanaAjustes(false);
  });
  engine::GameObject& viewport =
      ui::MakeElement(window.transform(), "Viewport", Place::At(0.5f, 0.5f, 940, 1500, 0, 30));
  engine::GameObject& content =
      ui::MakeElement(viewport.transform(), "Content", Place::At(0.5f, 1, 940, 1500));
  // Moves the pivot to the top middle, the same point as the anchor, so the content hangs from the
  // viewport's upper edge and a change of height would extend it downwards.
  content.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
  BuildSettingsContent(content.transform(), settings);
  // Content and viewport are both 1500 high, so at rest every row is in view. Horizontal movement
  // is switched off.
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.SetViewport(viewport.GetComponent<engine::RectTransform>());
  scroll.SetContent(content.GetComponent<engine::RectTransform>());
  scroll.SetHorizontal(false);
  settings.scrollRectSettings = &scroll;
  // The backup panel opens from the window too.
  const engine::Ref<BackupController> saver = RefTo(backup);
  // Opening the backup panel needs no separate call to close this window: EstadoPanelBackup(true)
  // does that through its own link to the settings.
  title::LabelledButton open = title::PictureButton(
      window.transform(), "BackupButton", Place::At(0.5f, 0, 500, 100, 0, 75), "UI/ButtonYellow", 40);
  open.label->SetColor(title::kInk);
  // Read from the language table once, at build time; unlike the other labels of this window, this
  // one isn't stored in a manager's field.
  open.label->SetText(CurrentLanguage::Table().getString("label_backup_title"));
  OnClick(*open.button, [saver] {
    if (saver) saver->EstadoPanelBackup(true);
  });
  return window;
}

// Builds a hidden-character field whose text goes to one callback on each change as well as at the
// end of editing. The manager thus already holds the latest text if the button is tapped while the
// field is still being edited.
engine::InputField& PasswordField(engine::Transform& panel, const Place& place,
                                  std::function<void(const std::string&)> keep) {
  engine::InputField& field =
      title::EntryField(panel, "PasswordField", place, engine::InputField::ContentType::kPassword);
  // The first listener gets a copy and the second takes the original. Moving first would leave
  // nothing dependable to register the second time.
  field.onEndEdit().AddListener(keep);
  field.onValueChanged().AddListener(std::move(keep));
  return field;
}

// Splits the panel between two managers: UserSettings keeps the panel, its texts and the button,
// while AccountLogOut receives the password and keeps the warning line. The button calls
// UserSettings::Desloguear, and the settings reach the log-out steps through the link set in
// BuildAccountPanels.
void BuildLogOutPanel(engine::Transform& canvas, UserSettings& settings, AccountLogOut& steps) {
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(canvas, "PanelLogOut", {920, 1000}, &header);
  settings.panelLogOut = &panel;
  settings.TitlePanelLogOut = header;
  engine::Transform& root = panel.transform();
  settings.descPanelLogOut = &Line(root, "DescPanelLogOut", Place::At(0.5f, 1, 800, 220, 0, -260), 38);
  settings.textoTypePass = &Line(root, "TextoTypePass", Place::At(0.5f, 1, 800, 70, 0, -420), 36);
  const engine::Ref<AccountLogOut> road = RefTo(steps);
  PasswordField(root, Place::At(0.5f, 1, 700, 100, 0, -510), [road](const std::string& typed) {
    if (road) road->GetPassword(typed);
  });
  engine::Text& wrong = Line(root, "TextoWrongPass", Place::At(0.5f, 1, 800, 60, 0, -600), 32,
                             TextAnchor::kMiddleCenter, title::kWarning);
  // Built inactive, so the panel doesn't open with a warning about a password that nobody has
  // typed yet.
  wrong.gameObject().SetActive(false);
  steps.textoWrongPass = &wrong;
  title::LabelledButton button =
      title::PictureButton(root, "BotonLogOut", Place::At(0.5f, 0, 520, 120, 0, 110), "UI/ButtonBlue", 44);
  settings.botonLogOutBtn = button.button;
  settings.botonLogOut = button.label;
  const engine::Ref<UserSettings> owner = RefTo(settings);
  OnClick(*button.button, [owner] {
    if (owner) owner->Desloguear();
  });
  OnClick(NamedClose(root, "CerrarLogOut"), [owner] {
    if (owner) owner->EstadoPanelLogOut(false);
  });
}

// Everything on this panel belongs to BackupController: typing feeds GetPass, the save button
// starts SubeArchivo, and the close mark goes through EstadoPanelBackup(false), which also hides
// the result line and the loading picture.
void BuildBackupPanel(engine::Transform& canvas, BackupController& backup) {
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(canvas, "PanelBackup", {920, 1040}, &header);
  backup.panelBackup = &panel;
  engine::Transform& root = panel.transform();
  backup.textTitle = header;
  backup.textDescription = &Line(root, "TextDescription", Place::At(0.5f, 1, 800, 240, 0, -270), 36);
  backup.insertPWDText = &Line(root, "InsertPWDText", Place::At(0.5f, 1, 800, 70, 0, -440), 36);
  const engine::Ref<BackupController> owner = RefTo(backup);
  PasswordField(root, Place::At(0.5f, 1, 700, 100, 0, -530), [owner](const std::string& typed) {
    if (owner) owner->GetPass(typed);
  });
  engine::Text& result = Line(root, "TextSuccessUpload", Place::At(0.5f, 1, 800, 60, 0, -620), 34);
  result.gameObject().SetActive(false);
  // The same line is stored twice on purpose: the controller writes the wording through the text
  // and shows or hides it through the object.
  backup.textSuccessUpload = &result;
  backup.textSuccessGO = &result.gameObject();
  // Sits at the save button's height, to its right. The button is 520 wide and reaches 260 from
  // the middle; the 90 wide star centred at 330 begins at 285, so the two don't overlap.
  engine::Image& loading = ui::MakeImage(root, "LoadingImg", Place::At(0.5f, 0, 90, 90, 330, 125), "UI/Star");
  loading.SetRaycastTarget(false);
  loading.gameObject().SetActive(false);
  backup.loadingImg = &loading.gameObject();
  title::LabelledButton save = title::PictureButton(
      root, "SaveBackupButton", Place::At(0.5f, 0, 520, 120, 0, 125), "UI/ButtonBlue", 44);
  backup.saveBackupButton = save.button;
  backup.saveTextButton = save.label;
  OnClick(*save.button, [owner] {
    if (owner) owner->SubeArchivo();
  });
  OnClick(NamedClose(root, "CerrarBackup"), [owner] {
    if (owner) owner->EstadoPanelBackup(false);
  });
}

// One panel serves several features. GetGifts keeps it and closes it, and
// BackupController::FailAndClose shows it through the same field, so it must be stored there
// before a backup can report a failure.
void BuildErrorPanel(engine::Transform& canvas, GetGifts& gifts) {
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(canvas, "PanelErrorConexion", {860, 640}, &header);
  auto& texts = panel.AddComponent<PanelError>();
  texts.titulo = header;
  texts.descripcion = &Line(panel.transform(), "Descripcion", Place::At(0.5f, 0.5f, 760, 300, 0, -20), 40);
  const engine::Ref<GetGifts> mailbox = RefTo(gifts);
  OnClick(NamedClose(panel.transform(), "CerrarError"), [mailbox] {
    if (mailbox) mailbox->DesactivaPanelError();
  });
  gifts.panelError = &panel;
}

// Anchored to the canvas's lower left corner and set to ignore raycasts, so that it can't take
// taps. No field keeps the picture here; it is reached through the component added last.
void BuildUploadIndicator(engine::Transform& canvas) {
  engine::Image& indicator =
      ui::MakeImage(canvas, "ProcesandoSubida", Place::At(0, 0, 110, 110, 80, 330), "UI/Heart");
  indicator.SetRaycastTarget(false);
  indicator.gameObject().AddComponent<ProcesandoSubidaGO>();
}

}  // namespace

// Makes a full-size holder with the dimming layer first and the card after it. It comes back
// active, and the caller decides when it is seen: BuildAccountPanels hides it at once.
engine::GameObject& BuildSavingTip(engine::Transform& canvas) {
  engine::GameObject& holder = ui::MakeElement(canvas, "CanvasSavingTip", Place::Fill());
  ui::MakeImage(holder.transform(), "Dim", Place::Fill(), {}, title::kDim);
  engine::Image& card = ui::MakeImage(holder.transform(), "Tip", Place::At(0.5f, 0.5f, 880, 760), "UI/Panel");
  auto& tip = holder.AddComponent<SavingTip>();
  // Points at the holder and not at the card, so the dimming layer and the card can be switched
  // off together.
  tip.canvas = &holder;
  tip.textoTip = &Line(card.transform(), "TextoTip", Place::At(0.5f, 1, 780, 260, 0, -170), 38);
  tip.textoTip2 = &Line(card.transform(), "TextoTip2", Place::At(0.5f, 1, 780, 220, 0, -420), 34);
  const engine::Ref<SavingTip> owner = RefTo(tip);
  OnClick(NamedClose(card.transform(), "CerrarTip"), [owner] {
    if (owner) owner->DisableCanvas();
  });
  return holder;
}

// Call it once per canvas, since each call adds a further set of managers and panels. What it
// looks up, namely DataValues, PanelBaneo and SettingsButton, may be absent; the matching link is
// then left out and the rest is still built.
void BuildAccountPanels(engine::Transform& canvas, engine::GameObject& managers,
                        const AccountPanelLinks& links) {
  auto& settings = managers.AddComponent<UserSettings>();
  auto& steps = managers.AddComponent<AccountLogOut>();
  auto& backup = managers.AddComponent<BackupController>();
  managers.AddComponent<AutoBackUpSaveData>();
  // Hidden until the house start-up shows it, once per run.
  engine::GameObject& savingTip = BuildSavingTip(canvas);
  savingTip.SetActive(false);
  // Without a DataValues on the managers object, the tip stays hidden and no field leads to it.
  if (auto* values = managers.GetComponent<DataValues>()) values->canvasSavingTip = &savingTip;
  // Links the managers before any window exists, so no handler bound later can meet a half-joined
  // set. AccountLogOut and UserSettings point at each other, and both AccountLogOut and
  // BackupController share the same data and gifts objects.
  steps.data = &links.data;
  steps.userSettings = &settings;
  steps.getGifts = &links.gifts;
  steps.guardaInventariosMascota = links.guardaInventariosMascota;
  settings.logOut = &steps;
  backup.data = &links.data;
  backup.userSettings = &settings;
  backup.getGifts = &links.gifts;

  // The ban panel is already part of the canvas and is found by name, as are its two texts.
  // BackupController::ShowBanPanel writes to these fields, so renaming one of the objects leaves
  // its field unset.
  if (engine::Transform* ban = canvas.Find("PanelBaneo")) {
    backup.panelBaneo = &ban->gameObject();
    if (engine::Transform* t = ban->Find("Titulo"))
      backup.tituloPanelBaneoText = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* d = ban->Find("Descripcion"))
      backup.descPanelBaneoText = d->gameObject().GetComponent<engine::Text>();
  }

  // Runs before BuildRedeemWindow, which takes the finished settings window as an argument.
  engine::GameObject& window = BuildSettingsWindow(canvas, settings, backup);
  BuildRedeemWindow(canvas, window, settings);
  BuildLogOutPanel(canvas, settings, steps);
  BuildBackupPanel(canvas, backup);
  BuildErrorPanel(canvas, links.gifts);
  BuildUploadIndicator(canvas);
  // The opener also comes with the canvas. It needs both the name and a Button component; if
  // either is lacking, nothing is bound here and the window has to be opened by other means.
  if (engine::Transform* opener = canvas.Find("SettingsButton"))
    if (auto* button = opener->gameObject().GetComponent<engine::Button>()) {
      const engine::Ref<UserSettings> owner = RefTo(settings);
      OnClick(*button, [owner] {
        if (owner) owner->ReproduceSonidoBoton(), owner->EstadoVentanaAjustes(true);
      });
    }
}

}  // namespace game
