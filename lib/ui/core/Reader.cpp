#include "Reader.h"

#include <set>

namespace ui::core {
namespace {

bool ClassNamed(const TClassInfo& cls, const std::string& name) {
    for (const TClassInfo* c = &cls; c != nullptr; c = c->parent)
        if (name == c->name) return true;
    return false;
}

// Walks a dotted name (Frame21.ComboBox1) down the ownership tree from root.
TComponent* FindByPath(TComponent& root, const std::string& path) {
    TComponent* current = &root;
    std::size_t start = 0;
    while (current != nullptr) {
        const std::size_t dot = path.find('.', start);
        current = current->FindComponent(path.substr(start, dot == std::string::npos ? dot : dot - start));
        if (dot == std::string::npos) return current;
        start = dot + 1;
    }
    return nullptr;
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
        throw EReadError({resource, {}, instancePath, {}},
                         "no stored description for class " + std::string(root.ClassType().name));
    const TObjectNode tree = ParseTree(*text, resource, instancePath);

    TMemberTable members;
    root.DeclareMembers(members);
    std::vector<TPendingReference> references;
    const TReadContext context(resource, root, members, references, instancePath.empty() ? tree.name : instancePath);
    if (tree.kind != TObjectKind::Object) context.Fail(tree, "a description must start with \"object\"");
    if (tree.className != root.ClassType().name)
        context.Fail(tree, "describes " + tree.className + ", not " + root.ClassType().name);
    if (instancePath.empty()) root.SetName(tree.name);

    session.open.push_back({&root.ClassType(), {&root}, {}});
    ReadBlock(root, tree, context, root, session);
    session.open.pop_back();
    ResolveReferences(context);
}

// A syntax error inside a frame's description names the instance (Form1.Frame21.CoolBar1)
// rather than the frame's own top component (Frame2.CoolBar1), as every other error there does.
TObjectNode TReader::ParseTree(const std::string& text, const std::string& resource,
                               const std::string& instancePath) const {
    try {
        return ParseDescription(text, resource, limits_);
    } catch (const EReadError& error) {
        TReadErrorLocation at = error.Location();
        if (instancePath.empty() || at.componentPath.empty()) throw;
        const std::size_t dot = at.componentPath.find('.');
        at.componentPath = instancePath + (dot == std::string::npos ? "" : at.componentPath.substr(dot));
        throw EReadError(at, error.Message());
    }
}

void TReader::ReadBlock(TComponent& component, const TObjectNode& node, const TReadContext& context, TComponent& owner,
                        TReadSession& session) const {
    if (!component.Loading()) {
        component.BeginLoading();
        session.loaded.push_back(&component);
    }
    std::set<std::string> seen;
    for (const TPropertyNode& property : node.properties) {
        if (!seen.insert(property.name).second) context.Fail(property, "property stored twice");
        component.ReadProperty(property.name, property, context);
    }
    std::set<std::string> children;
    for (const TObjectNode& child : node.children) {
        const TReadContext childContext = context.ForComponent(child.name);
        if (!children.insert(child.name).second) childContext.Fail(child, "component " + child.name + " stored twice");
        ReadChild(component, child, childContext, owner, session);
    }
}

void TReader::ReadChild(TComponent& parent, const TObjectNode& node, const TReadContext& context, TComponent& owner,
                        TReadSession& session) const {
    if (node.kind == TObjectKind::Inherited) {
        TComponent& existing = FindInherited(node, context, owner);
        // Reading it again would replace collections whose items have references pending.
        if (!session.open.back().read.insert(&existing).second)
            context.Fail(node, "component " + node.name + " stored twice");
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
                                 std::set<std::string>& boundFields) const {
    const TClassInfo* cls = context.Members().FindClass(node.className);
    if (cls == nullptr) cls = registry_.Find(node.className);
    if (cls == nullptr) context.Fail(node, "unknown class " + node.className);
    if (cls->create == nullptr) context.Fail(node, "class " + node.className + " cannot be created by name");
    if (owner.FindComponent(node.name) != nullptr)
        context.Fail(node, std::string(owner.ClassType().name) + " already has a component " + node.name);
    const TMemberTable::TFieldEntry* field = context.Members().FindField(node.name);
    if (field == nullptr)
        context.Fail(node, std::string(context.Root().ClassType().name) + " has no field " + node.name);
    if (!cls->InheritsFrom(*field->declaredClass))
        context.Fail(node,
                     "field " + node.name + " is declared " + field->declaredClass->name + ", not " + node.className);
    // What an inline instance adds is owned by the frame, so the owner's names
    // miss a component of the same name elsewhere that took the root's field.
    if (!boundFields.insert(node.name).second) context.Fail(node, "component " + node.name + " stored twice");

    TComponent* child = cls->create(&owner);
    child->SetName(node.name);
    field->assign(child);
    return *child;
}

TComponent& TReader::FindInherited(const TObjectNode& node, const TReadContext& context, TComponent& owner) const {
    TComponent* existing = owner.FindComponent(node.name);
    if (existing == nullptr)
        context.Fail(node, std::string(owner.ClassType().name) + " inherits no component " + node.name);
    if (!ClassNamed(existing->ClassType(), node.className))
        context.Fail(node, "inherited " + node.name + " is " + existing->ClassType().name + ", not " + node.className);
    return *existing;
}

void TReader::ResolveReferences(const TReadContext& context) {
    for (const TPendingReference& reference : context.References()) {
        TComponent* target = FindByPath(context.Root(), reference.name);
        if (target == nullptr) throw EReadError(reference.location, "no component named " + reference.name);
        if (!target->InheritsFrom(*reference.requiredClass))
            throw EReadError(reference.location, reference.name + " is " + target->ClassType().name + ", not " +
                                                     reference.requiredClass->name);
        reference.assign(target);
    }
}

}  // namespace ui::core
