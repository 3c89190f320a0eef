// Writes the save record as one compact JSON object, straight into the text in stored key order.
#include <charconv>
#include <cmath>
#include <cstdint>

#include "game/core/state/save_data_fields.h"
#include "game/core/state/save_data_json.h"

namespace game {

namespace {

constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when its bytes are not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > s.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
  }
  return length;
}

class SaveJsonWriter {
 public:
  explicit SaveJsonWriter(std::string& out) : out_(out) {}

  template <class T>
  void operator()(std::string_view key, const T& value) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_.append(key);
    out_ += "\":";
    Write(value);
  }

 private:
  template <class Number>
  void WriteNumber(Number value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
  }

  void Write(std::int32_t value) { WriteNumber(value); }
  void Write(bool value) { out_.append(value ? "true" : "false"); }
  void Write(float value) {
    if (std::isfinite(value)) {
      WriteNumber(value);
    } else {
      out_ += '0';
    }
  }
  void Write(const std::string& value) { WriteText(value); }
  void Write(const engine::Vector2& v) {
    out_.append("{\"x\":");
    Write(v.x);
    out_.append(",\"y\":");
    Write(v.y);
    out_ += '}';
  }
  void Write(const engine::Quaternion& q) {
    out_.append("{\"x\":");
    Write(q.x);
    out_.append(",\"y\":");
    Write(q.y);
    out_.append(",\"z\":");
    Write(q.z);
    out_.append(",\"w\":");
    Write(q.w);
    out_ += '}';
  }
  void Write(const BuyQueue& unit) {
    out_.append("{\"id\":");
    Write(unit.id);
    out_.append(",\"contained\":");
    WriteText(unit.contained);
    out_.append(",\"type\":");
    WriteText(unit.type);
    out_ += '}';
  }
  template <class T>
  void Write(const std::vector<T>& list) {
    out_ += '[';
    bool first = true;
    for (const auto& element : list) {
      if (!first) out_ += ',';
      first = false;
      Write(static_cast<const T&>(element));
    }
    out_ += ']';
  }

  void WriteEscape(unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
      case '"':
        out_.append("\\\"");
        break;
      case '\\':
        out_.append("\\\\");
        break;
      case '\b':
        out_.append("\\b");
        break;
      case '\f':
        out_.append("\\f");
        break;
      case '\n':
        out_.append("\\n");
        break;
      case '\r':
        out_.append("\\r");
        break;
      case '\t':
        out_.append("\\t");
        break;
      default:
        out_.append("\\u00");
        out_ += kHex[c >> 4];
        out_ += kHex[c & 0xF];
    }
  }

  void WriteText(std::string_view s) {
    out_ += '"';
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    while (i < s.size()) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
        ++i;
        continue;
      }
      std::size_t length = 1;
      if (c >= 0x80) {
        length = Utf8SequenceLength(s, i);
        if (length != 0) {
          i += length;
          continue;
        }
        length = 1;
      }
      out_.append(s.data() + plainFrom, i - plainFrom);
      if (c >= 0x80) {
        out_.append(kReplacementChar);
      } else {
        WriteEscape(c);
      }
      i += length;
      plainFrom = i;
    }
    out_.append(s.data() + plainFrom, s.size() - plainFrom);
    out_ += '"';
  }

  std::string& out_;
  bool first_ = true;
};

}  // namespace

void AppendSaveJson(const SAVEDATA& record, std::string& out) {
  out += '{';
  VisitSaveFields(record, SaveJsonWriter(out));
  out += '}';
}

std::string WriteSaveJson(const SAVEDATA& record) {
  std::string out;
  out.reserve(16 * 1024);
  AppendSaveJson(record, out);
  return out;
}

}  // namespace game
