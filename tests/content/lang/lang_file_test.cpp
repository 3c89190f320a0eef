// Checks the localisation file as the game loads it: its shape, and a real text for every key in every
// language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/utf8.h"
#include "engine/text/xml.h"

namespace {

// Reads the key list and the localisation file once for the suite and checks them from several
// sides. LoadLikeTheGame turns each language's element into a map from key to text, and most tests
// compare those maps with the key list, with the English texts or with the letters a script
// allows. One test parses the file again with stricter settings, since the shared maps no longer
// show what stood between the elements. The names here must match the element names exactly.
constexpr std::array<std::string_view, 8> kLanguages = {"Spanish",           "English",           "French",
                                                        "Italiano",          "Indonesian",        "Arabic",
                                                        "SimplifiedChinese", "TraditionalChinese"};

// The same word in English and in that language, so the copy is genuine.
const std::set<std::pair<std::string_view, std::string_view>> kSameAsEnglish = {
    {"Spanish", "Error"}, {"Italiano", "Password"}, {"French", "Portrait"}};

// Keys whose text the code glues straight onto a date or a user name.
struct JoinedKey {
  std::string_view key;
  // Whether the text must begin, or end, with a space. A text whose key is not in the table may do
  // neither.
  bool spaceBefore;
  bool spaceAfter;
};
constexpr std::array<JoinedKey, 3> kJoinedKeys = {{
    {"label_recover_msg1", false, true},
    {"label_recover_msg2", true, false},
    {"label_answer_gift", false, true},
}};

// Simplified-only character followed by its traditional form, pair after pair.
constexpr std::u32string_view kSimplifiedTraditional =
    U"们們这這个個为為时時来來说說没沒过過门門币幣经經级級礼禮宝寶装裝设設网網铲鏟鱼魚钓釣气氣东東请請吗嗎"
    U"么麼会會开開关關发發现現点點击擊买買卖賣换換让讓应應乐樂码碼录錄账帳备備园園艺藝饰飾线線连連图圖员員"
    U"务務满滿锁鎖实實欢歡觉覺惊驚奖獎励勵戏戲数數据據护護种種树樹颗顆动動边邊银銀铜銅净淨闪閃饿餓顿頓饭飯"
    U"鲜鮮炉爐软軟绳繩终終达達试試选選择擇总總纪紀栏欄兑兌举舉报報处處谢謝认認张張导導览覽单單柜櫃脸臉错錯"
    U"误誤联聯络絡读讀档檔帮幫与與计計鸣鳴别別区區间間灯燈盏盞风風还還脱脫进進层層楼樓货貨调調药藥颜顏运運"
    U"机機钩鉤饼餅攒攢给給丢丟亲親闹鬧访訪万萬验驗赚賺钱錢";

// A file that cannot be opened reads as empty text, so the failure shows up in the tests as a
// parse error or a wrong key count.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string LangPath(std::string_view name) {
  return std::string(PETHOUSE_SOURCE_DIR) + "/content/lang/" + std::string(name);
}

std::vector<std::string> ReadKeyList() {
  std::istringstream lines(ReadFile(LangPath("keys.txt")));
  std::vector<std::string> keys;
  for (std::string line; std::getline(lines, line);) {
    // getline removes only the line feed. With Windows line ends a carriage return would stay on
    // the key and match nothing in the XML; it goes before the blank check, so an otherwise empty
    // line still counts as blank.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines are not trimmed otherwise: a space after a key becomes part of the key.
    if (!line.empty() && line.front() != '#') keys.push_back(line);
  }
  return keys;
}

// One language as the game's table reads it: children in order, stopping at the first node that is
// not an element or that repeats a key; `problems` says why it stopped.
struct LoadedLanguage {
  bool found = false;
  std::map<std::string, std::string> texts;
  std::vector<std::string> problems;
};

LoadedLanguage LoadLikeTheGame(const engine::text::XmlDocument& document, std::string_view language) {
  LoadedLanguage loaded;
  pugi::xml_node element;
  for (pugi::xml_node child : document.Root().children()) {
    // The first element of that name wins; a second one is left to the test that compares the
    // names.
    if (child.type() == pugi::node_element && language == child.name()) {
      element = child;
      break;
    }
  }
  // A language that is missing comes back with found false and no problems, so a caller has to
  // look at both.
  if (!element) return loaded;
  loaded.found = true;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) {
      loaded.problems.push_back("a non-element node after " + std::to_string(loaded.texts.size()) + " texts");
      break;
    }
    const std::string key = child.attribute("name").value();
    // This is noted but does not stop the loading: the text is stored under an empty key, and a
    // second one like it then ends the loop as a repeat.
    if (!child.attribute("name")) loaded.problems.push_back("a text without a name attribute");
    // emplace leaves the first text in place when the key exists, and its false result marks the
    // repeat.
    if (!loaded.texts.emplace(key, engine::text::InnerText(child)).second) {
      loaded.problems.push_back("the repeated key " + key);
      break;
    }
  }
  return loaded;
}

