// The set-up screen's texts in the device language (English for any language without its own texts).
#pragma once

#include <string>

#include "engine/platform/system_locale.h"

namespace game {

struct LoadingTexts {
  std::string checking;      // status while the version record is fetched
  std::string downloading;   // status while a package is requested
  std::string verifying;     // status once a package arrived
  std::string loading;       // status at 100%
  std::string retry;         // the retry button's label
  std::string error;         // download error message
  std::string maintenance;   // maintenance message
  std::string rights;        // one-line rights notice
  bool rightToLeft = false;  // messages laid out right to left (Arabic)
};

// Arabic texts come shaped for display, the maintenance text excepted (it stays English).
LoadingTexts LoadingTextsFor(engine::SystemLanguage language);

}  // namespace game
