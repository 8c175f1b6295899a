#pragma once
// What a component sees while the reader sets its properties: typed access
// to the stored value, binding of handlers and references by name, and
// errors that say where. The reader passes one down each level of the tree;
// the references stored on the way go to the list it was made with, which
// the reader resolves once the description is read.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Component.h"
#include "MemberTable.h"
#include "NotifyEvent.h"
#include "ReadError.h"

namespace ui::core {

class TCollection;

// A reference stored by name, resolved against the root once its description is read.
struct TPendingReference {
    std::string name;                 // ComboBox1, Frame21.ComboBox1
    const TClassInfo* requiredClass;  // for the message when assign refuses the component
    TComponentAction assign;
    TReadErrorLocation location;
};

class TReadContext {
public:
    TReadContext(std::string resource, TComponent& root, const TMemberTable& members,
                 std::vector<TPendingReference>& references, std::string componentPath);

    // The same description and root, one level down: a child component.
    TReadContext ForComponent(const std::string& name) const;

    TComponent& Root() const { return root_; }
    const TMemberTable& Members() const { return members_; }
    const std::string& ComponentPath() const { return where_.componentPath; }

    [[noreturn]] void Fail(const TPropertyNode& property, const std::string& message) const;
    [[noreturn]] void Fail(const TObjectNode& node, const std::string& message) const;
    [[noreturn]] void Fail(TSourcePos pos, const std::string& message) const;

    // The one check for what a block may store only once (a property, a
    // component, a set element): `firstTime` says whether it was new to the
    // set of those seen; the error names it as `what` and `name`.
    template <class Node>
    void CheckStoredOnce(bool firstTime, const Node& node, std::string_view what, std::string_view name = {}) const {
        if (firstTime) return;
        std::string message(what);
        if (!name.empty()) message += " " + Excerpt(name);
        Fail(node, message + " stored twice");
    }

    // Sets each stored property on `object`, in stored order.
    void ReadProperties(TPersistent& object, const std::vector<TPropertyNode>& properties);

    int Integer(const TPropertyNode& property) const;
    int Integer(const TPropertyNode& property, int min, int max) const;
    bool Boolean(const TPropertyNode& property) const;
    const std::string& String(const TPropertyNode& property) const;
    const std::vector<std::string>& StringList(const TPropertyNode& property) const;
    // Each element must be one of `allowed`.
    std::vector<std::string> Set(const TPropertyNode& property, std::initializer_list<const char*> allowed) const;

    // When `events` names an event `name`, binds it on `owner` to the root's
    // handler that the stored value names, and returns true.
    template <class Owner, std::size_t Count>
    bool ReadEvent(Owner& owner, const TEventName<Owner> (&events)[Count], std::string_view name,
                   const TPropertyNode& property) const {
        for (const TEventName<Owner>& event : events) {
            if (name != event.name) continue;
            owner.*event.handler = Handler(property);
            return true;
        }
        return false;
    }

    template <class E>
    E Choice(const TPropertyNode& property, std::initializer_list<std::pair<const char*, E>> choices) const {
        const std::string& name = Identifier(property);
        for (const auto& [text, value] : choices)
            if (name == text) return value;
        Fail(property, "unknown value " + Excerpt(name));
    }

    // Clears the collection and fills it from the stored items.
    void ReadCollection(const TPropertyNode& property, TCollection& collection);

    // Resolved once the description is read. A component not of class T is
    // a read error at the reference, and so is one that `assign` rejects by
    // throwing std::invalid_argument.
    template <class T>
    void Reference(const TPropertyNode& property, std::function<void(T*)> assign) {
        AddReference(property, T::StaticClass(), ForClass<T>(std::move(assign)));
    }

private:
    // The same description and root, inside an item of a collection.
    TReadContext ForItem(const TPropertyNode& collection, int index) const;
    const std::string& Identifier(const TPropertyNode& property) const;
    TNotifyEvent Handler(const TPropertyNode& property) const;
    const TValueNode& Expect(const TPropertyNode& property, TValueKind kind) const;
    void AddReference(const TPropertyNode& property, const TClassInfo& requiredClass, TComponentAction assign);
    TReadErrorLocation At(TSourcePos pos, std::string_view property) const;

    TComponent& root_;
    const TMemberTable& members_;
    std::vector<TPendingReference>& references_;
    TReadErrorLocation where_;  // its property is the item's (Bands[0]) inside a collection item
};

}  // namespace ui::core
