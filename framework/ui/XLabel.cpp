/*
 * Turns a key into shown text, making every check before the first change, which is what keeps the
 * old label on failure.
 */
#include "framework/ui/XLabel.h"

#include "framework/utils/TextHelper.h"
#include "platform/core/Ascii.h"

namespace UI {

void XLabel::SetValue(std::string key) {
  if (!_text) throw engine::MissingReferenceError("XLabel has no text element");
  std::string text = Utils::TextHelper::GetTextByKey(key);
  // A key whose text is empty fails like an unknown one.
  if (text.empty()) throw engine::InvalidStateError("there is no text for the key '" + key + "'");
  if (_isUpcase) text = engine::Ascii::ToUpper(std::move(text));
  _value = std::move(key);
  _text->text = std::move(text);
}

}  // namespace UI
