// The shop's texts composed in code: the question of an ordinary purchase, the currency words, the custom
// garment panel's question and the sell panel's question, by the language name the screens pick
// built-in texts by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// "coins" or "star coins" in the language; none for a language without them (the word keeps its value).
std::optional<std::string> CurrencyWord(std::string_view language, bool starCoins);

// "Do you want to buy <color=#e84a5f>N </color>..." with the quantity, the item's name (shown as
// written: its markup escaped), the total and the currency word; the Arabic text carries no colour tags
// and is shaped (its label shows plain text). None for another language.
std::optional<std::string> BuyQuestion(std::string_view language, int quantity, std::string_view name,
                                       int total, std::string_view currency);

// The custom garment panel's question: one unit of the named garment or display for 15 star coins.
std::optional<std::string> CustomGarmentQuestion(std::string_view language, std::string_view name);

// "Do you want to sell N <color=#00a0b0>name</color> for <color=#e84a5f>T</color> coins? ", the name
// shown as written; the Arabic text carries no tags and is shaped. None for another language.
std::optional<std::string> SellQuestion(std::string_view language, int quantity, std::string_view name,
                                        int total);

}  // namespace game
