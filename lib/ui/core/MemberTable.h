#pragma once
// The fields and handlers a root class exposes to its description by name.
// The reader binds created components to fields, event properties to
// handlers, and resolves class names through the fields' declared classes.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "NotifyEvent.h"

namespace ui::core {

class TMemberTable {
public:
    struct TFieldEntry {
        std::string name;
        const TClassInfo* declaredClass;
        TComponentAction bind;  // false, binding nothing, for a component not of declaredClass
    };
    struct THandlerEntry {
        std::string name;
        TNotifyEvent handler;
    };

    template <class T>
    void Field(const char* name, T*& field) {
        fieldIndex_.emplace(name, fields_.size());
        classIndex_.emplace(T::StaticClass().name, &T::StaticClass());
        fields_.push_back({name, &T::StaticClass(), ForClass<T>([&field](T* component) { field = component; })});
    }

    template <class Root>
    void Handler(const char* name, Root& root, void (Root::*method)(TObject*)) {
        handlerIndex_.emplace(name, handlers_.size());
        handlers_.push_back({name, [&root, method](TObject* sender) { (root.*method)(sender); }});
    }

    const std::vector<TFieldEntry>& Fields() const { return fields_; }
    const TFieldEntry* FindField(std::string_view name) const;
    const THandlerEntry* FindHandler(std::string_view name) const;
    // The first declared field class of that name, most derived declaring class first.
    const TClassInfo* FindClass(std::string_view className) const;

private:
    // Indexed by name, first declaration kept, so that reading stays linear in a large root.
    std::vector<TFieldEntry> fields_;
    std::map<std::string, std::size_t, std::less<>> fieldIndex_;
    std::map<std::string, const TClassInfo*, std::less<>> classIndex_;
    std::vector<THandlerEntry> handlers_;
    std::map<std::string, std::size_t, std::less<>> handlerIndex_;
};

}  // namespace ui::core
