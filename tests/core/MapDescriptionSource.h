#pragma once
// Stored descriptions from a table, keyed by resource name, for tests.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "DescriptionSource.h"

namespace ui::core::test {

class MapDescriptionSource : public IDescriptionSource {
public:
    explicit MapDescriptionSource(std::map<std::string, std::string> resources) : resources_(std::move(resources)) {}

    std::optional<std::string> Find(const std::string& resourceName) const override {
        const auto found = resources_.find(resourceName);
        if (found == resources_.end()) return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, std::string> resources_;
};

}  // namespace ui::core::test
