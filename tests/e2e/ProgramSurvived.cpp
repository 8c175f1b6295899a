#include "ProgramSurvived.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HandledSoFar.h"
#include "MainWindowParts.h"
#include "WindowQueries.h"

namespace e2e {

void ExpectWorkingAndClosingWithCodeZero(ProgramUnderTest& program, HWND form, HWND list) {
    const MainWindowParts parts(form);
    ASSERT_TRUE(parts.AllFound());
    // A disabled window takes no click and no key from the user.
    const std::pair<const char*, HWND> reachable[] = {
        {"the form", form}, {"the log", list}, {"the combo box", parts.combo}, {"its edit part", parts.edit}};
    for (const auto& [name, window] : reachable) EXPECT_TRUE(IsWindowEnabled(window)) << name << " is disabled";
    // Whatever was done to the text, the user can still replace it.
    tools::Query(parts.combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    ASSERT_TRUE(PostMessageW(parts.edit, WM_CHAR, 'Q', 1)) << "cannot type: error " << GetLastError();
    ASSERT_TRUE(HandledSoFar(program, list));
    EXPECT_EQ(tools::TextOf(parts.combo), L"Q") << "typed into the edit part";
    EXPECT_THAT(tools::ListBoxLines(list), testing::ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
    program.Close();
    const auto exitCode = program.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "still running 10 s after the close request";
    EXPECT_EQ(*exitCode, 0u);
}

}  // namespace e2e
