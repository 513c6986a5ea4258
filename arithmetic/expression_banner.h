// The task bar of the series that ask expressions either as terms or in words.
#pragma once

namespace arithmetic {

// Row 6 in yellow on blue with "W  o  r  t  f  o  r  m" or "R e c h e n a u s d r u c k"
// at column 28; then the normal attribute.
void ExpressionBanner(bool wordForm);

}  // namespace arithmetic
