#include "MemberTable.h"

#include <cstring>

namespace ui::core {

const TMemberTable::FieldEntry* TMemberTable::FindField(std::string_view name) const {
    for (const FieldEntry& field : fields_)
        if (field.name == name) return &field;
    return nullptr;
}

const TMemberTable::HandlerEntry* TMemberTable::FindHandler(std::string_view name) const {
    for (const HandlerEntry& handler : handlers_)
        if (handler.name == name) return &handler;
    return nullptr;
}

const TClassInfo* TMemberTable::FindClass(std::string_view className) const {
    for (const FieldEntry& field : fields_)
        if (className == field.declaredClass->name) return field.declaredClass;
    return nullptr;
}

}  // namespace ui::core
