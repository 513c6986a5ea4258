#include "fractions/equation_trainer.h"

#include <gtest/gtest.h>
