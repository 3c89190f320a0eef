// The run's shared localisation table and language.
#include "game/core/locale/current_language.h"

#include "game/core/locale/lang.h"
#include "game/core/state/run_state.h"

namespace game {
namespace {
// The language starts as English but the table starts empty, so lookups give empty strings until
// Change has loaded it.
struct State {
  std::string currentLang = "English";
  Lang table;
  std::string archivoTarget;
};
struct Switches {
  bool sonido = false;
  bool efectos = false;
  std::string lenguaje;
};
State& TheState() {
  return RunState::Current().Get<State>();
}
}  // namespace

const std::string& CurrentLanguage::Get() {
  return TheState().currentLang;
}
// Changes the name alone and leaves the table's entries as they are. Lang::getString already goes
// by the new name when it decides on Arabic shaping.
void CurrentLanguage::Set(std::string language) {
  TheState().currentLang = std::move(language);
}
Lang& CurrentLanguage::Table() {
  return TheState().table;
}
std::string& CurrentLanguage::ArchivoTarget() {
  return TheState().archivoTarget;
}

// ArchivoTarget must hold the XML by now. If the load fails, the new language name stays set
// beside an empty table.
void CurrentLanguage::Change(const std::string& language) {
  Set(language);
  TheState().table.setLanguage(TheState().archivoTarget, language);
}

bool& Lenguajes::sonido() {
  return RunState::Current().Get<Switches>().sonido;
}
bool& Lenguajes::efectos() {
  return RunState::Current().Get<Switches>().efectos;
}
std::string& Lenguajes::lenguaje() {
  return RunState::Current().Get<Switches>().lenguaje;
}

}  // namespace game
