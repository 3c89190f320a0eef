// A new pet's save: the starter record the creator fills when it opens, and the first save that turns
// it into the device's save text. The whole-save writer of the house may take this over; until then
// WriteFirstSave is the one place that writes a new pet's first save.
#pragma once

#include <string>

#include "game/core/state/save_data.h"

namespace game {

class DataValues;

// The record of a new account before the player has chosen anything: starter look, empty outfit,
// balances, needs, the furnished first room, empty garden plots and the starter bag, pantry and closet.
SAVEDATA StarterRecord(const DataValues& values);

// What the player chose besides the look, and who plays.
struct FirstSaveChoices {
  std::string petName;    // as typed
  bool male = true;       // picks the starter outfit
  std::string username;   // the account name, stored lower-cased
  std::string birthDate;  // the device's short date
};

// Adds the name, birth date, account and starter outfit to the record.
void CompleteFirstSave(SAVEDATA& record, const FirstSaveChoices& choices);

// Encrypts the record as the save text and stores it as GameManager.playerData and under "SaveData";
// sets the first-play flag. Returns the save text.
std::string WriteFirstSave(const SAVEDATA& record);

// Today's date on the device, in the short date form of its regional settings.
std::string DeviceShortDate();

}  // namespace game
