#pragma once
// Samples of one figure, taken for ours and for the baseline in turn, so that
// a change in the machine's load falls on both alike.

#include <vector>

#include "Median.h"

namespace bench {

struct Comparison {
    std::vector<double> ours;
    std::vector<double> baseline;

    void Add(double oursSample, double baselineSample) {
        ours.push_back(oursSample);
        baseline.push_back(baselineSample);
    }

    double OursMedian() const { return Median(ours); }
    double BaselineMedian() const { return Median(baseline); }
    // The median of ours ÷ baseline within each turn: a change in the
    // machine's load that lasts a turn falls out of it.
    double RatioMedian() const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < ours.size(); ++i) ratios.push_back(ours[i] / baseline[i]);
        return Median(ratios);
    }

    // The same samples divided by `divisor`: per control, per line.
    Comparison Per(double divisor) const {
        Comparison each;
        for (std::size_t i = 0; i < ours.size(); ++i) each.Add(ours[i] / divisor, baseline[i] / divisor);
        return each;
    }
};

}  // namespace bench
