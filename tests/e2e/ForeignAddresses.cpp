/*
 * Finds addresses inside this process's kernel32; a module's handle is its base address, where the
 * header lies.
 */
#include "ForeignAddresses.h"

namespace e2e {

LPARAM AddressOfExitProcess() {
    return reinterpret_cast<LPARAM>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "ExitProcess"));
}

LPARAM AddressOfReadOnlyHeader() { return reinterpret_cast<LPARAM>(GetModuleHandleW(L"kernel32.dll")); }

}  // namespace e2e
