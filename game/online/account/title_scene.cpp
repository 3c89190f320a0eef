// The title screen laid out for a portrait phone: main buttons over the title picture, and the panels.
#include "game/online/account/title_scene.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/package_archive.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "engine/text/arabic_shaper.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/fading.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/world/title_night_look.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/account/login.h"
#include "game/online/account/player_ban.h"
#include "game/online/account/sign_up.h"
#include "game/online/account/title_widgets.h"
#include "game/pet/creator/check_pet_creation.h"

namespace game {
namespace {

using engine::TextAnchor;
using title::OnClick;
using title::PictureButton;
using title::TextLink;
using ui::Place;

constexpr std::string_view kMascot = "ItemIcons/CandyTeddyBearPlushieIcon";
const engine::Color kPaper = engine::Color::FromBytes(250, 238, 226);

// The parts the Build functions share. It lives only while BuildMainTitle runs, so click handlers
// must capture the components themselves and not a Title.
struct Title {
  MainTitleScript& script;
  Login& login;
  SignUp& signUp;
  engine::Transform& canvas;
};

// A label the language switch refreshes besides the controller's own.
void Keyed(MainTitleScript& script, engine::Text* label, std::string key) {
  // A null label is dropped silently, so callers may pass the result of Get() directly, but a
  // label registered before it exists is lost.
  if (label) script.sceneLabels.emplace_back(label, std::move(key));
}

// The label is made empty and the controller writes its text. y counts from the panel's top edge,
// so negative values go down.
engine::Text& FieldLabel(engine::Transform& panel, std::string name, float y) {
  return ui::MakeText(panel, std::move(name), Place::At(0.5f, 1, 760, 70, 0, y), "", 40,
                      TextAnchor::kMiddleCenter, title::kInk);
}

// Long translations shrink from size 36 down to 22 to stay within the box. The line starts hidden
// and without text; the form's checks show it.
engine::GameObject& WarningLine(engine::Transform& panel, std::string name, float y) {
  engine::Text& line = ui::MakeText(panel, std::move(name), Place::At(0.5f, 1, 780, 90, 0, y), "", 36,
                                    TextAnchor::kMiddleCenter, title::kWarning);
  line.SetResizeTextForBestFit(true);
  line.SetResizeTextMinSize(22);
  line.SetResizeTextMaxSize(36);
  line.gameObject().SetActive(false);
  return line.gameObject();
}

// The sun and two clouds in the sky of the title picture; by night the moon, the night picture and no
// clouds.
void BuildSky(engine::Transform& canvas, engine::Image& background) {
  engine::Image& sun = ui::MakeImage(canvas, "Sol", Place::At(0, 1, 180, 180, 170, -600), "Sky/Sun");
  sun.SetRaycastTarget(false);
  // The night look reuses the day's objects: it is given the sun and background images together
  // with the names of the pictures for the night. Only the clouds are listed as objects to hide.
  auto& night = background.gameObject().AddComponent<TimeControllerMainTitle>();
  night.rendererSol = &sun;
  night.rendererimagenFondo = &background;
  night.moonPicture = "Sky/Moon";
  night.nightBackgroundPicture = "Backgrounds/TitleNight";
  for (const Place& place : {Place::At(1, 1, 260, 140, -170, -560), Place::At(0, 1, 220, 120, 150, -860)}) {
    engine::Image& cloud = ui::MakeImage(canvas, "Nube", place, "Sky/Cloud");
    cloud.SetRaycastTarget(false);
    night.objetosAOcultar.push_back(&cloud.gameObject());
  }
}

void BuildBackdrop(Title& t) {
  // The title picture is wider than the phone: cover the height and let the sides run off.
  engine::Image& background =
      ui::MakeImage(t.canvas, "Fondo", Place::At(0.5f, 0.5f, 3414, 1920), "Backgrounds/Title");
  // The background fills the whole screen, so it must not take touches. It is made before
  // everything else on the canvas and therefore lies behind it.
  background.SetRaycastTarget(false);
  BuildSky(t.canvas, background);
  engine::Image& logo =
      ui::MakeImage(t.canvas, "Logo", Place::At(0.5f, 1, 900, 250, 0, -330), "UI/PanelHeader");
  logo.SetRaycastTarget(false);
  ui::MakeText(logo.transform(), "GameName", Place::Fill(), "Pet House", 130, TextAnchor::kMiddleCenter,
               engine::Color::White())
      .SetRaycastTarget(false);
  ui::MakeImage(t.canvas, "Mascot", Place::At(0.5f, 0.5f, 480, 480, 0, 250), kMascot).SetRaycastTarget(false);
}

void BuildMainButtons(Title& t) {
  MainTitleScript& s = t.script;
  auto newGame =
      PictureButton(t.canvas, "NewGameButton", Place::At(0.5f, 0, 760, 170, 0, 820), "UI/ButtonPink", 60);
  // The controller keeps the labels of the three main buttons and writes them itself. The two
  // links further down have no such field and are registered through Keyed instead.
  s.newGameButtonLabel = newGame.label;
  OnClick(*newGame.button, [&s] { s.ActivarPanelRegistro(); });
  auto proceed =
      PictureButton(t.canvas, "ContinueButton", Place::At(0.5f, 0, 760, 170, 0, 620), "UI/ButtonBlue", 60);
  s.continueButtonLabel = proceed.label;
  OnClick(*proceed.button, [&s] { s.ActivarPanelLogin(); });
  auto guest = PictureButton(t.canvas, "GuestButton", Place::At(0.5f, 0, 640, 140, 0, 440), "UI/ButtonYellow",
                             48, title::kInk);
  s.accederComoInvitadoTextButtonMainScreen = guest.label;
  OnClick(*guest.button, [&s] { s.EstadoPanelInvitado(true); });

  auto terms = TextLink(t.canvas, "TermsLink", Place::At(0.5f, 0, 900, 70, 0, 250), 36);
  Keyed(s, terms.label, "label_terminos_y_condiciones");
  OnClick(*terms.button, [&s] { s.GoToTerminos(); });
  auto privacy = TextLink(t.canvas, "DataCollectionLink", Place::At(0.5f, 0, 900, 70, 0, 170), 36);
  Keyed(s, privacy.label, "label_recoleccion_datos");
  OnClick(*privacy.button, [&s] { s.ActivaTextoColeccionDeDatos(); });
}

void BuildCornerButtons(Title& t) {
  MainTitleScript& s = t.script;
  auto language =
      PictureButton(t.canvas, "LanguageButton", Place::At(1, 1, 150, 100, -110, -90), "UI/Flags/English");
  // The flag is the button's own image, kept by the controller so that it can be changed with the
  // language. The English flag is only the picture it starts with.
  s.imgMainLen = language.button->gameObject().GetComponent<engine::Image>();
  OnClick(*language.button, [&s] { s.EstadoPanelLenguajes(); });
  // Both states of the sound switch are loaded here and kept by the controller. The button itself
  // is made with the "on" picture.
  s.botonSonidoAct = engine::Pictures::SpriteOrPlaceholder("UI/ToggleOn");
  s.botonSonidoDesac = engine::Pictures::SpriteOrPlaceholder("UI/Toggle");
  auto sound = PictureButton(t.canvas, "SoundButton", Place::At(1, 1, 150, 76, -290, -90), "UI/ToggleOn");
  s.sonidoButton = sound.button;
  OnClick(*sound.button, [&s] { s.SwitchSonido(); });
  // The note sign tells what the switch is for without a text to translate. It sits 110 units
  // further left than the switch, at -400 against -290, and takes no touches.
  ui::MakeText(t.canvas, "SoundMark", Place::At(1, 1, 70, 90, -400, -90), "\u266A", 60,
               TextAnchor::kMiddleCenter, engine::Color::White())
      .SetRaycastTarget(false);
  auto credits = PictureButton(t.canvas, "CreditsButton", Place::At(0, 1, 110, 110, 100, -90), "UI/Star");
  OnClick(*credits.button, [&s] { s.PanelCreditosEstado(true); });
  auto social = PictureButton(t.canvas, "SocialButton", Place::At(0, 1, 110, 110, 240, -90), "UI/Heart");
  OnClick(*social.button, [&s] { s.GoToFBFanPage(); });
}

// The terms and data-collection links at the foot of a form panel.
template <class LabelRef>
void AddLegalLinks(engine::Transform& p, MainTitleScript& s, LabelRef& termsLabel, LabelRef& privacyLabel) {
  // The offsets count from the panel's bottom edge, so the links keep their place at the foot of
  // panels of different heights. The labels go back through the references, as each panel has its
  // own pair of fields.
  auto terms = TextLink(p, "TermsLink", Place::At(0.5f, 0, 700, 60, 0, 215), 32);
  termsLabel = terms.label;
  OnClick(*terms.button, [&s] { s.GoToTerminos(); });
  auto privacy = TextLink(p, "DataCollectionLink", Place::At(0.5f, 0, 700, 60, 0, 140), 32);
  privacyLabel = privacy.label;
  OnClick(*privacy.button, [&s] { s.ActivaTextoColeccionDeDatos(); });
}

// One row of a form: a label over an entry field whose text goes to the form when editing ends. The
// row's objects are "<name>Label" and "<name>Field", one row every 210 units down the panel.
template <class Form>
struct FormRow {
  const char* name;
  // The label belongs to the controller, which translates it, while the receiver below belongs to
  // the form, which keeps the typed text.
  UiText MainTitleScript::*label;
  engine::InputField::ContentType type;
  void (Form::*receive)(const std::string&);
};

// A warning line of a form, shown under its rows by the form's own checks.
template <class Form>
struct FormWarning {
  const char* name;
  engine::Ref<engine::GameObject> Form::*line;
  // Two lines may share the same y as long as the form shows only one of them at a time.
  float y;
};

// Builds the rows from the top down, then the hidden warning lines, and stores each label and line
// in its owner through the member pointers. Callers spell out the template arguments because the
// counts cannot be deduced from nested braces.
template <class Form, std::size_t Rows, std::size_t Warnings>
void AddForm(engine::Transform& p, MainTitleScript& s, Form& form,
             const std::array<FormRow<Form>, Rows>& rows,
             const std::array<FormWarning<Form>, Warnings>& warnings) {
  for (std::size_t i = 0; i < Rows; ++i) {
    const FormRow<Form>& row = rows[i];
    // The third row, i = 2, gets -170 - 420 = -590 for its label, and its field lies 90 lower at
    // -680.
    const float y = -170.0f - 210.0f * static_cast<float>(i);
    s.*row.label = &FieldLabel(p, std::string(row.name) + "Label", y);
    auto& field = title::EntryField(p, std::string(row.name) + "Field",
                                    Place::At(0.5f, 1, 780, 120, 0, y - 90), row.type);
    // The method pointer is copied into the listener because the row tables are temporaries of the
    // call and are gone once the form is built. The form is held by reference and must live as
    // long as the field.
    field.onEndEdit().AddListener(
        [&form, receive = row.receive](const std::string& text) { (form.*receive)(text); });
  }
  for (const FormWarning<Form>& warning : warnings)
    form.*warning.line = WarningLine(p, warning.name, warning.y);
}

// The two rows put their fields at -260 and -470, the shared warning place follows at -580 and the
// button at -720. A further row would need 210 more units, so everything below it and the panel's
// height would have to move too.
void BuildLoginPanel(Title& t) {
  using Type = engine::InputField::ContentType;
  MainTitleScript& s = t.script;
  Login& login = t.login;
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(t.canvas, "LoginPanel", {920, 1180}, &header);
  s.LoginPanel = panel;
  s.loginLabel = header;
  engine::Transform& p = panel.transform();
  AddForm<Login, 2, 2>(
      p, s, login,
      {{{"Username", &MainTitleScript::usernameLoginLabel, Type::kStandard, &Login::RecibirUsuarioLogin},
        {"Password", &MainTitleScript::passwordLoginLabel, Type::kPassword, &Login::RecibirPassLogin}}},
      {{{"FillFieldsText", &Login::fillFieldsTextLog, -580},
        {"UserNotFoundText", &Login::userNotFoundTextLog, -580}}});
  // This copy must come after AddForm, which is what fills the form's own reference; before that
  // it would be empty.
  s.loginFillFieldsText = login.fillFieldsTextLog;
  auto send = PictureButton(p, "LoginButton", Place::At(0.5f, 1, 600, 150, 0, -720), "UI/ButtonGreen", 56);
  s.loginButtonLabel = send.label;
  // Login and the controller both hold the same button, so a change made by one is seen by the
  // other.
  login.botonLogin = send.button;
  s.loginButton = send.button;
  OnClick(*send.button, [&login] { login.EnviarDatos(); });
  auto forgot = TextLink(p, "ForgotPasswordLink", Place::At(0.5f, 1, 780, 70, 0, -850), 36);
  s.olvideContrasenaTxt = forgot.label;
  OnClick(*forgot.button, [&s] { s.MandaARestaurarContrasena(); });
  AddLegalLinks(p, s, s.terminosTextLogin, s.recoleccionTextLogin);
  OnClick(title::CloseButton(p), [&s] { s.DesactivarPanelLogin(); });
}

// The last field lies at -680, three warnings share -790 and the mail-in-use line has its own
// place at -870, above the button at -1010. In a panel 1420 high the upper legal link is 1205
// below the top, which leaves room for the button.
void BuildSignUpPanel(Title& t) {
  using Type = engine::InputField::ContentType;
  MainTitleScript& s = t.script;
  SignUp& signUp = t.signUp;
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(t.canvas, "SignUpPanel", {920, 1420}, &header);
  s.SignUpPanel = panel;
  s.createNewAccountLabel = header;
  engine::Transform& p = panel.transform();
  AddForm<SignUp, 3, 4>(
      p, s, signUp,
      {{{"Username", &MainTitleScript::usernameLabel, Type::kStandard, &SignUp::RecibirUsuario},
        {"Mail", &MainTitleScript::mailLabel, Type::kEmailAddress, &SignUp::RecibirMail},
        {"Password", &MainTitleScript::passwordLabel, Type::kPassword, &SignUp::RecibirPass}}},
      {{{"FillFieldsText", &SignUp::fillFieldsText, -790},
        {"UserExistsText", &SignUp::userYaExiste, -790},
        {"EnterValidMailText", &SignUp::enterValidMailGO, -790},
        {"MailInUseText", &SignUp::mailInUseGO, -870}}});
  // The controller gets the same line object as the form, so this must also follow AddForm.
  s.signUpFillFieldsText = signUp.fillFieldsText;
  auto send = PictureButton(p, "SignUpButton", Place::At(0.5f, 1, 600, 150, 0, -1010), "UI/ButtonPink", 56);
  s.signUpButtonLabel = send.label;
  OnClick(*send.button, [&signUp] { signUp.BotonEnviar(); });
  AddLegalLinks(p, s, s.terminosText, s.recoleccionText);
  OnClick(title::CloseButton(p), [&s] { s.DeactivarPanelRegistro(); });
}

// The text shrinks to fit its box, down to half the given size: 44 may become 22. This leaves room
// for longer translations.
engine::Text& Paragraph(engine::Transform& panel, std::string name, const Place& place, int fontSize) {
  engine::Text& text =
      ui::MakeText(panel, std::move(name), place, "", fontSize, TextAnchor::kMiddleCenter, title::kInk);
  text.SetResizeTextForBestFit(true);
  text.SetResizeTextMinSize(fontSize / 2);
  text.SetResizeTextMaxSize(fontSize);
  return text;
}

void BuildGuestPanel(Title& t) {
  MainTitleScript& s = t.script;
  SignUp& signUp = t.signUp;
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(t.canvas, "GuestPanel", {920, 1000}, &header);
  s.panelJugarComoInvitado = panel;
  s.jugarComoInvitadoText = header;
  engine::Transform& p = panel.transform();
  s.jugarComoInvitadoDescription = &Paragraph(p, "Description", Place::At(0.5f, 1, 780, 420, 0, -360), 44);
  auto enter = PictureButton(p, "GuestAccessButton", Place::At(0.5f, 0, 640, 150, 0, 280), "UI/ButtonYellow",
                             52, title::kInk);
  s.accederComoInvitadoBtnText = enter.label;
  // The panel is closed before the request starts. SignUp's error path asks only for the
  // registration panel to be closed, so an open guest panel would not be taken away by it.
  OnClick(*enter.button, [&s, &signUp] {
    s.EstadoPanelInvitado(false);
    signUp.AccessAsAGuest();
  });
  auto terms = TextLink(p, "TermsLink", Place::At(0.5f, 0, 700, 60, 0, 150), 32);
  s.terminosYCondicionesInvitado = terms.label;
  OnClick(*terms.button, [&s] { s.GoToTerminos(); });
  OnClick(title::CloseButton(p), [&s] { s.EstadoPanelInvitado(false); });
}

// One entry of the language table: the language's name as the language table knows it, the name
// its speakers read, and the controller's field that receives the flag image.
struct LanguageButton {
  std::string_view language;
  std::string_view ownName;
  UiImage MainTitleScript::*image;
};

void BuildLanguagePanel(Title& t) {
  MainTitleScript& s = t.script;
  // The field names do not follow the languages: French goes to imgJAP and simplified Chinese to
  // imgRU. The pairing in this table is what counts, so do not reorder it by the names.
  const std::array<LanguageButton, 8> languages = {{
      {LanguageNames::kEnglish, "English", &MainTitleScript::imgEN},
      {LanguageNames::kSpanish, "Español", &MainTitleScript::imgES},
      {LanguageNames::kFrench, "Français", &MainTitleScript::imgJAP},
      {LanguageNames::kItalian, "Italiano", &MainTitleScript::imgIT},
      {LanguageNames::kIndonesian, "Bahasa Indonesia", &MainTitleScript::imgIND},
      {LanguageNames::kArabic, "العربية", &MainTitleScript::imgAR},
      {LanguageNames::kSimplifiedChinese, "简体中文", &MainTitleScript::imgRU},
      {LanguageNames::kTraditionalChinese, "繁體中文", &MainTitleScript::imgCH},
  }};
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(t.canvas, "LanguagePanel", {920, 1240}, &header);
  Keyed(s, header, "label_language");
  s.panelLenguajes = panel;
  engine::Transform& p = panel.transform();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const LanguageButton& entry = languages[i];
    // Two columns, filled row by row. Entry 5 is odd, so x is 210, and 5 / 2 gives row 2, so y is
    // -210 - 500 = -710; its name stands 105 lower at -815.
    const float x = i % 2 == 0 ? -210.0f : 210.0f;
    const float y = -210.0f - 250.0f * static_cast<float>(i / 2);
    // The language's name is also part of the picture's path, so a new language needs a picture of
    // exactly that name under "UI/Flags/".
    auto flag = PictureButton(p, "Flag" + std::string(entry.language), Place::At(0.5f, 1, 210, 140, x, y),
                              "UI/Flags/" + std::string(entry.language));
    s.*entry.image = flag.button->gameObject().GetComponent<engine::Image>();
    // Arabic letters change shape with their neighbours, so the name is shaped before it is given
    // to the text. The other names are used as written.
    const std::string ownName = entry.language == LanguageNames::kArabic
                                    ? engine::text::ShapeArabic(entry.ownName)
                                    : std::string(entry.ownName);
    ui::MakeText(p, "Name" + std::string(entry.language), Place::At(0.5f, 1, 380, 60, x, y - 105), ownName,
                 36, TextAnchor::kMiddleCenter, title::kInk)
        .SetRaycastTarget(false);
    // The handler captures its own copy of the name, since `entry` refers to the local table,
    // which ends with this function.
    const std::string language(entry.language);
    OnClick(*flag.button, [&s, language] { s.CambiaLenguaje(language); });
  }
  // The close mark makes the same call as the language button in the corner; the method takes no
  // state to set.
  OnClick(title::CloseButton(p), [&s] { s.EstadoPanelLenguajes(); });
}

void BuildCreditsPanel(Title& t) {
  MainTitleScript& s = t.script;
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(t.canvas, "CreditsPanel", {920, 1180}, &header);
  s.panelCreditos = panel;
  s.creditosTxt = header;
  engine::Transform& p = panel.transform();
  // The table fixes the order of the credits from top to bottom. The controller writes these four
  // headings; the team line under each is fixed text.
  const std::array<UiText MainTitleScript::*, 4> lines = {
      &MainTitleScript::programacionTxt, &MainTitleScript::artText, &MainTitleScript::communityTxt,
      &MainTitleScript::agradecimientosTxt};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The fourth heading lies at -220 - 660 = -880 and its team line at -960, which still fits the
    // panel's height of 1180. Object names count from 1, so the first is "Credit1".
    const float y = -220.0f - 220.0f * static_cast<float>(i);
    s.*lines[i] = &Paragraph(p, "Credit" + std::to_string(i + 1), Place::At(0.5f, 1, 780, 80, 0, y), 46);
    ui::MakeText(p, "Team" + std::to_string(i + 1), Place::At(0.5f, 1, 780, 70, 0, y - 80), "Pet House", 38,
                 TextAnchor::kMiddleCenter, title::kLinkInk)
        .SetRaycastTarget(false);
  }
  OnClick(title::CloseButton(p), [&s] { s.PanelCreditosEstado(false); });
}

