// The device culture's number and date conventions (a platform setting picks one; tests fix it).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine::text {

struct Culture {
  std::string name;  // "en-US"; "" for the invariant culture
  std::string groupSeparator;
  std::string decimalSeparator;
  std::string dateTimePattern;  // the default date-and-time text, in the pattern letters of FormatDateTime
  std::string amDesignator, pmDesignator;
  std::array<std::string, 12> monthNames, monthAbbreviations;
  std::array<std::string, 7> dayNames, dayAbbreviations;  // Sunday first

  static const Culture& Invariant();
  // Exact name (any letter case, "_" or "-"), else the first culture of the same language, else invariant.
  static const Culture& ByName(std::string_view name);
};

}  // namespace engine::text
