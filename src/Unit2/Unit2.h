#pragma once
// A reusable frame: a cool bar whose one band carries an editable combo box.

#include <windows.h>

#include "ComboBox.h"
#include "CoolBar.h"
#include "Frame.h"
#include "MemberTable.h"

// Declared ahead of TFrame2 so that ComboBox1, and every control of this
// class name in the frame's description, is of this class.
class TComboBox : public ui::win::TComboBox {
    UI_DECLARE_CLASS()
public:
    using ui::win::TComboBox::TComboBox;

    // Focused only while a real window of this control holds the focus; no
    // focus at all is never taken for the list part that has no window.
    // Repeats the library's sound query on purpose: the program must override exactly this query.
    bool Focused() const override;
};

class TFrame2 : public ui::win::TFrame {
    UI_DECLARE_CLASS()
public:
    explicit TFrame2(ui::core::TComponent* Owner);

    ui::win::TCoolBar* CoolBar1 = nullptr;
    TComboBox* ComboBox1 = nullptr;

    void DeclareMembers(ui::core::TMemberTable& members) override;
};
