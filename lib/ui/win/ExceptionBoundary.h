#pragma once
// Where an error raised while handling a message stops: the application's
// handler reports it (ErrorReport.cpp) and the message loop goes on. The
// system's frames between DispatchMessage and a window procedure cannot be
// unwound.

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
