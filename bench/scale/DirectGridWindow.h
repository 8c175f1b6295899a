#pragma once
// The grid window made directly with CreateWindowEx: the same windows, styles,
// bounds and font as the library makes from the description.

#include <windows.h>

#include <vector>

namespace bench {

class DirectGridWindow {
public:
    explicit DirectGridWindow(int listBoxCount);
    ~DirectGridWindow();
    DirectGridWindow(const DirectGridWindow&) = delete;
    DirectGridWindow& operator=(const DirectGridWindow&) = delete;

    HWND ListBox(int index) const { return listBoxes_.at(index); }

private:
    HFONT font_ = nullptr;
    HWND form_ = nullptr;
    std::vector<HWND> listBoxes_;
};

}  // namespace bench
