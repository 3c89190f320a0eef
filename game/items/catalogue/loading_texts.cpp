// Text tables of the set-up screen, one row per device language that has its own texts.
#include "game/items/catalogue/loading_texts.h"

#include "engine/text/arabic_shaper.h"

namespace game {
namespace {

// Builds the eight strings and the direction flag that the set-up screen shows, picked by the
// device language. LoadingTextsFor switches on the language and calls one builder, which returns a
// fresh LoadingTexts by value, so nothing is shared or cached between calls. Tables without a
// translated maintenance or rights line borrow the English constants. Arabic passes its own
// strings through the shaper and sets the direction flag.
constexpr const char* kMaintenanceEnglish = "Under maintenance, please come back later.";
constexpr const char* kRightsEnglish = "© Pethouse. All rights reserved.";
constexpr const char* kRightsSpanish = "© Pethouse. Todos los derechos reservados.";

// The braces fill LoadingTexts by position: checking, downloading, verifying, loading, retry,
// error, maintenance, rights. As all eight are strings, two swapped entries would still compile
// and show under the wrong status. The flag after them is left out and stays false.
LoadingTexts English() {
  return {
      "Checking for updates..",
      "Downloading game packages...",
      "Verifying game packages...",
      "Loading game...",
      "Retry",
      "Error while downloading game packages, make sure your internet connection is working and try again",
      kMaintenanceEnglish,
      kRightsEnglish};
}

// Spanish is the one table whose maintenance and rights lines are both translated.
LoadingTexts Spanish() {
  return {"Checando actualizaciones..",
          "Descargando paquetes de juego..",
          "Verificando paquetes de juego...",
          "Cargando juego...",
          "Reintentar",
          "Ocurrio un error mientras se descargaban los paquetes de juego, conéctate a internet y vuelve a "
          "intentarlo.",
          "En mantenimiento, porfavor regresa más tarde.",
          kRightsSpanish};
}

LoadingTexts TraditionalChinese() {
  return {"檢查更新",          "下載遊戲封包", "驗證遊戲封包",
          "遊戲載入中",        "重試",         "下載遊戲封包時發生錯誤。請確保網路連線正常或再試一次。",
          kMaintenanceEnglish, kRightsEnglish};
}

LoadingTexts SimplifiedChinese() {
  return {"检查更新",          "下载游戏封包", "验证游戏封包",
          "游戏载入中",        "重试",         "下载游戏封包时发生错误。请确保网路连线正常或再试一次。",
          kMaintenanceEnglish, kRightsEnglish};
}

LoadingTexts French() {
  return {"Recherche de mises à jour..",
          "Téléchargement des données de jeu...",
          "Vérification des données de jeu..",
          "Chargement du jeu...",
          "Réessaye",
          "Erreur lors du téléchargement des données de jeu. Vérifie ta connexion internet et réessaye..",
          kMaintenanceEnglish,
          kRightsEnglish};
}

LoadingTexts Indonesian() {
  return {"Memeriksa untuk update..",
          "Mengunduh paket game...",
          "Verifikasi paket game...",
          "Memuat game...",
          "Coba kembali",
          "Kesalahan saat mengunduh paket game. Pastikan koneksi internet bekerja dan coba lagi.",
          kMaintenanceEnglish,
          kRightsEnglish};
}

// The maintenance and rights lines are Latin text, so they skip ShapeArabic, which the six Arabic
// strings go through.
LoadingTexts Arabic() {
  using engine::text::ShapeArabic;
  LoadingTexts texts{ShapeArabic("جاري التحقق من التحديثات"),
                     ShapeArabic("جاري تحميل اضافات اللعبة"),
                     ShapeArabic("تاكيد من اضافات اللعبة"),
                     ShapeArabic("جاري التحميل"),
                     ShapeArabic("حاول مجددا"),
                     ShapeArabic("خطأ في تحميل الاضافات للعبة تاكد من اتصالك بشيكة الانترنت وحاول مجددا"),
                     "Under maintenance, please come back later",
                     kRightsEnglish};
  // The braces above end at rights, so the flag still holds its default false here.
  texts.rightToLeft = true;
  return texts;
}

}  // namespace

LoadingTexts LoadingTextsFor(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::kChineseTraditional:
      return TraditionalChinese();
    case engine::SystemLanguage::kSpanish:
      return Spanish();
    case engine::SystemLanguage::kChineseSimplified:
      return SimplifiedChinese();
    case engine::SystemLanguage::kFrench:
      return French();
    case engine::SystemLanguage::kArabic:
      return Arabic();
    case engine::SystemLanguage::kIndonesian:
      return Indonesian();
    // Catches English itself and each language without a case above, so the result is never an
    // empty table.
    default:
      return English();
  }
}

}  // namespace game
