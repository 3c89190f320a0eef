// The pet creator: setters write the record and redraw the preview through the pet reader; the confirm
// road reports the creation, writes the first save and sends the pet to the server.
#include "game/pet/creator/pet_customization.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/net/http_client.h"
#include "engine/text/text_case.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/fading.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/morvel_crypto.h"
#include "game/pet/creator/check_pet_creation.h"
#include "game/pet/creator/feature_tabs.h"
#include "game/pet/creator/first_save.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_parts.h"

namespace game {
namespace {

// The preview's value source: the look of the record being built, as the reader reads a save.
class RecordLookValues : public LookValues {
 public:
  // Keeps the pointer, not a copy, so every later change to the record shows at the next read. The
  // record must outlive this source.
  explicit RecordLookValues(const SAVEDATA* record) : record_(record) {}
  // Answers the nine look numbers as decimal text and the username as it stands. Any other key,
  // the pet's name included, gives no value.
  std::optional<std::string> Text(std::string_view key) const override {
    const SAVEDATA& r = *record_;
    // The table is rebuilt at each call, which is what makes it carry the record's current
    // numbers.
    const std::pair<std::string_view, std::int32_t> numbers[] = {
        {"Color", r.Color}, {"Cabeza", r.Cabeza}, {"Orejas", r.Orejas},
        {"Ojos", r.Ojos},   {"Cejas", r.Cejas},   {"colorCeja", r.colorCeja},
        {"Nariz", r.Nariz}, {"Boca", r.Boca},     {"Patron", r.Patron}};
    for (const auto& [name, value] : numbers)
      if (name == key) return std::to_string(value);
    if (key == "username") return r.username;
    return std::nullopt;
  }

