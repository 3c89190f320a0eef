#include "game/house/scenes/house_start_up.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/scene_utilities.h"
#include "game/garden/garden_time_failure.h"
#include "game/house/inventory/buy_queue_delivery.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/scenes/house_room_restore.h"
#include "game/house/scenes/start_up_keys.h"
#include "game/items/inventory/inventario.h"
#include "game/online/account/player_ban.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/visited_home.h"
#include "game/pet/life/living_pet.h"
#include "game/pet/look/house_pet_look.h"
#include "game/progress/help_panel.h"
#include "game/shop/xray.h"

namespace game {
namespace {

// Visitor rooms are restored one frame later, once the visit has put the visited save in place.
constexpr float kVisitRestoreWait = 0.00001f;

engine::Transform* CanvasChild(engine::Runtime& runtime, std::string_view path) {
  engine::GameObject* canvas = runtime.FindWithTag("Canvas");
  return canvas ? canvas->transform().Find(path) : nullptr;
}

template <class T>
T* ComponentAt(engine::Transform* root, std::string_view path) {
  engine::Transform* found = root ? root->Find(path) : nullptr;
  return found ? found->gameObject().GetComponent<T>() : nullptr;
}

template <class T>
T* CanvasComponent(engine::Runtime& runtime, std::string_view path) {
  engine::GameObject* canvas = runtime.FindWithTag("Canvas");
  return ComponentAt<T>(canvas ? &canvas->transform() : nullptr, path);
}

void SwitchDimming(engine::Runtime& runtime, bool shown) {
  if (auto* gifts = runtime.FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(shown);
}

// The whole bag: its live list once refilled, until then the list of the loaded save.
}  // namespace

void HouseStartUp::ShowNewGiftMarker() {
  engine::Transform* marker =
      CanvasChild(*runtime(), "DockPanel/DockButtons/MailButton/IndicadorNuevoRegalo");
  ChecaNuevosRegalos(marker ? &marker->gameObject() : nullptr, GameManager::Current());
}

// The status check is asked just before each marker check, and the marker is checked again on its
// answer, so the marker follows the mailbox on the server.
engine::Task HouseStartUp::CheckMailThenMarker() {
  const std::string username = GameManager::Current().username;
  if (username.empty()) co_return;
  co_await PlayerBan::CheckMailBox(username);
  ShowNewGiftMarker();
}

void HouseStartUp::Start() {
  engine::Input::SetMultiTouchEnabled(false);  // one touch at a time reaches the game
  DataInicialization* manager = data.Get();
  if (!manager || !manager->Cargar()) return;  // an unreadable save is already on its way to the title
  SetUsername(*manager);
  GameManager& gm = GameManager::Current();
  gm.enJuego = true;
  ShowNotices();
  InvokeRepeating(
      [this] {
        StartCoroutine(CheckMailThenMarker());
        ShowNewGiftMarker();
      },
      kNewGiftsFirstCheck, kNewGiftsPeriod);
  ClearPetActivity();
  FindNoticeBox(*manager);
  // InicializaManager: the registry's entries still empty, found now that the scene stands whole.
  if (ScriptManager* registry = SceneRegistry(*this)) registry->FillMissing();
  ShowCounters(*manager);
  if (HousePetLook* look = petLook.Get()) DrawPet(*manager, *look);
  ApplyGardenKeys(*manager, *manager->itemData, gm);
  manager->LevelNames();
  if (auto* xray = runtime()->FindObjectOfType<XRay>()) {
    xray->savedTree = *manager->itemData;  // the piece checks read the save loaded here
    if (gm.nuevoIngreso) Invoke([this] { GreetAfterFreshEntry(); }, kGreetingDelay);
  }
  // Without a fresh entry the player has been greeted, even if the greeting was cut short in an earlier
  // scene: until the pet counts as greeted its idle step never runs, and a walk goes on on the spot.
  if (!gm.nuevoIngreso) gm.yaSaludo = true;
  // A garden left without the network time sends its error here (before this scene's own restore,
  // which may send one on).
  if (auto* gifts = runtime()->FindObjectOfType<GetGifts>()) ShowCarriedGardenError(*gifts);
  RestoreRoom(*manager);
  if (auto* xray = runtime()->FindObjectOfType<XRay>()) StartCollectionChecks(*manager, *xray);
  StartTimers(*manager);
  if (auto* fade = CanvasComponent<FadeImage>(*runtime(), "FadeImg")) {
    fade->transform().SetAsLastSibling();  // over every control the scene put on its canvas
    fade->SetEnabled(true);
  }
}

void HouseStartUp::SetUsername(const DataInicialization& d) {
  GameManager& gm = GameManager::Current();
  if (!gm.username.empty()) return;
  auto name = d.itemData->find("username");
  if (name == d.itemData->end() || !name->is_string()) return;
  std::string lower = name->get<std::string>();
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  gm.username = std::move(lower);
}

void HouseStartUp::ShowNotices() {
  engine::Transform* panel = CanvasChild(*runtime(), "PanelBaneo");
  if (!panel) return;
  const NoticePanel notice{&panel->gameObject(), ComponentAt<engine::Text>(panel, "Titulo"),
                           ComponentAt<engine::Text>(panel, "Descripcion")};
  ChecaAvisosDelServidor(notice, GameManager::Current(),
                         [world = runtime()](bool shown) { SwitchDimming(*world, shown); });
}

// What the pet was doing in the scene before is over.
void HouseStartUp::ClearPetActivity() {
  GameManager& gm = GameManager::Current();
  gm.estaBanando = gm.estaSentado = gm.estaTomandoFoto = gm.estaTriste = false;
  gm.esta_Comiendo = gm.esta_Durmiendo = gm.giftingActivado = false;
  gm.baneraActual = nullptr;
  gm.camaActual = nullptr;
  gm.comidaActual = nullptr;
  gm.sillaActual = nullptr;
}

void HouseStartUp::ShowCounters(const DataInicialization& d) {
  engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
  if (!canvas) return;
  ActualizaStatsUI(FindHeaderTexts(*canvas), {DataInicialization::coins(), d.premiumCoins, d.cookieCoins,
                                              d.nivel, d.puntos, d.puntosMeta});
  engine::Transform* name = canvas->transform().Find("PetName");
  if (engine::Text* shown = name ? name->gameObject().GetComponent<engine::Text>() : nullptr) {
    shown->SetSupportRichText(false);  // a name is shown as typed, never as markup
    shown->SetText(d.Progreso.PetName);
  }
}

// The shared notice box of the canvas, for the trophies and the notices of this scene.
void HouseStartUp::FindNoticeBox(DataInicialization& d) {
  engine::Transform* box = CanvasChild(*runtime(), "NotificationBox");
  if (!box) return;
  d.notificationBox = &box->gameObject();
  d.descNotificationBox = ComponentAt<engine::Text>(box, "DescNotificationBox");
  d.imgNotificationBox = ComponentAt<engine::Image>(box, "ImgNotificationBox");
  d.iconoTrofeo = engine::Pictures::SpriteOrPlaceholder("UI/TrophyBook");
}

// The pet look reads the tree the data manager loaded; no second read of the stored save. The face
// layout and the outfit come again with the room restore's pet steps.
void HouseStartUp::DrawPet(const DataInicialization& d, HousePetLook& look) {
  look.itemData = d.itemData;
  look.Progreso = d.Progreso;
  look.Anatomy2 = d.Progreso.Anatomy2;
  look.SLMUKOjos = d.Progreso.SLMUKOjos;
  // The look's camera move of an own room waits for a room layout built around it; the rooms are
  // laid out for the camera at the middle.
  look.CargaPartesCorporales();
  look.ChecaAnatomia();
}

void HouseStartUp::RestoreRoom(DataInicialization& d) {
  auto* navigation = runtime()->FindObjectOfType<RoomNavigation>();
  if (!navigation) return;
  const int room = navigation->actualRoom;
  engine::Ref<DataInicialization> ref = &d;
  engine::Ref<HousePetLook> look = petLook;
  auto restore = [this, ref, look, room] {
    DataInicialization* live = ref.Get();
    if (!live) return;
    RoomRestoreContext context;
    context.ownTree = live->itemData;
    context.visitedTree = DataVisitorInitialization::itemData().get();
    context.mainRoom = live->Progreso.mainRoom;
    context.inventario = runtime()->FindObjectOfType<Inventario>();
    context.petLook = look.Get();
    context.bounceMaterial = live->bounceMaterial;
    PosicionaItemsRoom(*runtime(), *this, context, room);
  };
  if (RestoreWaitsForTheVisit(room)) {
    Invoke(restore, kVisitRestoreWait);
  } else {
    restore();
  }
}

// The treasure check with the saved "eec", the key items, then (below the visited homes' rooms) the event's
// reward item and pieces when the save holds their keys.
void HouseStartUp::StartCollectionChecks(const DataInicialization& d, XRay& xray) {
  const nlohmann::json& saved = *d.itemData;
  const auto eec = saved.find("eec");
  xray.InitCheckerTesoro(eec != saved.end() && eec->is_boolean() && eec->get<bool>());
  UnlockByKeyItems([&xray](std::int32_t item) { return xray.ChecaExistencia(item); }, GameManager::Current());
  const RoomNavigation* navigation = runtime()->FindObjectOfType<RoomNavigation>();
  if (!navigation || navigation->actualRoom > 49) return;
  if (saved.contains("IDRewardItem")) xray.AnalizaRewardItem();
  if (saved.contains("RewardItem")) xray.ChecandoPiezas();
}

void HouseStartUp::StartTimers(DataInicialization& d) {
  engine::Ref<DataInicialization> ref = &d;
  AgregaCompras(*this, d);  // its own second: rooms 1 to 35 and 120, before the repair
  Invoke(
      [ref] {
        if (DataInicialization* live = ref.Get())
          UnlockLockedRoomsBug(*live->itemData, GameManager::Current());
      },
      kUnlockRepairDelay);
  Invoke(
      [ref] {
        if (DataInicialization* live = ref.Get()) live->Progreso.mountableID = kMountableId;
      },
      kMountDelay);
  Invoke([this] { ShowSavingTip(); }, kSavingTipDelay);
  // The help panel's own opener in the scene takes the fifth second.
}

// The account name of the new entry goes into the user preferences with the language chosen on the
// title, then the pet greets the player (and only then answers taps).
void HouseStartUp::GreetAfterFreshEntry() {
  if (auto* prefs = runtime()->FindObjectOfType<UserPreferences>()) prefs->GuardaPrefs();
  if (engine::GameObject* pet = runtime()->FindWithTag("Mascota")) {
    StartFreshEntryGreeting(*pet);
  } else {
    GameManager::Current().nuevoIngreso = false;
  }
}

void HouseStartUp::ShowSavingTip() {
  GameManager& gm = GameManager::Current();
  if (gm.savingTip) return;
  if (GuideOnScreenOrDue(*runtime())) {
    Invoke([this] { ShowSavingTip(); }, kSavingTipRetry);  // never over the tour or with the help
    return;
  }
  auto* values = runtime()->FindObjectOfType<DataValues>();
  if (engine::GameObject* tip = values ? values->canvasSavingTip.Get() : nullptr) {
    tip->SetActive(true);
    savingTipCanvas = tip;
  }
  gm.savingTip = true;
}

}  // namespace game
