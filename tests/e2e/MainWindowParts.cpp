/*
 * Walks down from the form, finding each control through its parent's handle, and names the first
 * one that is missing.
 */
#include "MainWindowParts.h"

#include "WindowQueries.h"

namespace e2e {

// Members initialize in the order the header declares them, so each parent is set before its
// children are looked up. A missing parent leaves every handle below it null.
MainWindowParts::MainWindowParts(HWND form)
    : list(tools::ChildOfClass(form, L"LISTBOX")),
      frame(tools::ChildOfClass(form, L"TFrame2")),
      rebar(frame != nullptr ? tools::ChildOfClass(frame, L"ReBarWindow32") : nullptr),
      combo(rebar != nullptr ? tools::ChildOfClass(rebar, L"COMBOBOX") : nullptr),
      edit(combo != nullptr ? tools::ChildOfClass(combo, L"Edit") : nullptr) {}

testing::AssertionResult MainWindowParts::AllFound() const {
    if (list == nullptr) return testing::AssertionFailure() << "no list box in the form";
    if (frame == nullptr) return testing::AssertionFailure() << "no frame in the form";
    if (rebar == nullptr) return testing::AssertionFailure() << "no rebar in the frame";
    if (combo == nullptr) return testing::AssertionFailure() << "no combo box in the rebar";
    if (edit == nullptr) return testing::AssertionFailure() << "the combo box has no edit part";
    return testing::AssertionSuccess();
}

}  // namespace e2e
