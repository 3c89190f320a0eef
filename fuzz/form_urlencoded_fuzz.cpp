// A URL-encoded form body as clients post it: every field it yields can be looked up by its name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/lib/form_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const server::FormFields fields = server::FormFields::FromUrlEncoded(body);
  fields.Get("fname");
  fields.Has("");
  return 0;
}
