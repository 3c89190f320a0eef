#include "game/garden/planting_time.h"

#include <cctype>
#include <chrono>

#include "engine/text/culture.h"

namespace game {
namespace {

using namespace std::chrono;

// The digits at [at, at + count) as a number; none when one is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Month names are matched as the platform's parser matches them, without regard to case.
std::optional<unsigned> MonthOf(std::string_view word) {
  const auto& names = engine::text::Culture::Invariant().monthAbbreviations;
  // The table starts at January, so the match at index 2, "Mar", gives month 3.
  for (unsigned m = 0; m < names.size(); ++m) {
    const std::string& name = names[m];
    if (name.size() != word.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size(); ++i)
      same = same && std::tolower(static_cast<unsigned char>(word[i])) ==
                         std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return m + 1;
  }
  return std::nullopt;
}

bool Separators(std::string_view text) {
  return text[2] == ' ' && text[6] == ' ' && text[11] == ' ' && text[14] == ':' && text[17] == ':';
}

}  // namespace

std::string PlantingTimeText(engine::text::LocalTime time) {
  return engine::text::FormatDateTime(time, kPlantingTimePattern, engine::text::Culture::Invariant());
}

std::optional<engine::text::LocalTime> ReadPlantingTime(std::string_view text) {
  // The length must be tested first: Separators and the field reads index up to position 19 of the
  // 20 characters without a bounds check.
  if (text.size() != kPlantingTimePattern.size() || !Separators(text)) return std::nullopt;
  const auto day = Digits(text, 0, 2), yearNumber = Digits(text, 7, 4), hour = Digits(text, 12, 2),
             minute = Digits(text, 15, 2), second = Digits(text, 18, 2);
  const auto month = MonthOf(text.substr(3, 3));
  if (!day || !month || !yearNumber || !hour || !minute || !second) return std::nullopt;
  if (*yearNumber < 1 || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const year_month_day date{year{*yearNumber}, std::chrono::month{*month},
                            std::chrono::day{static_cast<unsigned>(*day)}};
  // The day has no range test of its own; this refuses day 0 as well as "30 Feb 2020", whose
  // fields all read well.
  if (!date.ok()) return std::nullopt;
  return local_days{date} + hours{*hour} + minutes{*minute} + seconds{*second};
}

bool VerificaFecha(std::string_view text) {
  return ReadPlantingTime(text).has_value();
}

engine::text::LocalTime OlderSaveTime() {
  // The same moment as kOlderSaveTimeText, given as a value because ReadPlantingTime refuses that
  // text: it has 19 characters, not 20.
  return local_days{2019y / March / 4} + 2h + 33min + 28s;
}

engine::text::LocalTime EarliestTime() {
  return local_days{year{1} / January / 1};
}

}  // namespace game
