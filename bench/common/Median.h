#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bench {

// The middle sample (the mean of the two middle ones for an even count).
inline double Median(std::vector<double> samples) {
    if (samples.empty()) throw std::invalid_argument("median of no samples");
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(samples.begin(), middle)) / 2;
}

}  // namespace bench
