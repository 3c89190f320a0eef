// Speakers and their switches, the per-frame place ambience and the effect players.
#include "game/core/world/sonidos.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/night_rule.h"
#include "game/core/world/place_table.h"

namespace game {
namespace {

// The name in each pair is the clip's file name under the folder given to CargaClips, and the
// member pointer says which field receives it: with "Sounds", the "coin" entry loads "Sounds/coin"
// into coin. CargaClips walks only this table, so a new clip field needs an entry here or it stays
// null.
constexpr std::pair<std::string_view, Sonidos::Clip Sonidos::*> kClipFields[] = {
    {"pantallaInicialTitulo", &Sonidos::pantallaInicialTitulo},
    {"creadorDeMascotas", &Sonidos::creadorDeMascotas},
    {"inDoorSound", &Sonidos::inDoorSound},
    {"outDoorSound", &Sonidos::outDoorSound},
    {"enJardin", &Sonidos::enJardin},
    {"deCompras", &Sonidos::deCompras},
    {"dePesca", &Sonidos::dePesca},
    {"buttonSound", &Sonidos::buttonSound},
    {"sellSound", &Sonidos::sellSound},
    {"eatingSound", &Sonidos::eatingSound},
    {"enMystery", &Sonidos::enMystery},
    {"acariciandoSound", &Sonidos::acariciandoSound},
    {"sonidoCaidaObj", &Sonidos::sonidoCaidaObj},
    {"photoSound", &Sonidos::photoSound},
    {"acceptSound", &Sonidos::acceptSound},
    {"trashSound", &Sonidos::trashSound},
    {"burbujasBanando", &Sonidos::burbujasBanando},
    {"reward", &Sonidos::reward},
    {"comprar", &Sonidos::comprar},
    {"tesoro", &Sonidos::tesoro},
    {"coin", &Sonidos::coin},
    {"point", &Sonidos::point},
    {"splashAnzuelo", &Sonidos::splashAnzuelo},
    {"shovelDig", &Sonidos::shovelDig},
    {"balloonPop", &Sonidos::balloonPop},
    {"levelUp", &Sonidos::levelUp},
    {"cuentaRegresiva", &Sonidos::cuentaRegresiva},
    {"petTouched", &Sonidos::petTouched},
    {"lightSwitch", &Sonidos::lightSwitch},
    {"nocheOutDoor", &Sonidos::nocheOutDoor},
};

}  // namespace

// Gives null when there is no current runtime, no "Database" object or no Sonidos on it, so
// callers must test the result.
Sonidos* Sonidos::Find() {
  engine::Runtime* rt = engine::Runtime::Current();
  engine::GameObject* database = rt ? rt->Find("Database") : nullptr;
  return database ? database->GetComponent<Sonidos>() : nullptr;
}

void Sonidos::CargaClips(std::string_view folder) {
  for (const auto& [name, field] : kClipFields) {
    const std::string path = std::string(folder) + "/" + std::string(name);
    // The load result is stored before it is tested, so a failed load also clears a clip the field
    // held before.
    this->*field = engine::AudioClip::Load(path);
    if (!(this->*field)) engine::Log::Warning("sound \"" + path + "\" is missing; it stays silent");
  }
}

// Playback reads bocinas, not the two named fields. Only empty entries are filled here, so
// speakers already put in the array are kept.
void Sonidos::Awake() {
  if (!bocinas[0]) bocinas[0] = bocinaSonido;
  if (!bocinas[1]) bocinas[1] = bocinaEfectos;
}

engine::AudioSource* Sonidos::Musica() const {
  return bocinas[0].Get();
}
engine::AudioSource* Sonidos::Efectos() const {
  return bocinas[1].Get();
}

// The null test comes first, which lets the callers pass Musica() or Efectos() straight in even
// when that speaker is gone.
bool Sonidos::Activa(const engine::AudioSource* bocina) {
  return bocina && bocina->isActiveAndEnabled();
}

// Brings the speakers in line with the stored settings, the same two that CambiaMusica and
// CambiaEfectos write.
void Sonidos::InicializaBocinas() {
  if (auto* m = Musica()) m->SetEnabled(Lenguajes::sonido());
  if (auto* e = Efectos()) e->SetEnabled(Lenguajes::efectos());
}

void Sonidos::CambiaMusica(bool on) {
  if (auto* m = Musica()) m->SetEnabled(on);
  // The setting is stored even when there is no speaker, so InicializaBocinas can apply it later.
  Lenguajes::sonido() = on;
}

void Sonidos::CambiaEfectos(bool on) {
  if (auto* e = Efectos()) e->SetEnabled(on);
  // Stored before the room items are looked for, because the method returns early in a scene
  // without an item container and the choice must still be kept.
  Lenguajes::efectos() = on;
  engine::Runtime* rt = runtime();
  engine::GameObject* items = rt ? rt->FindWithTag(kRoomItemContainerTag) : nullptr;
  if (!items) return;
  // The room items have speakers of their own that Efectos() does not cover. The loop visits the
  // direct children of the container.
  for (engine::Transform* child : items->transform().children())
    if (auto* speaker = child->gameObject().GetComponent<engine::AudioSource>()) speaker->SetEnabled(on);
}

// Leaves the stored settings alone, unlike the two switches above, so a later InicializaBocinas
// returns each speaker to its own setting.
void Sonidos::CambiaAmbos(bool on) {
  if (auto* m = Musica()) m->SetEnabled(on);
  if (auto* e = Efectos()) e->SetEnabled(on);
}

// ---- music and ambience ----

void Sonidos::MusicaSiInactiva(const Clip& clip) {
  engine::AudioSource* m = Musica();
  if (!m) return;
  // The clip is set even while the speaker is off or already playing. After music is switched on
  // again, the next frame therefore starts the clip of the current place.
  m->SetClip(clip);
  // Update comes through here every frame, and the isPlaying test keeps Play from being called
  // again each time.
  if (Activa(m) && !m->isPlaying()) m->Play();
}

void Sonidos::ReproducePantallaInicialTitulo() {
  // Started without looking at the switch: a disabled speaker simply stays silent.
  if (engine::AudioSource* m = Musica()) {
    m->SetClip(pantallaInicialTitulo);
    m->Play();
  }
}

void Sonidos::ReproducePantallaCreadorMascota() {
  engine::AudioSource* m = Musica();
  if (!m) return;
  m->SetClip(creadorDeMascotas);
  // There is no isPlaying test here, so every call on an active speaker calls Play, even over
  // music that is already running.
  if (Activa(m)) m->Play();
}

void Sonidos::ReproduceInDoorSound() {
  MusicaSiInactiva(inDoorSound);
}
void Sonidos::ReproduceOutDoorSound() {
  MusicaSiInactiva(outDoorSound);
}
void Sonidos::ReproduceOutDoorNocheSound() {
  MusicaSiInactiva(nocheOutDoor);
}
void Sonidos::ReproduceJardinSound() {
  MusicaSiInactiva(enJardin);
}
void Sonidos::ReproduceDeComprasSound() {
  MusicaSiInactiva(deCompras);
}
void Sonidos::ReproduceEnMysterySound() {
  MusicaSiInactiva(enMystery);
}
// The per-frame ambience does not come through here: for enPesca it picks the outdoor clips.
void Sonidos::ReproduceSonidoEnPesca() {
  MusicaSiInactiva(dePesca);
}

// ---- effects ----

void Sonidos::EfectoUnaVez(const Clip& clip) {
  // Asked for while effects are off, an effect is dropped, never kept for later.
  engine::AudioSource* e = Efectos();
  // The clip is handed over directly and SetClip is not called, so the clip that EfectoSiInactivo
  // set on the same speaker stays in place.
  if (Activa(e)) e->PlayOneShot(clip);
}

// For effects that may be asked for again while they still sound: a repeated call does not call
// Play until the speaker is idle. These effects share one speaker, so a different one asked for
// meanwhile is not started either.
void Sonidos::EfectoSiInactivo(const Clip& clip) {
  engine::AudioSource* e = Efectos();
  if (!e) return;
  e->SetClip(clip);
  if (Activa(e) && !e->isPlaying()) e->Play();
}

void Sonidos::ReproduceSonidoBoton() {
  EfectoUnaVez(buttonSound);
}
void Sonidos::ReproduceSonidoComprar() {
  EfectoUnaVez(comprar);
}
void Sonidos::ReproduceSonidoVenta() {
  EfectoUnaVez(sellSound);
}
void Sonidos::ReproduceSonidoFoto() {
  EfectoUnaVez(photoSound);
}
void Sonidos::ReproduceSonidoConfirma() {
  EfectoUnaVez(acceptSound);
}
void Sonidos::ReproduceSonidoBasura() {
  EfectoUnaVez(trashSound);
}
void Sonidos::ReproduceSonidoCoin() {
  EfectoUnaVez(coin);
}
void Sonidos::ReproduceSonidoReward() {
  EfectoUnaVez(reward);
}
void Sonidos::ReproduceSonidoLevelUp() {
  EfectoUnaVez(levelUp);
}
void Sonidos::ReproduceSonidoLightSwitch() {
  EfectoUnaVez(lightSwitch);
}
void Sonidos::ReproduceSonidoPetTocado() {
  EfectoUnaVez(petTouched);
}
void Sonidos::ReproduceSonidoCuentaRegresiva() {
  EfectoUnaVez(cuentaRegresiva);
}
void Sonidos::ReproduceSonidoShovelDig() {
  EfectoUnaVez(shovelDig);
}
void Sonidos::ReproduceSonidoPoint() {
  EfectoUnaVez(point);
}
void Sonidos::ReproduceSonidoTesoro() {
  EfectoUnaVez(tesoro);
}
void Sonidos::ReproduceSonidoBalloonPop() {
  EfectoUnaVez(balloonPop);
}
void Sonidos::ReproduceSonidoSplashAnzuelo() {
  EfectoUnaVez(splashAnzuelo);
}

void Sonidos::ReproduceSonidoBanando() {
  EfectoSiInactivo(burbujasBanando);
}
void Sonidos::ReproduceSonidoAcariciando() {
  EfectoSiInactivo(acariciandoSound);
}
void Sonidos::ReproduceSonidoComiendo() {
  EfectoSiInactivo(eatingSound);
}
void Sonidos::ReproduceSonidoCaidaObjeto() {
  EfectoSiInactivo(sonidoCaidaObj);
}

// ---- per frame ----

void Sonidos::LugarDeEscenaNueva() {
  engine::Runtime* rt = runtime();
  if (!rt) return;
  const std::string& escena = rt->ActiveScene().name();
  if (escena == escenaVista_) return;
  // Remembered before the lookup, so a scene without a place setter is looked up once and leaves
  // the place flags as they were. Loading a scene of the same name again does not run its setter a
  // second time.
  escenaVista_ = escena;
  if (PlaceSetter setter = PlaceOfScene(escena)) (GameManager::Current().*setter)();
}

// The flags are tested independently, so if several were set, the last matching one would decide
// the clip. With none set the music speaker is not touched, and music started by another call goes
// on.
void Sonidos::AmbienciaDelLugar() {
  const GameManager& lugar = GameManager::Current();
  // Read once, so all the choices of this frame agree. Night changes the outdoors, the garden and
  // the fishing place; the other places sound the same at any hour.
  const bool noche = EsDeNocheAhora();
  if (lugar.inDoor) ReproduceInDoorSound();
  if (lugar.outDoor) noche ? ReproduceOutDoorNocheSound() : ReproduceOutDoorSound();
  if (lugar.enJardin) noche ? ReproduceOutDoorNocheSound() : ReproduceJardinSound();
  if (lugar.deCompras) ReproduceDeComprasSound();
  // The fishing place sounds like the outdoors.
  if (lugar.enPesca) noche ? ReproduceOutDoorNocheSound() : ReproduceOutDoorSound();
  if (lugar.enMystery) ReproduceEnMysterySound();
}

void Sonidos::Update() {
  // Must come first: it sets the place flags of a newly entered scene, and the ambience below
  // reads them in the same frame.
  LugarDeEscenaNueva();
  AmbienciaDelLugar();
}

namespace {

engine::AudioSource& MakeSpeaker(engine::Scene& scene, engine::GameObject& holder, const char* name,
                                 bool music) {
  auto& speaker = scene.CreateObject(name, &holder.transform()).AddComponent<engine::AudioSource>();
  // Sound starts only through the Reproduce methods, which look at the clip and in most cases the
  // switch, not by the object appearing.
  speaker.SetPlayOnAwake(false);
  // Music repeats until it is replaced. An effect must end by itself, because EfectoSiInactivo
  // waits for the speaker to fall idle.
  speaker.SetLoop(music);
  // A change of place blends the ambience over instead of cutting it.
  if (music) speaker.SetCrossFade(0.6f);
  return speaker;
}

}  // namespace

Sonidos& AddSoundManager(engine::Scene& scene, engine::GameObject& holder) {
  Sonidos& sonidos = holder.AddComponent<Sonidos>();
  sonidos.CargaClips("Sounds");
  sonidos.bocinaSonido = &MakeSpeaker(scene, holder, "BocinaSonido", true);
  sonidos.bocinaEfectos = &MakeSpeaker(scene, holder, "BocinaEfectos", false);
  // Filled here as well as in Awake, so the manager has its speakers even if Awake ran before the
  // two fields above were set.
  sonidos.bocinas = {sonidos.bocinaSonido, sonidos.bocinaEfectos};
  return sonidos;
}

}  // namespace game
