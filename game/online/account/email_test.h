// The e-mail address test the sign-up form runs before anything is sent.
#pragma once

#include <optional>
#include <string_view>

namespace game {

struct TestEmail {
  // True when the whole text is local part, "@" and domain. A word character is a letter of any script,
  // a combining mark, a decimal digit or connector punctuation. Local part: runs of word characters and
  // "-" joined by single dots (two runs or more), one ASCII letter, or one such run of two or more.
  // Domain: four dotted numbers of 0..255, or labels "letter + (word or -)+" each followed by "." and a
  // final label of two to four ASCII letters. No text gives false.
  static bool IsEmail(std::optional<std::string_view> email);
};

}  // namespace game
