/*
 * Starts the program for a test and holds the test back until the program is ready. SetUp hands
 * the built program's path to Start, which launches the process, takes its main window as the
 * form, waits for idle and then for WaitForTheStart, and looks up the window's parts last. Each
 * step needs the form or the state that the one before it brought about.
 */
#include "StartedProgram.h"

#include <optional>
#include <string>
#include <vector>

#include "ErrorBox.h"
#include "ThreadWindows.h"
#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {

testing::AssertionResult WaitForTheStart(HWND form) {
    const DWORD thread = GetWindowThreadProcessId(form, nullptr);
    const HWND list = tools::ChildOfClass(form, L"LISTBOX");
    if (list == nullptr) return testing::AssertionFailure() << "the form has no list box";
    constexpr LRESULT StartLines = 3;
    std::optional<std::wstring> error;
    // An error box stops the start until a user answers it.
    const auto startedOrFailed = [&] {
        error = ErrorBoxText(thread);
        return error || tools::Query(list, LB_GETCOUNT) >= StartLines;
    };
    if (auto lines = WaitUntil(startedOrFailed, "the three lines of the start"); !lines) return lines;
    // The wait above also succeeds when an error box turned up, so its success alone does not mean
    // that the three lines are there.
    if (error)
        return testing::AssertionFailure() << "the program reported an error: " << testing::PrintToString(*error);
    return WaitUntil([form] { return ThreadOf(form).hwndActive == form; }, "the form to be active");
}

void StartedProgram::SetUp() { Start(ProgramUnderTest::Path()); }

void StartedProgram::Start(const std::wstring& executable) {
    program.emplace(executable, std::vector<std::wstring>{}, ProgramUnderTest::Start::Running);
    form = program->WaitForMainWindow();
    program->WaitUntilIdle();
    ASSERT_TRUE(WaitForTheStart(form));
    parts = MainWindowParts(form);
    ASSERT_TRUE(parts.AllFound());
}

GUITHREADINFO StartedProgram::ProgramThread() const { return ThreadOf(form); }

}  // namespace e2e