// A notice panel: title, message and close mark; returns the panel.
engine::GameObject& Notice(Title& t, std::string name, engine::Vector2 size, engine::Text** headerOut,
                           engine::Text** messageOut) {
  // The close mark is left to the caller, because each notice closes through a different method.
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(t.canvas, std::move(name), size, &header);
  // The message is the panel's first child: the screens write to it there.
  engine::Text& message =
      Paragraph(panel.transform(), "Message", Place{{0, 0}, {0, -30}, {120, 300}, true, {1, 1}}, 44);
  // FramedPanel has already filled the panel by now, so the message would otherwise come after the
  // children made there.
  message.transform().SetSiblingIndex(0);
  // Either output may be null for a caller that does not need that text.
  if (headerOut) *headerOut = header;
  if (messageOut) *messageOut = &message;
  return panel;
}

// The same two pointers serve one notice after another, so each pair must be stored or registered
// before the next Notice call overwrites it. Where a notice has a blocker, it is made first so
// that it lies behind its panel.
void BuildNotices(Title& t) {
  MainTitleScript& s = t.script;
  engine::Text* header = nullptr;
  engine::Text* message = nullptr;

  s.imagenBloqueoRecoleccionDatos = title::Blocker(t.canvas, "DataCollectionBlocker");
  s.panelRecoleccionDatos = Notice(t, "DataCollectionPanel", {920, 1100}, &header, &message);
  s.recoleccionDatosTitle = header;
  s.recoleccionDatosDesc = message;
  OnClick(title::CloseButton(s.panelRecoleccionDatos->transform()),
          [&s] { s.DesactivaTextoColeccionDeDatos(); });

  s.ErrorPanel = Notice(t, "ErrorPanel", {880, 700}, &header, &message);
  Keyed(s, header, "label_error");
  Keyed(s, message, "label_connection_error");
  OnClick(title::CloseButton(s.ErrorPanel->transform()), [&s] { s.DesactivaPanelErrorConexion(); });

  Login& login = t.login;
  // The message is neither fetched nor registered with a key, so the language switch does not
  // touch it. It stays empty until something writes to the panel's first child.
  login.panelSesionYaIniciada = Notice(t, "SessionInUsePanel", {880, 700}, &header, nullptr);
  Keyed(s, header, "label_ups2");
  OnClick(title::CloseButton(login.panelSesionYaIniciada->transform()),
          [&login] { login.DesactivaPanelSesionIniciada(); });

  s.imagenBloqueadoraSesion = title::Blocker(t.canvas, "SessionExpiredBlocker");
  s.panelSesionExpirada = Notice(t, "SessionExpiredPanel", {880, 700}, &header, &message);
  Keyed(s, header, "label_ups2");
  Keyed(s, message, "label_multiple_device");
  OnClick(title::CloseButton(s.panelSesionExpirada->transform()), [&s] { s.EstadoPanelSesion(false); });

  // This notice gets no close mark: its one button leads to the update. The texts are kept by the
  // controller and registered for the language switch later, in KeepPanelTextsInLanguage.
  s.imgActualizacion = title::Blocker(t.canvas, "UpdateBlocker");
  s.panelActualizacion = Notice(t, "UpdatePanel", {920, 900}, &header, &message);
  s.updateAvailableTitle = header;
  s.updateAvailableDesc = message;
  auto update = PictureButton(s.panelActualizacion->transform(), "UpdateButton",
                              Place::At(0.5f, 0, 560, 140, 0, 130), "UI/ButtonGreen", 52);
  s.updateButtonText = update.label;
  OnClick(*update.button, [&s] { s.GoToUpdate(); });

  s.imagenBloqueadoraBanDevice = title::Blocker(t.canvas, "DeviceLockedBlocker");
  s.panelAlertaBaneoDispositivo = Notice(t, "DeviceLockedPanel", {920, 800}, &header, &message);
  Keyed(s, header, "label_ups2");
  s.descBanDeviceText = message;
  // The panel and its blocker are hidden together; a blocker left behind would keep covering the
  // title.
  OnClick(title::CloseButton(s.panelAlertaBaneoDispositivo->transform()), [&s] {
    SetShown(s.panelAlertaBaneoDispositivo, false);
    SetShown(s.imagenBloqueadoraBanDevice, false);
  });
}

