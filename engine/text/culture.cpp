// A small table of cultures: the languages the game ships and a few common device settings.
#include "engine/text/culture.h"

#include <vector>

#include "engine/text/text_case.h"

namespace engine::text {
namespace {

// Keeps a fixed table of cultures and finds one by name. The English and Spanish builders add the
// shared name lists and half-day marks to each entry, and Table collects the entries on its first
// call. ByName brings the wanted name and the table's names into one form before comparing them.
// The order of the entries carries meaning: the first is the invariant culture, and the first of a
// language stands in for its unlisted regions.
const std::array<std::string, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
// Through the invariant culture these are also the month names of HTTP dates, read and written, so
// their spelling is more than display text.
const std::array<std::string, 12> kEnglishMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The formatter indexes the day lists with weekday::c_encoding(), where Sunday is 0.
const std::array<std::string, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kEnglishDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

const std::array<std::string, 12> kSpanishMonths = {"enero",      "febrero", "marzo",     "abril",
                                                    "mayo",       "junio",   "julio",     "agosto",
                                                    "septiembre", "octubre", "noviembre", "diciembre"};
const std::array<std::string, 12> kSpanishMonthsShort = {"ene", "feb", "mar",  "abr", "may", "jun",
                                                         "jul", "ago", "sept", "oct", "nov", "dic"};
const std::array<std::string, 7> kSpanishDays = {"domingo", "lunes",   "martes", "miércoles",
                                                 "jueves",  "viernes", "sábado"};
const std::array<std::string, 7> kSpanishDaysShort = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};

Culture English(std::string name, std::string pattern, std::string group, std::string decimal) {
  // Culture is filled by position, so the values follow its field order, not that of the
  // parameters: the pattern comes second here but fourth there. All four are strings, so a swap
  // would still compile.
  return Culture{std::move(name), std::move(group),    std::move(decimal), std::move(pattern), "AM", "PM",
                 kEnglishMonths,  kEnglishMonthsShort, kEnglishDays,       kEnglishDaysShort};
}

Culture Spanish(std::string name, std::string pattern, std::string group, std::string decimal) {
  return Culture{std::move(name), std::move(group), std::move(decimal), std::move(pattern),
                 "a. m.",         "p. m.",          kSpanishMonths,     kSpanishMonthsShort,
                 kSpanishDays,    kSpanishDaysShort};
}

const std::vector<Culture>& Table() {
  // Built once and constant afterwards, so the references handed out by Invariant() and ByName()
  // stay valid until the program ends.
  static const std::vector<Culture> table = [] {
    std::vector<Culture> t;
    // Must stay first, as Invariant() returns the front entry.
    t.push_back(English("", "MM/dd/yyyy HH:mm:ss", ",", "."));
    t.push_back(English("en-US", "M/d/yyyy h:mm:ss tt", ",", "."));
    t.push_back(English("en-GB", "dd/MM/yyyy HH:mm:ss", ",", "."));
    // Stands before es-ES, so "es-AR" or a plain "es" gets the Mexican conventions.
    t.push_back(Spanish("es-MX", "dd/MM/yyyy HH:mm:ss", ",", "."));
    t.push_back(Spanish("es-ES", "dd/MM/yyyy H:mm:ss", ".", ","));
    // Names outside English and Spanish are English: no text of the game shows them in those cultures.
    t.push_back(English("fr-FR", "dd/MM/yyyy HH:mm:ss", "\u202F", ","));
    t.push_back(English("it-IT", "dd/MM/yyyy HH:mm:ss", ".", ","));
    t.push_back(English("id-ID", "dd/MM/yyyy HH.mm.ss", ".", ","));
    t.push_back(English("pt-BR", "dd/MM/yyyy HH:mm:ss", ".", ","));
    t.push_back(English("de-DE", "dd.MM.yyyy HH:mm:ss", ".", ","));
    t.push_back(English("ar-AE", "dd/MM/yyyy hh:mm:ss tt", ",", "."));
    t.push_back(English("zh-CN", "yyyy/M/d H:mm:ss", ",", "."));
    t.push_back(English("zh-TW", "yyyy/M/d tt hh:mm:ss", ",", "."));
    // back() is the zh-TW entry just added; an entry pushed in between would get these marks
    // instead.
    t.back().amDesignator = "上午";
    t.back().pmDesignator = "下午";
    return t;
  }();
  return table;
}

std::string Canonical(std::string_view name) {
  std::string s = ToLowerInvariant(name);
  for (char& c : s) {
    if (c == '_') c = '-';
  }
  return s;
}

}  // namespace

const Culture& Culture::Invariant() {
  return Table().front();
}

const Culture& Culture::ByName(std::string_view name) {
  const std::string wanted = Canonical(name);
  if (wanted.empty()) return Invariant();
  // Without a '-' find gives npos and substr keeps the whole name, so "es" is its own language.
  const std::string language = wanted.substr(0, wanted.find('-'));
  const Culture* sameLanguage = nullptr;
  for (const Culture& c : Table()) {
    const std::string have = Canonical(c.name);
    if (have == wanted) return c;
    // Only remembers the match and goes on, since an exact name may come later: "es-ES" meets
    // es-MX first. The first match is kept, and the unnamed invariant entry never counts as a
    // language.
    if (!sameLanguage && !have.empty() && have.substr(0, have.find('-')) == language) sameLanguage = &c;
  }
  return sameLanguage ? *sameLanguage : Invariant();
}

}  // namespace engine::text