 private:
  const SAVEDATA* record_;
};

// These words arrive as an ordinary reply body, so a good HTTP status alone does not show that a
// request was granted. The match is exact and covers the whole body.
bool IsTokenRefusal(const std::string& body) {
  return body == "error" || body == "Ocurrio un error";
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

void SetLabel(const engine::Ref<engine::Text>& label, const char* key) {
  if (engine::Text* text = label.Get()) text->SetText(CurrentLanguage::Table().getString(key));
}

}  // namespace

// The addresses and the pass phrase are read from the settings once, at construction. The pass
// phrase opens the two token replies in UploadRoad.
PetCustomization::PetCustomization()
    : updatePetCreatedURL(GameSettings::PetsUrl("updatepetcreation")),
      permisoEnviarBackup(GameSettings::PetsUrl("preconfg")),
      permisoEnviarMascota(GameSettings::PetsUrl("preconfsgu")),
      UploadPetURL(GameSettings::PetsUrl("uploadpet")),
      requestURLdata(GameSettings::PetsUrl("SavePlayerDataActual")),
      password(GameSettings::ReplyPassPhrase()) {}

void PetCustomization::Start() {
  // A pet of this account already on the device (its report or upload failed before) is kept, sent up
  // and entered, never replaced by a new one.
  const std::string deviceSave = GameServices::Prefs().GetString(kSaveDataPreference);
  // Taking this branch returns before the record, preview and swatches are set up.
  if (IsSaveOfAccount(deviceSave, GameManager::Current().username)) {
    engine::Log::Warning(
        "this account's pet is already on the device; it is sent to the server, not replaced");
    // SaveUploadForm sends playerData, so the save from the device must be in place before the
    // road starts.
    GameManager::Current().playerData = deviceSave;
    PermisoParaEnviarBackup(GameManager::Current().username, true);
    return;
  }
  // A part set that was already assigned is kept; the search runs only when there is none.
  if (!petParts) petParts = engine::FindObjectOfType<PetParts>();
  if (DataValues* values = engine::FindObjectOfType<DataValues>()) {
    // Replaces the whole record, so it has to come before the username and the first look choices
    // are written.
    Progreso = StarterRecord(*values);
  } else {
    engine::Log::Error("the pet creator has no scene constants; the new pet starts without its room");
  }
  Progreso.username = engine::text::ToLowerInvariant(GameManager::Current().username);
  if (LeerMascota* reader = preview.Get()) {
    // The source points at Progreso itself, so the setters only write a field and redraw; nothing
    // has to be handed to the reader again.
    reader->SetSource(std::make_shared<RecordLookValues>(&Progreso), petParts.Get());
    reader->reader.ReadAll();
  }
  if (PetParts* parts = petParts.Get())
    for (std::size_t i = 0; i < swatches.size(); ++i)
      if (engine::Image* swatch = swatches[i].Get())
        swatch->SetColor(parts->BodyColour(static_cast<int>(i) + 1).value_or(engine::Color::White()));
  // The opening choices go through the same setters as presses, so record, preview and buttons
  // agree from the start.
  ChangeColor("lightPink");
  GeneroMasculinoFunc();
  StartCoroutine(CambiaOjosAlInicio());
}

// The starting eyes are set after a brief wait and not within Start, so they come after the first
// full read of the preview.
engine::Task PetCustomization::CambiaOjosAlInicio() {
  co_await engine::WaitForSeconds(0.001f);
  ChangeEyes("eyes3");
}

// Takes a plain function pointer, so only lambdas without captures fit. Without a preview nothing
// is drawn, though the caller's change to the record stands.
void PetCustomization::Redraw(void (*draw)(LeerMascota&)) {
  if (LeerMascota* reader = preview.Get()) draw(*reader);
}

// Shared by the seven part setters, which differ in the part, the record field and the reader
// method that redraws it. A name that gives no number leaves both record and preview alone.
void PetCustomization::SetStyle(const CreatorPart& part, const std::string& style, std::int32_t& field,
                                void (*draw)(LeerMascota&)) {
  const std::optional<int> number = CreatorStyleNumber(part, style);
  if (!number) return;
  // The field must be written before the redraw, because the reader fetches its value back from
  // the record.
  field = *number;
  Redraw(draw);
}

void PetCustomization::ChangeHead(const std::string& style) {
  SetStyle(kCreatorHead, style, Progreso.Cabeza, [](LeerMascota& r) { r.LeeCabeza(); });
}
void PetCustomization::ChangeEar(const std::string& style) {
  SetStyle(kCreatorEar, style, Progreso.Orejas, [](LeerMascota& r) { r.LeerOrejas(); });
}
void PetCustomization::ChangeEyes(const std::string& style) {
  SetStyle(kCreatorEyes, style, Progreso.Ojos, [](LeerMascota& r) { r.LeeOjos(); });
}
void PetCustomization::ChangeEyebrow(const std::string& style) {
  SetStyle(kCreatorBrow, style, Progreso.Cejas, [](LeerMascota& r) { r.LeerCejas(); });
}
void PetCustomization::ChangeNose(const std::string& style) {
  SetStyle(kCreatorNose, style, Progreso.Nariz, [](LeerMascota& r) { r.LeeNariz(); });
}
void PetCustomization::ChangeMouth(const std::string& style) {
  SetStyle(kCreatorMouth, style, Progreso.Boca, [](LeerMascota& r) { r.LeerBoca(); });
}
void PetCustomization::CambiarPatron(const std::string& style) {
  SetStyle(kCreatorPattern, style, Progreso.Patron, [](LeerMascota& r) { r.LeePatron(); });
}

// Works like SetStyle for the palette, and also tints the icons, since some of them show the body
// colour. An unknown name changes nothing.
void PetCustomization::ChangeColor(const std::string& paletteName) {
  const std::optional<int> number = PaletteNumber(paletteName);
  if (!number) return;
  Progreso.Color = *number;
  Redraw([](LeerMascota& r) { r.LeeColor(); });
  if (PetParts* parts = petParts.Get())
    if (auto colour = parts->BodyColour(*number)) TintIcons(*colour);
}

// Paints the preview and icons with a given colour and leaves Progreso.Color as it is, so the
// record still holds the palette number chosen before.
void PetCustomization::AsignarColorCuerpo(engine::Color colour) {
  if (LeerMascota* reader = preview.Get()) reader->reader.AsignarColorCuerpo(colour);
  TintIcons(colour);
}

void PetCustomization::TintIcons(engine::Color colour) {
  // The section controller is searched for on first use and then kept.
  if (!seccion) seccion = engine::FindObjectOfType<SeccionesMascota>();
  if (SeccionesMascota* tabs = seccion.Get()) tabs->TintShownIcons(colour);
}

void PetCustomization::GeneroMasculinoFunc() {
  // Set before the pictures are refreshed, because CambiaSpritesGenero reads it. It and
  // Progreso.Genero must stay equal: the pet upload sends this flag, while the record holds the
  // other.
  MascotaGenero = true;
  CambiaSpritesGenero();
  Progreso.Genero = true;
}

void PetCustomization::GeneroFemeninoFunc() {
  MascotaGenero = false;
  CambiaSpritesGenero();
  Progreso.Genero = false;
}

// Derives both pictures from the one flag, so exactly one of them shows as chosen.
void PetCustomization::CambiaSpritesGenero() {
  if (engine::Image* male = GeneroMasculino.Get())
    male->SetSprite(MascotaGenero ? GeneroMasculinoActivado : GeneroMasculinoDesactivado);
  if (engine::Image* female = GeneroFemenino.Get())
    female->SetSprite(MascotaGenero ? GeneroFemeninoDesactivado : GeneroFemeninoActivado);
}

// The name is kept twice: NombreMascota feeds the name check and the first save, while
// PetUploadForm takes PetName from the record.
void PetCustomization::RecibirNombreMascota(const std::string& name) {
  NombreMascota = name;
  Progreso.PetName = name;
}

// Sends nothing; it only chooses between the empty name panel and the question. Either way the
// block goes up, and the handler that closes the panel takes it down again.
void PetCustomization::VerificaParametrosMascota() {
  if (!IsAcceptablePetName(NombreMascota)) {
    SetLabel(nombreMascotaVacioText, "label_empty_name");
    SetShown(panelNombreVacio, true);
  } else {
    SetLabel(confirmaMascotaText, "label_create_pet");
    SetShown(panelMascotaConfirmacion, true);
  }
  SetShown(imagenBloqueo, true);
}

void PetCustomization::CierraPanelEmptyName() {
  SetShown(panelNombreVacio, false);
  SetShown(imagenBloqueo, false);
}

void PetCustomization::CrearNuevaMascota() {
  StartCoroutine(UpdatePetCreatedDB(GameManager::Current().username));
}

void PetCustomization::DeclinaNuevaMascota() {
  SetShown(panelMascotaConfirmacion, false);
  SetShown(imagenBloqueo, false);
}

void PetCustomization::DesactivaPanelError() {
  SetShown(panelError, false);
  SetShown(imagenBloqueo, false);
}

// Undoes the waiting state before showing the error: the buttons work again, the star is hidden
// and the question is closed, so the player can confirm once more after dismissing the panel.
void PetCustomization::ShowError() {
  SetInteractable(botonConfirmarMascota, true);
  SetInteractable(botonCancelarConfirmacionMascota, true);
  SetShown(GOCreandoMascota, false);
  SetShown(panelMascotaConfirmacion, false);
  SetLabel(errorText, "label_connection_error");
  SetShown(panelError, true);
  SetShown(imagenBloqueo, true);
}

// An empty body counts as a refusal too, even when the HTTP status was good.
bool PetCustomization::IsCreationAccepted(const std::string& body) {
  return !body.empty() && !IsTokenRefusal(body);
}

// The username is taken by value because the coroutine outlives the call that starts it and still
// needs the text after its waits.
engine::Task PetCustomization::UpdatePetCreatedDB(std::string username) {
  engine::FormFields fields;
  fields.emplace_back("usernamePost", username);
  // Disabled before the first wait, so a second press cannot start another report while this one
  // runs.
  SetInteractable(botonConfirmarMascota, false);
  SetInteractable(botonCancelarConfirmacionMascota, false);
  SetShown(GOCreandoMascota, true);
  co_await engine::WaitForSeconds(kReportDelaySeconds);
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(updatePetCreatedURL, std::move(fields));
  // A refusal word is no success: the pet is saved only once the server has taken the report.
  if (!reply.Ok() || !IsCreationAccepted(reply.body)) {
    engine::Log::Warning("the creation report was not taken; the player keeps every choice");
    ShowError();
    co_return;
  }
  Guardar();
}

// The order matters: the record is completed, then written, and only then sent. A failed upload
// therefore comes after the first save has been written.
void PetCustomization::Guardar() {
  CompleteFirstSave(Progreso,
                    {NombreMascota, MascotaGenero, GameManager::Current().username, DeviceShortDate()});
  WriteFirstSave(Progreso);
  PermisoParaEnviarBackup(GameManager::Current().username, true);
}

engine::Task PetCustomization::CambiaDeNivel() {
  // With no controller or no Fading the wait stays 0 and the room loads without a fade; otherwise
  // the load waits for the time BeginFade returns.
  float wait = 0;
  if (engine::GameObject* controller = engine::Runtime::Current()->Find("PetCreatorController"))
    if (Fading* fading = controller->GetComponent<Fading>()) wait = fading->BeginFade(1);
  co_await engine::WaitForSeconds(wait);
  engine::Runtime::Current()->LoadScene(scenes::kRoom1);
}

void PetCustomization::PermisoParaEnviarBackup(const std::string& username, bool enterRoomOnFailure) {
  StartCoroutine(UploadRoad(username, enterRoomOnFailure));
}

// Ends a failed upload in one of two ways. When the room is to be entered anyway, as both calls in
// this class ask, the failure is only logged and the player goes on; otherwise the error panel is
// shown.
void PetCustomization::RoadFailed(bool enterRoomOnFailure, bool clearProgress, const char* why) {
  engine::Log::Warning(std::string("the new pet was not sent to the server: ") + why);
  if (enterRoomOnFailure) {
    StartCoroutine(CambiaDeNivel());
    return;
  }
  // ShowError may write to this same text, so the clearing must come before it.
  if (clearProgress)
    if (engine::Text* label = textoCreandoMascota.Get()) label->SetText("");
  ShowError();
}

// Sends the save text held by the game manager, not the record; the token from the first request
// goes along as the key.
engine::FormFields PetCustomization::SaveUploadForm(const std::string& token) const {
  const GameManager& game = GameManager::Current();
  return {{"fname", game.username},
          {"data", game.playerData},
          {"gmv", game.gameVersion},
          {"bundleVersion", game.bundleVersion},
          {"key", token}};
}

// Sends the look as separate text fields taken from the record. The eye number goes out twice, as
// ojoPost and pestanaPost, so the lashes follow the eyes.
engine::FormFields PetCustomization::PetUploadForm(const std::string& hash) const {
  const SAVEDATA& r = Progreso;
  return {{"hash", hash},
          {"cabezaPost", std::to_string(r.Cabeza)},
          {"bocaPost", std::to_string(r.Boca)},
          {"ojoPost", std::to_string(r.Ojos)},
          {"pestanaPost", std::to_string(r.Ojos)},
          {"cejaPost", std::to_string(r.Cejas)},
          {"generoPost", MascotaGenero ? "True" : "False"},
          {"colorPost", std::to_string(r.Color)},
          {"orejaPost", std::to_string(r.Orejas)},
          {"patronPost", std::to_string(r.Patron)},
          {"narizPost", std::to_string(r.Nariz)},
          {"usernamePost", GameManager::Current().username},
          {"nombrePost", r.PetName}};
}

// Four requests run strictly in turn: a token for the save, the save, a token for the pet, the
// pet. Each upload needs the token fetched just before it, so the first failure ends the road
// through RoadFailed.
engine::Task PetCustomization::UploadRoad(std::string username, bool enterRoomOnFailure) {
  GameManager& game = GameManager::Current();
  engine::HttpClient& http = GameServices::Http();
  engine::FormFields firstForm;
  firstForm.emplace_back("username", username);
  const engine::HttpReply first = co_await http.PostAsync(permisoEnviarBackup, std::move(firstForm));
  // A token needs a good status, a body that is not a refusal word, and a successful decryption;
  // failing any of these leaves it empty.
  const std::optional<std::string> token = first.Ok() && !IsTokenRefusal(first.body)
                                               ? MorvelCrypto::TryDecryptReply(first.body, password)
                                               : std::nullopt;
  if (!token) co_return RoadFailed(enterRoomOnFailure, true, "no first token");

  const engine::HttpReply upload = co_await http.PostAsync(requestURLdata, SaveUploadForm(*token));
  // The server can report a failed write in the body of a reply with a good status, so both are
  // checked.
  if (!upload.Ok() || upload.body == "Error al escribir archivo") {
    co_return RoadFailed(enterRoomOnFailure, true, "the save upload failed");
  }

  engine::FormFields secondForm;
  secondForm.emplace_back("username", game.username);
  const engine::HttpReply second = co_await http.PostAsync(permisoEnviarMascota, std::move(secondForm));
  // The same three conditions as for the first token, now for the hash that goes with the pet.
  const std::optional<std::string> hash = second.Ok() && !IsTokenRefusal(second.body)
                                              ? MorvelCrypto::TryDecryptReply(second.body, password)
                                              : std::nullopt;
  // From here on the save is already uploaded, and a failure no longer asks for the progress text
  // to be cleared.
  if (!hash) co_return RoadFailed(enterRoomOnFailure, false, "no second token");

  const engine::HttpReply pet = co_await http.PostAsync(UploadPetURL, PetUploadForm(*hash));
  if (!pet.Ok()) co_return RoadFailed(enterRoomOnFailure, false, "the pet upload failed");
  // The server already holds this look; the road that no screen starts stays where it is then.
  if (pet.body == "Mascota ya existe" && !enterRoomOnFailure) co_return;
  // Reached after a new pet is taken, and also for one the server already has when the caller
  // asked to enter the room.
  co_await CambiaDeNivel();
}

}  // namespace game
