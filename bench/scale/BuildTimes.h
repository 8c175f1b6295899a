#pragma once
// Time to build the grid window of `listBoxCount` list boxes, up to every
// window existing: from its description through the library, and directly.
// Tearing the windows down is not timed.

#include "Comparison.h"

namespace bench {

Comparison TimeBuilding(int listBoxCount, int repetitions);

}  // namespace bench
