/*
 * Builds decimal texts by moving characters, with no floating point, so equal values end up as
 * equal strings.
 */
#include "quantities/decimal_text.h"

#include <algorithm>

#include "kit/entry_fields.h"

namespace quantities {

std::string NormalizeDecimalText(std::string_view text) {
  // For an empty or all-zero text the search finds nothing; the limit to size() then yields an
  // empty text, not an exception.
  std::string result(text.substr(std::min(text.find_first_not_of('0'), text.size())));
  if (result.empty() || result.front() == '.') result.insert(result.begin(), '0');
  return kit::CleanedDecimalText(result);
}

std::string ScaledDecimalText(int64_t amount, int decimals) {
  std::string digits = std::to_string(amount);
  if (decimals <= 0) return NormalizeDecimalText(digits);
  // At least one digit before the point.
  if (static_cast<int>(digits.size()) <= decimals)
    digits.insert(0, decimals + 1 - digits.size(), '0');
  // 5 with 1 decimal was padded to 05 and becomes 0.5.
  digits.insert(digits.size() - decimals, 1, '.');
  return NormalizeDecimalText(digits);
}

}  // namespace quantities
