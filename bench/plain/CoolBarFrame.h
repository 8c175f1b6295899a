#pragma once
/* The right-hand frame: a child window holding a rebar whose one band
 * carries an editable drop-down combo box. */

#include <windows.h>

/* Creates the frame and its controls inside `parent`; returns the frame window. */
HWND CreateCoolBarFrame(HWND parent, HFONT font, int dpi);
