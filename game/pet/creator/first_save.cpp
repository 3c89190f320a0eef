// The starter record and the first save of a new pet.
#include "game/pet/creator/first_save.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/system_locale.h"
#include "engine/text/text_case.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/pet/creator/check_pet_creation.h"

namespace game {
namespace {

// Builds the record of a new pet and turns it into the stored save text. StarterRecord fills in
// the defaults, CompleteFirstSave then lays the player's choices over them, and WriteFirstSave
// serialises, encrypts and stores the result. The starter lists come from DataValues and may be
// shorter than the counts here. Bag lists that belong together are matched by index, so they must
// keep equal lengths.
constexpr std::array<engine::Vector2, 12> kStarterRoomPositions{{{-1.5f, -1.4f},
                                                                 {5.47f, -0.299f},
                                                                 {9.84f, -0.367f},
                                                                 {10.26f, 4.26f},
                                                                 {11.28f, 3.44f},
                                                                 {15.38f, 0.726f},
                                                                 {14.83f, -0.728f},
                                                                 {19.44f, -0.1712f},
                                                                 {26.39f, -0.3939f},
                                                                 {-1.52f, 0.16f},
                                                                 {4.3f, 2.27f},
                                                                 {0.86f, 0.77f}}};
// Must match the length of kStarterRoomPositions: Containable is sized by this count and Positions
// by the array.
constexpr int kStarterRoomCount = 12;
constexpr int kStarterBagCount = 4;
constexpr int kStarterClothesCount = 4;
constexpr int kStarterFoodQuantity = 3;
constexpr int kFruitPlacesPerPlot = 5;
// 25 plots and then 20 make 45; FillHouse uses this as a plain index range from 0 to 44.
constexpr std::size_t kStarterPlotCount = 45;  // plots 1 to 25 and 31 to 50 lead kPlotNumbers
constexpr std::size_t kHouseRooms = 9;         // rooms 1 to 9 lead kDecoratedRooms

// The first `count` numbers of a scene list; a shorter list gives what it has.
std::vector<std::int32_t> FirstOf(const std::vector<int>& list, int count) {
  // The smaller of the two lengths keeps the end iterator inside the list: asking for 4 from a
  // list of 2 gives 2.
  const auto end = list.begin() + std::min<std::ptrdiff_t>(count, static_cast<std::ptrdiff_t>(list.size()));
  return {list.begin(), end};
}

void FillLookAndNeeds(SAVEDATA& r, const DataValues& values) {
  r.Cabeza = 1;
  r.Ojos = 3;
  r.Orejas = 1;
  r.Cejas = 1;
  r.Nariz = 1;
  r.Boca = 1;
  r.Patron = 0;
  // -1 marks an empty slot. CompleteFirstSave later replaces some of these, so it must run after
  // this.
  for (std::int32_t* slot : {&r.Mascara, &r.Top, &r.Pants, &r.Lentes, &r.Sombrero, &r.Alas, &r.Zapatos,
                             &r.Tail, &r.Peluca, &r.AccesorioMano})
    *slot = -1;
  r.Color = 3;
  // Both balances come from the configured values; the look and needs are fixed here.
  r.Coins = values.starterCoins;
  r.PremiumCoins = values.starterPremiumCoins;
  r.Salud = 30.0f;
  r.Hambre = 40;
  r.Higiene = 70.0f;
  r.Nivel = 1;
  r.Puntos = 10;
  r.IDRewardItem = 0;
  r.petPos = {-5.4f, -1.34f};
  r.ActualRoom = 1;
  r.Genero = true;
}

void FillHouse(SAVEDATA& r, const DataValues& values) {
  for (std::size_t i = 0; i < kHouseRooms; ++i) {
    // Index 0 is room 1, which has its own wallpaper and floor; the other eight rooms share one
    // pair.
    r.WallpaperID[i] = i == 0 ? 97 : 6;
    r.FloorID[i] = i == 0 ? 85 : 8;
  }
  for (std::size_t p = 0; p < kStarterPlotCount; ++p) {
    r.plots[p].TreeID = 0;
    r.plots[p].Status = false;
    r.plots[p].Tiempo.clear();
    // The fruit places are appended, not replaced, so this expects a fresh record: a second pass
    // would add five more to each plot.
    r.plots[p].frutas.insert(r.plots[p].frutas.end(), kFruitPlacesPerPlot, false);
  }
  RoomLists& room1 = r.rooms[0];
  room1.Items = FirstOf(values.starterRoomItems, kStarterRoomCount);
  room1.Positions.assign(kStarterRoomPositions.begin(), kStarterRoomPositions.end());
  room1.Containable.assign(kStarterRoomCount, "");
}

void FillBags(SAVEDATA& r, const DataValues& values) {
  r.misItems = FirstOf(values.miStarterInventoryItems, kStarterBagCount);
  // Quantities and contents are sized from the items actually taken, not from the wanted count, so
  // the three lists stay aligned. Three configured items give three quantities of 1.
  r.miCantidadItems.assign(r.misItems.size(), 1);
  r.containedInventory.assign(r.misItems.size(), "");
  r.miComida = FirstOf(values.miStarterInventoryFood, 1);
  // The pantry starts with one kind of food, held three times.
  r.miCantidadComida.assign(r.miComida.size(), kStarterFoodQuantity);
  r.containedFood.assign(r.miComida.size(), "");
  r.miRopa = FirstOf(values.miStarterInventoryClothes, kStarterClothesCount);
  r.miCantidadRopa.assign(r.miRopa.size(), 1);
  r.containedClothes.assign(r.miRopa.size(), "");
  r.configPetWig.clear();
  r.configPetShirt.clear();
  r.configPetHat.clear();
}

}  // namespace

SAVEDATA StarterRecord(const DataValues& values) {
  SAVEDATA record;
  // The three fills write separate fields, so their order does not matter.
  FillLookAndNeeds(record, values);
  FillHouse(record, values);
  FillBags(record, values);
  return record;
}

void CompleteFirstSave(SAVEDATA& record, const FirstSaveChoices& choices) {
  // The name is stored as given, with no check at this point.
  record.PetName = choices.petName;
  record.fechaNacimiento = choices.birthDate;
  // Invariant lower-casing gives the same account name whatever the device's language.
  record.username = engine::text::ToLowerInvariant(choices.username);
  record.Top = choices.male ? 16 : 86;
  // Pants has no counterpart for the other outfit. On a starter record that leaves Top 86, Pants
  // -1 and Zapatos 17.
  if (choices.male) record.Pants = 82;
  record.Zapatos = choices.male ? 93 : 17;
}

std::string WriteFirstSave(const SAVEDATA& record) {
  GameManager::Current().primeraVezJugando = true;
  std::string saveText = EncryptToHexText(WriteSaveJson(record), GameSettings::DataKey());
  // Set before the device store is tried, so the running game holds the save even if storing
  // fails. A failure is logged, and the text is still returned to the caller.
  GameManager::Current().playerData = saveText;
  if (!GameServices::Prefs().SetString(kSaveDataPreference, saveText))
    engine::Log::Error("the new pet's save could not be stored on the device");
  return saveText;
}

std::string DeviceShortDate() {
  const auto& culture = engine::text::Culture::ByName(engine::CurrentCultureName());
  std::string_view pattern = culture.dateTimePattern;
  // The date part of the culture's date-and-time pattern comes before its first blank.
  if (const auto blank = pattern.find(' '); blank != std::string_view::npos)
    pattern = pattern.substr(0, blank);
  // Covers a culture with no pattern, and one that starts with a blank and is cut to nothing.
  if (pattern.empty()) pattern = "MM/dd/yyyy";
  return engine::text::FormatDateTime(engine::LocalClock::LocalNow(), pattern, culture);
}

}  // namespace game
