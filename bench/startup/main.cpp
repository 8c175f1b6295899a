// Starts the program and its plain-API twin in turn, from outside both, and
// prints the medians of their start-up time and memory, and their sizes.
//   startup_bench OURS.exe BASELINE.exe [RUNS]
// Paths may be Unix paths: Wine maps them under drive Z:.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "Comparison.h"
#include "ResultTable.h"
#include "StartupSample.h"

namespace {

constexpr int DefaultRuns = 15;
constexpr double KiB = 1024;
constexpr double MiB = 1024 * KiB;

std::wstring WindowsPath(const std::string& path) {
    std::wstring result(path.begin(), path.end());
    if (result.starts_with(L'/')) result.insert(0, L"Z:");
    std::replace(result.begin(), result.end(), L'/', L'\\');
    return result;
}

double FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        throw std::runtime_error("cannot read the size of the executable: error " + std::to_string(GetLastError()));
    return static_cast<double>(data.nFileSizeLow) + static_cast<double>(data.nFileSizeHigh) * 4294967296.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: startup_bench OURS.exe BASELINE.exe [RUNS]\n");
        return 2;
    }
    const std::wstring ours = WindowsPath(argv[1]);
    const std::wstring baseline = WindowsPath(argv[2]);
    const int runs = argc == 4 ? std::max(1, std::atoi(argv[3])) : DefaultRuns;
    try {
        // Unmeasured: loads both executables and the system's DLLs into the file cache.
        bench::MeasureStartup(ours);
        bench::MeasureStartup(baseline);
        bench::Comparison seconds, privateBytes, workingSet;
        for (int run = 0; run < runs; ++run) {
            const bench::StartupSample our = bench::MeasureStartup(ours);
            const bench::StartupSample their = bench::MeasureStartup(baseline);
            seconds.Add(our.secondsToLog, their.secondsToLog);
            privateBytes.Add(our.privateBytes, their.privateBytes);
            workingSet.Add(our.workingSet, their.workingSet);
        }
        bench::Comparison size;
        size.Add(FileSize(ours), FileSize(baseline));

        using bench::ResultTable;
        using bench::Target;
        using bench::Unit;
        std::printf("Start-up: %d runs of each program, alternating, after one unmeasured run of each.\n\n", runs);
        ResultTable::PrintHeader();
        ResultTable::PrintRow("start to 3 log lines", seconds, Unit::Milliseconds, Target::RatioAtMost(1.10));
        ResultTable::PrintRow("private bytes", privateBytes, Unit::MiB, Target::ExcessAtMost(MiB));
        ResultTable::PrintRow("working set", workingSet, Unit::MiB);
        ResultTable::PrintRow("executable size", size, Unit::KiB, Target::OursAtMost(320 * KiB));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
