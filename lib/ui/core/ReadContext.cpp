/*
 * Gives components checked access to stored property values and turns each mismatch into an error
 * with its location. The typed getters go through Expect, which checks the kind of value, and
 * faults leave through At, which completes a copy of where_ with position and property. Contexts
 * for child components and collection items are copies with a location of their own, but they
 * share the root, the member table and the list of references. Handlers are looked up at once,
 * while references to components are only queued in that list.
 */
#include "ReadContext.h"

#include <algorithm>
#include <set>

#include "Collection.h"
#include "ResetOnExit.h"

namespace ui::core {
namespace {

// The article is part of each name so that it fits both halves of a message: "expected an integer,
// found a string".
const char* KindName(TValueKind kind) {
    switch (kind) {
        case TValueKind::Integer: return "an integer";
        case TValueKind::String: return "a string";
        case TValueKind::Identifier: return "an identifier";
        case TValueKind::Set: return "a set";
        case TValueKind::StringList: return "a list of strings";
        case TValueKind::Collection: return "a collection";
    }
    return "a value";
}

}  // namespace

TReadContext::TReadContext(std::string resource, TComponent& root, const TMemberTable& members,
                           std::vector<TPendingReference>& references, std::string componentPath)
    : root_(root),
      members_(members),
      references_(references),
      where_{std::move(resource), {}, std::move(componentPath), {}} {}

// The property is cleared because the child starts outside any property of its parent.
TReadContext TReadContext::ForComponent(const std::string& name) const {
    TReadContext child = *this;
    child.where_.property.clear();
    child.where_.EnterComponent(name);
    return child;
}

// The property has to be entered before the index, which then applies to it: Bands, then Bands[0].
TReadContext TReadContext::ForItem(const TPropertyNode& collection, int index) const {
    TReadContext item = *this;
    item.where_.EnterProperty(collection.name);
    item.where_.EnterItem(static_cast<std::size_t>(index));
    return item;
}

// Works on a copy, so where_ stays as it is for the next property. Within an item whose path is
// Bands[0], the property ImageIndex gives Bands[0].ImageIndex; an empty property drops the item's
// path as well.
TReadErrorLocation TReadContext::At(TSourcePos pos, std::string_view property) const {
    TReadErrorLocation at = where_.At(pos);
    if (property.empty())
        at.property.clear();
    else
        at.EnterProperty(property);
    return at;
}

// Points at the value rather than the property name, since the value is usually what is at fault.
void TReadContext::Fail(const TPropertyNode& property, const std::string& message) const {
    At(property.value.pos, property.name).Fail(message);
}

void TReadContext::Fail(const TObjectNode& node, const std::string& message) const { At(node.pos, {}).Fail(message); }

void TReadContext::Fail(TSourcePos pos, const std::string& message) const { At(pos, {}).Fail(message); }

void TReadContext::ReadProperties(TPersistent& object, const std::vector<TPropertyNode>& properties) {
    // Holds views of the names in the nodes, which outlive this call. Whole dotted names are
    // compared, so Font.Height and Font.Name do not clash.
    std::set<std::string_view> seen;
    for (const TPropertyNode& property : properties) {
        // Checked before the value is applied, so a repeated property never overwrites the first.
        // The name is left out of the message because the location already carries it.
        CheckStoredOnce(seen.insert(property.name).second, property, "property");
        object.ReadProperty(property.name, property, *this);
    }
}

const TValueNode& TReadContext::Expect(const TPropertyNode& property, TValueKind kind) const {
    if (property.value.kind != kind)
        Fail(property, std::string("expected ") + KindName(kind) + ", found " + KindName(property.value.kind));
    return property.value;
}

int TReadContext::Integer(const TPropertyNode& property) const { return Expect(property, TValueKind::Integer).integer; }

// Both bounds are inclusive.
int TReadContext::Integer(const TPropertyNode& property, int min, int max) const {
    const int value = Integer(property);
    if (value < min || value > max)
        Fail(property, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

// The match is exact, so "true" in lower case is refused.
bool TReadContext::Boolean(const TPropertyNode& property) const {
    return Choice<bool>(property, {{"True", true}, {"False", false}});
}

const std::string& TReadContext::String(const TPropertyNode& property) const {
    return Expect(property, TValueKind::String).text;
}

const std::string& TReadContext::Identifier(const TPropertyNode& property) const {
    return Expect(property, TValueKind::Identifier).text;
}

const std::vector<std::string>& TReadContext::StringList(const TPropertyNode& property) const {
    return Expect(property, TValueKind::StringList).elements;
}

// Returns a copy in stored order. An element is checked against the allowed names first, so a
// repeated unknown element is reported as unknown.
std::vector<std::string> TReadContext::Set(const TPropertyNode& property,
                                           std::initializer_list<const char*> allowed) const {
    const std::vector<std::string>& elements = Expect(property, TValueKind::Set).elements;
    std::set<std::string_view> seen;
    for (const std::string& element : elements) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return element == a; }))
            Fail(property, "unknown set element " + Excerpt(element));
        CheckStoredOnce(seen.insert(element).second, property, "set element", element);
    }
    return elements;
}

// Resolved immediately, so the root must have declared its handlers before its properties are
// read.
TNotifyEvent TReadContext::Handler(const TPropertyNode& property) const {
    const std::string& name = Identifier(property);
    const TMemberTable::THandlerEntry* handler = members_.FindHandler(name);
    if (handler == nullptr) Fail(property, std::string(root_.ClassType().name) + " has no handler " + Excerpt(name));
    return handler->handler;
}

void TReadContext::ReadCollection(const TPropertyNode& property, TCollection& collection) {
    // Checked before the collection is touched, so a value of the wrong kind leaves its items in
    // place.
    const TValueNode& value = Expect(property, TValueKind::Collection);
    collection.BeginUpdate();
    // Made right after BeginUpdate so that EndUpdate also runs when an item's property throws;
    // otherwise the collection would stay in its updating state.
    const TResetOnExit endUpdate([&collection] { collection.EndUpdate(); });
    collection.Clear();
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        TReadContext itemContext = ForItem(property, static_cast<int>(i));
        itemContext.ReadProperties(collection.Add(), value.items[i].properties);
    }
}

void TReadContext::AddReference(const TPropertyNode& property, const TClassInfo& requiredClass,
                                TComponentAction assign) {
    // A value that is not an identifier throws before anything is queued. The location is stored
    // with the entry because this context may be gone when the reference is resolved. The class is
    // kept by address, so it must outlive the list.
    references_.push_back(
        {Identifier(property), &requiredClass, std::move(assign), At(property.value.pos, property.name)});
}

}  // namespace ui::core
