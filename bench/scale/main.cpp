// The library's costs as a window grows: building a form of N list boxes
// from its description against creating the same windows directly, and
// appending many lines to a list box through the library against directly.

#include <cstdio>
#include <exception>
#include <string>

#include "AppendTimes.h"
#include "Application.h"
#include "BuildTimes.h"
#include "ResultTable.h"

namespace {

struct BuildSize {
    int listBoxes;
    int repetitions;
};

constexpr BuildSize BuildSizes[] = {{10, 31}, {100, 15}, {1000, 9}, {10000, 3}};
constexpr int AppendedLines = 100000;
constexpr int AppendRepetitions = 5;

std::string WithThousands(int value) {
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

int main() {
    using bench::ResultTable;
    using bench::Target;
    using bench::Unit;
    try {
        ui::win::Application.Initialize();
        bench::TimeBuilding(10, 1);  // unmeasured: registers the window classes, loads fonts

        std::printf("Scale: medians of alternating runs; \"direct\" is CreateWindowEx and LB_ADDSTRING.\n\n");
        ResultTable::PrintHeader();
        for (const BuildSize size : BuildSizes) {
            const bench::Comparison samples = bench::TimeBuilding(size.listBoxes, size.repetitions);
            ResultTable::PrintRow(
                "build " + WithThousands(size.listBoxes) + " list boxes (x" + std::to_string(size.repetitions) + ")",
                samples, Unit::Milliseconds, Target::RatioAtMost(1.20));
            ResultTable::PrintRow("  per list box", samples.Per(size.listBoxes), Unit::Microseconds);
        }
        const bench::Comparison append = bench::TimeAppending(AppendedLines, AppendRepetitions);
        ResultTable::PrintRow(
            "append " + WithThousands(AppendedLines) + " lines (x" + std::to_string(AppendRepetitions) + ")", append,
            Unit::Milliseconds, Target::RatioAtMost(1.05));
        ResultTable::PrintRow("  per line", append.Per(AppendedLines), Unit::Microseconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scale_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
