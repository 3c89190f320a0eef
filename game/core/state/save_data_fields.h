// The one statement of the save record's key order: visits every field with its key, in stored order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/state/save_data.h"

namespace game {

// Keys of the regular runs, composed once from the run tables.
struct SaveRunKeys {
  // Indexed like kLightRooms and SAVEDATA::lucesRoom: entry 19 is "lucesRoom29", not
  // "lucesRoom20".
  std::array<std::string, kLightRooms.size()> lights;
  // Flat, with the four tiers of one letter side by side: entries 0 to 3 belong to 'H', 4 to 7 to
  // 'K'.
  std::array<std::string, kRewardLetters.size() * kRewardTiers.size()> rewards;
  // First index is the room's position in kLayoutRooms, second the list: rooms[25][0] is
  // "room24Items", since 29, 30, 31 and 34 come before 24 in that table.
  std::array<std::array<std::string, 7>, kLayoutRooms.size()> rooms;
  // Wallpapers and floors share the positions of kDecoratedRooms, so one index names the same room
  // in both.
  std::array<std::string, kDecoratedRooms.size()> wallpapers;
  std::array<std::string, kDecoratedRooms.size()> floors;
  // The four plot arrays are parallel: one index in each gives the keys of a single PlotRecord,
  // and index 25 is plot 31.
  std::array<std::string, kPlotNumbers.size()> plotTrees;
  std::array<std::string, kPlotNumbers.size()> plotStatus;
  std::array<std::string, kPlotNumbers.size()> plotTimes;
  std::array<std::string, kPlotNumbers.size()> plotFruits;
};

// The reference stays valid until static destruction at exit, so callers may keep it without
// copying the strings.
const SaveRunKeys& RunKeys();

// Calls visit(key, field) for all 655 fields; Record is SAVEDATA or const SAVEDATA.
template <class Record, class Visitor>
void VisitSaveFields(Record& r, Visitor&& visit) {
  const SaveRunKeys& keys = RunKeys();
  // Single fields pass a string literal and the runs a const std::string, so the visitor's key
  // parameter must accept both; std::string_view does. The field arrives by reference, writable
  // for a SAVEDATA and const for a const one. The visitor also has to handle each field type that
  // occurs, from bool and float to vectors of BuyQueue.
  visit("username", r.username);
  visit("tutorialHecho", r.tutorialHecho);
  visit("Cabeza", r.Cabeza);
  visit("Orejas", r.Orejas);
  visit("Cejas", r.Cejas);
  visit("colorCeja", r.colorCeja);
  visit("Patron", r.Patron);
  visit("Color", r.Color);
  visit("Ojos", r.Ojos);
  visit("Nariz", r.Nariz);
  visit("Boca", r.Boca);
  visit("Mascara", r.Mascara);
  visit("Top", r.Top);
  visit("Pants", r.Pants);
  visit("Lentes", r.Lentes);
  visit("Sombrero", r.Sombrero);
  visit("Tail", r.Tail);
  visit("Alas", r.Alas);
  visit("Zapatos", r.Zapatos);
  visit("Peluca", r.Peluca);
  visit("AccesorioMano", r.AccesorioMano);
  // Keys and values are paired by index alone, which holds because both arrays take their size and
  // order from kLightRooms.
  for (std::size_t i = 0; i < keys.lights.size(); ++i) visit(keys.lights[i], r.lucesRoom[i]);
  visit("warningInventories", r.warningInventories);
  visit("Coins", r.Coins);
  visit("PremiumCoins", r.PremiumCoins);
  visit("Salud", r.Salud);
  visit("Hambre", r.Hambre);
  visit("Higiene", r.Higiene);
  visit("Nivel", r.Nivel);
  visit("Puntos", r.Puntos);
  visit("PetName", r.PetName);
  visit("Genero", r.Genero);
  visit("cookieCoins", r.cookieCoins);
  visit("Anatomy2", r.Anatomy2);
  visit("Anatomy2Purchased", r.Anatomy2Purchased);
  visit("SLMUKOjos", r.SLMUKOjos);
  visit("RewardItem", r.RewardItem);
  visit("IDRewardItem", r.IDRewardItem);
  visit("numpeleasvecino", r.numpeleasvecino);
  visit("numbanovecino", r.numbanovecino);
  visit("numbailevecino", r.numbailevecino);
  visit("numbesosvecino", r.numbesosvecino);
  visit("numfelizvecino", r.numfelizvecino);
  // Goes letter by letter with the tiers inside: "ReclamoH50", "ReclamoH150" and so on, ending
  // with "ReclamoB500".
  for (std::size_t i = 0; i < keys.rewards.size(); ++i) visit(keys.rewards[i], r.Reclamo[i]);
  // A different key from UltimaFechaGuardado further down; the record keeps both texts, so neither
  // can stand in for the other.
  visit("FechaUltimoGuardado", r.FechaUltimoGuardado);
  // Each list is handed over whole, as one key with one vector, so an empty list is still visited
  // and the number of calls does not depend on the content.
  visit("misItems", r.misItems);
  visit("miCantidadItems", r.miCantidadItems);
  visit("miContenidoItem", r.miContenidoItem);
  visit("miRopa", r.miRopa);
  visit("miCantidadRopa", r.miCantidadRopa);
  visit("miContenidoRopa", r.miContenidoRopa);
  visit("miComida", r.miComida);
  visit("miCantidadComida", r.miCantidadComida);
  visit("miContenidoComida", r.miContenidoComida);
  // All seven lists of one room come before the next room's, in table order rather than by rising
  // number. The 35 rooms make 245 of the calls.
  for (std::size_t i = 0; i < keys.rooms.size(); ++i) {
    // auto& keeps the constness of Record, so the same body serves reading and writing; a plain
    // auto would copy the room and lose what a visitor writes.
    auto& room = r.rooms[i];
    const auto& names = keys.rooms[i];
    visit(names[0], room.Items);
    visit(names[1], room.Positions);
    visit(names[2], room.Capas);
    visit(names[3], room.Escalas);
    visit(names[4], room.Containable);
    visit(names[5], room.Rotaciones);
    visit(names[6], room.Rigidbody);
  }
  // The whole wallpaper run comes before the first floor key. Merging the two loops would
  // interleave them and change the stored order.
  for (std::size_t i = 0; i < keys.wallpapers.size(); ++i) visit(keys.wallpapers[i], r.WallpaperID[i]);
  for (std::size_t i = 0; i < keys.floors.size(); ++i) visit(keys.floors[i], r.FloorID[i]);
  // Unlike the rooms, the plots go key by key: all 50 tree ids, then all statuses, then all times.
  for (std::size_t i = 0; i < keys.plotTrees.size(); ++i) visit(keys.plotTrees[i], r.plots[i].TreeID);
  for (std::size_t i = 0; i < keys.plotStatus.size(); ++i) visit(keys.plotStatus[i], r.plots[i].Status);
  for (std::size_t i = 0; i < keys.plotTimes.size(); ++i) visit(keys.plotTimes[i], r.plots[i].Tiempo);
  // This single key lies between the plot times and the plot fruits, so the fruit loop cannot join
  // the three plot loops above.
  visit("UltimaFechaGuardado", r.UltimaFechaGuardado);
  for (std::size_t i = 0; i < keys.plotFruits.size(); ++i) visit(keys.plotFruits[i], r.plots[i].frutas);
  visit("amis", r.amis);
  visit("regalosEnviados", r.regalosEnviados);
  visit("visitas", r.visitas);
  visit("frutasCosechadas", r.frutasCosechadas);
  visit("itemsComprados", r.itemsComprados);
  visit("regalosRecibidos", r.regalosRecibidos);
  visit("semillasPlantadas", r.semillasPlantadas);
  visit("fechaNacimiento", r.fechaNacimiento);
  visit("vecesAlimentada", r.vecesAlimentada);
  visit("ActualRoom", r.ActualRoom);
  // The vector goes to the visitor as one value under one key, not as separate x and y.
  visit("petPos", r.petPos);
  visit("tieneTrofeoBronceShop", r.tieneTrofeoBronceShop);
  visit("tieneTrofeoPlataShop", r.tieneTrofeoPlataShop);
  visit("tieneTrofeoOroShop", r.tieneTrofeoOroShop);
  visit("Jardin3", r.Jardin3);
  visit("Jardin4", r.Jardin4);
  visit("Jardin5", r.Jardin5);
  visit("Jardin6", r.Jardin6);
  visit("Jardin7", r.Jardin7);
  visit("currentSTLevel", r.currentSTLevel);
  // The one number here whose new-record value is not zero: it starts at 1.
  visit("mainRoom", r.mainRoom);
  // These three lists come long after the slot lists such as misItems, so a visitor that fills a
  // record has the slots before their content texts.
  visit("containedInventory", r.containedInventory);
  visit("containedClothes", r.containedClothes);
  visit("containedFood", r.containedFood);
  visit("isRoom18Unlocked", r.isRoom18Unlocked);
  visit("isRoom19Unlocked", r.isRoom19Unlocked);
  visit("isRoom20Unlocked", r.isRoom20Unlocked);
  visit("isRoom21Unlocked", r.isRoom21Unlocked);
  visit("isRoom29Unlocked", r.isRoom29Unlocked);
  visit("isRoom30Unlocked", r.isRoom30Unlocked);
  visit("isRoom31Unlocked", r.isRoom31Unlocked);
  visit("isRoom34Unlocked", r.isRoom34Unlocked);
  visit("isRoom35Unlocked", r.isRoom35Unlocked);
  visit("FechaUltimoGiroRuleta", r.FechaUltimoGiroRuleta);
  visit("DiaRuleta", r.DiaRuleta);
  visit("csendCI", r.csendCI);
  visit("configPetWig", r.configPetWig);
  visit("configPetShirt", r.configPetShirt);
  visit("configPetHat", r.configPetHat);
  visit("thu", r.thu);
  visit("isru", r.isru);
  visit("lscu", r.lscu);
  visit("israun", r.israun);
  visit("isragun", r.isragun);
  visit("eec", r.eec);
  visit("sletter", r.sletter);
  visit("friendsChecked", r.friendsChecked);
  visit("dayCounter", r.dayCounter);
  visit("wheelTimeCounter", r.wheelTimeCounter);
  visit("itemsBought", r.itemsBought);
  visit("itemsCompradosT", r.itemsCompradosT);
  visit("xpearned", r.xpearned);
  visit("palas", r.palas);
  visit("palasPremium", r.palasPremium);
  visit("mountableID", r.mountableID);
  visit("SLetterS", r.SLetterS);
  // Last of the 655 calls. A field added to SAVEDATA is not visited until it gets a line here, and
  // kSaveKeyCount, written by hand, has to follow.
  visit("savedInCloud", r.savedInCloud);
}

}  // namespace game
