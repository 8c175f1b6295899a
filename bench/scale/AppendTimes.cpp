/*
 * Times how long it takes to append the same lines to a list box through the library and through
 * direct LB_ADDSTRING messages. Both windows are made once and the texts built beforehand, so
 * neither counts in the times. Within a repetition the two sides alternate in blocks, and their
 * block times add up to one pair of samples.
 */
#include "AppendTimes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "DirectGridWindow.h"
#include "LibraryGridWindow.h"
#include "Stopwatch.h"

namespace bench {
namespace {

// With 2500 lines a repetition runs blocks of 1000, 1000 and 500 on each side.
constexpr int LinesPerTurn = 1000;

// Times the half-open range from begin up to, but not including, end.
template <class Line, class Append>
double TimeBlock(const std::vector<Line>& lines, std::size_t begin, std::size_t end, Append append) {
    const Stopwatch stopwatch;
    for (std::size_t i = begin; i < end; ++i) append(lines[i]);
    return stopwatch.Seconds();
}

}  // namespace

Comparison TimeAppending(int lineCount, int repetitions) {
    std::vector<std::string> lines;
    std::vector<std::wstring> wideLines;
    for (int i = 0; i < lineCount; ++i) {
        lines.push_back("Line " + std::to_string(i + 1));
        wideLines.push_back(L"Line " + std::to_wstring(i + 1));
    }
    const LibraryGridWindow library(1);
    const DirectGridWindow direct(1);
    ui::core::TStrings& items = library.ListBox(0).Items();
    const HWND listBox = direct.ListBox(0);
    const auto add = [&](const std::string& line) { items.Add(line); };
    const auto send = [&](const std::wstring& line) {
        SendMessageW(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    };

    Comparison samples;
    for (int i = 0; i < repetitions; ++i) {
        double ours = 0;
        double theirs = 0;
        for (std::size_t begin = 0; begin < lines.size(); begin += LinesPerTurn) {
            const std::size_t end = std::min(lines.size(), begin + LinesPerTurn);
            ours += TimeBlock(lines, begin, end, add);
            theirs += TimeBlock(wideLines, begin, end, send);
        }
        // Sums are in seconds for the whole line count, not per line.
        samples.Add(ours, theirs);
        // Both lists are emptied outside the timing, so each repetition starts from the same
        // length.
        items.Clear();
        SendMessageW(listBox, LB_RESETCONTENT, 0, 0);
    }
    return samples;
}

}  // namespace bench
