#include "ProgramSurvived.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowQueries.h"

namespace e2e {

void ExpectWorkingAndClosingWithCodeZero(ProgramUnderTest& program, HWND form, HWND list) {
    EXPECT_EQ(tools::Query(form, WM_NULL), 0);
    EXPECT_THAT(tools::ListBoxLines(list), testing::ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
    program.Close();
    const auto exitCode = program.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "still running 10 s after the close request";
    EXPECT_EQ(*exitCode, 0u);
}

}  // namespace e2e
