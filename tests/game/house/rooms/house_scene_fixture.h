// A house scene for the save road's tests: services over a temporary data folder, and a scene built
// from a save record the way the room restore lays it out (items, surfaces, darkness, plots, a dressed
// pet, the inventories).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/garden/dirt_plot.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_saving.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/house/rooms/room_table.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game::testing {

// One inventory slot as a test writes it: item number, quantity, content text.
struct TestSlot {
  std::int32_t id = 0;
  std::int32_t quantity = 0;
  std::string contained;
};
struct InventorySlots {
  std::vector<TestSlot> bag, closet, pantry;
};

// The run's three lists filled with `slots`, as a scene's refill leaves them; the items are bare
// catalogue entries with only their number.
inline void SetInventories(const InventorySlots& slots) {
  // A deque keeps its elements in place when it grows at the end, so the item addresses handed to
  // the slots stay valid. Nothing ever clears it, so items from earlier calls also live until the
  // process ends.
  static std::deque<Item> items;
  // Clearing first makes a second call replace the list instead of adding to it. Each slot gets an
  // Item of its own, even when two slots hold the same number.
  const auto fill = [](SlotList& list, const std::vector<TestSlot>& from) {
    list.clear();
    for (const TestSlot& slot : from) {
      Item& item = items.emplace_back();
      item.ID = slot.id;
      list.emplace_back(&item, slot.quantity, slot.contained);
    }
  };
  fill(Inventario::nuevaListaItems(), slots.bag);
  fill(Inventario::nuevaListaClothes(), slots.closet);
  fill(Inventario::nuevaListaFood(), slots.pantry);
  GameManager& gm = GameManager::Current();
  // All three flags are raised even for empty lists, so an empty inventory counts as loaded too.
  gm.inventarioCargado = gm.ropaCargado = gm.foodCargado = true;
}
inline void AddToBag(const TestSlot& slot) {
  // SetInventories replaces all three lists, so the present contents are first copied out as plain
  // values; passing only the new slot would empty the closet and the pantry.
  InventorySlots slots;
  for (const NuevoSlotItem& held : Inventario::nuevaListaItems())
    slots.bag.push_back({held.id(), held.quantity, held.contained});
  for (const NuevoSlotItem& held : Inventario::nuevaListaClothes())
    slots.closet.push_back({held.id(), held.quantity, held.contained});
  for (const NuevoSlotItem& held : Inventario::nuevaListaFood())
    slots.pantry.push_back({held.id(), held.quantity, held.contained});
  // The slot goes at the end and is not merged: a bag holding item 5 twice plus a new {5, 1} ends
  // with two slots, quantities 2 and 1.
  slots.bag.push_back(slot);
  SetInventories(slots);
}

// The name goes on both the texture and the sprite. The 4 by 4 size only gives the sprite
// something to stand on; BuildPet uses the name to tell one pair of eyes from another.
inline std::shared_ptr<engine::Sprite> NamedPicture(const std::string& name) {
  auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(name, 4, 4));
  sprite->SetName(name);
  return sprite;
}

inline InventorySlots SlotsOf(const SAVEDATA& r) {
  // The record keeps each inventory as parallel lists, where index i of every list describes the
  // same slot. The list of item numbers sets the length, so the quantities and texts have to be at
  // least as long.
  InventorySlots slots;
  for (std::size_t i = 0; i < r.misItems.size(); ++i)
    slots.bag.push_back({r.misItems[i], r.miCantidadItems[i], r.containedInventory[i]});
  for (std::size_t i = 0; i < r.miRopa.size(); ++i)
    slots.closet.push_back({r.miRopa[i], r.miCantidadRopa[i], r.containedClothes[i]});
  // Food slots get an empty content text; r.containedFood is not read here.
  for (std::size_t i = 0; i < r.miComida.size(); ++i)
    slots.pantry.push_back({r.miComida[i], r.miCantidadComida[i], ""});
  return slots;
}

class HouseSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name are both in the folder name, so tests running at the same
    // time in different processes do not write into each other's data.
    root = std::filesystem::temp_directory_path() /
           ("pethouse-house-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by an earlier run is removed before the
    // services open it.
    std::filesystem::remove_all(root);
    ResetAsNewProcess();
    // SaveText and StoredRecord take their key from these settings, so both work only after this
    // line.
    GameSettings::Set(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")));
    GameServices::Start(root);
    RegisterGameParts();
    runtime = std::make_unique<engine::Runtime>();
    runtime->RegisterScene("MainTitle", [](engine::Scene&) {});
    // The builder runs when the scene is loaded, not here, and reads shown, roomNumber and ownRoom
    // as they are at that moment. It holds this fixture's address, so the runtime must not outlive
    // the fixture.
    runtime->RegisterScene("House", [this](engine::Scene& built) { BuildHouse(built); });
  }
  void TearDown() override {
    // The runtime goes first, while the services its scene objects may use are still running. The
    // folder goes last, once the services have stopped.
    runtime.reset();
    GameServices::Stop();
    ResetAsNewProcess();
    std::filesystem::remove_all(root);
  }

  static std::string SaveText(const SAVEDATA& record) {
    // StoredRecord undoes these two steps in reverse order with the same key, which lets a test
    // compare records instead of encrypted text.
    return EncryptToHexText(WriteSaveJson(record), GameSettings::DataKey());
  }
  static std::string StoredText() { return GameServices::Prefs().GetString(kSaveDataKey); }
  static SAVEDATA StoredRecord() {
    return ReadSaveJson(DecryptFromHexText(StoredText(), GameSettings::DataKey()));
  }

  // Stores `record` as the save, loads the house scene on room `room` and runs the scene start's load.
  DataInicialization& OpenHouse(const SAVEDATA& record, int room, bool ownHouse = true) {
    GameServices::Prefs().SetString(kSaveDataKey, SaveText(record));
    // These three members are BuildHouse's input, so they have to be set before the scene is
    // loaded.
    shown = record;
    roomNumber = room;
    ownRoom = ownHouse;
    runtime->LoadScene("House");
    runtime->Step();
    // BuildHouse sets data while the scene is being built, so the load and the step must both come
    // before this call.
    data->Cargar();
    return *data;
  }

  // The same in a forked child: the save is already stored.
  DataInicialization& OpenHouseForChild(const SAVEDATA& record, int room = 3) {
    // Nothing is written to the preferences here, unlike in OpenHouse. The record only shapes the
    // scene, so it should be the one already stored, or the scene and the save will disagree.
    shown = record;
    roomNumber = room;
    ownRoom = true;
    runtime->LoadScene("House");
    runtime->Step();
    data->Cargar();
    return *data;
  }

  engine::GameObject& AddItem(std::int32_t id, engine::Vector3 position, std::string contained = {},
                              bool body = true, engine::Transform* parent = nullptr) {
    // Without a parent the item goes under the room's container, which BuildHouse must have
    // created by then.
    auto& item = scene->CreateObject("Item" + std::to_string(id), parent ? parent : &container->transform());
    item.SetTag("ObjetoDeJuego");
    item.AddComponent<ObjetoInfo>().ID = id;
    item.AddComponent<engine::SpriteRenderer>();
    // An item with no content text gets no such component at all, so plain items and customised
    // ones differ by the component's presence and not just by an empty text.
    if (!contained.empty()) item.AddComponent<ContainableCustomItem>().contained = std::move(contained);
    if (body) item.AddComponent<engine::Rigidbody2D>();
    item.transform().SetPosition(position);
    return item;
  }

  engine::GameObject& Wear(std::string_view anchorPath, std::int32_t id, std::string contained = {},
                           std::string itemType = {}) {
    // The path runs from the pet's root with slashes, such as "PetTop/PetRightArm/Acc". It must
    // match the names BuildPet creates, since the result is used unchecked.
    engine::Transform* anchor = pet->transform().Find(anchorPath);
    auto& piece = scene->CreateObject("Piece" + std::to_string(id), anchor);
    auto& info = piece.AddComponent<ObjetoInfo>();
    info.ID = id;
    // The type stays empty for all pieces BuildPet puts on except the hand accessory.
    info.itemType = std::move(itemType);
    if (!contained.empty()) piece.AddComponent<ContainableCustomItem>().contained = std::move(contained);
    return piece;
  }

  std::filesystem::path root;
  std::unique_ptr<engine::Runtime> runtime;
  // This and the raw pointers below refer to objects the runtime's scene owns. BuildHouse sets
  // them anew on each load of the house, and they must not be used after the runtime is reset.
  engine::Scene* scene = nullptr;
  SAVEDATA shown;
  int roomNumber = 1;
  bool ownRoom = true;
  DataInicialization* data = nullptr;
  RoomSaving* saving = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* pet = nullptr;
  engine::GameObject* darkness = nullptr;

 private:
  void BuildHouse(engine::Scene& s) {
    // AddItem and Wear create their objects through this member, so it is set before anything is
    // built.
    scene = &s;
    s.CreateObject("Navigation").AddComponent<RoomNavigation>().actualRoom = roomNumber;
    auto& manager = s.CreateObject("DataManager");
    saving = &manager.AddComponent<RoomSaving>();
    // The container comes before BuildRoom because AddItem hangs the furniture on it.
    container = &s.CreateObject("Items");
    container->SetTag("RoomItemContainer");
    darkness = &s.CreateObject("Darkness");
    darkness->SetTag("Luz");
    BuildPet(s);
    // A room number for which OwnArea gives null leaves a house with no furniture, surfaces or
    // plots, but still with the pet, the darkness and the inventories.
    if (const RoomArea* area = OwnArea(roomNumber)) BuildRoom(s, *area);
    SetInventories(SlotsOf(shown));
    // The loader is added once the room, the pet and the inventories stand, and gets its
    // references by hand. It shares the DataManager object with RoomSaving.
    data = &manager.AddComponent<DataInicialization>();
    data->enHabitacionLocal = ownRoom;
    data->roomSaving = saving;
    data->luz = darkness;
    const RoomArea* area = OwnArea(roomNumber);
    // The stored flag goes to the darkness unchanged, so true means the darkness object is active.
    // A room without a light leaves the object as it was created.
    if (area && area->hasLight) darkness->SetActive(*shown.LightOn(area->slot));
  }

  void BuildRoom(engine::Scene& s, const RoomArea& area) {
    const RoomLists& lists = *shown.Room(area.number);
    // Index i in every list belongs to the same item, and Items sets the count, so the other lists
    // must be no shorter.
    for (std::size_t i = 0; i < lists.Items.size(); ++i) {
      auto& item = AddItem(lists.Items[i], {lists.Positions[i].x, lists.Positions[i].y, 0},
                           lists.Containable[i], lists.Rigidbody[i]);
      item.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(lists.Capas[i]);
      item.transform().SetLocalRotation(lists.Rotaciones[i]);
      // The record holds only x and y, so z is filled with 1 here and with 0 for the position. A
      // negative x, as FullSave writes for some items, mirrors the picture.
      item.transform().SetLocalScale({lists.Escalas[i].x, lists.Escalas[i].y, 1});
    }
    // Slot 0 stands for an area without surfaces of its own, so neither object is made. A garden
    // differs from a room only in the object names; the components are the same.
    if (area.slot) {
      s.CreateObject(area.garden ? "GardenWallpaper" : "RoomWallpaper").AddComponent<Wallpaper>().ID =
          *shown.Wallpaper(area.slot);
      s.CreateObject(area.garden ? "GardenFloor" : "RoomFloor").AddComponent<Floor>().ID =
          *shown.Floor(area.slot);
    }
    // Both ends are included, and a range whose first is greater than its last makes no plots.
    for (int plot = area.plots.first; plot <= area.plots.last; ++plot) {
      auto& object = s.CreateObject("Plot" + std::to_string(plot));
      object.SetTag("DirtPlot" + std::to_string(plot));
      auto& dirt = object.AddComponent<DirtPlot>();
      const PlotRecord& stored = *shown.Plot(plot);
      dirt.treeID = stored.TreeID;
      dirt.isActive = stored.Status;
      dirt.tiempoPlantaje = stored.Tiempo;
      dirt.frutasStatus = stored.frutas;
    }
  }

  void BuildPet(engine::Scene& s) {
    pet = &s.CreateObject("Pet");
    pet->SetTag("Mascota");
    pet->transform().SetPosition({shown.petPos.x, shown.petPos.y, 0});
    // The nesting below makes the paths that Wear looks up: the masks and hats sit under the head,
    // the clothes under the top, and the right arm under the top as well. All anchors must exist
    // before the first piece is put on.
    auto& head = s.CreateObject("PetHead", &pet->transform());
    for (const char* anchor : {"PetMask", "PetGlasses", "PetHat", "PetWig"})
      s.CreateObject(anchor, &head.transform());
    auto& top = s.CreateObject("PetTop", &pet->transform());
    for (const char* anchor : {"PetTopCloth", "PetPantsCloth", "PetTailCloth", "PetWings", "PetShoes"})
      s.CreateObject(anchor, &top.transform());
    auto& arm = s.CreateObject("PetRightArm", &top.transform());
    s.CreateObject("Acc", &arm.transform());
    auto& face = s.CreateObject("PetFace", &pet->transform());
    // The choice of eyes shows only in the sprite's name: petEyes60 when SLMUKOjos is set,
    // petEyes3 otherwise.
    s.CreateObject("PetEyeRight", &face.transform())
        .AddComponent<engine::SpriteRenderer>()
        .SetSprite(NamedPicture(shown.SLMUKOjos ? "petEyes60" : "petEyes3"));
    const SAVEDATA& r = shown;
    // An id of zero or less means nothing is worn there, so the anchor stays without a child.
    const auto wearIfAny = [&](std::string_view anchor, std::int32_t id, std::string text = {}) {
      if (id > 0) Wear(anchor, id, std::move(text));
    };
    wearIfAny("PetTop/PetTopCloth", r.Top, r.configPetShirt);
    wearIfAny("PetHead/PetMask", r.Mascara);
    wearIfAny("PetTop/PetPantsCloth", r.Pants);
    wearIfAny("PetHead/PetGlasses", r.Lentes);
    wearIfAny("PetHead/PetHat", r.Sombrero, r.configPetHat);
    wearIfAny("PetTop/PetTailCloth", r.Tail);
    wearIfAny("PetTop/PetWings", r.Alas);
    wearIfAny("PetTop/PetShoes", r.Zapatos);
    wearIfAny("PetHead/PetWig", r.Peluca, r.configPetWig);
    // The hand accessory calls Wear directly because it needs an item type, which the helper above
    // does not pass on.
    if (r.AccesorioMano > 0) Wear("PetTop/PetRightArm/Acc", r.AccesorioMano, {}, "handAccessory");
  }
};

