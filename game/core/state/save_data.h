// The player's whole game state as one record, with its new-record values and its room and plot runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/core/state/buy_queue.h"

namespace game {

// Room and plot numbers of the regular key runs, in stored key order.
inline constexpr std::array<int, 24> kLightRooms = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                    13, 14, 15, 16, 17, 18, 19, 29, 30, 31, 34, 35};
inline constexpr std::array<int, 35> kLayoutRooms = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                     13, 14, 15, 16, 17, 18, 19, 20, 21, 29, 30, 31,
                                                     34, 24, 25, 26, 27, 28, 22, 23, 32, 33, 35};
inline constexpr std::array<int, 28> kDecoratedRooms = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 29, 30, 31, 34, 22, 23, 32, 33, 35};
inline constexpr std::array<int, 50> kPlotNumbers = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55};

// Mission reward letters and tiers of the "Reclamo<L><T>" run, in stored order.
inline constexpr std::array<char, 5> kRewardLetters = {'H', 'K', 'D', 'F', 'B'};
inline constexpr std::array<int, 4> kRewardTiers = {50, 150, 300, 500};

inline constexpr std::size_t kSaveKeyCount = 655;

// The seven parallel lists ("room<r>Items" ... "room<r>Rigidbody") of the objects placed in one own room.
struct RoomLists {
  std::vector<std::int32_t> Items;
  std::vector<engine::Vector2> Positions;
  std::vector<std::int32_t> Capas;
  std::vector<engine::Vector2> Escalas;
  std::vector<std::string> Containable;
  std::vector<engine::Quaternion> Rotaciones;
  std::vector<bool> Rigidbody;

  bool operator==(const RoomLists&) const = default;
};

// One garden plot: "DirtPlot<p>TreeID", "DirtPlot<p>Status", "TiempoDirtPlot<p>" and "frutasPlot<p>".
struct PlotRecord {
  std::int32_t TreeID = 0;
  bool Status = false;
  std::string Tiempo;
  std::vector<bool> frutas;

  bool operator==(const PlotRecord&) const = default;
};

// Field names are the save keys; the regular runs are arrays indexed like the tables above. The stored
// key order is stated once, in save_data_fields.h. A value-initialised record is a new record.
struct SAVEDATA {
  std::string username;
  bool tutorialHecho = false;

  // Pet look.
  std::int32_t Cabeza = 0;
  std::int32_t Orejas = 0;
  std::int32_t Cejas = 0;
  std::int32_t colorCeja = 0;
  std::int32_t Patron = 0;
  std::int32_t Color = 0;
  std::int32_t Ojos = 0;
  std::int32_t Nariz = 0;
  std::int32_t Boca = 0;

  // Worn outfit (item ids, -1 or 0 = empty slot).
  std::int32_t Mascara = 0;
  std::int32_t Top = 0;
  std::int32_t Pants = 0;
  std::int32_t Lentes = 0;
  std::int32_t Sombrero = 0;
  std::int32_t Tail = 0;
  std::int32_t Alas = 0;
  std::int32_t Zapatos = 0;
  std::int32_t Peluca = 0;
  std::int32_t AccesorioMano = 0;

  std::array<bool, kLightRooms.size()> lucesRoom{};  // "lucesRoom<s>"

  bool warningInventories = false;
  std::int32_t Coins = 0;
  std::int32_t PremiumCoins = 0;
  float Salud = 0;
  std::int32_t Hambre = 0;
  float Higiene = 0;
  std::int32_t Nivel = 0;
  std::int32_t Puntos = 0;
  std::string PetName;
  bool Genero = false;
  std::int32_t cookieCoins = 0;
  bool Anatomy2 = false;
  bool Anatomy2Purchased = false;
  bool SLMUKOjos = false;
  bool RewardItem = false;
  std::int32_t IDRewardItem = 0;

  // Mission counters and claimed rewards ("Reclamo<L><T>", letters then tiers).
  std::int32_t numpeleasvecino = 0;
  std::int32_t numbanovecino = 0;
  std::int32_t numbailevecino = 0;
  std::int32_t numbesosvecino = 0;
  std::int32_t numfelizvecino = 0;
  std::array<bool, kRewardLetters.size() * kRewardTiers.size()> Reclamo{};

