// Starts the program and its two plain-API twins in turn, from outside all
// three, and prints the medians of their start-up time and memory, and their
// sizes; then starts the instrumented builds of ours and of the plain C twin
// in turn and prints where their start-up time goes.
//   startup_bench OURS.exe RUNTIME_BASELINE.exe PLAIN_BASELINE.exe
//                 OURS_PHASES.exe PLAIN_PHASES.exe [RUNS]
// RUNTIME_BASELINE is built with the same C++ toolchain and run-time as
// ours; PLAIN_BASELINE is C with no run-time. Paths may be Unix paths: Wine
// maps them under drive Z:.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "Comparison.h"
#include "PhaseBreakdown.h"
#include "ResultTable.h"
#include "StartupSample.h"

namespace {

constexpr int DefaultRuns = 31;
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
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: startup_bench OURS.exe RUNTIME_BASELINE.exe PLAIN_BASELINE.exe OURS_PHASES.exe "
                             "PLAIN_PHASES.exe [RUNS]\n");
        return 2;
    }
    const std::wstring ours = WindowsPath(argv[1]);
    const std::wstring runtimeBaseline = WindowsPath(argv[2]);
    const std::wstring plainBaseline = WindowsPath(argv[3]);
    const std::wstring oursPhases = WindowsPath(argv[4]);
    const std::wstring plainPhases = WindowsPath(argv[5]);
    const int runs = argc == 7 ? std::max(1, std::atoi(argv[6])) : DefaultRuns;
    try {
        // Unmeasured: loads the executables and the system's DLLs into the file cache.
        for (const std::wstring& program : {ours, runtimeBaseline, plainBaseline}) bench::MeasureStartup(program);
        bench::MeasurePhases(oursPhases);
        bench::MeasurePhases(plainPhases);

        // Against the run-time baseline [0] and the plain one [1].
        std::vector<bench::Comparison> seconds(2), privateBytes(2), workingSet(2);
        // Each round starts with the next program, so that none always starts
        // first or always follows the same one.
        const std::wstring* programs[] = {&ours, &runtimeBaseline, &plainBaseline};
        for (int run = 0; run < runs; ++run) {
            bench::StartupSample samples[3];
            for (int turn = 0; turn < 3; ++turn) {
                const int program = (run + turn) % 3;
                samples[program] = bench::MeasureStartup(*programs[program]);
            }
            for (int baseline = 1; baseline < 3; ++baseline) {
                seconds[baseline - 1].Add(samples[0].secondsToLog, samples[baseline].secondsToLog);
                privateBytes[baseline - 1].Add(samples[0].privateBytes, samples[baseline].privateBytes);
                workingSet[baseline - 1].Add(samples[0].workingSet, samples[baseline].workingSet);
            }
        }
        std::vector<bench::Comparison> size(2);
        size[0].Add(FileSize(ours), FileSize(runtimeBaseline));
        size[1].Add(FileSize(ours), FileSize(plainBaseline));

        using bench::ResultTable;
        using bench::Target;
        using bench::Unit;
        std::printf("Start-up: %d runs of each program, alternating, each round starting with the next program,\nafter "
                    "one unmeasured run of each.\n",
                    runs);
        std::printf("Targets are against the plain C program.\n\n");
        ResultTable::PrintHeader({"C++ baseline", "Plain C"});
        ResultTable::PrintRow("start to 3 log lines", seconds, Unit::Milliseconds, Target::RatioAtMost(1.05));
        ResultTable::PrintRow("private bytes", privateBytes, Unit::MiB, Target::ExcessAtMost(MiB));
        ResultTable::PrintRow("working set", workingSet, Unit::MiB);
        ResultTable::PrintRow("executable size", size, Unit::KiB, Target::OursAtMost(384 * KiB));

        bench::PhaseBreakdown phases;
        for (int run = 0; run < runs; ++run) {
            if (run % 2 == 0) {
                const bench::PhaseSample our = bench::MeasurePhases(oursPhases);
                phases.Add(our, bench::MeasurePhases(plainPhases));
            } else {
                const bench::PhaseSample plain = bench::MeasurePhases(plainPhases);
                phases.Add(bench::MeasurePhases(oursPhases), plain);
            }
        }
        std::printf(
            "\nPhases: the instrumented builds, %d runs of each, alternating, each round starting with the other.\n\n",
            runs);
        phases.Print();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
