#include "ProgramAndTwins.h"

namespace e2e {

void PrintTo(const ProgramOrTwin& program, std::ostream* out) { *out << program.name; }

const ProgramOrTwin ProgramAndTwins[3] = {
    {"CoolFocus", COOLFOCUS_EXE},
    {"Baseline", BASELINE_EXE},
    {"Plain", PLAIN_EXE},
};

std::string NameOfProgram(const testing::TestParamInfo<ProgramOrTwin>& info) { return info.param.name; }

void StartedProgramOrTwin::SetUp() { Start(ProgramUnderTest::WindowsPath(GetParam().builtPath)); }

}  // namespace e2e
