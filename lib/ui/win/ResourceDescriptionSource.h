#pragma once
// Stored descriptions kept as RCDATA resources of the executable, found by
// name (TFORM1).

#include "DescriptionSource.h"

namespace ui::win {

class TResourceDescriptionSource : public core::IDescriptionSource {
public:
    std::optional<std::string> Find(const std::string& resourceName) const override;
};

// The descriptions of the running executable.
const core::IDescriptionSource& ExecutableDescriptions();

}  // namespace ui::win