// The loaded data is static and shared by the tests of the suite, which only read it. It is made
// before the first test and deleted after the last.
class LangFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    keys_ = new std::vector<std::string>(ReadKeyList());
    languages_ = new std::map<std::string, LoadedLanguage>();
    engine::text::XmlDocument document;
    // The outcome is kept instead of checked here, so that a test can report it with the parser's
    // message.
    parsed_ = document.Parse(ReadFile(LangPath("lang.xml")));
    // Copied, because the document ends with this function.
    parseError_ = new std::string(document.Error());
    // A language that was not found gets an entry too, so the at() calls in the tests find one for
    // each name in the list.
    for (std::string_view language : kLanguages) {
      (*languages_)[std::string(language)] = LoadLikeTheGame(document, language);
    }
  }
  static void TearDownTestSuite() {
    delete keys_;
    delete languages_;
    delete parseError_;
  }

  static const std::map<std::string, std::string>& Texts(std::string_view language) {
    return languages_->at(std::string(language)).texts;
  }

  static inline std::vector<std::string>* keys_ = nullptr;
  static inline std::map<std::string, LoadedLanguage>* languages_ = nullptr;
  static inline bool parsed_ = false;
  static inline std::string* parseError_ = nullptr;
};

// The number has to change together with keys.txt. It catches a key that is dropped from the list
// and the XML at once, which a comparison of the two would miss.
TEST_F(LangFile, KeyListHoldsEveryDesignKeyOnce) {
  // The design's keys, the shop floors' refusal of an item they cannot queue, the rocket runner's and
  // the jumper's texts, the messages of a dig area and of the fishing spot closed by a broken list, and
  // the treasure map's name on the minigame lobby.
  EXPECT_EQ(keys_->size(), 440u) << "content/lang/keys.txt lost or gained keys";
  const std::set<std::string> distinct(keys_->begin(), keys_->end());
  EXPECT_EQ(distinct.size(), keys_->size()) << "a key is listed twice";
}

TEST_F(LangFile, EveryLanguageLoadsCompletelyWithoutStopping) {
  ASSERT_TRUE(parsed_) << *parseError_;
  for (std::string_view language : kLanguages) {
    const LoadedLanguage& loaded = languages_->at(std::string(language));
    EXPECT_TRUE(loaded.found) << "no element named " << language;
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(loaded.problems.empty()) << language << " stops at " << loaded.problems.front();
  }
}

TEST_F(LangFile, NoNodeOfAnyKindStandsBetweenTheElements) {
  // Stricter than the game: blank runs count as nodes too, so any loader reads the file the same way.
  pugi::xml_document strict;
  const std::string text = ReadFile(LangPath("lang.xml"));
  // parse_full keeps comments, processing instructions, the declaration and the doctype as nodes,
  // and parse_ws_pcdata keeps runs of white space. Even a line break between two texts therefore
  // fails this test.
  ASSERT_TRUE(strict.load_buffer(text.data(), text.size(), pugi::parse_full | pugi::parse_ws_pcdata));
  // A multiset, so that a language standing twice in the file is seen; the order of the languages
  // does not matter.
  std::multiset<std::string> names;
  for (pugi::xml_node language : strict.document_element().children()) {
    ASSERT_EQ(language.type(), pugi::node_element) << "a node between the languages";
    names.insert(language.name());
    for (pugi::xml_node entry : language.children()) {
      ASSERT_EQ(entry.type(), pugi::node_element) << "a node between the texts of " << language.name();
      for (pugi::xml_node inner : entry.children()) {
        // A comment, a nested element or a CDATA section inside a text has another node type and
        // fails.
        EXPECT_EQ(inner.type(), pugi::node_pcdata) << entry.attribute("name").value() << " holds markup";
      }
    }
  }
  EXPECT_EQ(names, std::multiset<std::string>(kLanguages.begin(), kLanguages.end()));
}

TEST_F(LangFile, EveryKeyHasATextInEveryLanguageAndNoOtherKeyExists) {
  const std::set<std::string> listed(keys_->begin(), keys_->end());
  for (std::string_view language : kLanguages) {
    const auto& texts = Texts(language);
    for (const std::string& key : *keys_) {
      const auto found = texts.find(key);
      // Ends the test on a missing key, because the next check reads through the iterator.
      ASSERT_NE(found, texts.end()) << language << " lacks " << key;
      // Finds nothing in an empty text or one made of spaces, so both count as blank.
      EXPECT_NE(found->second.find_first_not_of(' '), std::string::npos)
          << language << " " << key << " is blank";
    }
    for (const auto& [key, text] : texts) {
      // The other direction: a text whose key is not on the list.
      EXPECT_TRUE(listed.contains(key)) << language << " has the unlisted key " << key;
    }
  }
}

TEST_F(LangFile, NoTranslationIsACopyOfTheEnglish) {
  const auto& english = Texts("English");
  for (std::string_view language : kLanguages) {
    if (language == "English") continue;
    for (const auto& [key, text] : Texts(language)) {
      const auto source = english.find(key);
      // Only an exact match counts as a copy; a difference in case or punctuation passes. Keys
      // that English lacks are reported by the test of the key list.
      if (source == english.end() || source->second != text) continue;
      // The exception goes by language and text, not by key, so it covers any key with that word:
      // Error may stand in Spanish but not in French.
      EXPECT_TRUE(kSameAsEnglish.contains({language, text}))
          << language << " " << key << " is English: " << text;
    }
  }
}

