#pragma once
// The benchmarks' output: one Markdown table row per figure, ours beside the
// baseline, with the target it is held to and whether it meets it.

#include <string>
#include <vector>

#include "Comparison.h"

namespace bench {

// The unit a figure is shown in; figures are passed in seconds or bytes.
enum class Unit { Milliseconds, Microseconds, KiB, MiB };

class Target {
public:
    static Target None() { return Target(Kind::None, 0); }
    static Target RatioAtMost(double ratio) { return Target(Kind::Ratio, ratio); }
    static Target ExcessAtMost(double bytes) { return Target(Kind::Excess, bytes); }
    static Target OursAtMost(double bytes) { return Target(Kind::Ceiling, bytes); }

    bool Applies() const { return kind_ != Kind::None; }
    bool Met(const Comparison& samples) const;
    std::string Describe() const;

private:
    enum class Kind { None, Ratio, Excess, Ceiling };
    Target(Kind kind, double limit) : kind_(kind), limit_(limit) {}
    Kind kind_;
    double limit_;
};

class ResultTable {
public:
    static void PrintHeader();
    // The medians of ours and of the baseline, and the median of their ratios.
    static void PrintRow(const std::string& figure, const Comparison& samples, Unit unit,
                         Target target = Target::None());

    // The same against several baselines, side by side: one column of
    // medians and one of ratios each. The target is held against the last.
    static void PrintHeader(const std::vector<std::string>& baselines);
    static void PrintRow(const std::string& figure, const std::vector<Comparison>& samples, Unit unit,
                         Target target = Target::None());
};

}  // namespace bench
