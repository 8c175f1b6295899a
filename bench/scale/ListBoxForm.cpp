#include "ListBoxForm.h"

#include "ListBoxGrid.h"

namespace bench {

UI_DEFINE_ABSTRACT_CLASS(TListBoxForm, ui::win::TForm)

TListBoxForm::TListBoxForm(ui::core::TComponent* owner, int listBoxCount)
    : ui::win::TForm(owner), listBoxes_(listBoxCount, nullptr) {
    for (int i = 0; i < listBoxCount; ++i) names_.push_back(GridListBoxName(i));
}

void TListBoxForm::DeclareMembers(ui::core::TMemberTable& members) {
    for (std::size_t i = 0; i < listBoxes_.size(); ++i) members.Field(names_[i].c_str(), listBoxes_[i]);
    ui::win::TForm::DeclareMembers(members);
}

std::string TListBoxForm::Description(int listBoxCount) {
    std::string text = "object ListBoxForm: TListBoxForm\n"
                       "  Caption = \"Generated\"\n"
                       "  ClientHeight = " +
                       std::to_string(GridClientHeight) +
                       "\n"
                       "  ClientWidth = " +
                       std::to_string(GridClientWidth) +
                       "\n"
                       "  Color = clBtnFace\n"
                       "  Font.Charset = DEFAULT_CHARSET\n"
                       "  Font.Color = clWindowText\n"
                       "  Font.Height = -11\n"
                       "  Font.Name = \"Tahoma\"\n"
                       "  Font.Style = []\n"
                       "  OldCreateOrder = False\n"
                       "  PixelsPerInch = 96\n"
                       "  TextHeight = 13\n";
    for (int i = 0; i < listBoxCount; ++i) {
        const GridCell cell = GridCellOf(i);
        text += "  object " + GridListBoxName(i) +
                ": TListBox\n"
                "    Left = " +
                std::to_string(cell.left) +
                "\n"
                "    Top = " +
                std::to_string(cell.top) +
                "\n"
                "    Width = " +
                std::to_string(cell.width) +
                "\n"
                "    Height = " +
                std::to_string(cell.height) +
                "\n"
                "    ItemHeight = " +
                std::to_string(GridListBoxItemHeight) +
                "\n"
                "    TabOrder = " +
                std::to_string(i) +
                "\n"
                "  end\n";
    }
    return text + "end\n";
}

}  // namespace bench
