#pragma once
// Root of the class tree: a virtual destructor and the class information.

#include <type_traits>

#include "ClassInfo.h"

namespace ui::core {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassType() const { return StaticClass(); }
    bool InheritsFrom(const TClassInfo& ancestor) const { return ClassType().InheritsFrom(ancestor); }
};

// The one checked cast of the class tree: `object` as a T when its class is T
// or derives from it, else null. Keeps the constness of `object`.
template <class T, class From>
auto ClassCast(From* object) -> std::conditional_t<std::is_const_v<From>, const T*, T*> {
    if (object == nullptr || !object->InheritsFrom(T::StaticClass())) return nullptr;
    return static_cast<std::conditional_t<std::is_const_v<From>, const T*, T*>>(object);
}

}  // namespace ui::core
