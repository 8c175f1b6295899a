/*
 * Each operation asks whether the control has a window: with one it becomes a message to that
 * window, without one it works on the kept vector. GiveToWindow replays the kept lines through Add
 * into a new window, and TakeFromWindow reads them back through Count and Get.
 */
#include "ControlStrings.h"

#include <stdexcept>

#include "OSError.h"
#include "Utf16.h"
#include "WinControl.h"

namespace ui::win {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TControlStrings, core::TStrings)

const TControlStrings::TMessages TControlStrings::ListBoxMessages{LB_ADDSTRING, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT,
                                                                  LB_RESETCONTENT};
// The values fill TMessages by position, so both tables must keep the order of its fields.
const TControlStrings::TMessages TControlStrings::ComboBoxMessages{CB_ADDSTRING, CB_GETCOUNT, CB_GETLBTEXTLEN,
                                                                   CB_GETLBTEXT, CB_RESETCONTENT};

// Unsorted, so adding appends without selecting or scrolling.
// Item messages go straight to the system's procedure: no control class handles them.
int TControlStrings::Add(const std::string& line) {
    if (!control_.HandleAllocated()) {
        kept_.lines.push_back(line);
        return static_cast<int>(kept_.lines.size()) - 1;
    }
    const TWideText text(line);
    const LRESULT index = control_.DefaultHandler(messages_.add, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index < 0) throw EOSError("adding a line to " + control_.Name());  // LB_ERR, LB_ERRSPACE and CB_ alike
    return static_cast<int>(index);
}

int TControlStrings::Count() const {
    if (!control_.HandleAllocated()) return static_cast<int>(kept_.lines.size());
    return static_cast<int>(control_.DefaultHandler(messages_.count, 0, 0));
}

std::string TControlStrings::Get(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("line " + std::to_string(index) + " of " + control_.Name() + " does not exist");
    if (!control_.HandleAllocated()) return kept_.lines[index];
    // The reported length leaves out the terminating null the control writes: "abc" reports 3,
    // needs 4 characters and is cut back to 3 below.
    std::wstring text(control_.DefaultHandler(messages_.textLength, index, 0) + 1, L'\0');
    const LRESULT length = control_.DefaultHandler(messages_.text, index, reinterpret_cast<LPARAM>(text.data()));
    // A negative result is an error code and gives an empty string.
    text.resize(length > 0 ? length : 0);
    return Narrow(text);
}

void TControlStrings::Clear() {
    kept_.lines.clear();
    if (control_.HandleAllocated()) control_.DefaultHandler(messages_.reset, 0, 0);
}

void TControlStrings::TKeptLines::GiveToWindow() {
    std::vector<std::string> given;
    // Emptied first, so Add cannot grow the vector this loop walks.
    given.swap(lines);
    for (const std::string& line : given) strings_.Add(line);
}

void TControlStrings::TKeptLines::TakeFromWindow() {
    std::vector<std::string> taken;
    for (int i = 0; i < strings_.Count(); ++i) taken.push_back(strings_.Get(i));
    // Replaced only after the last read, so an exception on the way leaves lines unchanged.
    lines.swap(taken);
}

}  // namespace ui::win