void BuildLoadingScreen(Title& t) {
  MainTitleScript& s = t.script;
  // The blocker is made before the mascot so that the mascot lies over it.
  s.imagenBloqueoLoading = title::Blocker(t.canvas, "LoadingBlocker");
  engine::Image& mascot =
      ui::MakeImage(t.canvas, "LoadingScreen", Place::At(0.5f, 0.5f, 420, 420, 0, 60), kMascot);
  ui::MakeImage(mascot.transform(), "Bar", Place::At(0.5f, 0, 520, 56, 0, -90), "UI/ProgressBarFill");
  // The bar is a child of the mascot, so switching this one object shows or hides both.
  mascot.gameObject().SetActive(false);
  s.LoadingScreen = mascot.gameObject();
}

// Texts the panels write when they open follow a language change made while they are open too.
void KeepPanelTextsInLanguage(MainTitleScript& s) {
  // The labels are read from the controller's fields, so this must run after the panels are built;
  // an empty field would be skipped without a warning.
  Keyed(s, s.terminosTextLogin.Get(), "label_terminos_y_condiciones");
  Keyed(s, s.recoleccionTextLogin.Get(), "label_recoleccion_datos");
  Keyed(s, s.terminosText.Get(), "label_terminos_y_condiciones");
  Keyed(s, s.recoleccionText.Get(), "label_recoleccion_datos");
  Keyed(s, s.recoleccionDatosTitle.Get(), "label_recoleccion_datos");
  Keyed(s, s.recoleccionDatosDesc.Get(), "label_recoleccion_datos_descripcion");
  Keyed(s, s.updateAvailableTitle.Get(), "label_update_available");
  Keyed(s, s.updateAvailableDesc.Get(), "label_update_available_desc");
  Keyed(s, s.updateButtonText.Get(), "label_update");
  Keyed(s, s.descBanDeviceText.Get(), "label_device_locked");
}

