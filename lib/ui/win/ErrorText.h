#pragma once

#include <exception>
#include <string>

namespace ui::win {

// The error's own message, or a plain description when it has none. The
// error must not be null.
std::string ErrorText(std::exception_ptr error);

}  // namespace ui::win
