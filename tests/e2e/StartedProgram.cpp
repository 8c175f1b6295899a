#include "StartedProgram.h"

#include <vector>

#include "WaitUntil.h"
#include "WindowQueries.h"

namespace e2e {

testing::AssertionResult WaitForTheStart(HWND form) {
    const HWND list = tools::ChildOfClass(form, L"LISTBOX");
    if (list == nullptr) return testing::AssertionFailure() << "the form has no list box";
    constexpr LRESULT StartLines = 3;
    if (auto lines =
            WaitUntil([list] { return tools::Query(list, LB_GETCOUNT) >= StartLines; }, "the three lines of the start");
        !lines)
        return lines;
    return WaitUntil([form] { return ThreadOf(form).hwndActive == form; }, "the form to be active");
}

GUITHREADINFO ThreadOf(HWND window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread))
        ADD_FAILURE() << "GetGUIThreadInfo failed: error " << GetLastError();
    return thread;
}

void StartedProgram::SetUp() { Start(ProgramUnderTest::Path()); }

void StartedProgram::Start(const std::wstring& executable) {
    program.emplace(executable, std::vector<std::wstring>{}, ProgramUnderTest::Start::Running);
    form = program->WaitForMainWindow();
    program->WaitUntilIdle();
    parts = MainWindowParts(form);
    ASSERT_TRUE(parts.AllFound());
    ASSERT_TRUE(WaitForTheStart(form));
}

GUITHREADINFO StartedProgram::ProgramThread() const { return ThreadOf(form); }

}  // namespace e2e
