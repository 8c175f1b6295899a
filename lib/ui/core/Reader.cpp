#include "Reader.h"

#include <stdexcept>
#include <string_view>

#include "DescriptionParser.h"

namespace ui::core {
namespace {

// Walks a dotted name (Frame21.ComboBox1) down the ownership tree from root.
// The first name may also be a root's field that a frame instance's
// component took: the reference finds what the field holds.
TComponent* FindByPath(TComponent& root, const std::string& path, const TReader::TBoundFields& boundFields) {
    const std::string_view whole = path;
    std::size_t dot = whole.find('.');
    const std::string_view first = whole.substr(0, dot);
    TComponent* current = root.FindComponent(first);
    if (current == nullptr) {
        const auto bound = boundFields.find(first);
        if (bound != boundFields.end()) current = bound->second;
    }
    while (current != nullptr && dot != std::string_view::npos) {
        const std::size_t start = dot + 1;
        dot = whole.find('.', start);
        current = current->FindComponent(whole.substr(start, dot == std::string_view::npos ? dot : dot - start));
    }
    return current;
}

}  // namespace

TReader::TReader(const TClassRegistry& registry, const IDescriptionSource& source, TDescriptionLimits limits)
    : registry_(registry), source_(source), limits_(limits) {}

std::string TReader::ResourceName(const TClassInfo& rootClass) {
    std::string name = rootClass.name;
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

void TReader::Load(TComponent& root) const {
    TReadSession session;
    LoadDescription(root, {}, session);
    for (TComponent* component : session.loaded) component->EndLoading();
}

// instancePath is empty for a root of its own, and the instance's path
// (Form1.Frame21) when the description is loaded into an inline frame.
void TReader::LoadDescription(TComponent& root, const std::string& instancePath, TReadSession& session) const {
    const std::string resource = ResourceName(root.ClassType());
    const std::optional<std::string> text = source_.Find(resource);
    if (!text)
        TReadErrorLocation{resource, {}, instancePath, {}}.Fail("no stored description for class " +
                                                                std::string(root.ClassType().name));
    const TObjectNode tree = ParseDescription(*text, resource, limits_, instancePath);

    TMemberTable members;
    root.DeclareMembers(members);
    std::vector<TPendingReference> references;
    TReadContext context(resource, root, members, references, instancePath.empty() ? tree.name : instancePath);
    if (tree.kind != TObjectKind::Object) context.Fail(tree, "a description must start with \"object\"");
    if (tree.className != root.ClassType().name)
        context.Fail(tree, "describes " + Excerpt(tree.className) + ", not " + root.ClassType().name);
    if (instancePath.empty()) root.SetName(tree.name);

    session.open.push_back({&root.ClassType(), {&root}, {}});
    ReadBlock(root, tree, context, root, session);
    const TBoundFields boundFields = std::move(session.open.back().boundFields);
    session.open.pop_back();
    ResolveReferences(root, references, boundFields);
    CheckFieldsBound(members, boundFields, context);
}

void TReader::ReadBlock(TComponent& component, const TObjectNode& node, TReadContext& context, TComponent& owner,
                        TReadSession& session) const {
    if (!component.Loading()) {
        component.BeginLoading();
        session.loaded.push_back(&component);
    }
    context.ReadProperties(component, node.properties);
    for (const TObjectNode& child : node.children) {
        TReadContext childContext = context.ForComponent(child.name);
        ReadChild(component, child, childContext, owner, session);
    }
}

void TReader::ReadChild(TComponent& parent, const TObjectNode& node, TReadContext& context, TComponent& owner,
                        TReadSession& session) const {
    if (node.kind == TObjectKind::Inherited) {
        TComponent& existing = FindInherited(node, context, owner);
        // Stored twice in one description: reading it again would replace
        // collections whose items have references pending.
        context.CheckStoredOnce(session.open.back().read.insert(&existing).second, node, "component", node.name);
        ReadBlock(existing, node, context, owner, session);
        return;
    }
    TComponent& child = CreateChild(node, context, owner, session.open.back().boundFields);
    session.open.back().read.insert(&child);
    parent.InsertChild(child, node, context);
    if (node.kind == TObjectKind::Inline) {
        for (const TOpenDescription& open : session.open)
            if (open.rootClass == &child.ClassType())
                context.Fail(node, std::string("frame ") + child.ClassType().name + " contains itself");
        LoadDescription(child, context.ComponentPath(), session);
        // The instance's values go over the frame's; its inherited blocks name the frame's components.
        ReadBlock(child, node, context, child, session);
    } else {
        ReadBlock(child, node, context, owner, session);
    }
}

TComponent& TReader::CreateChild(const TObjectNode& node, const TReadContext& context, TComponent& owner,
                                 TBoundFields& boundFields) const {
    const std::string name = Excerpt(node.name), className = Excerpt(node.className);
    const TClassInfo* cls = context.Members().FindClass(node.className);
    if (cls == nullptr) cls = registry_.Find(node.className);
    if (cls == nullptr) context.Fail(node, "unknown class " + className);
    if (cls->create == nullptr) context.Fail(node, "class " + className + " cannot be created by name");
    // Names are unique among one owner's components, which inherited blocks and references find by name.
    if (owner.FindComponent(node.name) != nullptr)
        context.Fail(node, std::string(owner.ClassType().name) + " already has a component " + name);
    const TMemberTable::TFieldEntry* field = context.Members().FindField(node.name);
    if (field == nullptr) context.Fail(node, std::string(context.Root().ClassType().name) + " has no field " + name);
    // Made before it is bound: one of a class the field cannot hold stays
    // owned, and goes with the rest when the root is freed.
    TComponent* child = cls->create(&owner);
    child->SetName(node.name);
    if (!field->bind(child))
        context.Fail(node, "field " + name + " is declared " + field->declaredClass->name + ", not " + className);
    // One component per field of the root. What an inline instance adds is owned
    // by the frame, so the owner's names miss one of the same name elsewhere.
    context.CheckStoredOnce(boundFields.try_emplace(node.name, child).second, node, "component", node.name);
    return *child;
}

TComponent& TReader::FindInherited(const TObjectNode& node, const TReadContext& context, TComponent& owner) const {
    TComponent* existing = owner.FindComponent(node.name);
    if (existing == nullptr)
        context.Fail(node, std::string(owner.ClassType().name) + " inherits no component " + Excerpt(node.name));
    if (!existing->ClassType().InheritsFrom(node.className))
        context.Fail(node, "inherited " + Excerpt(node.name) + " is " + existing->ClassType().name + ", not " +
                               Excerpt(node.className));
    return *existing;
}

// A component whose assignment rejects the target (a band given a control
// it cannot carry) throws std::invalid_argument; it is reported where the
// reference is stored.
void TReader::ResolveReferences(TComponent& root, const std::vector<TPendingReference>& references,
                                const TBoundFields& boundFields) {
    for (const TPendingReference& reference : references) {
        const std::string name = Excerpt(reference.name);
        TComponent* target = FindByPath(root, reference.name, boundFields);
        if (target == nullptr) reference.location.Fail("no component named " + name);
        bool assigned = false;
        try {
            assigned = reference.assign(target);
        } catch (const std::invalid_argument& rejected) {
            reference.location.Fail(rejected.what());
        }
        if (!assigned)
            reference.location.Fail(name + " is " + target->ClassType().name + ", not " +
                                    reference.requiredClass->name);
    }
}

// Code of the root's class relies on every field it declares: one left empty
// would be found only when that code runs.
void TReader::CheckFieldsBound(const TMemberTable& members, const TBoundFields& boundFields,
                               const TReadContext& context) {
    for (const TMemberTable::TFieldEntry& field : members.Fields())
        if (boundFields.find(field.name) == boundFields.end())
            context.Fail(TSourcePos{}, std::string(context.Root().ClassType().name) + " declares field " + field.name +
                                           ", but the description stores no component " + field.name);
}

}  // namespace ui::core
