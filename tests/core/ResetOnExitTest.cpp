// The reset runs on every way out, and a failing reset never hides or
// replaces the error that is already leaving the scope.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ResetOnExit.h"

namespace ui::core::test {
namespace {

TEST(ResetOnExit, ResetsOnReturnAndOnError) {
    bool busy = false;
    const auto work = [&busy](bool fail) {
        busy = true;
        const TResetOnExit idle([&busy] { busy = false; });
        if (fail) throw std::runtime_error("work failed");
    };
    work(false);
    EXPECT_FALSE(busy);
    EXPECT_THROW(work(true), std::runtime_error);
    EXPECT_FALSE(busy);
}

TEST(ResetOnExit, FailingResetThrowsOnTheNormalWayOut) {
    const auto work = [] { const TResetOnExit reset([] { throw std::runtime_error("reset failed"); }); };
    EXPECT_THROW(work(), std::runtime_error);
}

TEST(ResetOnExit, ErrorLeavingTheScopeWinsOverAFailingReset) {
    bool resetRan = false;
    try {
        const TResetOnExit reset([&resetRan] {
            resetRan = true;
            throw std::logic_error("reset failed");
        });
        throw std::runtime_error("work failed");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "work failed");
    }
    EXPECT_TRUE(resetRan);
}

}  // namespace
}  // namespace ui::core::test
