// Bodies are read through a content reader: the library's own form reading refuses bodies over 8 KiB,
// and save texts are megabytes. A URL-encoded body is decoded where it lies (decoding only shrinks it),
// so an upload costs its body's size once.
#include "server/lib/form_fields.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/base/hex_digit.h"

namespace server {
namespace {

// The next '%' or '+' in [from, to), or `to`; `nextPercent` and `nextPlus` carry what the last call found,
// so a long value is searched once whatever the mix of the two.
std::size_t NextEscape(const char* text, std::size_t from, std::size_t to, std::size_t& nextPercent,
                       std::size_t& nextPlus) {
  auto next = [&](std::size_t& found, char wanted) {
    if (found >= from && found <= to) return;
    const void* at = std::memchr(text + from, wanted, to - from);
    found = at ? static_cast<std::size_t>(static_cast<const char*>(at) - text) : to;
  };
  next(nextPercent, '%');
  next(nextPlus, '+');
  return std::min(nextPercent, nextPlus);
}

// Decodes text[from, to) onto text[at, ...); returns the end of what it wrote. Runs of plain characters
// move in one piece: save texts are megabytes of them.
std::size_t DecodeComponent(std::string& text, std::size_t from, std::size_t to, std::size_t at) {
  char* bytes = text.data();
  std::size_t nextPercent = std::string::npos;
  std::size_t nextPlus = std::string::npos;
  for (std::size_t i = from; i < to;) {
    const std::size_t escape = NextEscape(bytes, i, to, nextPercent, nextPlus);
    if (escape > i) {
      if (at != i) std::memmove(bytes + at, bytes + i, escape - i);
      at += escape - i;
      i = escape;
      continue;
    }
    const char c = bytes[i];
    if (c == '+') {
      bytes[at++] = ' ';
    } else if (i + 2 < to && engine::HexDigitValue(bytes[i + 1]) >= 0 &&
               engine::HexDigitValue(bytes[i + 2]) >= 0) {
      bytes[at++] =
          static_cast<char>(engine::HexDigitValue(bytes[i + 1]) * 16 + engine::HexDigitValue(bytes[i + 2]));
      i += 2;
    } else {
      bytes[at++] = c;
    }
    ++i;
  }
  return at;
}

// The length a body declares, for reading it into a buffer of the right size at once.
std::size_t DeclaredLength(const httplib::Request& request, std::size_t maxBytes) {
  const std::string text = request.get_header_value("Content-Length");
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return std::min(length, maxBytes);
}

}  // namespace

void FormFields::DecodeUrlEncoded() {
  std::size_t written = 0;
  std::size_t start = 0;
  const std::size_t size = bytes_.size();
  while (start <= size) {
    const std::size_t end = std::min(bytes_.find('&', start), size);
    if (end > start) {
      const std::size_t equals = std::min(bytes_.find('=', start), end);
      const std::size_t nameEnd = DecodeComponent(bytes_, start, equals, written);
      const Span name{written, nameEnd - written};
      const std::size_t valueEnd = equals < end ? DecodeComponent(bytes_, equals + 1, end, nameEnd) : nameEnd;
      fields_.push_back({name, {nameEnd, valueEnd - nameEnd}});
      written = valueEnd;
    }
    start = end + 1;
  }
  bytes_.resize(written);
}

FormFields FormFields::FromUrlEncoded(std::string_view body) {
  FormFields fields;
  fields.bytes_ = body;
  fields.DecodeUrlEncoded();
  return fields;
}

std::variant<FormFields, FormRefusal> FormFields::Read(const httplib::Request& request,
                                                       const httplib::ContentReader& reader,
                                                       std::size_t maxBytes) {
  FormFields fields;
  fields.bytes_.reserve(DeclaredLength(request, maxBytes));
  std::size_t received = 0;
  auto take = [&](const char* data, std::size_t size) {
    received += size;
    if (received > maxBytes) return false;
    fields.bytes_.append(data, size);
    return true;
  };
  auto refusal = [&] { return received > maxBytes ? FormRefusal::kTooLarge : FormRefusal::kUnreadable; };
  if (!request.is_multipart_form_data()) {
    if (!reader([&](const char* data, std::size_t size) { return take(data, size); })) return refusal();
    fields.DecodeUrlEncoded();
    return fields;
  }
  std::optional<Span> name;
  std::size_t valueStart = 0;
  auto flush = [&] {
    if (name && name->size > 0)
      fields.fields_.push_back({*name, {valueStart, fields.bytes_.size() - valueStart}});
  };
  const bool whole = reader(
      [&](const httplib::MultipartFormData& part) {
        flush();
        name = Span{fields.bytes_.size(), part.name.size()};
        fields.bytes_ += part.name;
        valueStart = fields.bytes_.size();
        return true;
      },
      [&](const char* data, std::size_t size) { return take(data, size); });
  if (!whole) return refusal();
  flush();
  return fields;
}

std::optional<std::string_view> FormFields::Find(std::string_view name) const {
  for (const auto& [fieldName, value] : fields_) {
    if (Text(fieldName) == name) return Text(value);
  }
  return std::nullopt;
}

std::string FormFields::Get(std::string_view name) const {
  return std::string(Find(name).value_or(""));
}

}  // namespace server
