#pragma once
// Where a start-up's time goes: the instrumented builds of ours and of the
// plain C program, started in turn, and the median length of each phase.

#include <vector>

#include "StartupSample.h"

namespace bench {

class PhaseBreakdown {
public:
    void Add(const PhaseSample& ours, const PhaseSample& plain);
    // One Markdown table row a phase: ours, the plain program's, the difference.
    void Print() const;

private:
    std::vector<PhaseSample> ours_;
    std::vector<PhaseSample> plain_;
};

}  // namespace bench
