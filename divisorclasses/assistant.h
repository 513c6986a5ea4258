// The divisor-class assistant from its introduction to the wipe at its end.
#pragma once

namespace divisorclasses {

// Introduction, then intervals with their result screens until Esc, then the farewell box
// and the wipe.
void RunAssistant();

}  // namespace divisorclasses
