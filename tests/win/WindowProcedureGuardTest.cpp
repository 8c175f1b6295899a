// No error leaves a window procedure that the system called, not even one
// raised while the window is being destroyed: it reaches the application's
// handler and the caller of the system goes on. Without the guard the
// run-time, which cannot unwind through the system's frames, would end the
// program there.

#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "HostForm.h"
#include "ListBox.h"

namespace test {
namespace {

class TFailingOnDestroyListBox : public ui::win::TListBox {
public:
    using TListBox::TListBox;

protected:
    void HandleDestroyed() override {
        TListBox::HandleDestroyed();
        throw std::runtime_error("destroy failed");
    }
};

class WindowProcedureGuardTest : public HostForm {
public:
    void SetUp() override {
        HostForm::SetUp();
        ui::win::Application.ErrorReport = [this](const std::exception& error) { reported.push_back(error.what()); };
    }
    void TearDown() override {
        ui::win::Application.ErrorReport = nullptr;
        HostForm::TearDown();
    }

    std::vector<std::string> reported;
};

TEST_F(WindowProcedureGuardTest, AnErrorWhileTheSystemDestroysAWindowReachesTheApplication) {
    auto& list = Add<TFailingOnDestroyListBox>(8, 8, 100, 100);
    Show();

    EXPECT_TRUE(DestroyWindow(list.Handle()));

    EXPECT_EQ(reported, std::vector<std::string>{"destroy failed"});
    EXPECT_FALSE(list.HandleAllocated());
}

}  // namespace
}  // namespace test
