#include "DpiMove.h"

#include "Dpi.h"
#include "RemoteBuffer.h"

namespace e2e {

RECT MoveToDpi(DWORD processId, HWND form, int dpi) {
    RECT suggested, client;
    GetWindowRect(form, &suggested);
    GetClientRect(form, &client);
    suggested.right += MulDiv(281, dpi, ui::win::DefaultScreenDpi) - client.right;
    suggested.bottom += MulDiv(111, dpi, ui::win::DefaultScreenDpi) - client.bottom;
    // The rectangle must be in the program's memory: the system copies none across processes.
    QueryThroughBuffer(processId, form, ui::win::WM_DPICHANGED, MAKEWPARAM(dpi, dpi), suggested);
    return suggested;
}

}  // namespace e2e
