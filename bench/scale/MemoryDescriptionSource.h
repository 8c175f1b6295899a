#pragma once
// One stored description held in memory, found by its resource name.

#include <optional>
#include <string>
#include <utility>

#include "DescriptionSource.h"

namespace bench {

class MemoryDescriptionSource : public ui::core::IDescriptionSource {
public:
    MemoryDescriptionSource(std::string resourceName, std::string text)
        : resourceName_(std::move(resourceName)), text_(std::move(text)) {}

    std::optional<std::string> Find(const std::string& resourceName) const override {
        if (resourceName != resourceName_) return std::nullopt;
        return text_;
    }

private:
    std::string resourceName_;
    std::string text_;
};

}  // namespace bench
