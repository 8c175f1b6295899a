/*
 * Keeps a tree of ownership in which an owner holds its components twice: in order of creation,
 * for freeing, and by name, for lookup. The constructor enters a component into both, SetName
 * moves it within the index, and the destructor takes it out of both, so the two stay in step.
 */
#include "Component.h"

#include <algorithm>

#include "ReadContext.h"

namespace ui::core {

UI_DEFINE_CLASS(TComponent, TPersistent)

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_ == nullptr) return;
    owner_->components_.push_back(this);
    owner_->byName_.emplace(name_, this);
}

TComponent::~TComponent() {
    destroying_ = true;
    while (!components_.empty()) delete components_.back();  // each one's destructor removes it
    if (owner_ != nullptr) owner_->Remove(this);
}

void TComponent::SetName(std::string name) {
    // Unindex searches under the current name_, so it must run before the name changes.
    if (owner_ != nullptr) owner_->Unindex(this);
    name_ = std::move(name);
    if (owner_ != nullptr) owner_->byName_.emplace(name_, this);
}

void TComponent::Unindex(TComponent* component) {
    auto [first, last] = byName_.equal_range(component->name_);
    // Several components may share a name; only the entry with this very pointer goes.
    for (; first != last; ++first)
        if (first->second == component) {
            byName_.erase(first);
            return;
        }
}

void TComponent::Remove(TComponent* component) {
    Unindex(component);
    // The last owned is the one freed first: look from the back.
    const auto found = std::find(components_.rbegin(), components_.rend(), component);
    // base() of a reverse iterator lies one past its element, hence the step by one first.
    if (found != components_.rend()) components_.erase(std::next(found).base());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    const auto found = byName_.lower_bound(name);  // the first one of that name owned
    return found != byName_.end() && found->first == name ? found->second : nullptr;
}

void TComponent::DeclareMembers(TMemberTable&) {}

void TComponent::InsertChild(TComponent& child, const TObjectNode& node, const TReadContext& context) {
    context.Fail(node, std::string(ClassType().name) + " cannot contain " + child.ClassType().name);
}

void TComponent::EndLoading() {
    loading_ = false;
    Loaded();
}

}  // namespace ui::core
