#pragma once
// Run-time class information: a name the descriptions use, a factory and the
// base class. Deliberately not RTTI: names are ours and stable across builds.

#include <string_view>

namespace ui::core {

class TComponent;

struct TClassInfo {
    const char* name;
    TComponent* (*create)(TComponent* owner);  // null for classes a description cannot create
    const TClassInfo* parent;

    bool InheritsFrom(const TClassInfo& ancestor) const {
        return AnyInChain([&ancestor](const TClassInfo& c) { return &c == &ancestor; });
    }
    // By name: an inherited block names its class as the description stores it.
    bool InheritsFrom(std::string_view ancestorName) const {
        return AnyInChain([ancestorName](const TClassInfo& c) { return ancestorName == c.name; });
    }

private:
    // Whether this class or one of its ancestors matches.
    template <class Match>
    bool AnyInChain(Match matches) const {
        for (const TClassInfo* c = this; c != nullptr; c = c->parent)
            if (matches(*c)) return true;
        return false;
    }
};

template <class T>
TComponent* CreateComponent(TComponent* owner) {
    return new T(owner);
}

}  // namespace ui::core

// In a class body: the static and the virtual accessor of its class information.
#define UI_DECLARE_CLASS()                              \
public:                                                 \
    static const ::ui::core::TClassInfo& StaticClass(); \
    const ::ui::core::TClassInfo& ClassType() const override { return StaticClass(); }

// In a source file: class information of a class the reader can create.
#define UI_DEFINE_CLASS(Class, Base)                                                                                 \
    const ::ui::core::TClassInfo& Class::StaticClass() {                                                             \
        static const ::ui::core::TClassInfo info{#Class, &::ui::core::CreateComponent<Class>, &Base::StaticClass()}; \
        return info;                                                                                                 \
    }

// In a source file: class information of a class that a description cannot
// create by name (made in code, or a base of the classes it can create).
#define UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(Class, Base)                                 \
    const ::ui::core::TClassInfo& Class::StaticClass() {                                 \
        static const ::ui::core::TClassInfo info{#Class, nullptr, &Base::StaticClass()}; \
        return info;                                                                     \
    }