// A long-played account: every room furnished, every slot and plot set, full inventories, a dressed pet.
inline SAVEDATA FullSave(int itemsPerRoom = 12, int slotsPerInventory = 40) {
  SAVEDATA r;
  r.username = "ana_long";
  r.PetName = "Bolt";
  r.Cabeza = 3;
  r.Nivel = 72;
  r.Puntos = 2'700'000;
  r.Coins = 123'456;
  r.PremiumCoins = 789;
  r.cookieCoins = 55;
  r.Salud = 81.5f;
  r.Hambre = 64;
  r.Higiene = 47.25f;
  r.visitas = 31;
  r.regalosEnviados = 12;
  r.tutorialHecho = true;
  // The ten worn pieces are numbered 7001 to 7010, and the closet below starts at 7000, so with
  // the default 40 slots each worn piece is also in the closet.
  r.Mascara = 7001;
  r.Top = 7002;
  r.Pants = 7003;
  r.Lentes = 7004;
  r.Sombrero = 7005;
  r.Tail = 7006;
  r.Alas = 7007;
  r.Zapatos = 7008;
  r.Peluca = 7009;
  r.AccesorioMano = 7010;
  r.configPetShirt = "|type:customShirt|t:Hola";
  r.configPetHat = "|type:customSnowglobe|idE:12|cn:3";
  r.configPetWig = "|type:customWig|b1:#112233|b2:#445566";
  r.SLMUKOjos = true;
  r.petPos = {-2.0f, -0.6f};
  r.mainRoom = 12;
  r.isRoom18Unlocked = r.isRoom29Unlocked = r.Jardin3 = r.thu = r.isRoom34Unlocked = r.Jardin7 = true;
  r.FechaUltimoGiroRuleta = "24/12/2026 10:00:00";
  r.Reclamo[3] = true;
  r.amis = {"friend_a", "friend_b"};
  // Wallpapers count from 100 and floors from 200, so a value that lands in the wrong slot or the
  // wrong list can be told by its number.
  for (std::size_t s = 0; s < r.WallpaperID.size(); ++s) {
    r.WallpaperID[s] = 100 + static_cast<int>(s);
    r.FloorID[s] = 200 + static_cast<int>(s);
  }
  for (std::size_t s = 0; s < r.lucesRoom.size(); s += 2) r.lucesRoom[s] = true;
  r.lucesRoom.back() = false;  // "lucesRoom35" is never written
  // Each plot differs from its neighbours: index 3 gives tree 9003, inactive, time 03:00:00 and
  // fruits {true, true, false}. The remainder by 10 keeps the hour at two digits for any index.
  for (std::size_t p = 0; p < r.plots.size(); ++p) {
    r.plots[p] = {static_cast<std::int32_t>(9000 + p),
                  p % 2 == 0,
                  "26/12/2026 0" + std::to_string(p % 10) + ":00:00",
                  {true, p % 3 == 0, false}};
  }
  for (int room : kLayoutRooms) {
    // The seven lists grow by one entry each per turn, which keeps them the equal length BuildRoom
    // relies on.
    RoomLists& lists = *r.Room(room);
    for (int i = 0; i < itemsPerRoom; ++i) {
      // Item 5 of room 3 becomes 3005, so numbers do not repeat between rooms while there are at
      // most 1000 items in each. The position is spread by the index too: item 11 gets x (407 -
      // 450) / 100 = -0.43 and y (83 - 250) / 100 = -1.67.
      lists.Items.push_back(room * 1000 + i);
      // Hundredths, as room 1 stores them.
      lists.Positions.push_back({static_cast<float>((i * 37 % 900 - 450) / 100.0),
                                 static_cast<float>((i * 53 % 500 - 250) / 100.0)});
      lists.Capas.push_back(i % 30);
      // Every fourth item is mirrored, and the height runs through 1, 1.25 and 1.5; item 4 gets
      // {-1, 1.25}.
      lists.Escalas.push_back({i % 4 == 0 ? -1.0f : 1.0f, 1.0f + static_cast<float>(i % 3) / 4});
      lists.Containable.push_back(i % 5 == 0 ? "|type:customSnowglobe|idE:na|cn:" + std::to_string(i) : "");
      // The two numbers are the sine and cosine of 22.5 degrees, which makes a turn of 45 degrees
      // about z for every sixth item.
      lists.Rotaciones.push_back(i % 6 == 0 ? engine::Quaternion(0, 0, 0.38268343f, 0.9238795f)
                                            : engine::Quaternion{});
      lists.Rigidbody.push_back(i % 2 == 0);
    }
  }
  // Slot 7 shows the pattern: bag item 1007, quantity 1 + 2 = 3, with a content text; clothing
  // 7007, quantity 1; food 3007, quantity 2 + 1 = 3.
  for (int i = 0; i < slotsPerInventory; ++i) {
    r.misItems.push_back(1000 + i);
    r.miCantidadItems.push_back(1 + i % 5);
    r.containedInventory.push_back(i % 7 == 0 ? "|type:pony|a:1" : "");
    r.miRopa.push_back(7000 + i);
    r.miCantidadRopa.push_back(1);
    r.containedClothes.push_back("");
    r.miComida.push_back(3000 + i);
    r.miCantidadComida.push_back(2 + i % 3);
    r.containedFood.push_back("");
  }
  return r;
}

// The run state that a long-played account's house scene holds for the record above.
inline void MatchRunState(const SAVEDATA& r) {
  // Only these four values are copied; the rest of the run state stays as it was. FullSave does
  // not set them, so for its record they carry SAVEDATA's defaults.
  GameManager& gm = GameManager::Current();
  gm.canSendCustomizableItems = r.csendCI;
  gm.itemsBought = r.itemsBought;
  gm.itemsComprados = r.itemsCompradosT;
  gm.xpearned = r.xpearned;
}

}  // namespace game::testing
