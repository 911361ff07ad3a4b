/*
 * Keeps the lookup function in shared storage; while none is installed, GetTextByKey answers with
 * the empty text instead of calling an empty function, which would throw.
 */
#include "framework/utils/TextHelper.h"

#include "platform/core/Shared.h"

namespace Utils {
namespace {

struct TextSource {
  TextHelper::Lookup lookup;
};

}  // namespace

std::string TextHelper::GetTextByKey(const std::string& key) {
  const Lookup& lookup = engine::Shared<TextSource>().lookup;
  return lookup ? lookup(key) : std::string();
}

void TextHelper::SetLookup(Lookup lookup) { engine::Shared<TextSource>().lookup = std::move(lookup); }

}  // namespace Utils
