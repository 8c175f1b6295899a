#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "DpiMove.h"
#include "HandledSoFar.h"
#include "OtherApplication.h"
#include "StartedProgram.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

using testing::ElementsAre;

constexpr int SystemDpi = 96;

// The user switches to another application and back. Neither switch adds a
// line to the log: the log shows the program's own activations only.
class ApplicationSwitchTest : public StartedProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedProgram::SetUp());
        other.emplace();
        ASSERT_TRUE(other->ComeToTheFrontFrom(form));
    }

    // The log once the program has handled everything queued so far, so
    // that a line the switch would add late is there to be seen.
    std::vector<std::wstring> SettledLog() const {
        EXPECT_TRUE(HandledSoFar(*program, parts.list));
        return tools::ListBoxLines(parts.list);
    }

    std::optional<OtherApplication> other;
};

TEST_F(ApplicationSwitchTest, AwayNoWindowOfTheProgramHasTheFocusNotEvenAfterABandUpdate) {
    EXPECT_EQ(ProgramThread().hwndActive, nullptr);

    // A move to another DPI and back: the band is laid out anew, and the
    // focus would be handed over if the program had it.
    MoveToDpi(program->ProcessId(), form, 120);
    MoveToDpi(program->ProcessId(), form, SystemDpi);

    EXPECT_THAT(SettledLog(), ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
    EXPECT_EQ(ProgramThread().hwndFocus, nullptr);
    EXPECT_EQ(ProgramThread().hwndActive, nullptr);
    EXPECT_EQ(GetForegroundWindow(), other->Window());
}

TEST_F(ApplicationSwitchTest, BackTheComboBoxHasTheFocusAndTheLogNoNewLine) {
    ASSERT_TRUE(OtherApplication::BringToFront(form));
    EXPECT_TRUE(WaitUntil([this] { return ProgramThread().hwndFocus == parts.edit; }, "the focus in the combo box"))
        << "focus on " << ProgramThread().hwndFocus << " of class "
        << testing::PrintToString(tools::ClassNameOf(ProgramThread().hwndFocus));
    EXPECT_EQ(ProgramThread().hwndActive, form);
    EXPECT_THAT(SettledLog(), ElementsAre(L"OnCreate", L"OnShow", L"OnActivate"));
}

}  // namespace
}  // namespace e2e
