/*
 * Checks that long text is shortened for the log by counting characters rather than bytes.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, AQuotedValueIsCutAtTwoHundredCharactersWithAnEllipsis) {
  const std::string e(200, 'e'), accented = [] {
    std::string text;
    for (int i = 0; i < 201; ++i) text += "\u00e9";
    return text;
  }();
  // The limit itself, 200, passes unchanged; one more brings the cut. 201 accented letters take
  // 402 bytes, of which 400 are kept.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {e, e},
      {e + "x", e + "\u2026"},
      {std::string(8 << 20, 'x'), std::string(200, 'x') + "\u2026"},
      {accented, accented.substr(0, 400) + "\u2026"},  // characters, not bytes: each is two here
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(Shortened(value), shown) << value.size();
}

}  // namespace
}  // namespace engine
