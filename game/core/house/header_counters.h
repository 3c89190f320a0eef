// The house header: the three balances, level and points, the level title, and the server's notices.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct GameManager;

// The header's text objects; one the scene does not set stays none and is skipped.
struct HeaderTexts {
  engine::Ref<engine::Text> coinsText, shadowCoinsText;
  engine::Ref<engine::Text> starCoinsText, shadowStarCoinsText;
  engine::Ref<engine::Text> cookieCoinsText, shadowCookieCoinsText;
  engine::Ref<engine::Text> contadorNivel, contadorPuntos;
};

struct HeaderValues {
  std::int32_t coins = 0;
  std::int32_t premiumCoins = 0;
  std::int32_t cookieCoins = 0;
  std::int32_t nivel = 0;
  std::int32_t puntos = 0;
  std::int32_t puntosMeta = 0;
};

// The experience ceiling: from one point above it the counter shows the points alone.
inline constexpr std::int32_t kPuntosTope = 1'000'199;
// Above this many coins the coin counter and its shadow shrink to fit.
inline constexpr std::int32_t kCoinsLargeFrom = 10'000'000;
inline constexpr int kCoinsLargeFontSize = 24;

// Finds the header texts of a house canvas ("CoinsPanel/TMPTextGC" and the others) by name.
HeaderTexts FindHeaderTexts(engine::GameObject& canvas);

// `ActualizaStatsUI`: writes every counter whose text is set. Every balance, its shadow included, is
// grouped: the cookie counter once showed plain digits under a grouped shadow.
void ActualizaStatsUI(const HeaderTexts& texts, const HeaderValues& values);

// The title of a level text "1" to "100"; none for any other text.
std::optional<std::string_view> LevelTitle(std::string_view levelText);

// `LevelNames`: the title that follows "CoinsPanel/BarraNivel/TMPTextLVL" of the canvas goes into
// "LevelName", "LevelNameS" and the info board's rank line; another text leaves all three unchanged.
void LevelNames(engine::GameObject& canvas, engine::Text* rankLine);

// The one notice panel shared by the ban, several-devices and update notices.
struct NoticePanel {
  engine::Ref<engine::GameObject> panelBaneo;
  engine::Ref<engine::Text> tituloPanelBaneoText, descPanelBaneoText;
};

// `ChecaBaneo`, `ChecaMultiplesDispositivos`, `ChecaActualizacionDisponible` in this order; each notice
// that applies writes its texts, dims the scene and shows the panel, so the last one's texts remain.
void ChecaAvisosDelServidor(const NoticePanel& panel, const GameManager& flags,
                            const std::function<void(bool)>& switchDimming);

// `ChecaNuevosRegalos`: the mailbox marker shows exactly while gifts wait.
void ChecaNuevosRegalos(engine::GameObject* indicadorNuevoRegalo, const GameManager& flags);

}  // namespace game
