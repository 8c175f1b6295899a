#pragma once
// An ordered list of text lines, as a control shows them. Add appends and
// returns the new line's index; it never selects or scrolls.

#include <string>
#include <vector>

#include "Persistent.h"

namespace ui::core {

class TStrings : public TPersistent {
    UI_DECLARE_CLASS()
public:
    virtual int Add(const std::string& line) = 0;
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Clear() = 0;

    // Replaces every line: how a stored list of lines is read.
    void Assign(const std::vector<std::string>& lines);
};

}  // namespace ui::core
