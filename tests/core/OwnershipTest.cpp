#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Component.h"
#include "TestComponents.h"

namespace ui::core::test {
namespace {

// Logs its name when freed, then runs onFree as a derived destructor would.
class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, std::string name, std::vector<std::string>& freed) : TComponent(owner), freed_(freed) {
        SetName(std::move(name));
    }
    ~TTracked() override {
        freed_.push_back(Name());
        if (onFree) onFree();
    }

    std::function<void()> onFree;

private:
    std::vector<std::string>& freed_;
};

class OwnershipTest : public ::testing::Test {
protected:
    TTracked* Make(TComponent* owner, const std::string& name) { return new TTracked(owner, name, freed); }

    std::vector<std::string> freed;
};

TEST_F(OwnershipTest, OwnerFreesWhatItOwnsOnceLastFirst) {
    TTracked* root = Make(nullptr, "Root");
    Make(root, "A");
    Make(root, "B");
    Make(root, "C");
    EXPECT_EQ(Names(root->Components()), (std::vector<std::string>{"A", "B", "C"}));

    delete root;
    EXPECT_EQ(freed, (std::vector<std::string>{"Root", "C", "B", "A"}));
}

TEST_F(OwnershipTest, ComponentFreedAloneLeavesItsOwner) {
    TTracked* root = Make(nullptr, "Root");
    Make(root, "A");
    TTracked* b = Make(root, "B");
    Make(root, "C");

    delete b;
    EXPECT_EQ(Names(root->Components()), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(root->FindComponent("B"), nullptr);

    delete root;
    EXPECT_EQ(freed, (std::vector<std::string>{"B", "Root", "C", "A"}));
}

TEST_F(OwnershipTest, NestedOwnersFreeTheirOwnBeforeTheNextSibling) {
    TTracked* root = Make(nullptr, "Root");
    Make(root, "A");
    TTracked* b = Make(root, "B");
    Make(b, "B1");
    Make(b, "B2");

    delete root;
    EXPECT_EQ(freed, (std::vector<std::string>{"Root", "B", "B2", "B1", "A"}));
}

// A component that frees a sibling while the owner is tearing down, as a
// control may free a helper it created: the sibling must not be freed twice.
TEST_F(OwnershipTest, SiblingFreedDuringOwnersTeardownIsFreedOnce) {
    TTracked* root = Make(nullptr, "Root");
    TTracked* a = Make(root, "A");
    Make(root, "B");
    TTracked* c = Make(root, "C");
    c->onFree = [a] { delete a; };

    delete root;
    EXPECT_EQ(freed, (std::vector<std::string>{"Root", "C", "A", "B"}));
}

// Derived destructors rely on this to skip notifying an owner that is going away.
TEST_F(OwnershipTest, OwnerIsDestroyingOnlyWhenItFreesItsComponents) {
    TTracked* root = Make(nullptr, "Root");
    TTracked* alone = Make(root, "Alone");
    TTracked* byOwner = Make(root, "ByOwner");
    std::vector<bool> ownerDestroying;
    alone->onFree = [&] { ownerDestroying.push_back(alone->Owner()->Destroying()); };
    byOwner->onFree = [&] { ownerDestroying.push_back(byOwner->Owner()->Destroying()); };

    delete alone;
    delete root;
    EXPECT_EQ(ownerDestroying, (std::vector<bool>{false, true}));
}

TEST_F(OwnershipTest, FindComponentLooksAmongDirectlyOwnedOnly) {
    TTracked root(nullptr, "Root", freed);
    TTracked* a = Make(&root, "A");
    TTracked* b = Make(&root, "B");
    Make(b, "B1");

    const struct {
        const char* name;
        TComponent* expected;
    } cases[] = {
        {"A", a},          {"B", b},      {"B1", nullptr},  // owned by B, not by root
        {"Root", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(root.FindComponent(c.name), c.expected) << c.name;
}

TEST_F(OwnershipTest, FindComponentFollowsRenamesAndFindsTheFirstOfAName) {
    TTracked root(nullptr, "Root", freed);
    TTracked* first = Make(&root, "Twin");
    TTracked* second = Make(&root, "Twin");
    EXPECT_EQ(root.FindComponent("Twin"), first);

    first->SetName("Renamed");
    EXPECT_EQ(root.FindComponent("Renamed"), first);
    EXPECT_EQ(root.FindComponent("Twin"), second);

    delete second;
    EXPECT_EQ(root.FindComponent("Twin"), nullptr);
    EXPECT_EQ(root.FindComponent("Renamed"), first);
}

}  // namespace
}  // namespace ui::core::test
