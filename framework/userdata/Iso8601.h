#pragma once
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace QUserData::Iso8601 {

// "2024-05-15T12:00:00.25+02:00": the fraction only when it is not zero, then the offset for a local time, "Z" for a
// universal one and nothing otherwise.
std::string Format(const engine::DateTime& value);

// The clock reading is kept as written whatever the offset, so a value reads back to the same tick even after the
// device has changed its zone. Throws FormatError.
engine::DateTime Parse(std::string_view text);

}  // namespace QUserData::Iso8601
