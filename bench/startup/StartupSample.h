#pragma once
// One start of a program, measured from outside its process.

#include <string>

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

}  // namespace bench
