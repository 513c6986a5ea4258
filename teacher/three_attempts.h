// The three-attempt rule lives in the kit, where the fraction teacher shares it.
#pragma once

#include "kit/three_attempts.h"

namespace teacher {

using kit::AttemptStep;
using kit::kMaxTries;
using kit::RunAttemptStep;

}  // namespace teacher
