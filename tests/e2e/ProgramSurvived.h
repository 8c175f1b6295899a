#pragma once
// What a program that withstood what was posted to it still does.

#include <windows.h>

#include "ProgramUnderTest.h"

namespace e2e {

// The form and its controls are enabled, the edit part takes typing, and the
// log holds the three start-up lines; then a close request ends the program
// with exit code 0.
void ExpectWorkingAndClosingWithCodeZero(ProgramUnderTest& program, HWND form, HWND list);

}  // namespace e2e
