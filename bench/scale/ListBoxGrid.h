#pragma once
// The scale benchmarks' window: a hidden form holding `count` list boxes of
// the program's size on a grid, built alike from a description and directly.

#include <string>

namespace bench {

struct GridCell {
    int left, top, width, height;
};

constexpr int GridClientWidth = 640;
constexpr int GridClientHeight = 480;
constexpr int GridListBoxItemHeight = 13;

// 100 to a row; the last of 10,000 still lies within the 32767-pixel range of a coordinate.
inline GridCell GridCellOf(int index) { return {8 + (index % 100) * 128, 8 + (index / 100) * 104, 121, 97}; }

inline std::string GridListBoxName(int index) { return "ListBox" + std::to_string(index + 1); }

}  // namespace bench
