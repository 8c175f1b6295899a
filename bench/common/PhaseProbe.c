/*
 * Keeps the first performance-counter value of each start-up mark in a static array and writes
 * that array, raw, to the file an environment variable names.
 */
#include "PhaseProbe.h"

#include <windows.h>

static LARGE_INTEGER marks[PhaseMarkCount];

void PhaseProbeMark(enum PhaseMark mark) {
    /* Zero means not yet recorded, so later calls for the same mark change nothing. */
    if (marks[mark].QuadPart == 0) QueryPerformanceCounter(&marks[mark]);
}

void PhaseProbeSave(void) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(PHASE_MARKS_VARIABLE, path, MAX_PATH);
    /* A path that does not fit returns the size it needs, not a truncated path. */
    if (length == 0 || length >= MAX_PATH) return;
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written;
    WriteFile(file, marks, sizeof(marks), &written, NULL);
    CloseHandle(file);
}
