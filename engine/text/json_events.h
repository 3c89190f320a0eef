// A JSON reader that hands every value to a handler as it is read, through the calls of nlohmann's SAX
// interface (null, boolean, number_integer, number_unsigned, number_float, string, key, start_object,
// end_object, start_array, end_array, parse_error). It takes exactly the texts nlohmann::json::sax_parse
// takes and makes the same calls with the same values, several times faster: it keeps no position per
// character and no copy of each token for error messages, and copies plain runs of a text in one piece.
//
// As nlohmann reads: a byte order mark at the start is passed over; white space is space, tab, CR and LF;
// a number without fraction or exponent is unsigned when it has no sign and integer when it has one, and
// a double when it does not fit either; a double that overflows is refused; texts must be UTF-8 without
// raw control characters, with their escapes (surrogate pairs included) decoded; nothing but white space
// may follow the value, and a NUL byte ends the text. Containers are entered without recursion, so the
// handler alone bounds the depth.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::text {

namespace json_events_detail {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

inline void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// The length of the well-formed UTF-8 sequence starting at p (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
inline std::size_t Utf8Length(const char* p, const char* end) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
  const auto within = [&](std::size_t i, unsigned lo, unsigned hi) {
    return p + i < end && byte(i) >= lo && byte(i) <= hi;
  };
  const unsigned lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return within(1, 0x80, 0xBF) ? 2 : 0;
  if (lead == 0xE0) return within(1, 0xA0, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
  if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
    return within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
  if (lead == 0xED) return within(1, 0x80, 0x9F) && within(2, 0x80, 0xBF) ? 3 : 0;
  if (lead == 0xF0) return within(1, 0x90, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
  if (lead >= 0xF1 && lead <= 0xF3)
    return within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
  if (lead == 0xF4) return within(1, 0x80, 0x8F) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
  return 0;
}

template <class Handler>
class EventReader {
 public:
  EventReader(std::string_view text, Handler& handler)
      : begin_(text.data()), p_(text.data()), end_(EndOf(text)), handler_(handler) {}

  bool Read() {
    if (end_ - p_ >= 3 && p_[0] == '\xEF' && p_[1] == '\xBB' && p_[2] == '\xBF') p_ += 3;
    for (;;) {
      SkipBlanks();
      const Step step = Value();
      if (step == Step::kFailed) return false;
      if (step == Step::kOpened) {
        if (open_.back() && !Key()) return false;
        continue;
      }
      // After a whole value: close the containers it ends, until one goes on or the text ends.
      for (;;) {
        SkipBlanks();
        if (open_.empty()) return p_ == end_ || Fail("the end of the text");
        if (p_ == end_) return Fail(open_.back() ? "',' or '}'" : "',' or ']'");
        const char c = *p_;
        if (c == ',') break;
        if (open_.back() ? c != '}' : c != ']') return Fail(open_.back() ? "',' or '}'" : "',' or ']'");
        ++p_;
        const bool object = open_.back();
        open_.pop_back();
        if (!(object ? handler_.end_object() : handler_.end_array())) return false;
      }
      ++p_;
      if (open_.back() && !Key()) return false;
    }
  }

 private:
  enum class Step { kFailed, kWhole, kOpened };

  // nlohmann reads a NUL byte outside a text as the end of the input (and inside one as a fault, as a cut
  // text is), so the text ends at the first.
  static const char* EndOf(std::string_view text) {
    const void* nul = std::memchr(text.data(), '\0', text.size());  // NOLINT: a search
    return nul ? static_cast<const char*>(nul) : text.data() + text.size();
  }

  void SkipBlanks() {
    while (p_ != end_ && IsBlank(*p_)) ++p_;
  }

  static Step StepOf(bool ok) { return ok ? Step::kWhole : Step::kFailed; }

  // One value, or the opening of a container that holds something (its contents follow in Read()).
  Step Value() {
    if (p_ == end_) return StepOf(Fail("a value"));
    switch (*p_) {
      case '{':
      case '[': {
        const bool object = *p_++ == '{';
        if (!(object ? handler_.start_object(kUnknownSize) : handler_.start_array(kUnknownSize)))
          return Step::kFailed;
        SkipBlanks();
        if (p_ != end_ && *p_ == (object ? '}' : ']')) {
          ++p_;
          return StepOf(object ? handler_.end_object() : handler_.end_array());
        }
        open_.push_back(object);
        return Step::kOpened;
      }
      case '"':
        return StepOf(Text() && handler_.string(text_));
      case 't':
        return StepOf(Literal("true") && handler_.boolean(true));
      case 'f':
        return StepOf(Literal("false") && handler_.boolean(false));
      case 'n':
        return StepOf(Literal("null") && handler_.null());
      default:
        return StepOf(Number());
    }
  }

  // A member's key and its colon; the value follows in Read().
  bool Key() {
    SkipBlanks();
    if (p_ == end_ || *p_ != '"') return Fail("a key");
    if (!Text() || !handler_.key(text_)) return false;
    SkipBlanks();
    if (p_ == end_ || *p_ != ':') return Fail("':'");
    ++p_;
    return true;
  }

  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return Fail("a value");
    p_ += word.size();
    return true;
  }

  // A quoted text into text_, its escapes decoded; p_ at the opening quote.
  bool Text() {
    text_.clear();
    ++p_;
    for (;;) {
      const char* run = p_;
      while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
             static_cast<unsigned char>(*p_) < 0x80)
        ++p_;
      text_.append(run, p_);
      if (p_ == end_) return Fail("the end of a text");
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c == '\\') {
        if (!Escape()) return false;
      } else if (c < 0x20) {
        return Fail("a text without control characters");
      } else {
        const std::size_t length = Utf8Length(p_, end_);
        if (length == 0) return Fail("UTF-8 text");
        text_.append(p_, length);
        p_ += length;
      }
    }
  }

  bool Escape() {
    if (end_ - p_ < 2) return Fail("an escape");
    const char kind = p_[1];
    p_ += 2;
    switch (kind) {
      case '"':
      case '\\':
      case '/':
        text_.push_back(kind);
        return true;
      case 'b':
        text_.push_back('\b');
        return true;
      case 'f':
        text_.push_back('\f');
        return true;
      case 'n':
        text_.push_back('\n');
        return true;
      case 'r':
        text_.push_back('\r');
        return true;
      case 't':
        text_.push_back('\t');
        return true;
      case 'u':
        return CodePoint();
      default:
        return Fail("an escape");
    }
  }

  // Four hex digits after "\u", or -1.
  long Hex4() {
    if (end_ - p_ < 4) return -1;
    long value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(p_[i]);
      if (digit < 0) return -1;
      value = value * 16 + digit;
    }
    p_ += 4;
    return value;
  }

  bool CodePoint() {
    const long first = Hex4();
    if (first < 0) return Fail("four hex digits");
    if (first >= 0xDC00 && first <= 0xDFFF) return Fail("a high surrogate first");
    if (first < 0xD800 || first > 0xDBFF) {
      AppendUtf8(text_, static_cast<std::uint32_t>(first));
      return true;
    }
    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return Fail("a low surrogate");
    p_ += 2;
    const long second = Hex4();
    if (second < 0xDC00 || second > 0xDFFF) return Fail("a low surrogate");
    AppendUtf8(text_, 0x10000 + ((static_cast<std::uint32_t>(first) - 0xD800) << 10) +
                          (static_cast<std::uint32_t>(second) - 0xDC00));
    return true;
  }

  static bool IsDigit(const char* p, const char* end) { return p != end && *p >= '0' && *p <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool Number() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (!IsDigit(p_, end_)) return Fail("a value");
    if (*p_ == '0') {
      ++p_;
    } else {
      while (IsDigit(p_, end_)) ++p_;
    }
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (!IsDigit(p_, end_)) return Fail("a digit after the point");
      while (IsDigit(p_, end_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!IsDigit(p_, end_)) return Fail("a digit in the exponent");
      while (IsDigit(p_, end_)) ++p_;
    }
    if (whole && negative) {
      std::int64_t value = 0;
      if (std::from_chars(start, p_, value).ec == std::errc{}) return handler_.number_integer(value);
    } else if (whole) {
      std::uint64_t value = 0;
      if (std::from_chars(start, p_, value).ec == std::errc{}) return handler_.number_unsigned(value);
    }
    numberText_.assign(start, p_);
    double value = 0;
    if (std::from_chars(start, p_, value).ec != std::errc{}) {
      value = std::strtod(numberText_.c_str(), nullptr);  // past the range: overflow or a tiny number
    }
    if (!std::isfinite(value)) return Fail("a number within range");
    return handler_.number_float(value, numberText_);
  }

  // Reports the fault at the current byte and ends the read.
  bool Fail(const char* expected) {
    const auto position = static_cast<std::size_t>(p_ - begin_) + 1;
    const std::string token = p_ < end_ ? std::string(1, *p_) : std::string();
    return handler_.parse_error(
        position, token,
        nlohmann::detail::parse_error::create(101, position, std::string("expected ") + expected, nullptr));
  }

  static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

  const char* begin_;
  const char* p_;
  const char* end_;
  Handler& handler_;
  std::vector<bool> open_;  // true for an object
  std::string text_;
  std::string numberText_;
};

}  // namespace json_events_detail

// Reads the whole text into the handler's calls; false at the first fault (after parse_error) or when a
// call of the handler returns false.
template <class Handler>
bool ReadJsonEvents(std::string_view text, Handler& handler) {
  return json_events_detail::EventReader<Handler>(text, handler).Read();
}

}  // namespace engine::text
