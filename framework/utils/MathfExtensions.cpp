/*
 * Converts text to int, float or bool, giving 0 or false for what it cannot read. NumberScanner
 * goes through the text once from left to right: decorations, the magnitude, then decorations
 * again. Its flags span both sides, so a sign or currency mark counts once wherever it stands.
 * Read consumes the view, so a scanner serves for one call.
 */
#include "framework/utils/MathfExtensions.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr std::string_view CurrencySign = "\xC2\xA4";  // U+00A4, the one that belongs to no country

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : rest_(text) {}

  std::optional<double> Read() {
    while (TakeDecoration() || TakeOpeningParenthesis()) continue;
    const std::optional<double> magnitude = TakeMagnitude();
    while (TakeDecoration() || TakeClosingParenthesis()) continue;
    if (!magnitude || inParentheses_ || !rest_.empty()) return std::nullopt;
    return sign_ < 0 ? -*magnitude : *magnitude;
  }

 private:
  bool Take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  bool TakeSign(std::string_view token, int sign) {
    // An opening parenthesis counts as the sign as well, so "(-5)" and "-5-" are both refused: the
    // second sign stays unread.
    if (sign_ != 0 || !Take(token)) return false;
    sign_ = sign;
    return true;
  }

  bool TakeDecoration() {
    // On an empty rest the search gives npos, not 0, so the loops in Read end.
    if (rest_.find_first_of(" \t\n\v\f\r") == 0) return Take(rest_.substr(0, 1));
    if (!hasCurrency_ && Take(CurrencySign)) return hasCurrency_ = true;
    return TakeSign("+", 1) || TakeSign("-", -1);
  }

  bool TakeOpeningParenthesis() {
    if (!TakeSign("(", -1)) return false;
    inParentheses_ = true;
    return true;
  }

  bool TakeClosingParenthesis() {
    if (!inParentheses_ || !Take(")")) return false;
    inParentheses_ = false;
    return true;
  }

  std::optional<double> TakeMagnitude() {
    // Checked here because from_chars would also take a second sign, "inf" and "nan".
    if (rest_.empty() || !(IsDigit(rest_[0]) || rest_[0] == '.')) return std::nullopt;
    // Commas are dropped only before the decimal point, whatever their grouping: "1,2,3.5" reads
    // as 123.5, but "1.5,6" fails on the leftover ",6".
    const std::string_view whole = rest_.substr(0, rest_.find_first_not_of("0123456789,"));
    std::string plain(whole);
    std::erase(plain, ',');
    plain += rest_.substr(whole.size());

    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (error != std::errc()) return std::nullopt;
    // Counted from the end, because `plain` is shorter than the source by the erased commas.
    rest_.remove_prefix(rest_.size() - static_cast<std::size_t>(end - stop));
    return value;
  }

  std::string_view rest_;
  int sign_ = 0;
  bool hasCurrency_ = false;
  bool inParentheses_ = false;
};

}  // namespace

int MathfExtensions::parseInt(std::string_view raw) {
  const double value = NumberScanner(raw).Read().value_or(0);
  // The range is tested before the cast, which would be undefined outside it. "1e3" gives 1000.
  return value == std::trunc(value) && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

float MathfExtensions::parseFloat(std::string_view raw) {
  const double value = NumberScanner(raw).Read().value_or(0);
  return std::abs(value) <= FLT_MAX ? static_cast<float>(value) : 0;
}

bool MathfExtensions::parseBool(std::string_view raw) {
  // White space is not trimmed here, unlike for numbers: " yes" is false.
  std::string text(raw);
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text == "yes" || text == "true" || text == "y" || text == "1";
}
