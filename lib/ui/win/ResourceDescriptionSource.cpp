/*
 * Looks a name up among the RCDATA resources of the process's executable and returns a copy of the
 * bytes, or nullopt when it cannot be found or loaded.
 */
#include "ResourceDescriptionSource.h"

#include <windows.h>

#include "Utf16.h"

namespace ui::win {

std::optional<std::string> TResourceDescriptionSource::Find(const std::string& resourceName) const {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(module, Widen(resourceName).c_str(), RT_RCDATA);
    if (resource == nullptr) return std::nullopt;
    const HGLOBAL loaded = LoadResource(module, resource);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return std::nullopt;
    // The size is passed because resource data need not end in a zero.
    return std::string(static_cast<const char*>(data), SizeofResource(module, resource));
}

const core::IDescriptionSource& ExecutableDescriptions() {
    static const TResourceDescriptionSource source;
    return source;
}

}  // namespace ui::win
