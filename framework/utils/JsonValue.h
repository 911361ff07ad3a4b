#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// Objects keep their members in the order written.
using JsonValue = nlohmann::ordered_json;

// Throws FormatError, which gives the place of the fault and never quotes the text.
JsonValue ParseJson(std::string_view text);

// A string as it is, a number in decimal ("12" for 12.0), "True" or "False", nothing for null, JSON for the rest.
std::string JsonTextForm(const JsonValue& value);
