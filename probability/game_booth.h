#pragma once
namespace probability {
void GameBooth();
}
