// JSON helpers.
#include "engine/text/json.h"

#include <charconv>

#include "engine/text/json_events.h"
#include "engine/text/number_parse.h"

namespace engine::text {
namespace {

// Reads JSON text into trees or only checks it, and turns values back into text. Each read goes
// through ReadJsonEvents with a handler: DepthLimitedTree builds a tree, while DepthOnly keeps
// nothing, and both let JsonDepth stop the read at too deep a nesting. ParseLimited serves both
// tree types, and a failed read gives no partial tree. The text helpers share DumpCompact for
// arrays and objects, while single values are written without JSON quoting.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Without a format or precision, to_chars writes the fewest digits that read back to the same
// double, so 2.0 becomes "2". The longest such text is well under 32 characters, so the result
// needs no error check.
std::string ShortestDouble(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Builds the tree through nlohmann's own builder, refusing the text at its first level too deep.
template <class Tree>
class DepthLimitedTree {
 public:
  using number_integer_t = typename Tree::number_integer_t;
  using number_unsigned_t = typename Tree::number_unsigned_t;
  using number_float_t = typename Tree::number_float_t;
  using string_t = typename Tree::string_t;
  using binary_t = typename Tree::binary_t;

  // The false turns off the builder's exceptions, so a fault comes back as a false return.
  explicit DepthLimitedTree(Tree& root) : builder_(root, false) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) { return builder_.number_float(value, text); }
  bool string(string_t& value) { return builder_.string(value); }
  bool binary(binary_t& value) { return builder_.binary(value); }
  bool key(string_t& name) { return builder_.key(name); }
  // Enter() must come first: at the 513th open level it returns false, and && keeps the builder
  // from adding that container.
  bool start_object(std::size_t size) { return depth_.Enter() && builder_.start_object(size); }
  bool end_object() {
    depth_.Leave();
    return builder_.end_object();
  }
  bool start_array(std::size_t size) { return depth_.Enter() && builder_.start_array(size); }
  bool end_array() {
    depth_.Leave();
    return builder_.end_array();
  }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
    return builder_.parse_error(position, token, e);
  }

 private:
  nlohmann::detail::json_sax_dom_parser<Tree> builder_;
  JsonDepth depth_;
};

template <class Tree>
std::optional<Tree> ParseLimited(std::string_view text) {
  Tree root;
  DepthLimitedTree<Tree> builder(root);
  // A fault and too deep a nesting look the same here; the partly built root is dropped in both
  // cases.
  if (!ReadJsonEvents(text, builder) || root.is_discarded()) return std::nullopt;
  return root;
}

// Reads without keeping anything; only the nesting is counted.
struct DepthOnly : JsonDepth {
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(std::int64_t) { return true; }
  bool number_unsigned(std::uint64_t) { return true; }
  bool number_float(double, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(nlohmann::json::binary_t&) { return true; }
  bool key(std::string&) { return true; }
  bool start_object(std::size_t) { return Enter(); }
  bool end_object() {
    Leave();
    return true;
  }
  bool start_array(std::size_t) { return Enter(); }
  bool end_array() {
    Leave();
    return true;
  }
  // Must be false: the reader returns this value as its own result, so true would let a faulty
  // text pass.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  return ParseLimited<Json>(text);
}

std::optional<nlohmann::json> ParseKeyedJson(std::string_view text) {
  return ParseLimited<nlohmann::json>(text);
}

nlohmann::json ParseKeyedJsonOrThrow(std::string_view text) {
  std::optional<nlohmann::json> tree = ParseKeyedJson(text);
  if (!tree)
    throw JsonReadError("not valid JSON, or nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  // *tree is an lvalue, so without the move the whole document would be copied.
  return std::move(*tree);
}

bool AcceptsJson(std::string_view text) {
  DepthOnly reader;
  return ReadJsonEvents(text, reader);
}

bool IsValidJson(std::string_view text) {
  const std::string_view s = Trim(text);
  // Keeps front() and back() from being called on an empty text.
  if (s.size() < 2) return false;
  const bool object = s.front() == '{' && s.back() == '}';
  const bool array = s.front() == '[' && s.back() == ']';
  // Stricter than ParseJson: a bare 5 or "a" is refused, and so is a text with a byte order mark,
  // whose first character isn't a bracket.
  return (object || array) && AcceptsJson(s);
}

bool JsonContainsKey(const Json& data, std::string_view key) {
  return data.is_object() && data.contains(key);
}

std::string JsonValueToText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      // Only a string at the top loses its quotes; inside an array it keeps them, as in ["a"].
      return value.get_ref<const std::string&>();
    case Json::value_t::boolean:
      return value.get<bool>() ? "True" : "False";
    case Json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    // Kept apart from the signed case, since values above the int64 maximum would come out
    // negative there.
    case Json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
      return ShortestDouble(value.get<double>());
    case Json::value_t::null:
    case Json::value_t::discarded:
      return "";
    default:
      return DumpCompact(value);
  }
}

double JsonToDecimal(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return ParseDecimalOrZero(value.get_ref<const std::string&>());
  return 0.0;
}

Json JsonFromFloat(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Goes through text because widening 0.1f directly gives about 0.10000000149, which would then
  // be written to the document; the shortest text "0.1" reads as the double 0.1.
  return Json(ParseDecimalOrZero(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))));
}

std::string DumpCompact(const Json& value) {
  // -1 means no line breaks or indentation, and false leaves non-ASCII characters unescaped. With
  // replace, invalid UTF-8 becomes U+FFFD, where the default handler would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::text
