// Bodies are read through a content reader: the library's own form reading refuses bodies over 8 KiB,
// and save texts are megabytes.
#include "server/lib/form_fields.h"

#include <httplib.h>

#include "engine/base/hex_digit.h"

namespace server {
namespace {

std::string DecodeComponent(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && engine::HexDigitValue(text[i + 1]) >= 0 &&
               engine::HexDigitValue(text[i + 2]) >= 0) {
      decoded +=
          static_cast<char>(engine::HexDigitValue(text[i + 1]) * 16 + engine::HexDigitValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

FormFields FormFields::FromUrlEncoded(std::string_view body) {
  FormFields fields;
  std::size_t start = 0;
  while (start <= body.size()) {
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string_view pair = body.substr(start, end - start);
    if (!pair.empty()) {
      const std::size_t equals = pair.find('=');
      const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
      fields.Add(DecodeComponent(pair.substr(0, equals)), DecodeComponent(value));
    }
    start = end + 1;
  }
  return fields;
}

std::variant<FormFields, FormRefusal> FormFields::Read(const httplib::Request& request,
                                                       const httplib::ContentReader& reader,
                                                       std::size_t maxBytes) {
  std::size_t received = 0;
  auto take = [&](std::string& into, const char* data, std::size_t size) {
    received += size;
    if (received > maxBytes) return false;
    into.append(data, size);
    return true;
  };
  auto refusal = [&] { return received > maxBytes ? FormRefusal::kTooLarge : FormRefusal::kUnreadable; };
  if (!request.is_multipart_form_data()) {
    std::string body;
    if (!reader([&](const char* data, std::size_t size) { return take(body, data, size); })) return refusal();
    return FromUrlEncoded(body);
  }
  FormFields fields;
  std::string name;
  std::string value;
  auto flush = [&] {
    if (!name.empty()) fields.Add(std::move(name), std::move(value));
    name.clear();
    value.clear();
  };
  const bool whole = reader(
      [&](const httplib::MultipartFormData& part) {
        flush();
        name = part.name;
        return true;
      },
      [&](const char* data, std::size_t size) { return take(value, data, size); });
  if (!whole) return refusal();
  flush();
  return fields;
}

std::optional<std::string_view> FormFields::Find(std::string_view name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) return std::nullopt;
  return found->second;
}

std::string FormFields::Get(std::string_view name) const {
  return std::string(Find(name).value_or(""));
}

}  // namespace server
