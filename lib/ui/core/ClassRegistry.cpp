/*
 * Keeps pointers to class information, not copies, in registration order. Find compares names
 * exactly, one after another, and Register asks it first, so names stay unique.
 */
#include "ClassRegistry.h"

#include <stdexcept>
#include <string>

namespace ui::core {

void TClassRegistry::Register(const TClassInfo& info) {
    if (const TClassInfo* known = Find(info.name)) {
        // Registering the same class twice is harmless.
        if (known == &info) return;
        throw std::logic_error(std::string("two classes registered as ") + info.name);
    }
    classes_.push_back(&info);
}

const TClassInfo* TClassRegistry::Find(std::string_view name) const {
    for (const TClassInfo* info : classes_)
        if (name == info->name) return info;
    return nullptr;
}

}  // namespace ui::core
