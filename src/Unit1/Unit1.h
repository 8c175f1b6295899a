#pragma once
// The main window: an event log on the left, the cool-bar frame on the right.

#include "Form.h"
#include "ListBox.h"
#include "MemberTable.h"
#include "Unit2.h"

class TForm1 : public ui::win::TForm {
    UI_DECLARE_CLASS()
public:
    explicit TForm1(ui::core::TComponent* Owner);

    ui::win::TListBox* ListBox1 = nullptr;
    TFrame2* Frame21 = nullptr;

    void FormCreate(ui::core::TObject* Sender);
    void FormShow(ui::core::TObject* Sender);
    void FormPaint(ui::core::TObject* Sender);
    void FormActivate(ui::core::TObject* Sender);

    void DeclareMembers(ui::core::TMemberTable& members) override;
};

extern TForm1* Form1;
