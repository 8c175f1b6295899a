#pragma once
// Classes a description may name when the root declares no member of that
// class. Filled by explicit calls, so no class depends on static initialisers.

#include <string_view>
#include <vector>

#include "ClassInfo.h"

namespace ui::core {

class TClassRegistry {
public:
    // Registering a second, different class under a taken name is a programming error.
    void Register(const TClassInfo& info);
    const TClassInfo* Find(std::string_view name) const;

private:
    std::vector<const TClassInfo*> classes_;
};

}  // namespace ui::core
