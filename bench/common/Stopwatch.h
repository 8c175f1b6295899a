#pragma once
// Wall-clock time from the performance counter, in seconds.

#include <windows.h>

namespace bench {

class Stopwatch {
public:
    Stopwatch() { QueryPerformanceCounter(&start_); }

    double Seconds() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return SecondsAt(now);
    }

    // From the start to `moment`, a value of the counter (of any process: it is system-wide).
    double SecondsAt(LARGE_INTEGER moment) const {
        return static_cast<double>(moment.QuadPart - start_.QuadPart) / static_cast<double>(Frequency());
    }

private:
    static LONGLONG Frequency() {
        static const LONGLONG frequency = [] {
            LARGE_INTEGER f;
            QueryPerformanceFrequency(&f);
            return f.QuadPart;
        }();
        return frequency;
    }

    LARGE_INTEGER start_;
};

}  // namespace bench
