#pragma once
// Time to append `lineCount` lines to an empty list box: through the
// library's Items().Add (UTF-8 text), and with LB_ADDSTRING sent directly
// (the same text, already UTF-16). The two list boxes grow in turn, a block
// of lines at a time, so that a change in the machine's load falls on both
// alike; each repetition ends by emptying them, untimed.

#include "Comparison.h"

namespace bench {

Comparison TimeAppending(int lineCount, int repetitions);

}  // namespace bench
