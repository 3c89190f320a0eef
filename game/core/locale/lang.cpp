// Reading one language out of the localisation XML and looking texts up by key.
#include "game/core/locale/lang.h"

#include "engine/base/log.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/xml.h"
#include "game/core/locale/current_language.h"

namespace game {

Lang::Lang(std::string_view textoLenguaje, std::string_view language, bool /*web*/) {
  setLanguage(textoLenguaje, language);
}

void Lang::setLanguage(std::string_view text, std::string_view language) {
  // Cleared before parsing, so a failed load leaves no texts of the previous language behind.
  // Forgetting the reported keys lets each missing one be logged again for the new table.
  Strings.clear();
  reportedMissing_.clear();
  engine::text::XmlDocument document;
  if (!document.Parse(text)) {
    engine::Log::Error("The localisation text is not valid XML: " + document.Error());
    return;
  }
  pugi::xml_node element;
  for (pugi::xml_node child = document.Root().first_child(); child; child = child.next_sibling()) {
    // The element name must match exactly, case included, and the first match wins.
    if (child.type() == pugi::node_element && language == child.name()) {
      element = child;
      break;
    }
  }
  if (!element) {
    engine::Log::Error("The specified language does not exist: " + std::string(language));
    return;
  }
  for (pugi::xml_node entry = element.first_child(); entry; entry = entry.next_sibling()) {
    // Ends the load here: entries already read stay in the table and those after this node are
    // left out.
    if (entry.type() != pugi::node_element) {
      engine::Log::Error("The localisation of " + std::string(language) + " holds a node that is not a text");
      return;
    }
    // An entry without a name attribute gets the empty key, so a second such entry counts as a
    // repeat and stops the load.
    std::string key = entry.attribute("name").value();
    if (Strings.count(key) > 0) {
      engine::Log::Error("The localisation of " + std::string(language) + " repeats the key: " + key);
      return;
    }
    Strings.emplace(std::move(key), engine::text::InnerText(entry));
  }
}

std::string Lang::getString(std::string_view name) const {
  auto it = Strings.find(std::string(name));
  if (it == Strings.end()) {
    // insert reports true only for a key not yet in the set, which limits the warning to one per
    // key until the next setLanguage.
    if (reportedMissing_.insert(std::string(name)).second) {
      engine::Log::Warning("The specified string does not exist: " + std::string(name));
    }
    return {};
  }
  // Shaping happens at lookup, so the table and strings() keep the text as the XML has it.
  if (CurrentLanguage::Get() == LanguageNames::kArabic) return engine::text::ShapeArabic(it->second);
  return it->second;
}

}  // namespace game
