// The tables of the server's database, created when missing.
#pragma once

#include <string_view>

namespace server {

// Idempotent: every statement is "CREATE ... IF NOT EXISTS".
std::string_view SchemaScript();

}  // namespace server
