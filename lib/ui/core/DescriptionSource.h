#pragma once
// Where the reader finds a stored description by its resource name
// (TFORM1 for TForm1): the executable's resources, or a table in tests.

#include <optional>
#include <string>

namespace ui::core {

class IDescriptionSource {
public:
    virtual ~IDescriptionSource() = default;
    virtual std::optional<std::string> Find(const std::string& resourceName) const = 0;
};

}  // namespace ui::core
