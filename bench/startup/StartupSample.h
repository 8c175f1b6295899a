#pragma once
// One start of a program, measured from outside its process.

#include <array>
#include <string>

#include "PhaseMarks.h"

namespace bench {

struct StartupSample {
    double secondsToLog;  // from CreateProcess to three lines in the window's list box
    double privateBytes;  // read once the program has settled after its log
    double workingSet;
};

// Starts the program, waits until its "Form1" window's list box holds the
// three event lines, reads its memory, then closes it and waits for its end.
// Throws std::runtime_error if any step fails or takes more than ten seconds.
StartupSample MeasureStartup(const std::wstring& program);

// Seconds from just before CreateProcess to each moment an instrumented
// build records (PhaseMarks.h); a negative figure where it records none.
using PhaseSample = std::array<double, PhaseMarkCount>;

// Starts an instrumented build the same way, lets it settle and paint,
// closes it, and reads the moments it wrote.
PhaseSample MeasurePhases(const std::wstring& program);

}  // namespace bench
