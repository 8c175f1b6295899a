/*
 * Turns pairs of phase samples into a Markdown table of medians. Add stores both samples of a
 * round at the same index; Print derives the phase lengths of each program from its marks and
 * hands the two lists to PrintRow. The differences are taken round by round and so rely on that
 * shared index. An empty list stands for a phase a program does not have, and prints as a dash.
 */
#include "PhaseBreakdown.h"

#include <cstdio>
#include <string>

#include "Median.h"

namespace bench {
namespace {

// A table row's label and the mark that ends its phase; Lengths searches for the start.
struct Phase {
    const char* name;
    PhaseMark end;
};

// In the order they happen; each phase runs from the latest earlier mark the
// program records (from CreateProcess for the first) to its own.
constexpr Phase Phases[] = {
    {"process start to main", PhaseMainEntered},
    {"Initialize", PhaseInitialized},
    {"CreateForm: read descriptions", PhaseDescriptionsRead},
    {"CreateForm: create windows", PhaseWindowsCreated},
    {"Run to 3 log lines", PhaseLogComplete},
    {"3 log lines to first paint", PhaseFirstPaint},
};

// MeasurePhases stores -1 for a mark the program left unset.
bool Recorded(double moment) { return moment >= 0; }

// Seconds of the phase ending at `end` in each sample; empty where the program does not have it.
std::vector<double> Lengths(const std::vector<PhaseSample>& samples, PhaseMark end) {
    std::vector<double> lengths;
    for (const PhaseSample& sample : samples) {
        // One sample without the mark empties the whole list, so a list that is returned filled
        // matches the samples index by index.
        if (!Recorded(sample[end])) return {};
        double start = 0;
        // Steps back over unrecorded marks, whose time then falls into this phase: with marks at
        // 0.010, -1 and 0.030, the phase ending at the third lasts 0.020 s. With no earlier mark,
        // start stays 0, the moment just before CreateProcess.
        for (int mark = end - 1; mark >= 0; --mark) {
            if (Recorded(sample[mark])) {
                start = sample[mark];
                break;
            }
        }
        lengths.push_back(sample[end] - start);
    }
    return lengths;
}

// Moments already count from the start of the process, so the totals need no subtraction.
std::vector<double> Moments(const std::vector<PhaseSample>& samples, PhaseMark mark) {
    std::vector<double> moments;
    for (const PhaseSample& sample : samples) moments.push_back(sample[mark]);
    return moments;
}

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f ms", seconds * 1e3);
    return text;
}

// The medians of both, and the median of the differences within each round.
void PrintRow(const std::string& phase, const std::vector<double>& ours, const std::vector<double>& plain) {
    const std::string oursCell = ours.empty() ? "-" : Milliseconds(Median(ours));
    const std::string plainCell = plain.empty() ? "-" : Milliseconds(Median(plain));
    std::string difference;
    if (!ours.empty() && !plain.empty()) {
        std::vector<double> differences;
        // The median of the differences can differ from the difference of the medians: 10, 20, 60
        // against 5, 18, 30 gives differences of 5, 2, 30 with median 5, while the medians 20 and
        // 18 are only 2 apart.
        for (std::size_t i = 0; i < ours.size(); ++i) differences.push_back(ours[i] - plain[i]);
        difference = Milliseconds(Median(differences));
    }
    std::printf("| %-34s | %10s | %10s | %10s |\n", phase.c_str(), oursCell.c_str(), plainCell.c_str(),
                difference.c_str());
}

}  // namespace

void PhaseBreakdown::Add(const PhaseSample& ours, const PhaseSample& plain) {
    ours_.push_back(ours);
    plain_.push_back(plain);
}

void PhaseBreakdown::Print() const {
    std::printf("| %-34s | %10s | %10s | %10s |\n", "Phase (median)", "Ours", "Plain C", "Difference");
    // The dashes fill each column's width plus its two spaces: 34 + 2 for the label, and 10 + 2
    // for a figure, where the colon takes one place and aligns the column right.
    std::printf("|%s|%s:|%s:|%s:|\n", std::string(36, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str());
    for (const Phase& phase : Phases) PrintRow(phase.name, Lengths(ours_, phase.end), Lengths(plain_, phase.end));
    PrintRow("start to 3 log lines (total)", Moments(ours_, PhaseLogComplete), Moments(plain_, PhaseLogComplete));
    PrintRow("start to first paint (total)", Moments(ours_, PhaseFirstPaint), Moments(plain_, PhaseFirstPaint));
    std::fflush(stdout);
}

}  // namespace bench