TEST_F(LangFile, TextsAreOneLineOfPlainTextWithSpacesOnlyWhereTheyAreJoined) {
  for (std::string_view language : kLanguages) {
    for (const auto& [key, text] : Texts(language)) {
      const std::u32string letters = engine::text::DecodeUtf8(text);
      const bool plain = std::none_of(letters.begin(), letters.end(), [](char32_t c) {
        // Tabs and line breaks lie below the space and are refused with the other control
        // characters. U+FFFD is the replacement character that decoders put in place of broken
        // bytes.
        return c < U' ' || c == U'\u007f' || c == U'\ufffd' || c == U'<' || c == U'>';
      });
      EXPECT_TRUE(plain) << language << " " << key << " holds a control, markup or broken character";
      const auto joined = std::find_if(kJoinedKeys.begin(), kJoinedKeys.end(),
                                       [&key](const JoinedKey& entry) { return entry.key == key; });
      // Chinese runs the words straight on, so only the leading space of a second half is kept there.
      const bool chinese = language.ends_with("Chinese");
      const bool wantBefore = joined != kJoinedKeys.end() && joined->spaceBefore;
      // label_recover_msg1 must end with a space in English and must not in either Chinese;
      // label_recover_msg2 must begin with one in all the languages.
      const bool wantAfter = joined != kJoinedKeys.end() && joined->spaceAfter && !chinese;
      // front() and back() need at least one character; an empty text already fails the test for
      // blanks.
      if (text.empty()) continue;
      EXPECT_EQ(text.front() == ' ', wantBefore) << language << " " << key << " has the wrong leading space";
      EXPECT_EQ(text.back() == ' ', wantAfter) << language << " " << key << " has the wrong trailing space";
    }
  }
}

TEST_F(LangFile, ArabicTextsAreLogicalArabicLetters) {
  for (const auto& [key, text] : Texts("Arabic")) {
    const std::u32string letters = engine::text::DecodeUtf8(text);
    // U+0621 to U+064A holds the basic letters. One is enough, so a text may also contain digits
    // or Latin names.
    const bool hasArabic = std::any_of(letters.begin(), letters.end(),
                                       [](char32_t c) { return c >= U'\u0621' && c <= U'\u064a'; });
    EXPECT_TRUE(hasArabic) << key << " has no Arabic letter";
    for (char32_t c : letters) {
      // The rest of the Arabic block, except its comma, semicolon and question mark. Vowel marks
      // from U+064B and the Arabic-Indic digits from U+0660 fall under it and fail.
      const bool otherArabic = c >= U'\u0600' && c <= U'\u06ff' && !(c >= U'\u0621' && c <= U'\u064a') &&
                               c != U'\u060c' && c != U'\u061b' && c != U'\u061f';
      // These two blocks hold letters already drawn for their place in a word. The plain letter
      // beh, U+0628, passes; its initial form U+FE91 fails.
      const bool presentationForm = (c >= U'\ufb50' && c <= U'\ufdff') || (c >= U'\ufe70' && c <= U'\ufeff');
      EXPECT_FALSE(otherArabic) << key << " uses a letter outside standard Arabic";
      EXPECT_FALSE(presentationForm) << key << " is stored shaped; the game shapes it at lookup";
    }
  }
}

TEST_F(LangFile, ChineseTextsKeepToTheirOwnScript) {
  std::set<char32_t> simplifiedOnly;
  std::set<char32_t> traditionalOnly;
  // Even positions hold the simplified character and odd ones the traditional, so the first step
  // puts 们 in one set and 們 in the other. A single character lost from the table would swap the
  // roles of those after it.
  for (std::size_t i = 0; i + 1 < kSimplifiedTraditional.size(); i += 2) {
    simplifiedOnly.insert(kSimplifiedTraditional[i]);
    traditionalOnly.insert(kSimplifiedTraditional[i + 1]);
  }
  // Each language is paired with the set it must not use, which is the other script's.
  const std::array<std::pair<std::string_view, const std::set<char32_t>*>, 2> scripts = {{
      {"SimplifiedChinese", &traditionalOnly},
      {"TraditionalChinese", &simplifiedOnly},
  }};
  for (const auto& [language, foreign] : scripts) {
    for (const auto& [key, text] : Texts(language)) {
      const std::u32string letters = engine::text::DecodeUtf8(text);
      const bool hasHan = std::any_of(letters.begin(), letters.end(),
                                      [](char32_t c) { return c >= U'\u4e00' && c <= U'\u9fff'; });
      EXPECT_TRUE(hasHan) << language << " " << key << " has no Chinese character";
      for (char32_t c : letters) {
        // Only characters in the table can be caught; those both scripts share, and pairs it does
        // not list, pass.
        EXPECT_FALSE(foreign->contains(c))
            << language << " " << key << " uses a character of the other script";
      }
    }
  }
}

}  // namespace
