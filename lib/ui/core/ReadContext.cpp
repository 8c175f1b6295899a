#include "ReadContext.h"

#include <algorithm>
#include <set>

#include "Collection.h"

namespace ui::core {
namespace {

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
    : resource_(std::move(resource)),
      root_(root),
      members_(members),
      references_(references),
      componentPath_(std::move(componentPath)) {}

TReadContext TReadContext::ForComponent(const std::string& name) const {
    return TReadContext(resource_, root_, members_, references_,
                        componentPath_.empty() ? name : componentPath_ + "." + name);
}

TReadContext TReadContext::ForItem(const TPropertyNode& collection, int index) const {
    TReadContext item = *this;
    item.propertyPrefix_ = propertyPrefix_ + collection.name + "[" + std::to_string(index) + "].";
    return item;
}

TReadErrorLocation TReadContext::At(TSourcePos pos, const std::string& property) const {
    return {resource_, pos, componentPath_, property.empty() ? property : propertyPrefix_ + property};
}

void TReadContext::Fail(const TPropertyNode& property, const std::string& message) const {
    throw EReadError(At(property.value.pos, property.name), message);
}

void TReadContext::Fail(const TObjectNode& node, const std::string& message) const {
    throw EReadError(At(node.pos, {}), message);
}

void TReadContext::Fail(TSourcePos pos, const std::string& message) const { throw EReadError(At(pos, {}), message); }

const TValueNode& TReadContext::Expect(const TPropertyNode& property, TValueKind kind) const {
    if (property.value.kind != kind)
        Fail(property, std::string("expected ") + KindName(kind) + ", found " + KindName(property.value.kind));
    return property.value;
}

int TReadContext::Integer(const TPropertyNode& property) const { return Expect(property, TValueKind::Integer).integer; }

int TReadContext::Integer(const TPropertyNode& property, int min, int max) const {
    const int value = Integer(property);
    if (value < min || value > max)
        Fail(property, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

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

std::vector<std::string> TReadContext::Set(const TPropertyNode& property,
                                           std::initializer_list<const char*> allowed) const {
    const std::vector<std::string>& elements = Expect(property, TValueKind::Set).elements;
    std::set<std::string> seen;
    for (const std::string& element : elements) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return element == a; }))
            Fail(property, "unknown set element " + element);
        if (!seen.insert(element).second) Fail(property, "set element " + element + " stored twice");
    }
    return elements;
}

TNotifyEvent TReadContext::Event(const TPropertyNode& property) const {
    const std::string& name = Identifier(property);
    const TMemberTable::THandlerEntry* handler = members_.FindHandler(name);
    if (handler == nullptr) Fail(property, std::string(root_.ClassType().name) + " has no handler " + name);
    return handler->handler;
}

void TReadContext::ReadCollection(const TPropertyNode& property, TCollection& collection) const {
    const TValueNode& value = Expect(property, TValueKind::Collection);
    collection.BeginUpdate();
    try {
        collection.Clear();
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            const TReadContext itemContext = ForItem(property, static_cast<int>(i));
            TCollectionItem& item = collection.Add();
            std::set<std::string> seen;
            for (const TPropertyNode& itemProperty : value.items[i].properties) {
                if (!seen.insert(itemProperty.name).second) itemContext.Fail(itemProperty, "property stored twice");
                item.ReadProperty(itemProperty.name, itemProperty, itemContext);
            }
        }
    } catch (...) {
        collection.EndUpdate();
        throw;
    }
    collection.EndUpdate();
}

void TReadContext::AddReference(const TPropertyNode& property, const TClassInfo& requiredClass,
                                std::function<void(TComponent*)> assign) const {
    references_.push_back(
        {Identifier(property), &requiredClass, std::move(assign), At(property.value.pos, property.name)});
}

}  // namespace ui::core
