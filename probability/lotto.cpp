#include "probability/lotto.h"
namespace probability {
void LottoSimulation() {}
}  // namespace probability
