#include "StartedProgram.h"

namespace e2e {

void StartedProgram::SetUp() {
    program.emplace();
    form = program->WaitForMainWindow();
    program->WaitUntilIdle();
    parts = MainWindowParts(form);
    ASSERT_TRUE(parts.AllFound());
}

GUITHREADINFO StartedProgram::ProgramThread() const {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread))
        ADD_FAILURE() << "GetGUIThreadInfo failed: error " << GetLastError();
    return thread;
}

}  // namespace e2e
