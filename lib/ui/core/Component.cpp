#include "Component.h"

#include <algorithm>

#include "ReadContext.h"

namespace ui::core {

UI_DEFINE_CLASS(TComponent, TPersistent)

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    destroying_ = true;
    while (!components_.empty()) delete components_.back();  // each one's destructor removes it
    if (owner_ != nullptr) owner_->Remove(this);
}

void TComponent::Remove(TComponent* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    for (TComponent* component : components_)
        if (component->name_ == name) return component;
    return nullptr;
}

void TComponent::DeclareMembers(TMemberTable&) {}

void TComponent::InsertChild(TComponent& child, const ObjectNode& node, const TReadContext& context) {
    context.Fail(node, std::string(ClassType().name) + " cannot contain " + child.ClassType().name);
}

void TComponent::EndLoading() {
    loading_ = false;
    Loaded();
}

}  // namespace ui::core
