#pragma once
// The library's classes that a description may name without the root
// declaring a member of that class.

#include "ClassRegistry.h"

namespace ui::win {

const core::TClassRegistry& StandardClasses();

}  // namespace ui::win
