/*
 * Builds the sentences of the buy, custom garment and sell panels from one table per sentence,
 * with a row for each language. A function finds the row by language, joins its fixed parts with
 * the name and any figures, and passes the result through the Arabic shaper if the language needs
 * it. The name is escaped where the sentence has colour tags. The currency word is looked up
 * separately and handed to the buy question by the caller, so both should use the same language. A
 * language without a row gives nullopt, and the caller decides what stays on screen.
 */
#include "game/shop/buy_question.h"

#include <array>

#include "engine/text/arabic_shaper.h"
#include "game/core/state/typed_text.h"

namespace game {
namespace {

// The views point at string literals, which last as long as the program, so the rows can be
// constexpr and own no memory.
struct Words {
  std::string_view language, coins, starCoins;
};

// The array size is fixed, so a new language needs a larger number here as well as its row. It
// also needs a row in the other three tables, or that sentence returns nothing for it.
constexpr std::array<Words, 8> kCurrencyWords = {{
    {"English", "coins", "star coins"},
    {"Italiano", "monete", "monete stella"},
    {"French", "pièces", "pièces étoilées"},
    {"Spanish", "monedas", "monedas estrella"},
    {"Indonesian", "koin", "koin bintang"},
    {"SimplifiedChinese", "金币吗？", "星币吗？"},
    {"TraditionalChinese", "金幣嗎？", "星幣嗎？"},
    {"Arabic", " من النقود", " من نفود النجمة"},
}};

// The parts around the quantity, the name and the total: before N, between N and the name, between the
// name and T, between T and the currency, after it.
struct Question {
  // A colour tag opened at the end of one part is closed at the start of a later one, so the parts
  // are only well formed when joined in this order; a translation must keep the tags in pairs.
  std::string_view language, opening, afterQuantity, afterName, afterTotal, closing;
};

constexpr std::array<Question, 8> kQuestions = {{
    {"English", "Do you want to buy <color=#e84a5f>", " </color><color=#00a0b0>",
     "</color> for <color=#e84a5f>", "</color> ", "?"},
    {"Italiano", "Vuoi comprare <color=#e84a5f>", " </color><color=#00a0b0>", "</color> per <color=#e84a5f>",
     "</color> ", "?"},
    {"French", "Veux-tu acheter <color=#e84a5f>", " </color><color=#00a0b0>", "</color> pour <color=#e84a5f>",
     "</color> ", "?"},
    {"Spanish", "¿Quieres comprar <color=#e84a5f>", " </color><color=#00a0b0>",
     "</color> por <color=#e84a5f>", "</color> ", "?"},
    {"Indonesian", "Apakah kamu ingin membeli <color=#e84a5f>", " </color><color=#00a0b0>",
     "</color> seharga  <color=#e84a5f>", "</color> ", "?"},
    // The currency word carries the question mark.
    {"SimplifiedChinese", "你想购买 <color=#e84a5f>", " 个 </color><color=#00a0b0>",
     "</color> 并花费 <color=#e84a5f>", "</color> ", ""},
    {"TraditionalChinese", "你想購買 <color=#e84a5f>", " 個  </color><color=#00a0b0>",
     "</color> 並花費 <color=#e84a5f>", "</color> ", ""},
    {"Arabic", "اتريد ان تشتري  ", " ", " مقابل  ", " ", " ؟"},
}};

// The custom garment question's two parts around the name.
struct CustomQuestion {
  // There is no slot for a quantity or a price, because these are written inside the two parts.
  std::string_view language, before, after;
};

// The quantity 1 and the price 15 are plain text in each row. They do not follow the item's data,
// so a new price means editing all eight rows.
constexpr std::array<CustomQuestion, 8> kCustomQuestions = {{
    {"English", "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>",
     "</color> for <color=#e84a5f>15</color> star coins??"},
    {"Italiano", "Vuoi comprare <color=#e84a5f>1 </color><color=#00a0b0>",
     "</color> per <color=#e84a5f>15</color> star coins?"},
    {"SimplifiedChinese", "你想购买 <color=#e84a5f>1 个 </color><color=#00a0b0>",
     "</color> 并花费 <color=#e84a5f>15</color> star coins?"},
    {"French", "Veux-tu acheter <color=#e84a5f>1 </color><color=#00a0b0>",
     "</color> pour <color=#e84a5f>15</color> star coins??"},
    {"TraditionalChinese", "你想購買 <color=#e84a5f>1 個  </color><color=#00a0b0>",
     "</color> 並花費 <color=#e84a5f>15</color> star coins?"},
    {"Spanish", "¿Quieres comprar <color=#e84a5f>1 </color><color=#00a0b0>",
     "</color> por <color=#e84a5f>15</color> monedas estrella?"},
    {"Indonesian", "Apakah kamu ingin membeli <color=#e84a5f>1 </color><color=#00a0b0>",
     "</color> seharga  <color=#e84a5f>15</color> star coins?"},
    {"Arabic", "اتريد ان تشتري  1 ", " مقابل  15 star coins ؟"},
}};

// The sell question's parts: before N, between N and the name, between the name and T, after T.
struct SaleQuestion {
  // The closing part names the coins itself, so the sell question takes no currency word, unlike
  // the buy question.
  std::string_view language, opening, afterQuantity, afterName, closing;
};

// The quantity stands outside the colour tags here; only the name and the total are coloured. The
// Arabic row has no tags at all, and Shown relies on that when it leaves the name unescaped.
constexpr std::array<SaleQuestion, 8> kSaleQuestions = {{
    {"English", "Do you want to sell ", " <color=#00a0b0>", "</color> for <color=#e84a5f>",
     "</color> coins? "},
    {"Spanish", "¿Quieres vender ", " <color=#00a0b0>", "</color> a cambio de <color=#e84a5f>",
     "</color> monedas? "},
    {"French", "Veux-tu vendre ", " <color=#00a0b0>", "</color> pour <color=#e84a5f>", "</color> pièces? "},
    {"Italiano", "Vuoi vendere ", " <color=#00a0b0>", "</color> per <color=#e84a5f>", "</color> monete? "},
    {"Indonesian", "Apakah kamu ingin menjual  ", " <color=#00a0b0>", "</color> seharga <color=#e84a5f>",
     "</color>  koin? "},
    {"SimplifiedChinese", "你想出售 ", " 个 <color=#00a0b0>", "</color> 并获得 <color=#e84a5f>",
     "</color> 金币吗？ "},
    {"TraditionalChinese", "你想出售 ", " 個 <color=#00a0b0>", "</color> 並獲得 <color=#e84a5f>",
     "</color>  金幣嗎？ "},
    {"Arabic", "اتريد ان تبيع ", " ", "  مقابل  ", "  من النقود؟ "},
}};

// Compares the language names exactly, including capitals, and returns the first match. The
// pointer leads into a constexpr table and stays valid; an unknown language gives null, which each
// caller turns into nullopt.
template <class Row, std::size_t N>
const Row* RowOf(const std::array<Row, N>& rows, std::string_view language) {
  for (const Row& row : rows)
    if (row.language == language) return &row;
  return nullptr;
}

// Shaping runs on the whole joined sentence because the form of an Arabic letter depends on its
// neighbours, so it must come after the last part has been added. Text in other languages passes
// through unchanged.
std::string Finished(std::string_view language, std::string text) {
  return language == "Arabic" ? engine::text::ShapeArabic(text) : text;
}

// A name inside the colour tags is shown as written; the Arabic question has no tags to escape from.
std::string Shown(std::string_view language, std::string_view name) {
  return language == "Arabic" ? std::string(name) : EscapeRichText(name);
}

}  // namespace

// Returns nothing for an unknown language instead of an English word, so the caller can tell the
// case apart and keep what it had.
std::optional<std::string> CurrencyWord(std::string_view language, bool starCoins) {
  const Words* row = RowOf(kCurrencyWords, language);
  if (!row) return std::nullopt;
  return std::string(starCoins ? row->starCoins : row->coins);
}

// The total is printed as given, so the caller multiplies by the quantity first. English with 3,
// Lamp, 45 and coins reads, without its tags, Do you want to buy 3 Lamp for 45 coins?
std::optional<std::string> BuyQuestion(std::string_view language, int quantity, std::string_view name,
                                       int total, std::string_view currency) {
  const Question* q = RowOf(kQuestions, language);
  if (!q) return std::nullopt;
  std::string text(q->opening);
  text += std::to_string(quantity);
  text += q->afterQuantity;
  text += Shown(language, name);
  text += q->afterName;
  text += std::to_string(total);
  text += q->afterTotal;
  // The currency goes in as it is, without escaping, since it is expected to be a word from the
  // table above and not typed text.
  text += currency;
  text += q->closing;
  return Finished(language, std::move(text));
}

// Only the name varies, and it sits between the two fixed parts. It goes through Shown because the
// garment's word is typed by the player and could contain characters that look like a tag.
std::optional<std::string> CustomGarmentQuestion(std::string_view language, std::string_view name) {
  const CustomQuestion* q = RowOf(kCustomQuestions, language);
  if (!q) return std::nullopt;
  return Finished(language, std::string(q->before) + Shown(language, name) + std::string(q->after));
}

// Works like the buy question, but the total is what the player receives. English with 2, Chair
// and 30 reads, without its tags, Do you want to sell 2 Chair for 30 coins? and ends in a space
// that belongs to the row.
std::optional<std::string> SellQuestion(std::string_view language, int quantity, std::string_view name,
                                        int total) {
  const SaleQuestion* q = RowOf(kSaleQuestions, language);
  if (!q) return std::nullopt;
  std::string text(q->opening);
  text += std::to_string(quantity);
  text += q->afterQuantity;
  text += Shown(language, name);
  text += q->afterName;
  text += std::to_string(total);
  text += q->closing;
  return Finished(language, std::move(text));
}

}  // namespace game
