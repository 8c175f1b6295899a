#pragma once
// The one error a stored description can raise: it says which resource,
// where in it, which component and which property, and what is wrong.

#include <stdexcept>
#include <string>
#include <utility>

#include "DescriptionNode.h"

namespace ui::core {

struct TReadErrorLocation {
    std::string resource;       // TFORM1
    TSourcePos pos;             // line 0 when the fault has no position (missing resource)
    std::string componentPath;  // Form1.Frame21.CoolBar1, empty before the first component
    std::string property;       // Font.Height, empty when the fault is not in a property
};

class EReadError : public std::runtime_error {
public:
    EReadError(TReadErrorLocation location, const std::string& message);

    const TReadErrorLocation& Location() const { return location_; }
    const std::string& Message() const { return message_; }

private:
    TReadErrorLocation location_;
    std::string message_;
};

}  // namespace ui::core
