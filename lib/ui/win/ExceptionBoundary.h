#pragma once
// Where an error raised while handling a message stops: the application's
// handler reports it and the message loop goes on. The system's frames
// between DispatchMessage and a window procedure cannot be unwound.

#include <exception>
#include <string>

namespace ui::win {

// The error's own message, or a plain description when it has none.
std::string ErrorText(std::exception_ptr error);

// Reports the error through the application's handler; never throws.
void HandleException(std::exception_ptr error) noexcept;

template <class Action>
void CallGuarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

}  // namespace ui::win
