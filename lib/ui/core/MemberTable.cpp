/*
 * Finds the fields, handlers and classes of a root by name through the sorted indexes, returning
 * null for a name that was not declared.
 */
#include "MemberTable.h"

namespace ui::core {

const TMemberTable::TFieldEntry* TMemberTable::FindField(std::string_view name) const {
    const auto found = fieldIndex_.find(name);
    // Points into the vector, so declaring another field can invalidate it.
    return found != fieldIndex_.end() ? &fields_[found->second] : nullptr;
}

const TMemberTable::THandlerEntry* TMemberTable::FindHandler(std::string_view name) const {
    const auto found = handlerIndex_.find(name);
    return found != handlerIndex_.end() ? &handlers_[found->second] : nullptr;
}

const TClassInfo* TMemberTable::FindClass(std::string_view className) const {
    const auto found = classIndex_.find(className);
    return found != classIndex_.end() ? found->second : nullptr;
}

}  // namespace ui::core
