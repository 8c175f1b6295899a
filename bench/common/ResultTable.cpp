/*
 * Turns benchmark samples into Markdown table rows on standard output. PrintRow reduces each
 * comparison to a baseline median and a ratio, has the target judge the samples, and passes
 * finished strings to PrintCells, which also lays out the header. The single-baseline overloads
 * wrap their argument in a one-element vector and share the same path. Columns carry no names in a
 * row, so its comparisons must follow the order of the names given to PrintHeader.
 */
#include "ResultTable.h"

#include <cstdio>

namespace bench {
namespace {

constexpr double KiB = 1024;
constexpr double MiB = 1024 * 1024;

// The format must consume exactly one double; text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// Takes seconds or bytes and scales them to the unit: 0.0123 in Milliseconds gives "12.3 ms".
std::string Show(double value, Unit unit) {
    switch (unit) {
        case Unit::Milliseconds: return Format("%.1f ms", value * 1e3);
        case Unit::Microseconds: return Format("%.1f us", value * 1e6);
        case Unit::KiB: return Format("%.1f KiB", value / KiB);
        case Unit::MiB: return Format("%.2f MiB", value / MiB);
    }
    return {};
}

// Switches unit at exactly 1 MiB: 524288 gives "512.0 KiB", 1048576 gives "1.00 MiB".
std::string ShowBytes(double bytes) { return bytes >= MiB ? Show(bytes, Unit::MiB) : Show(bytes, Unit::KiB); }

void PrintCells(const std::string& figure, const std::string& ours, const std::vector<std::string>& baselines,
                const std::string& target, const std::string& result) {
    std::printf("| %-30s | %12s |", figure.c_str(), ours.c_str());
    // The cells come as flat pairs of median and ratio, so the index moves by two.
    for (std::size_t i = 0; i + 1 < baselines.size(); i += 2)
        std::printf(" %12s | %6s |", baselines[i].c_str(), baselines[i + 1].c_str());
    std::printf(" %-24s | %-6s |\n", target.c_str(), result.c_str());
    // Flushing sends each row out at once, even when the output is redirected to a file.
    std::fflush(stdout);
}

}  // namespace

// Limits are inclusive. Ratio uses the median of per-turn ratios, not the ratio of medians: ours
// 2, 2, 9 against 2, 4, 3 gives ratios 1, 0.5, 3 and so 1, where the medians alone would give 2 /
// 3. With a target set, empty samples make Median throw.
bool Target::Met(const Comparison& samples) const {
    switch (kind_) {
        case Kind::None: return true;
        case Kind::Ratio: return samples.RatioMedian() <= limit_;
        case Kind::Excess: return samples.OursMedian() <= samples.BaselineMedian() + limit_;
        case Kind::Ceiling: return samples.OursMedian() <= limit_;
    }
    return false;
}

std::string Target::Describe() const {
    switch (kind_) {
        case Kind::None: return "";
        case Kind::Ratio: return Format("<= %.2fx baseline", limit_);
        case Kind::Excess: return "<= baseline + " + ShowBytes(limit_);
        case Kind::Ceiling: return "ours <= " + ShowBytes(limit_);
    }
    return {};
}

void ResultTable::PrintHeader() { PrintHeader({"Baseline"}); }

void ResultTable::PrintRow(const std::string& figure, const Comparison& samples, Unit unit, Target target) {
    PrintRow(figure, std::vector<Comparison>{samples}, unit, target);
}

void ResultTable::PrintHeader(const std::vector<std::string>& baselines) {
    std::vector<std::string> columns;
    // Dash counts match the cell widths in PrintCells plus padding: 30 + 2 = 32, and 12 + 2 = 13
    // dashes and a colon. The colon right-aligns the column.
    std::string rule = "|" + std::string(32, '-') + "|" + std::string(13, '-') + ":|";
    for (const std::string& baseline : baselines) {
        columns.push_back(baseline);
        columns.push_back("Ratio");
        rule += std::string(13, '-') + ":|" + std::string(7, '-') + ":|";
    }
    PrintCells("Figure (median)", "Ours", columns, "Target", "Result");
    std::printf("%s%s|%s|\n", rule.c_str(), std::string(26, '-').c_str(), std::string(8, '-').c_str());
}

void ResultTable::PrintRow(const std::string& figure, const std::vector<Comparison>& samples, Unit unit,
                           Target target) {
    // Ours is shown from the first comparison only, so the vector must not be empty.
    const double ours = samples.front().OursMedian();
    std::vector<std::string> columns;
    for (const Comparison& comparison : samples) {
        const double baseline = comparison.BaselineMedian();
        columns.push_back(Show(baseline, unit));
        columns.push_back(Format("%.2f", comparison.RatioMedian()));
    }
    const std::string result = !target.Applies() ? "" : target.Met(samples.back()) ? "PASS" : "MISS";
    PrintCells(figure, Show(ours, unit), columns, target.Describe(), result);
}

}  // namespace bench
