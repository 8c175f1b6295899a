#pragma once
// The program and its two twins in bench/, which draw its window again
// directly on the API for the start-up comparison. The checks of what the
// window looks like and does run on all three, so that a twin that drifted
// from the program fails them rather than give figures for another window.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "StartedProgram.h"

namespace e2e {

struct ProgramOrTwin {
    const char* name;
    const char* builtPath;  // as the build handed it over
};

void PrintTo(const ProgramOrTwin& program, std::ostream* out);

// The program first, then the C++ twin and the plain C one.
extern const ProgramOrTwin ProgramAndTwins[3];

// The name of a test's case: the program's.
std::string NameOfProgram(const testing::TestParamInfo<ProgramOrTwin>& info);

// A fixture: the program or twin of the case started as StartedProgram starts the program.
class StartedProgramOrTwin : public StartedProgram, public testing::WithParamInterface<ProgramOrTwin> {
protected:
    void SetUp() override;
};

}  // namespace e2e
