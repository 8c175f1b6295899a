#pragma once
// Where an error raised while handling a message stops: the application's
// handler reports it (ApplicationErrors.cpp) and the message loop goes on. The
// system's frames between DispatchMessage and a window procedure cannot be
// unwound.
// So this is also where an error in an event handler goes: the library
// fires every event (core::Fire) while a window procedure handles a
// message, inside its guard, and the one event that no message brings,
// a form's OnCreate, inside a guard of its own.

#include <exception>

#include "Application.h"

namespace ui::win {

template <class Action>
void CallGuarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Application.HandleException(std::current_exception());
    }
}

}  // namespace ui::win
