#pragma once
// What the program that records its dispatched messages
// (ProgramRecordingDispatch.cpp) answers: how many times a message, with
// exactly these parameters, came out of the thread's message loops to be
// dispatched. A message the posted-message filter dropped comes out as
// WM_NULL, so it never counts. Asked with WM_COPYDATA sent to the main form;
// header-only, since the variant program links none of the tests' code.

#include <windows.h>

namespace e2e {

struct DispatchedMessage {
    // The COPYDATASTRUCT's dwData that marks the question.
    static constexpr ULONG_PTR Question = 0x44495350;

    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

}  // namespace e2e
