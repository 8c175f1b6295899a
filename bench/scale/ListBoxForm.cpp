/*
 * Provides a form whose number of list boxes is chosen at run time, and the description text that
 * goes with it. The constructor and Description both take their names from GridListBoxName, so an
 * object in the text and the field declared for it carry the same name. DeclareMembers offers
 * those name and pointer pairs to the member table, and ListBox reads the pointers. The form and
 * its description must therefore be made for the same count.
 */
#include "ListBoxForm.h"

#include <string>
#include <string_view>

#include "ListBoxGrid.h"

namespace bench {
namespace {

// One "Name = value" line of a description, indented to its block's depth.
std::string StoredLine(int depth, std::string_view name, std::string_view value) {
    // Two spaces a level: depth 2 with Left and 8 gives four spaces, then "Left = 8".
    return std::string(2 * depth, ' ') + std::string(name) + " = " + std::string(value) + "\n";
}

std::string StoredLine(int depth, std::string_view name, int value) {
    return StoredLine(depth, name, std::to_string(value));
}

}  // namespace

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TListBoxForm, ui::win::TForm)

TListBoxForm::TListBoxForm(ui::core::TComponent* owner, int listBoxCount)
    : ui::win::TForm(owner), listBoxes_(listBoxCount, nullptr) {
    // The form keeps the names itself, so the c_str() pointers that DeclareMembers passes on stay
    // valid as long as names_ is left unchanged.
    for (int i = 0; i < listBoxCount; ++i) names_.push_back(GridListBoxName(i));
}

void TListBoxForm::DeclareMembers(ui::core::TMemberTable& members) {
    // listBoxes_ has its full size from the constructor on, so its elements stay in place after
    // being declared here.
    for (std::size_t i = 0; i < listBoxes_.size(); ++i) members.Field(names_[i].c_str(), listBoxes_[i]);
    ui::win::TForm::DeclareMembers(members);
}

std::string TListBoxForm::Description(int listBoxCount) {
    std::string text = "object ListBoxForm: TListBoxForm\n" + StoredLine(1, "Caption", "\"Generated\"") +
                       StoredLine(1, "ClientHeight", GridClientHeight) + StoredLine(1, "ClientWidth", GridClientWidth) +
                       StoredLine(1, "Color", "clBtnFace") + StoredLine(1, "Font.Charset", "DEFAULT_CHARSET") +
                       StoredLine(1, "Font.Color", "clWindowText") + StoredLine(1, "Font.Height", -11) +
                       StoredLine(1, "Font.Name", "\"Tahoma\"") + StoredLine(1, "Font.Style", "[]") +
                       StoredLine(1, "OldCreateOrder", "False") + StoredLine(1, "PixelsPerInch", 96) +
                       StoredLine(1, "TextHeight", 13);
    for (int i = 0; i < listBoxCount; ++i) {
        // Index 101 is column 1 of row 1: Left is 8 + 128 = 136 and Top 8 + 104 = 112, under the
        // name ListBox102.
        const GridCell cell = GridCellOf(i);
        text += "  object " + GridListBoxName(i) + ": TListBox\n" + StoredLine(2, "Left", cell.left) +
                StoredLine(2, "Top", cell.top) + StoredLine(2, "Width", cell.width) +
                StoredLine(2, "Height", cell.height) + StoredLine(2, "ItemHeight", GridListBoxItemHeight) +
                StoredLine(2, "TabOrder", i) + "  end\n";
    }
    return text + "end\n";
}

}  // namespace bench
