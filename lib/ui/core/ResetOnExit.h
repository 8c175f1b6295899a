#pragma once
// Runs a reset on every way out of a scope: for state that a function sets
// and must never leave set, whether it returns or throws. On the normal way
// out a failing reset throws as any call would; while an error is already
// leaving the scope, that first error is the one that travels on, as two
// cannot travel at once.

#include <exception>
#include <utility>

namespace ui::core {

template <class Reset>
class TResetOnExit {
public:
    explicit TResetOnExit(Reset reset) : reset_(std::move(reset)) {}
    TResetOnExit(const TResetOnExit&) = delete;
    TResetOnExit& operator=(const TResetOnExit&) = delete;

    ~TResetOnExit() noexcept(false) {
        if (std::uncaught_exceptions() == errorsInFlight_) {
            reset_();
            return;
        }
        try {
            reset_();
        } catch (...) {  // the error already leaving the scope says what went wrong first
        }
    }

private:
    Reset reset_;
    int errorsInFlight_ = std::uncaught_exceptions();
};

}  // namespace ui::core
