// The named text fields of a form post, read from a URL-encoded or a multipart body.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace httplib {
struct Request;
class ContentReader;
}  // namespace httplib

namespace server {

enum class FormRefusal { kTooLarge, kUnreadable };

class FormFields {
 public:
  // "a=1&b=x%7Cy+z": percent escapes decoded, "+" read as a blank; a repeated name keeps its first value.
  static FormFields FromUrlEncoded(std::string_view body);
  // Reads the request body through the reader (URL-encoded or multipart/form-data), giving up as soon as
  // it passes `maxBytes`; a refusal when it could not be read whole (cut short, malformed multipart).
  static std::variant<FormFields, FormRefusal> Read(const httplib::Request& request,
                                                    const httplib::ContentReader& reader,
                                                    std::size_t maxBytes);

  std::optional<std::string_view> Find(std::string_view name) const;
  // A missing field reads as the empty text.
  std::string Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name).has_value(); }

 private:
  struct Span {
    std::size_t offset = 0;
    std::size_t size = 0;
  };

  void DecodeUrlEncoded();
  std::string_view Text(Span span) const { return std::string_view(bytes_).substr(span.offset, span.size); }

  // Every name and value, decoded, one after another in the body's one buffer: a save text is held once.
  std::string bytes_;
  std::vector<std::pair<Span, Span>> fields_;  // name and value, in the body's order
};

}  // namespace server
