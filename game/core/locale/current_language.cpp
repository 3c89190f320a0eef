// The run's shared localisation table and language.
#include "game/core/locale/current_language.h"

#include "game/core/locale/lang.h"

namespace game {
namespace {
struct State {
  std::string currentLang = "English";
  Lang table;
  std::string archivoTarget;
};
State& TheState() {
  static State state;
  return state;
}
}  // namespace

const std::string& CurrentLanguage::Get() {
  return TheState().currentLang;
}
void CurrentLanguage::Set(std::string language) {
  TheState().currentLang = std::move(language);
}
Lang& CurrentLanguage::Table() {
  return TheState().table;
}
std::string& CurrentLanguage::ArchivoTarget() {
  return TheState().archivoTarget;
}

void CurrentLanguage::Change(const std::string& language) {
  Set(language);
  TheState().table.setLanguage(TheState().archivoTarget, language);
}

void CurrentLanguage::Reset() {
  TheState() = State();
}

}  // namespace game
