// The visited player's home as a visitor scene starts it: the downloaded save text decrypted, tested and
// parsed into the tree every reader of the visited home uses, the visited pet drawn one frame later and
// the visited friend's entry rewritten two seconds later. Also the check that a downloaded text is whole
// JSON before anything reads it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/time/task.h"

namespace game {

// The visited pet's mouth and nose pictures lie in the newer part set (left by the face layout).
struct VisitedFaceFlags {
  bool SLMUKBoca = false;
  bool SLMUKNariz = false;
};

// The visited pet's drawing steps, offered by the visitor scene's visited-pet loader.
class VisitedPetDrawing {
 public:
  static constexpr std::string_view kServiceName = "visited pet drawing";
  virtual ~VisitedPetDrawing() = default;
  // The look read steps on the figure tagged "MascotaForanea", in the visit's order.
  virtual void LeeMascotaForanea(std::shared_ptr<const nlohmann::json> visitedSave) = 0;
  virtual void CargaRopa(const nlohmann::json& visitedSave) = 0;
  virtual VisitedFaceFlags ChecaAnatomia(const nlohmann::json& visitedSave) = 0;
};

// The own friend list's rewrite of the visited friend's entry, offered by the friend panel.
class VisitedFriendEntry {
 public:
  static constexpr std::string_view kServiceName = "visited friend entry";
  virtual ~VisitedFriendEntry() = default;
  // False (the entry kept) without an entry of `user` or with a save the entry cannot be built from.
  virtual bool RewriteVisitedFriend(const std::string& user, const nlohmann::json& visitedSave) = 0;
};

class DataVisitorInitialization : public engine::Behaviour {
 public:
  static constexpr std::string_view kMascotAccount = "Tobble";

  // True when the text, trimmed of surrounding white space, is delimited by {} or [] and parses
  // completely as JSON. Never throws; a parse error is logged (its position only, not the text).
  static bool IsValidJson(std::string_view strInput);
  // The visited player's save text as downloaded, its decryption, and the save parsed; empty and none
  // outside a visit. Parts of the run state; the next player starts without them.
  static std::string& jsonString();
  static std::string& jsonStringDesencriptado();
  static std::shared_ptr<const nlohmann::json>& itemData();
  // What a new download starts from: all three cleared.
  static void ClearVisitedSave();

  // The rank title of a visited level, none outside 1 to 100 (the title is then left).
  static std::optional<std::string_view> RankTitle(std::int64_t nivel);

  bool SLMUKBoca = false;
  bool SLMUKNariz = false;

  void Start() override;
  // Decrypts, tests and parses the visited save, then starts the two timed steps; a save that is not
  // whole JSON puts the player back into "Room1" at once.
  void Cargar();
  void LeeMascotaForanea();
  void LevelNames();
  void CargaRopa();
  void ChecaAnatomia();

 private:
  engine::Task CoLeeMascotaForanea();
  engine::Task UpdateFriendInFriendlist();
  void LockInfoBookForMascot();
};

}  // namespace game
