#pragma once
/* "Form1" written directly on the API in C: the event log on the left, the
 * cool-bar frame on the right, the same events logged at the same moments. */

#include <windows.h>

/* Creates the hidden window with its controls and logs "OnCreate". */
HWND CreateMainWindow(void);
