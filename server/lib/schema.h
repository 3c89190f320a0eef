// The tables of the server's database as numbered steps: step N brings a database whose
// "PRAGMA user_version" is N-1 to N. A later table is a new step at the end; a step once shipped never
// changes, since databases out there have already run it.
#pragma once

#include <span>
#include <string_view>

namespace server {

std::span<const std::string_view> SchemaSteps();

}  // namespace server
