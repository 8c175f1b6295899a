#pragma once
// The one error a stored description can raise: it says which resource,
// where in it, which component and which property, and what is wrong.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "DescriptionNode.h"

namespace ui::core {

// Where something in a description is. The reader and the parser keep one up
// to date as they go down the tree, and every error is raised through it.
struct TReadErrorLocation {
    std::string resource;       // TFORM1
    TSourcePos pos;             // line 0 when the fault has no position (missing resource)
    std::string componentPath;  // Form1.Frame21.CoolBar1, empty before the first component
    std::string property;       // Font.Height, Bands[0].Width; empty when the fault is not in a property

    void EnterComponent(std::string_view name);  // Form1 -> Form1.Frame21
    void EnterProperty(std::string_view name);   // Bands[0] -> Bands[0].Width
    void EnterItem(std::size_t index);           // Bands -> Bands[0]
    TReadErrorLocation At(TSourcePos at) const;

    // "Error reading TFORM1 at line 2, column 10, component Form1, property Left: <message>",
    // the resource, path and property cut short so that it fits a message box.
    std::string Text(const std::string& message) const;
    [[noreturn]] void Fail(const std::string& message) const;
};

// A name or token of a description as a message quotes it: cut after
// maxBytes, between characters, so that no message grows with its input.
std::string Excerpt(std::string_view text, std::size_t maxBytes = 40);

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
