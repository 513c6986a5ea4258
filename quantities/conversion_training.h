// The unit-conversion trainings of the quantities menu: 16 quantities each, to be
// converted into the unit named behind the answer field.
#pragma once

#include "quantities/conversion_trainers.h"

namespace quantities {

// One series after another of the trainer's conversions; returns when the pupil leaves
// with Esc.
void ConversionTraining(const ConversionTrainer& trainer);

void WeightsTraining();
void LengthsTraining();
void AreasTraining();
void VolumesTraining();

}  // namespace quantities
