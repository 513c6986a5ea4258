#include "fractions/fraction_teacher.h"

#include <gtest/gtest.h>

namespace fractions {
namespace {}  // namespace
}  // namespace fractions
