#pragma once
// The library's report of an error in the program: a message box, whose
// text names the error. A test that finds one fails at once with that text,
// rather than wait for what the error stopped.

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// The control of a message box that holds its text.
constexpr int MessageTextId = 0xFFFF;

// The text of the message box the thread shows, or nothing if it shows none.
std::optional<std::wstring> ErrorBoxText(DWORD threadId);

}  // namespace e2e
