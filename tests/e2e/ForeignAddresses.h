#pragma once
// Addresses a test can post in a message parameter that mean the same in the
// program's process as in the test's: the system maps its own libraries at
// the same place in every process.

#include <windows.h>

namespace e2e {

// ExitProcess: a parameter that the program calls as code ends it, with an
// odd exit code.
LPARAM AddressOfExitProcess();

// The header of the system's kernel32 module: memory that reads, but holds
// no structure that any message expects, and cannot be written.
LPARAM AddressOfReadOnlyHeader();

}  // namespace e2e
