// JSON on nlohmann-json, insertion-ordered so records keep the order they were declared in.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

using Json = nlohmann::ordered_json;

// nullopt when the text is not one whole JSON value.
std::optional<Json> ParseJson(std::string_view text);

// The validity test of saves and downloads: the trimmed text starts and ends with braces or brackets
// and parses completely.
bool IsValidJson(std::string_view text);

// True only when data is an object holding key.
bool JsonContainsKey(const Json& data, std::string_view key);

// A value as text: strings as they are, integers in decimal, floats in their shortest form, bools as
// "True"/"False", null as "", arrays and objects as compact JSON.
std::string JsonValueToText(const Json& value);

// A number, or a text holding a decimal number, as double; anything else gives 0.
double JsonToDecimal(const Json& value);

// A float written in its shortest decimal form, so that it reads back to the same float.
Json JsonFromFloat(float value);

// Compact text (no blanks), keys in insertion order, UTF-8 kept as it is.
std::string DumpCompact(const Json& value);

}  // namespace engine::text
