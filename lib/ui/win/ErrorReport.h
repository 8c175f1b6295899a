#pragma once
// Reporting an error to the user, in a message box titled with the program's
// name: an error the application handles (TApplication::HandleException and
// ShowException are defined with this unit), and the end of a program whose
// error nothing caught: a message naming the error, then exit code 1, rather
// than abort().

#include <exception>

namespace ui::win {

// Reports the error through the application's handler; never throws.
void HandleException(std::exception_ptr error) noexcept;

[[noreturn]] void ReportUnhandledError() noexcept;

}  // namespace ui::win
