#pragma once
#include <string>

#include "platform/core/DateTime.h"

// Dates as the settings store keeps them: yyyyMMdd.
namespace Utils::CompactDate {

std::string Format(const engine::DateTime& date);
// Midnight of that date. Throws FormatError.
engine::DateTime Parse(const std::string& text);

}  // namespace Utils::CompactDate