  std::string FechaUltimoGuardado;

  // Bag, closet and pantry slots; the content texts are in containedInventory/Clothes/Food.
  std::vector<std::int32_t> misItems;
  std::vector<std::int32_t> miCantidadItems;
  std::vector<std::string> miContenidoItem;
  std::vector<std::int32_t> miRopa;
  std::vector<std::int32_t> miCantidadRopa;
  std::vector<std::string> miContenidoRopa;
  std::vector<std::int32_t> miComida;
  std::vector<std::int32_t> miCantidadComida;
  std::vector<std::string> miContenidoComida;

  std::array<RoomLists, kLayoutRooms.size()> rooms;                // "room<r>..."
  std::array<std::int32_t, kDecoratedRooms.size()> WallpaperID{};  // "Room<s>WallpaperID"
  std::array<std::int32_t, kDecoratedRooms.size()> FloorID{};      // "Room<s>FloorID"
  std::array<PlotRecord, kPlotNumbers.size()> plots;
  std::string UltimaFechaGuardado;

  std::vector<std::string> amis;
  std::int32_t regalosEnviados = 0;
  std::int32_t visitas = 0;
  std::int32_t frutasCosechadas = 0;
  std::int32_t itemsComprados = 0;
  std::int32_t regalosRecibidos = 0;
  std::int32_t semillasPlantadas = 0;
  std::string fechaNacimiento;
  std::int32_t vecesAlimentada = 0;
  std::int32_t ActualRoom = 0;
  engine::Vector2 petPos;
  bool tieneTrofeoBronceShop = false;
  bool tieneTrofeoPlataShop = false;
  bool tieneTrofeoOroShop = false;
  bool Jardin3 = false;
  bool Jardin4 = false;
  bool Jardin5 = false;
  bool Jardin6 = false;
  bool Jardin7 = false;
  std::int32_t currentSTLevel = 0;
  std::int32_t mainRoom = 1;
  std::vector<std::string> containedInventory;
  std::vector<std::string> containedClothes;
  std::vector<std::string> containedFood;
  bool isRoom18Unlocked = false;
  bool isRoom19Unlocked = false;
  bool isRoom20Unlocked = false;
  bool isRoom21Unlocked = false;
  bool isRoom29Unlocked = false;
  bool isRoom30Unlocked = false;
  bool isRoom31Unlocked = false;
  bool isRoom34Unlocked = false;
  bool isRoom35Unlocked = false;
  std::string FechaUltimoGiroRuleta;
  std::int32_t DiaRuleta = 0;
  bool csendCI = false;
  std::string configPetWig;
  std::string configPetShirt;
  std::string configPetHat;
  bool thu = false;
  bool isru = false;
  bool lscu = false;
  bool israun = false;
  bool isragun = false;
  bool eec = false;
  bool sletter = false;
  bool friendsChecked = false;
  std::int32_t dayCounter = 0;
  std::string wheelTimeCounter;
  std::vector<BuyQueue> itemsBought;
  std::int32_t itemsCompradosT = 0;
  std::int32_t xpearned = 0;
  std::int32_t palas = 0;
  std::int32_t palasPremium = 0;
  std::int32_t mountableID = 0;
  bool SLetterS = false;
  bool savedInCloud = false;

  // Run members by room, plot or mission number; nullptr when the run has no such number.
  RoomLists* Room(int room);
  const RoomLists* Room(int room) const;
  bool* LightOn(int room);
  const bool* LightOn(int room) const;
  std::int32_t* Wallpaper(int room);
  const std::int32_t* Wallpaper(int room) const;
  std::int32_t* Floor(int room);
  const std::int32_t* Floor(int room) const;
  PlotRecord* Plot(int plot);
  const PlotRecord* Plot(int plot) const;
  bool* RewardClaimed(char letter, int tier);
  const bool* RewardClaimed(char letter, int tier) const;

  bool operator==(const SAVEDATA&) const = default;
};

// Position of a number in one of the run tables above, or nullopt.
template <std::size_t N>
constexpr std::optional<std::size_t> RunIndex(const std::array<int, N>& run, int number) {
  for (std::size_t i = 0; i < N; ++i) {
    if (run[i] == number) return i;
  }
  return std::nullopt;
}

}  // namespace game
