#include "game/house/scenes/house_start_up.h"

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/house/inventory/buy_queue_delivery.h"
#include "game/house/rooms/house_links.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/scenes/house_room_restore.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/living_pet.h"
#include "game/pet/look/house_pet_look.h"
#include "game/progress/progress_link.h"

namespace game {

void HouseStartUp::Start() {
  DataInicialization* manager = data.Get();
  if (!manager || !manager->Cargar()) return;  // an unreadable save is already on its way to the title
  LinkLiveValues(*manager);
  ShowCounters(*manager);
  if (HousePetLook* look = petLook.Get()) DrawPet(*manager, *look);
  // A visitor room is restored from its friend's save, not from the player's own.
  if (auto* navigation = runtime()->FindObjectOfType<RoomNavigation>())
    PosicionaItemsRoom(*runtime(), *this, *manager, runtime()->FindObjectOfType<Inventario>(),
                       navigation->actualRoom);
  AgregaCompras(*this, *manager);
}

void HouseStartUp::ShowCounters(const DataInicialization& d) {
  engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
  if (!canvas) return;
  ActualizaStatsUI(FindHeaderTexts(*canvas), {DataInicialization::coins, d.premiumCoins, d.cookieCoins,
                                              d.nivel, d.puntos, d.puntosMeta});
  engine::Transform* name = canvas->transform().Find("PetName");
  if (engine::Text* shown = name ? name->gameObject().GetComponent<engine::Text>() : nullptr) {
    shown->SetSupportRichText(false);  // a name is shown as typed, never as markup
    shown->SetText(d.Progreso.PetName);
  }
}

// A link someone already set (a test's own) is kept; the scene clears only what it set.
void HouseStartUp::LinkLiveValues(DataInicialization& d) {
  engine::Ref<DataInicialization> ref = &d;
  if (!HouseLinks::nivel) {
    HouseLinks::nivel = [ref] { return ref ? ref->nivel : 0; };
    setNivel_ = true;
  }
  if (!HouseLinks::progreso) {
    HouseLinks::progreso = [ref]() -> SAVEDATA* { return ref ? &ref->Progreso : nullptr; };
    setProgreso_ = true;
  }
  if (!HouseLinks::guardarJuego) {
    HouseLinks::guardarJuego = [ref] {
      if (DataInicialization* live = ref.Get()) live->GuardarJuego();
    };
    setGuardarJuego_ = true;
  }
  ProgressValues& values = ProgressLink::Current().values;
  before_ = values;
  values = {&d.puntos,
            &d.nivel,
            &d.puntosMeta,
            &d.puntosBase,
            &DataInicialization::coins,
            &d.premiumCoins,
            {&d.visitas, &d.itemsComprados, &d.frutasCosechadas, &d.semillasPlantadas, &d.vecesAlimentada,
             &d.regalosRecibidos, &d.regalosEnviados}};
  linked_ = true;
}

// The pet look reads the tree the data manager loaded; no second read of the stored save.
void HouseStartUp::DrawPet(const DataInicialization& d, HousePetLook& look) {
  look.itemData = d.itemData;
  look.Progreso = d.Progreso;
  look.Anatomy2 = d.Progreso.Anatomy2;
  look.SLMUKOjos = d.Progreso.SLMUKOjos;
  // The look's camera move of an own room waits for a room layout built around it; the rooms are
  // laid out for the camera at the middle.
  look.CargaPartesCorporales();
  look.ChecaAnatomia();
  look.CargaRopa();
  if (engine::GameObject* pet = runtime()->FindWithTag("Mascota")) StartFreshEntryGreeting(*pet);
}

// The links point into this scene's fields; nothing may read them once it is gone.
void HouseStartUp::OnDestroy() {
  if (!linked_) return;
  if (setNivel_) HouseLinks::nivel = nullptr;
  if (setProgreso_) HouseLinks::progreso = nullptr;
  if (setGuardarJuego_) HouseLinks::guardarJuego = nullptr;
  ProgressLink::Current().values = before_;
  linked_ = false;
}

}  // namespace game
