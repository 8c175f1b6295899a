#pragma once
// The grid window built by the library: its description is generated in
// memory, then loaded through the reader into a form that creates its windows.

#include <memory>

#include "ListBoxForm.h"

namespace bench {

class LibraryGridWindow {
public:
    explicit LibraryGridWindow(int listBoxCount);

    ui::win::TListBox& ListBox(int index) const { return form_->ListBox(index); }

private:
    std::unique_ptr<TListBoxForm> form_;
};

}  // namespace bench
