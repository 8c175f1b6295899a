#include "ReadContext.h"

#include <algorithm>
#include <set>

#include "Collection.h"

namespace ui::core {
namespace {

const char* KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Integer: return "an integer";
        case ValueKind::String: return "a string";
        case ValueKind::Identifier: return "an identifier";
        case ValueKind::Set: return "a set";
        case ValueKind::StringList: return "a list of strings";
        case ValueKind::Collection: return "a collection";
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

TReadContext TReadContext::ForItem(const PropertyNode& collection, int index) const {
    TReadContext item = *this;
    item.propertyPrefix_ = propertyPrefix_ + collection.name + "[" + std::to_string(index) + "].";
    return item;
}

ReadErrorLocation TReadContext::At(SourcePos pos, const std::string& property) const {
    return {resource_, pos, componentPath_, property.empty() ? property : propertyPrefix_ + property};
}

void TReadContext::Fail(const PropertyNode& property, const std::string& message) const {
    throw EReadError(At(property.value.pos, property.name), message);
}

void TReadContext::Fail(const ObjectNode& node, const std::string& message) const {
    throw EReadError(At(node.pos, {}), message);
}

void TReadContext::Fail(SourcePos pos, const std::string& message) const { throw EReadError(At(pos, {}), message); }

const ValueNode& TReadContext::Expect(const PropertyNode& property, ValueKind kind) const {
    if (property.value.kind != kind)
        Fail(property, std::string("expected ") + KindName(kind) + ", found " + KindName(property.value.kind));
    return property.value;
}

int TReadContext::Integer(const PropertyNode& property) const { return Expect(property, ValueKind::Integer).integer; }

int TReadContext::Integer(const PropertyNode& property, int min, int max) const {
    const int value = Integer(property);
    if (value < min || value > max)
        Fail(property, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

bool TReadContext::Boolean(const PropertyNode& property) const {
    return Choice<bool>(property, {{"True", true}, {"False", false}});
}

const std::string& TReadContext::String(const PropertyNode& property) const {
    return Expect(property, ValueKind::String).text;
}

const std::string& TReadContext::Identifier(const PropertyNode& property) const {
    return Expect(property, ValueKind::Identifier).text;
}

const std::vector<std::string>& TReadContext::StringList(const PropertyNode& property) const {
    return Expect(property, ValueKind::StringList).elements;
}

std::vector<std::string> TReadContext::Set(const PropertyNode& property,
                                           std::initializer_list<const char*> allowed) const {
    const std::vector<std::string>& elements = Expect(property, ValueKind::Set).elements;
    std::set<std::string> seen;
    for (const std::string& element : elements) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return element == a; }))
            Fail(property, "unknown set element " + element);
        if (!seen.insert(element).second) Fail(property, "set element " + element + " stored twice");
    }
    return elements;
}

TNotifyEvent TReadContext::Event(const PropertyNode& property) const {
    const std::string& name = Identifier(property);
    const TMemberTable::HandlerEntry* handler = members_.FindHandler(name);
    if (handler == nullptr) Fail(property, std::string(root_.ClassType().name) + " has no handler " + name);
    return handler->handler;
}

void TReadContext::ReadCollection(const PropertyNode& property, TCollection& collection) const {
    const ValueNode& value = Expect(property, ValueKind::Collection);
    collection.BeginUpdate();
    try {
        collection.Clear();
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            const TReadContext itemContext = ForItem(property, static_cast<int>(i));
            TCollectionItem& item = collection.Add();
            std::set<std::string> seen;
            for (const PropertyNode& itemProperty : value.items[i].properties) {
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

void TReadContext::AddReference(const PropertyNode& property, const TClassInfo& requiredClass,
                                std::function<void(TComponent*)> assign) const {
    references_.push_back({Identifier(property), &requiredClass, std::move(assign),
                           At(property.value.pos, property.name)});
}

}  // namespace ui::core
