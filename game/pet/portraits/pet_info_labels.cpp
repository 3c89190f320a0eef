/*
 * Supplies the pet card's fixed wording by language name. A compile-time table pairs each name
 * with a full set of thirteen labels, filled by position, so the texts in a row must keep the
 * field order of PetInfoLabels. The lookup walks the table and returns a copy of the matching set.
 * The labels are views into string literals, so a returned set stays valid for the whole run.
 */
#include "game/pet/portraits/pet_info_labels.h"

#include <array>
#include <utility>

namespace game {
namespace {

// Texts exactly as the card shows them, spacing included.
constexpr std::array<std::pair<std::string_view, PetInfoLabels>, 8> kLabels = {{
    {"English",
     {"Name: ", "Born date: ", "Gender: Male", "Gender: Female",
      "Level: ", "Points: ", "Gifts Sent: ", "Visits: ", "Harvested fruits: ", "Items purchased: ",
      "Gifts received: ", "Planted seeds: ", "Rank: "}},
    {"Italiano",
     {"Nome: ", "Data di nascita: ", "Genere: Maschio", "Genere: Femmina",
      "Livello: ", "Punti: ", "Regali inviati: ", "Visite: ", "Frutti raccolti: ", "Oggetti acquistati: ",
      "Regali ricevuti: ", "Semi piantati: ", "Rango: "}},
    {"French",
     {"Nom: ", "Date de naissance: ", "Genre: Masculin", "Genre: Féminin",
      "Niveau: ", "Points: ", "Cadeaux envoyés: ", "Visites: ", "Fruits cultivés: ", "Objets achetés: ",
      "Cadeaux reçus: ", "Graines plantées: ", "Rang: "}},
    {"Spanish",
     {"Nombre: ", "Nació: ", "Género: Masculino", "Género: Femenino",
      "Nivel: ", "Puntos: ", "Regalos enviados: ", "Visitas hechas: ", "Frutas cosechadas: ",
      "Articulos comprados: ", "Regalos recibidos: ", "Semillas plantadas: ", "Rango: "}},
    {"Indonesian",
     {"Nama: ", "Tanggal lahir: ", "Gender: Laki-laki", "Gender: Perempuan",
      "Level: ", "Points: ", "Hadiah terkirim: ", "Kunjungan: ", "Buah terpanen: ", "Barang dibeli: ",
      "Hadiah diterima: ", "Bibit tertanam: ", "Pangkat: "}},
    {"SimplifiedChinese",
     {"名字：", "出生日期：", "性别: 男生", "性别: 女生", "等级：", "点数：", "送礼次数：", "前往访问次数：",
      "收成水果数：", "购买物品数：", "收到礼物数：", "栽种次数：", "秩: "}},
    {"TraditionalChinese",
     {"名字：", "出生日期：", "性別: 男生", "性別: 女生", "等級：", "點數：", "送禮次數：", "前往拜訪次數：",
      "收成水果數：", "購買物品數：", "收到禮物數：", "栽種次數：", "秩: "}},
    {"Arabic",
     {"الاسم:  ", "تاريخ الميلاد:  ", "الجنس: ذكر", "الجنس: انثى",
      "المستوى:  ", "نقاط:  ", "عدد الهداية المرسلة:  ", "الزيارات:  ", "الفواقه التي حصدتها:  ",
      "السلع التي اشتريتها:  ", "عدد الهداية التي حصلت عليها: ", "البذور التي تم زرعها: ", "مرتبة: "}},
}};

}  // namespace

// The name must match a table key exactly, letter case included: "Italiano" finds its row, while
// "Italian" or "english" finds none.
std::optional<PetInfoLabels> PetInfoLabelsFor(std::string_view language) {
  for (const auto& [name, labels] : kLabels)
    if (name == language) return labels;
  // An unknown or empty name gives no set rather than the English one, so the choice of a fallback
  // language is left to the caller.
  return std::nullopt;
}

}  // namespace game
