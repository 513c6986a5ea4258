#pragma once
namespace probability {
void LottoSimulation();
}
