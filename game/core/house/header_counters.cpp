// The header counters, the level title and the notices of a house scene.
#include "game/core/house/header_counters.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/system_locale.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"

namespace game {
namespace {

// The separators follow engine::CurrentCultureName(), read again on each call, and not
// CurrentLanguage, so the grouping of digits and the language of the texts can differ.
std::string Grouped(std::int64_t value) {
  return engine::text::FormatGrouped(value, engine::text::Culture::ByName(engine::CurrentCultureName()));
}

// Resolves the reference and skips an unset one, so callers can write a label and its shadow
// without checking either.
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}

// Gives null both when the path finds no object and when the object has no Text component, so
// callers have a single case to test.
engine::Text* TextAt(engine::GameObject& root, std::string_view path) {
  engine::Transform* found = root.transform().Find(path);
  return found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
}

// A key the table lacks comes back as an empty string, which blanks the label it is written to.
// Arabic text is already shaped for display here.
std::string Localised(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

}  // namespace

HeaderTexts FindHeaderTexts(engine::GameObject& canvas) {
  HeaderTexts texts;
  texts.coinsText = TextAt(canvas, "CoinsPanel/TMPTextGC");
  texts.shadowCoinsText = TextAt(canvas, "CoinsPanel/TMPTextGCS");
  texts.starCoinsText = TextAt(canvas, "CoinsPanel/TMPTextBC");
  texts.shadowStarCoinsText = TextAt(canvas, "CoinsPanel/TMPTextBCS");
  texts.cookieCoinsText = TextAt(canvas, "CoinsPanel/TMPTextCC");
  texts.shadowCookieCoinsText = TextAt(canvas, "CoinsPanel/TMPTextCCS");
  texts.contadorNivel = TextAt(canvas, "CoinsPanel/BarraNivel/TMPTextLVL");
  texts.contadorPuntos = TextAt(canvas, "CoinsPanel/BarraNivel/TMPTextXP");
  return texts;
}

void ActualizaStatsUI(const HeaderTexts& texts, const HeaderValues& values) {
  const std::string coins = Grouped(values.coins);
  Write(texts.coinsText, coins);
  Write(texts.shadowCoinsText, coins);
  const std::string stars = Grouped(values.premiumCoins);
  Write(texts.starCoinsText, stars);
  Write(texts.shadowStarCoinsText, stars);
  // The comparison is strict: 10,000,000 coins keep the label's own font size, while 10,000,001
  // set both labels to 24, so that the shadow still matches.
  if (values.coins > kCoinsLargeFrom) {
    for (const auto* label : {&texts.coinsText, &texts.shadowCoinsText})
      if (engine::Text* shown = label->Get()) shown->SetFontSize(kCoinsLargeFontSize);
  }
  const std::string cookies = Grouped(values.cookieCoins);
  Write(texts.cookieCoinsText, cookies);
  Write(texts.shadowCookieCoinsText, cookies);
  // Written without grouping, because LevelNames reads this label back and LevelTitle accepts
  // digits only.
  Write(texts.contadorNivel, std::to_string(values.nivel));
  if (values.puntos <= kPuntosTope)
    Write(texts.contadorPuntos, Grouped(values.puntos) + "/" + Grouped(values.puntosMeta));
  else
    Write(texts.contadorPuntos, Grouped(values.puntos));
}

// The returned view points at a string literal, so it stays valid after the call, whatever happens
// to levelText.
std::optional<std::string_view> LevelTitle(std::string_view levelText) {
  static constexpr std::array<std::string_view, 10> kTitles = {
      "Newbie!",    "Playful Pet",  "Popular Pet",     "Famous Pet",  "Celebrity Pet",
      "Heroic Pet", "Platinum Pet", "Influential Pet", "Rising Star", "VIP Pet"};
  // Three characters at most keep the sum below at 999 or less, so it cannot overflow. Refusing a
  // leading zero rules out "0" as well as padded forms such as "007".
  if (levelText.empty() || levelText.size() > 3 || levelText.front() == '0') return std::nullopt;
  int level = 0;
  for (char c : levelText) {
    if (c < '0' || c > '9') return std::nullopt;
    level = level * 10 + (c - '0');
  }
  // The upper limit guards the table: 101 would give index 10, one past the last title.
  if (level < 1 || level > 100) return std::nullopt;
  // Each title covers ten levels. Levels 1 to 10 give index 0, 11 gives 10 / 10 = 1, and 100 gives
  // 99 / 10 = 9, the last entry. Without the subtraction level 10 would already take the second
  // title.
  return kTitles[(level - 1) / 10];
}

// The level comes from the text on show, not from the game state, so ActualizaStatsUI has to write
// the level counter before this runs for the title to match.
void LevelNames(engine::GameObject& canvas, engine::Text* rankLine) {
  engine::Text* levelText = TextAt(canvas, "CoinsPanel/BarraNivel/TMPTextLVL");
  if (!levelText) return;
  const auto title = LevelTitle(levelText->text());
  if (!title) return;
  for (std::string_view name : {"CoinsPanel/BarraNivel/LevelName", "CoinsPanel/BarraNivel/LevelNameS"})
    if (engine::Text* label = TextAt(canvas, name)) label->SetText(std::string(*title));
  if (rankLine) rankLine->SetText(std::string(*title));
}

void ChecaAvisosDelServidor(const NoticePanel& panel, const GameManager& flags,
                            const std::function<void(bool)>& switchDimming) {
  const bool arabe = CurrentLanguage::Get() == LanguageNames::kArabic;
  // Fills in the texts before the panel is activated, so it does not appear with the previous
  // notice's words. A missing label or panel skips its own step and the others still run.
  auto show = [&](std::string_view title, std::string_view description, bool multiline) {
    Write(panel.tituloPanelBaneoText, Localised(title));
    if (engine::Text* desc = panel.descPanelBaneoText.Get()) {
      desc->SetText(Localised(description));
      if (multiline) ui::InicializarTextoMultilinea(*desc, arabe, false, !arabe);
    }
    // Runs once per notice that applies, so the callback can get true several times in a row. An
    // empty std::function is passed over, since calling one throws.
    if (switchDimming) switchDimming(true);
    if (engine::GameObject* shown = panel.panelBaneo.Get()) shown->SetActive(true);
  };
  // Either flag raises the same ban notice, once. The three checks are independent, not
  // alternatives: a banned device that also needs an update ends up showing the update texts.
  if (flags.banStatus || flags.dispositivoBaneado) show("label_ups2", "label_ban_description", true);
  if (flags.multipleDeviceDetected) show("label_ups2", "label_multiple_device", true);
  if (flags.necesitaActualizar) show("label_update_available", "label_update_available_desc", false);
}

void ChecaNuevosRegalos(engine::GameObject* indicadorNuevoRegalo, const GameManager& flags) {
  if (indicadorNuevoRegalo) indicadorNuevoRegalo->SetActive(flags.tieneRegalosEnBandeja);
}

}  // namespace game
