/*
 * Builds each kind of grid window once a repetition and pairs the two durations as one sample.
 */
#include "BuildTimes.h"

#include <optional>

#include "DirectGridWindow.h"
#include "LibraryGridWindow.h"
#include "Stopwatch.h"

namespace bench {
namespace {

template <class Window>
double TimeOne(int listBoxCount) {
    // Declared before the stopwatch and outliving the reading of it, so the window's destruction
    // falls outside the measured time.
    std::optional<Window> window;
    const Stopwatch stopwatch;
    window.emplace(listBoxCount);
    return stopwatch.Seconds();
}

}  // namespace

Comparison TimeBuilding(int listBoxCount, int repetitions) {
    Comparison samples;
    for (int i = 0; i < repetitions; ++i) {
        const double ours = TimeOne<LibraryGridWindow>(listBoxCount);
        samples.Add(ours, TimeOne<DirectGridWindow>(listBoxCount));
    }
    return samples;
}

}  // namespace bench
