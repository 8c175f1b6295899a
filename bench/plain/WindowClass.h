#pragma once
/* The program's own window classes: double clicks, the arrow cursor and the
 * button-face background. */

#include <windows.h>

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon);
