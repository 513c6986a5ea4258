// The continued-fraction screen: a fraction or typed terms expanded into a continued
// fraction with all its convergents ("Näherungsbrüche").
#pragma once

namespace fractions {

// The explanation, then one result after the other until Esc; returns to the menu.
void ContinuedFractions();

}  // namespace fractions
