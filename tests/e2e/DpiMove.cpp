#include "DpiMove.h"

#include "RemoteBuffer.h"

namespace e2e {
namespace {

constexpr int StoredDpi = 96;

}  // namespace

RECT MoveToDpi(DWORD processId, HWND form, int dpi) {
    RECT suggested, client;
    GetWindowRect(form, &suggested);
    GetClientRect(form, &client);
    suggested.right += MulDiv(281, dpi, StoredDpi) - client.right;
    suggested.bottom += MulDiv(111, dpi, StoredDpi) - client.bottom;
    // The rectangle must be in the program's memory: the system copies none across processes.
    QueryThroughBuffer(processId, form, DpiChangedMessage, MAKEWPARAM(dpi, dpi), suggested);
    return suggested;
}

}  // namespace e2e
