/*
 * Checks the rules by which a component frees what it owns, finds it by name and shows that its
 * teardown is under way. Each tracked component appends its name to the fixture's log when
 * destroyed, so a test builds a tree, deletes parts of it and compares the log with the expected
 * order. The log must outlive the components that write to it; the fixture does, as it outlives
 * the test body.
 */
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
    // Runs before the base destructor, so an owner's name is logged ahead of the names of what it
    // owns, and onFree can still read Name() and Owner().
    ~TTracked() override {
        freed_.push_back(Name());
        // An empty std::function throws when called, and an exception leaving a destructor ends
        // the program, so components without a hook skip the call.
        if (onFree) onFree();
    }

    std::function<void()> onFree;

private:
    std::vector<std::string>& freed_;
};

class OwnershipTest : public ::testing::Test {
public:
    // Returns a plain pointer: the owner frees the component, and with a null owner the caller
    // must. Public, like the log, because the case lambdas use it from outside the fixture.
    TTracked* Make(TComponent* owner, const std::string& name) { return new TTracked(owner, name, freed); }

    std::vector<std::string> freed;
};

struct FreeOrderCase {
    const char* name;
    // Builds a tree under a root, frees what the case frees before the root, and returns the root.
    std::function<TTracked*(OwnershipTest&)> build;
    std::vector<std::string> freed;
};

class FreeOrder : public OwnershipTest, public ::testing::WithParamInterface<FreeOrderCase> {};

TEST_P(FreeOrder, FreesEveryComponentOnceInItsOrder) {
    // The log holds what build freed early, then the rest of the tree, so one comparison shows a
    // missing, repeated or misplaced name.
    delete GetParam().build(*this);
    EXPECT_EQ(freed, GetParam().freed);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, FreeOrder,
    ::testing::Values(FreeOrderCase{"OwnerFreesWhatItOwnsLastFirst",
                                    [](OwnershipTest& t) {
                                        TTracked* root = t.Make(nullptr, "Root");
                                        t.Make(root, "A");
                                        t.Make(root, "B");
                                        t.Make(root, "C");
                                        EXPECT_EQ(Names(root->Components()), (std::vector<std::string>{"A", "B", "C"}));
                                        return root;
                                    },
                                    {"Root", "C", "B", "A"}},
                      FreeOrderCase{"ComponentFreedAloneLeavesItsOwner",
                                    [](OwnershipTest& t) {
                                        TTracked* root = t.Make(nullptr, "Root");
                                        t.Make(root, "A");
                                        TTracked* b = t.Make(root, "B");
                                        t.Make(root, "C");
                                        delete b;
                                        EXPECT_EQ(Names(root->Components()), (std::vector<std::string>{"A", "C"}));
                                        EXPECT_EQ(root->FindComponent("B"), nullptr);
                                        return root;
                                    },
                                    {"B", "Root", "C", "A"}},
                      FreeOrderCase{"NestedOwnersFreeTheirOwnBeforeTheNextSibling",
                                    [](OwnershipTest& t) {
                                        TTracked* root = t.Make(nullptr, "Root");
                                        t.Make(root, "A");
                                        // Root is logged first, then its last component B, which
                                        // frees B2 and B1 before Root gets to A.
                                        TTracked* b = t.Make(root, "B");
                                        t.Make(b, "B1");
                                        t.Make(b, "B2");
                                        return root;
                                    },
                                    {"Root", "B", "B2", "B1", "A"}},
                      // As a control may free a helper it created: the sibling must not be freed twice.
                      FreeOrderCase{"SiblingFreedDuringTheOwnersTeardown",
                                    [](OwnershipTest& t) {
                                        TTracked* root = t.Make(nullptr, "Root");
                                        TTracked* a = t.Make(root, "A");
                                        t.Make(root, "B");
                                        TTracked* c = t.Make(root, "C");
                                        // Root frees C first; C logs itself and deletes A, which
                                        // must leave Root's list, so that Root goes on with B
                                        // alone. The pointer is captured by value because the
                                        // local is gone when the hook runs.
                                        c->onFree = [a] { delete a; };
                                        return root;
                                    },
                                    {"Root", "C", "A", "B"}}),
    [](const ::testing::TestParamInfo<FreeOrderCase>& info) { return info.param.name; });

// Derived destructors rely on this to skip notifying an owner that is going away.
TEST_F(OwnershipTest, OwnerIsDestroyingOnlyWhenItFreesItsComponents) {
    TTracked* root = Make(nullptr, "Root");
    TTracked* alone = Make(root, "Alone");
    TTracked* byOwner = Make(root, "ByOwner");
    std::vector<bool> ownerDestroying;
    alone->onFree = [&] { ownerDestroying.push_back(alone->Owner()->Destroying()); };
    byOwner->onFree = [&] { ownerDestroying.push_back(byOwner->Owner()->Destroying()); };

    // Freed by itself, Alone sees an owner that stays, hence false; deleting root then frees
    // ByOwner during the owner's teardown, hence true.
    delete alone;
    delete root;
    EXPECT_EQ(ownerDestroying, (std::vector<bool>{false, true}));
}

TEST_F(OwnershipTest, FindComponentLooksAmongDirectlyOwnedOnly) {
    // On the stack, so leaving the test frees the components made under it.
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

    // The lookup goes by the current name: Renamed now finds the first component, and Twin falls
    // to the second.
    first->SetName("Renamed");
    EXPECT_EQ(root.FindComponent("Renamed"), first);
    EXPECT_EQ(root.FindComponent("Twin"), second);

    delete second;
    EXPECT_EQ(root.FindComponent("Twin"), nullptr);
    EXPECT_EQ(root.FindComponent("Renamed"), first);
}

}  // namespace
}  // namespace ui::core::test
