// Writes the save record as one compact JSON object, straight into the text in stored key order.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/base/utf8_check.h"
#include "game/core/state/save_data_fields.h"
#include "game/core/state/save_data_json.h"

namespace game {

namespace {

constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";

// Output text written through a cursor: the string is kept sized ahead of the cursor and trimmed at the
// end, so writing a value costs no per-append bookkeeping.
class JsonBuffer {
 public:
  JsonBuffer(std::string& out, std::size_t expected) : out_(out), cursor_(out.size()) {
    out_.resize(cursor_ + expected);
  }
  JsonBuffer(const JsonBuffer&) = delete;
  JsonBuffer& operator=(const JsonBuffer&) = delete;
  ~JsonBuffer() { out_.resize(cursor_); }

  // Space for at least n more characters at the cursor.
  char* Room(std::size_t n) {
    if (cursor_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, cursor_ + n));
    return out_.data() + cursor_;
  }
  void MoveTo(const char* end) { cursor_ = static_cast<std::size_t>(end - out_.data()); }
  void Put(char c) {
    *Room(1) = c;
    ++cursor_;
  }
  void Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    cursor_ += text.size();
  }

 private:
  std::string& out_;
  std::size_t cursor_;
};

// A size close to the written one, so that the buffer seldom grows.
struct SizeEstimate {
  std::size_t bytes = 2;

  template <class T>
  void operator()(std::string_view key, const T& value) {
    bytes += key.size() + 4 + Of(value);
  }
  static std::size_t Of(std::int32_t) { return 11; }
  static std::size_t Of(float) { return 14; }
  static std::size_t Of(bool) { return 6; }
  static std::size_t Of(const std::string& text) { return text.size() + 3; }
  static std::size_t Of(const engine::Vector2&) { return 12 + 2 * 14; }
  static std::size_t Of(const engine::Quaternion&) { return 24 + 4 * 14; }
  static std::size_t Of(const BuyQueue& unit) { return 40 + unit.contained.size() + unit.type.size(); }
  static std::size_t Of(const std::vector<bool>& list) { return 2 + 6 * list.size(); }
  template <class T>
  static std::size_t Of(const std::vector<T>& list) {
    std::size_t total = 2;
    for (const auto& element : list) total += Of(element) + 1;
    return total;
  }
};

class SaveJsonWriter {
 public:
  explicit SaveJsonWriter(JsonBuffer& out) : out_(out) {}

  template <class T>
  void operator()(std::string_view key, const T& value) {
    if (!first_) out_.Put(',');
    first_ = false;
    out_.Put('"');
    out_.Put(key);
    out_.Put("\":");
    Write(value);
  }

 private:
  void Write(std::int32_t value) {
    char* at = out_.Room(16);
    out_.MoveTo(std::to_chars(at, at + 16, value).ptr);
  }
  void Write(bool value) { out_.Put(value ? std::string_view("true") : std::string_view("false")); }
  void Write(float value) {
    if (!std::isfinite(value)) return out_.Put('0');
    char* at = out_.Room(32);
    // Readers that go through a double must get the same float back. Of all finite floats only
    // +-7.038531e-26 have shortest digits that round to a neighbour that way (checked over every
    // float); those get the exact digits of the double.
    const bool roundsWrongViaDouble = std::fabs(value) == 7.038531e-26f;
    char* end = roundsWrongViaDouble ? std::to_chars(at, at + 32, double{value}).ptr
                                     : std::to_chars(at, at + 32, value).ptr;
    out_.MoveTo(end);
  }
  void Write(const std::string& value) { WriteText(value); }
  void Write(const engine::Vector2& v) {
    out_.Put("{\"x\":");
    Write(v.x);
    out_.Put(",\"y\":");
    Write(v.y);
    out_.Put('}');
  }
  void Write(const engine::Quaternion& q) {
    out_.Put("{\"x\":");
    Write(q.x);
    out_.Put(",\"y\":");
    Write(q.y);
    out_.Put(",\"z\":");
    Write(q.z);
    out_.Put(",\"w\":");
    Write(q.w);
    out_.Put('}');
  }
  void Write(const BuyQueue& unit) {
    out_.Put("{\"id\":");
    Write(unit.id);
    out_.Put(",\"contained\":");
    WriteText(unit.contained);
    out_.Put(",\"type\":");
    WriteText(unit.type);
    out_.Put('}');
  }
  template <class T>
  void Write(const std::vector<T>& list) {
    out_.Put('[');
    bool first = true;
    for (const auto& element : list) {
      if (!first) out_.Put(',');
      first = false;
      Write(static_cast<const T&>(element));
    }
    out_.Put(']');
  }

  static char* PutEscape(char* at, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    *at++ = '\\';
    switch (c) {
      case '"':
        *at++ = '"';
        break;
      case '\\':
        *at++ = '\\';
        break;
      case '\b':
        *at++ = 'b';
        break;
      case '\f':
        *at++ = 'f';
        break;
      case '\n':
        *at++ = 'n';
        break;
      case '\r':
        *at++ = 'r';
        break;
      case '\t':
        *at++ = 't';
        break;
      default:
        for (char digit : {'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]}) *at++ = digit;
    }
    return at;
  }

  // Escapes what JSON needs and puts U+FFFD in place of bytes that are not UTF-8.
  void WriteText(std::string_view s) {
    char* at = out_.Room(6 * s.size() + 2);
    *at++ = '"';
    std::size_t i = 0;
    while (i < s.size()) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
        *at++ = static_cast<char>(c);
        ++i;
      } else if (c < 0x80) {
        at = PutEscape(at, c);
        ++i;
      } else if (const std::size_t length = engine::Utf8SequenceLength(s, i); length != 0) {
        std::memcpy(at, s.data() + i, length);
        at += length;
        i += length;
      } else {
        std::memcpy(at, kReplacementChar.data(), kReplacementChar.size());
        at += kReplacementChar.size();
        ++i;
      }
    }
    *at++ = '"';
    out_.MoveTo(at);
  }

  JsonBuffer& out_;
  bool first_ = true;
};

}  // namespace

void AppendSaveJson(const SAVEDATA& record, std::string& out) {
  SizeEstimate estimate;
  VisitSaveFields(record, estimate);
  JsonBuffer buffer(out, estimate.bytes);
  buffer.Put('{');
  VisitSaveFields(record, SaveJsonWriter(buffer));
  buffer.Put('}');
}

std::string WriteSaveJson(const SAVEDATA& record) {
  std::string out;
  AppendSaveJson(record, out);
  return out;
}

}  // namespace game
