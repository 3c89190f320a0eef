// The nesting is a stack of open brackets, so a text nested a million deep costs a megabyte of stack
// entries at most, never the call stack; the depth limit stops it long before.
#include "server/lib/json_scan.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace server {
namespace {

// Checks a JSON text in one forward pass and collects the values of its top-level username keys.
// ScanJson builds a Scanner for a single Run; its Values loop keeps the grammar and the open
// brackets, while Cursor reads the tokens and holds the position. Once Key or Open fails the scan
// ends, so nothing is rewound. Key sets ownerNext_ and the next Open uses it up, so a member's key
// must be read just before its value.
constexpr std::string_view kOwnerKey = "username";
// Decoded texts kept for comparing: far above any key or account name.
constexpr std::size_t kKeptTextBytes = 256;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Callers must pass no surrogate and nothing above U+10FFFF, as neither is checked here. U+00E9
// becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[at_])) ++at_;
  }
  bool Take(char c) {
    if (Peek() != c || AtEnd()) return false;
    ++at_;
    return true;
  }

  // Moves only on a full match, so Open can try true, false, null and then a number from the same
  // spot.
  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // The game's parser refuses a number past the range of a double, so this does too.
  bool Number() {
    const std::size_t start = at_;
    Take('-');
    // A leading zero stands alone: in 01 the number ends after the 0, and the 1 left over is
    // refused by Values, or by Run outside any container.
    if (!Take('0') && !Digits()) return false;
    if (Take('.') && !Digits()) return false;
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    // strtod needs a terminated copy; 1e400 becomes infinity and is refused.
    const std::string digits(text_.substr(start, at_ - start));
    return std::isfinite(std::strtod(digits.c_str(), nullptr));
  }

  // A string after its opening quote; its decoded text goes to `kept` while it fits.
  bool String(std::string* kept) {
    while (!AtEnd()) {
      if (!kept) {
        SkipPlainRun();
        if (AtEnd()) break;
      }
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape(kept)) return false;
      } else if (c < 0x80) {
        Keep(kept, static_cast<char>(c));
        ++at_;
      } else if (!Utf8Sequence(kept)) {
        return false;
      }
    }
    return false;
  }

 private:
  // Eight bytes at a time past printable ASCII other than '"' and '\\': the long values of a save are
  // nearly all such runs.
  void SkipPlainRun() {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    auto hasByteBelow = [](std::uint64_t word, std::uint8_t limit) {
      // Subtracting the limit sets a byte's high bit when the byte was smaller: 0x1F - 0x20 gives
      // 0xFF, 0x41 - 0x20 gives 0x21. A borrow can wrongly mark the byte above, but only beside a
      // true match, so zero or non-zero is still the right answer for the whole word.
      return (word - kOnes * limit) & ~word & kHighs;
    };
    auto hasByte = [&](std::uint64_t word, std::uint8_t c) { return hasByteBelow(word ^ (kOnes * c), 1); };
    while (at_ + 8 <= text_.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, text_.data() + at_, 8);
      // One special byte among the eight stops the run without moving; String then handles a
      // single character and tries again. The first test also keeps bytes from 0x80 up away from
      // the subtraction trick.
      if ((word & kHighs) || hasByteBelow(word, 0x20) || hasByte(word, '"') || hasByte(word, '\\')) return;
      at_ += 8;
    }
  }

  bool Digits() {
    if (!IsDigit(Peek())) return false;
    while (IsDigit(Peek())) ++at_;
    return true;
  }

  static void Keep(std::string* kept, char c) {
    // The size is tested before the append, so a text over 256 bytes ends up longer than 256 and
    // can't equal a short key once cut.
    if (kept && kept->size() <= kKeptTextBytes) *kept += c;
  }

  bool HexQuad(std::uint32_t& code) {
    if (at_ + 4 > text_.size()) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(text_[at_ + i]);
      if (digit < 0) return false;
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    at_ += 4;
    return true;
  }

  bool Escape(std::string* kept) {
    ++at_;
    if (AtEnd()) return false;
    const char c = text_[at_++];
    constexpr std::string_view kSimple = "\"\\/bfnrt";
    constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
    if (const std::size_t simple = kSimple.find(c); simple != std::string_view::npos) {
      Keep(kept, kMeant[simple]);
      return true;
    }
    std::uint32_t code = 0;
    if (c != 'u' || !HexQuad(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (!Take('\\') || !Take('u') || !HexQuad(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (kept && kept->size() <= kKeptTextBytes) AppendUtf8(*kept, code);
    return true;
  }

  // One multi-byte UTF-8 character, shortest form, no surrogates, at most U+10FFFF.
  bool Utf8Sequence(std::string* kept) {
    const auto lead = static_cast<unsigned char>(text_[at_]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (at_ + length > text_.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text_[at_ + i]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Leads C0 and C1 are already refused, so two bytes are always the shortest form. E0 80 80
    // decodes to 0 and fails here; F4 90 80 80 gives 0x110000, past the last code point.
    const bool shortest = (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000) || length == 2;
    if (!shortest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    for (std::size_t i = 0; i < length; ++i) Keep(kept, text_[at_ + i]);
    at_ += length;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

class Scanner {
 public:
  Scanner(std::string_view text, std::size_t maxDepth) : cursor_(text), maxDepth_(maxDepth) {}

  // Good for one call, as the result is moved out. Usernames found before a failure stay in it,
  // and isObject looks at the first character alone, so read both beside the verdict.
  JsonScan Run() {
    cursor_.SkipBlanks();
    scan_.isObject = cursor_.Peek() == '{';
    scan_.verdict = Values();
    if (scan_.verdict == JsonVerdict::kValid) {
      cursor_.SkipBlanks();
      if (!cursor_.AtEnd()) scan_.verdict = JsonVerdict::kMalformed;
    }
    return std::move(scan_);
  }

 private:
  bool InTopObject() const { return open_.size() == 1 && open_.back() == '{'; }

  // A member's key and colon; notes whether its value is a top-level owner.
  bool Key() {
    cursor_.SkipBlanks();
    if (!cursor_.Take('"')) return false;
    std::string key;
    if (!cursor_.String(InTopObject() ? &key : nullptr)) return false;
    ownerNext_ = InTopObject() && key == kOwnerKey;
    cursor_.SkipBlanks();
    return cursor_.Take(':');
  }

  // A scalar, or the opening of a container (pushed); false on a malformed one.
  bool Open(bool& opened) {
    cursor_.SkipBlanks();
    const bool owner = ownerNext_;
    // Cleared before the value is read, or the "a" in {"username":["a"]} would count as an owner
    // too.
    ownerNext_ = false;
    const char c = cursor_.Peek();
    opened = c == '{' || c == '[';
    if (opened) {
      // Tested before the push: with maxDepth 2, [[ passes and a third bracket fails. The flag
      // tells this failure from a malformed value.
      if (open_.size() >= maxDepth_) {
        tooDeep_ = true;
        return false;
      }
      open_.push_back(c);
      cursor_.Take(c);
      if (owner) scan_.usernames.emplace_back();
      return true;
    }
    if (cursor_.Take('"')) {
      std::string text;
      if (!cursor_.String(owner ? &text : nullptr)) return false;
      if (owner) scan_.usernames.emplace_back(std::move(text));
      return true;
    }
    if (owner) scan_.usernames.emplace_back();
    return cursor_.Literal("true") || cursor_.Literal("false") || cursor_.Literal("null") || cursor_.Number();
  }

  // Whole values one after another: after each one, the containers it closes and the separator that
  // follows decide what comes next.
  JsonVerdict Values() {
    // For {"a":[]}: the brace is pushed, Key reads "a": and the loop goes on still expecting a
    // value; the [ is pushed and popped at once as an empty container, which is a finished value;
    // then } pops the object and the empty stack ends the scan.
    bool expectValue = true;
    for (;;) {
      if (expectValue) {
        bool opened = false;
        if (!Open(opened)) return tooDeep_ ? JsonVerdict::kTooDeep : JsonVerdict::kMalformed;
        if (opened) {
          cursor_.SkipBlanks();
          const char close = open_.back() == '{' ? '}' : ']';
          if (!cursor_.Take(close)) {
            if (open_.back() == '{' && !Key()) return JsonVerdict::kMalformed;
            continue;
          }
          open_.pop_back();
        }
        expectValue = false;
      }
      cursor_.SkipBlanks();
      if (open_.empty()) return JsonVerdict::kValid;
      if (cursor_.Take(',')) {
        // A comma demands another member or value, so [1,] and {"a":1,} are malformed.
        if (open_.back() == '{' && !Key()) return JsonVerdict::kMalformed;
        expectValue = true;
      } else if (cursor_.Take(open_.back() == '{' ? '}' : ']')) {
        open_.pop_back();
      } else {
        return JsonVerdict::kMalformed;
      }
    }
  }

  Cursor cursor_;
  std::size_t maxDepth_;
  std::vector<char> open_;
  bool ownerNext_ = false;
  bool tooDeep_ = false;
  JsonScan scan_;
};

}  // namespace

JsonScan ScanJson(std::string_view text, std::size_t maxDepth) {
  return Scanner(text, maxDepth).Run();
}

}  // namespace server
