/*
 * Turns each backslash followed by n into one newline and copies every other character unchanged,
 * a lone backslash at the end included.
 */
#include "hub/tutorial/TutorialTexts.h"

namespace Gameplay::Controllers::TutorialTexts {

std::string Lines(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace Gameplay::Controllers::TutorialTexts