// The order of creation is the order of layers: what is made later lies on top. The parts must
// therefore go from the backdrop up to the loading screen.
void BuildMainTitleParts(Title& t) {
  BuildBackdrop(t);
  BuildMainButtons(t);
  BuildCornerButtons(t);
  // Made after the main and corner buttons but before the panels, so it covers the buttons while
  // an open panel stays usable above it.
  t.script.imagenBloqueo = title::Blocker(t.canvas, "BlockingImage");
  BuildLoginPanel(t);
  BuildSignUpPanel(t);
  BuildGuestPanel(t);
  BuildLanguagePanel(t);
  BuildCreditsPanel(t);
  BuildNotices(t);
  BuildLoadingScreen(t);
  KeepPanelTextsInLanguage(t.script);
}

// The template of the loading package kept by the catalogue object since the set-up scene.
void PlaceLoadingScreen() {
  // No package means no loading screen here, and the title goes on without it. Only the first
  // template in the archive is used; an archive without templates, or a template that cannot be
  // read, ends the same quiet way.
  const ItemDB::PackageHandle& package = ItemDB::loadingBundle();
  if (!package) return;
  const std::vector<std::string> templates = package->archive().Names(engine::assets::AssetKind::kTemplate);
  const std::optional<std::string> text =
      templates.empty() ? std::nullopt : package->ReadText(templates.front());
  if (!text) return;
  // A template that does not parse or cannot be instantiated costs only a warning, so a damaged
  // package does not stop the title from opening.
  try {
    const auto tree = engine::ObjectTemplate::Parse(*text);
    engine::Runtime::Current()->Instantiate(tree->root(), engine::Vector3{}, engine::Quaternion{});
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("the title's loading screen cannot be made: ") + e.what());
  }
}

}  // namespace

