#include "CoolBarFrame.h"

#include <commctrl.h>

#include "DesignScale.h"
#include "WindowClass.h"

#define FRAME_CLASS L"TFrame2"
#define CHILD_STYLE (WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS)

enum { ComboDropDownLines = 8, ComboLeft = 11, ComboWidth = 124 };

static int scaledComboWidth; /* one frame per process */

/* The rebar stretches the band's child to the band's end; the combo box
 * keeps its own width. */
static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && ((NMHDR*)lParam)->code == RBN_CHILDSIZE) {
        RECT* child = &((NMREBARCHILDSIZE*)lParam)->rcChild;
        if (child->right > child->left + scaledComboWidth) child->right = child->left + scaledComboWidth;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

/* The rebar paints its bands only; the strip below them gets the face colour. */
static LRESULT CALLBACK RebarBackground(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data) {
    (void)id;
    (void)data;
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(window, &client);
        /* The brush belongs to the system and is not deleted here. */
        FillRect((HDC)wParam, &client, GetSysColorBrush(COLOR_BTNFACE));
    }
    /* Erase messages go on to the rebar as well, after the fill. */
    return DefSubclassProc(window, message, wParam, lParam);
}

/* In bounds, right and bottom hold width and height, not the opposite corner; a RECT from
   GetClientRect fits only if it starts at 0, 0. */
static HWND CreateChild(DWORD exStyle, const wchar_t* className, DWORD style, RECT bounds, HWND parent, HFONT font) {
    const HWND window = CreateWindowExW(exStyle, className, L"", CHILD_STYLE | style, bounds.left, bounds.top,
                                        bounds.right, bounds.bottom, parent, NULL, GetModuleHandleW(NULL), NULL);
    SendMessageW(window, WM_SETFONT, (WPARAM)font, TRUE);
    return window;
}

HWND CreateCoolBarFrame(HWND parent, HFONT font, int dpi) {
    RegisterWindowClass(FRAME_CLASS, FrameProc, NULL);
    /* RECT as x, y, width, height. */
    const RECT frameBounds = {Scaled(135, dpi), Scaled(8, dpi), Scaled(139, dpi), Scaled(44, dpi)};
    const HWND frame = CreateChild(WS_EX_CONTROLPARENT, FRAME_CLASS, 0, frameBounds, parent, font);

    const RECT rebarBounds = {0, 0, Scaled(139, dpi), Scaled(33, dpi)};
    const HWND rebar = CreateChild(WS_EX_CONTROLPARENT, REBARCLASSNAMEW,
                                   RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE,
                                   rebarBounds, frame, font);
    SetWindowSubclass(rebar, RebarBackground, 0, 0);

    /* A drop-down combo box's window height includes its list. */
    scaledComboWidth = Scaled(ComboWidth, dpi);
    const RECT comboBounds = {Scaled(ComboLeft, dpi), 0, scaledComboWidth, Scaled(21, dpi) * (1 + ComboDropDownLines)};
    const HWND combo =
        CreateChild(0, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_DROPDOWN, comboBounds, rebar, font);
    /* A combo box takes its text after creation, not from the window name. */
    SetWindowTextW(combo, L"ComboBox1");

    REBARBANDINFOW band = {0};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_HEADERSIZE;
    band.fStyle = RBBS_BREAK;
    band.hwndChild = combo;
    /* The rebar puts the child cxHeader past the band's left edge: where the combo box's own left edge is. */
    band.cxHeader = Scaled(ComboLeft, dpi);
    band.cyMinChild = Scaled(21, dpi);
    band.cx = Scaled(133, dpi);
    SendMessageW(rebar, RB_INSERTBANDW, 0, (LPARAM)&band);
    return frame;
}
