#pragma once
// A named object with an owner. The owner frees what it owns, last first;
// a component freed on its own leaves its owner's list.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Persistent.h"

namespace ui::core {

class TMemberTable;

class TComponent : public TPersistent {
    UI_DECLARE_CLASS()
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }
    TComponent* FindComponent(std::string_view name) const;

    bool Loading() const { return loading_; }
    bool Destroying() const { return destroying_; }

    // The fields and handlers this class exposes to its own description,
    // most derived class first: each override adds its own, then calls its base.
    virtual void DeclareMembers(TMemberTable& members);

    // A description nests `child` inside this component's block.
    virtual void InsertChild(TComponent& child, const TObjectNode& node, const TReadContext& context);

    // The reader marks the component before it sets the first property and
    // calls Loaded once the whole description, references included, is read.
    void BeginLoading() { loading_ = true; }
    void EndLoading();

protected:
    virtual void Loaded() {}
    // For destructors of derived classes that tear down windows or notify peers.
    void MarkDestroying() { destroying_ = true; }

private:
    void Remove(TComponent* component);
    void Unindex(TComponent* component);

    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
    // Owned components by name, so that finding one stays quick in a large form.
    std::multimap<std::string, TComponent*, std::less<>> byName_;
    bool loading_ = false;
    bool destroying_ = false;
};

// What the reader does with a component it bound by name: true when done,
// false when the component is not of the class the action needs.
using TComponentAction = std::function<bool(TComponent*)>;

// `action` for components of class T: it runs with the component as a T
// when the component is one (ClassCast), and not at all when it is not.
template <class T, class Action>
TComponentAction ForClass(Action action) {
    return [action = std::move(action)](TComponent* component) {
        T* typed = ClassCast<T>(component);
        if (typed != nullptr) action(typed);
        return typed != nullptr;
    };
}

}  // namespace ui::core