// The components are created and joined before the widgets, because the widgets' handlers hold
// references to them. The name "GameController" must stay as it is: SignUp looks that object up by
// name to find the fade.
void BuildMainTitle(engine::Scene& scene) {
  ui::MakeCamera(scene);
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  engine::GameObject& controller = scene.CreateObject("MainTitle");
  auto& script = controller.AddComponent<MainTitleScript>();
  // These two are stored as functions, not run now; the controller calls them when it needs them.
  script.updateTest = [] { return PlayerBan::ChecaActualizaciones(); };
  script.placeLoadingScreen = PlaceLoadingScreen;
  auto& login = scene.CreateObject("Login").AddComponent<Login>();
  auto& signUp = scene.CreateObject("SignUp").AddComponent<SignUp>();
  auto& checks = scene.CreateObject("CheckPetCreation").AddComponent<CheckPetCreation>();
  // The title fades in from the screens' paper colour and fades back to it before the pet creator.
  scene.CreateObject("GameController").AddComponent<Fading>().interfaceColor = kPaper;
  login.mainTitleScript = script;
  login.checkPetCretion = checks;
  // The name is read from the login form at each call, so the pet check sees what is typed at that
  // time and not the value from when the scene was built.
  checks.typedUserName = [&login] { return login.inputUserName; };
  signUp.mainTitleScript = script;
  // Only references are gathered here, so the three components and the canvas must exist already.
  Title parts{script, login, signUp, canvas.transform()};
  BuildMainTitleParts(parts);
  // Made after all the panels, so it lies above everything on the title's canvas.
  checks.imagenBloqueo = title::Blocker(canvas.transform(), "CreatorBlocker");
}

// Only the builder is registered under the scene's name; no title object is made here.
void RegisterTitleScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kMainTitle), BuildMainTitle);
}

}  // namespace game
