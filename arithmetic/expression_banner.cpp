/*
 * Paints the whole bar with blanks first and then writes the title over it, so nothing of an
 * earlier title remains.
 */
#include "arithmetic/expression_banner.h"

#include <string>

#include "kit/colours.h"
#include "kit/write.h"

namespace arithmetic {

void ExpressionBanner(bool wordForm) {
  kit::Write(kit::InlineAt(2, 6), kit::InlineAttr(kit::kTaskBarAttr), std::string(78, ' '),
             kit::InlineAt(28, 6),
             wordForm ? "W  o  r  t  f  o  r  m" : "R e c h e n a u s d r u c k",
             kit::InlineNormal());
}

}  // namespace arithmetic
