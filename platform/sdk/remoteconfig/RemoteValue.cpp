#include "platform/sdk/remoteconfig/RemoteValue.h"

#include <locale>
#include <sstream>

#include "platform/core/Ascii.h"
#include "platform/core/Errors.h"

namespace engine {
namespace {

// True when the text is one T with nothing but blanks around it.
template <class T>
bool ReadWhole(const std::string& text, T& value) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  char extra = 0;
  return (in >> std::boolalpha >> value) && !(in >> extra);
}

}  // namespace

bool RemoteValue::AsBool() const {
  const std::string text = Ascii::ToLower(AsString());
  bool value = false;
  if (!ReadWhole(text, value)) throw FormatError("neither true nor false");
  return value;
}

double RemoteValue::AsDouble() const {
  double value = 0;
  if (!ReadWhole(AsString(), value)) throw FormatError("not a number");
  return value;
}

}  // namespace engine
