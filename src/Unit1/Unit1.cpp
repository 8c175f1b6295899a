/*
 * Logs the main form's events: DeclareMembers ties names to the fields and handlers of this
 * object, and the create, show and activate handlers then append a line each to ListBox1, which
 * must be set by then.
 */
#include "Unit1.h"

TForm1* Form1 = nullptr;

UI_DEFINE_CLASS(TForm1, ui::win::TForm)

TForm1::TForm1(ui::core::TComponent* Owner) : ui::win::TForm(Owner) {}

void TForm1::DeclareMembers(ui::core::TMemberTable& members) {
    members.Field("ListBox1", ListBox1);
    members.Field("Frame21", Frame21);
    members.Handler("FormCreate", *this, &TForm1::FormCreate);
    members.Handler("FormShow", *this, &TForm1::FormShow);
    members.Handler("FormPaint", *this, &TForm1::FormPaint);
    members.Handler("FormActivate", *this, &TForm1::FormActivate);
    ui::win::TForm::DeclareMembers(members);
}

void TForm1::FormCreate(ui::core::TObject*) { ListBox1->Items().Add("OnCreate"); }

void TForm1::FormShow(ui::core::TObject*) { ListBox1->Items().Add("OnShow"); }

// Adds no line, so repaints leave the log unchanged.
void TForm1::FormPaint(ui::core::TObject*) {}

void TForm1::FormActivate(ui::core::TObject*) { ListBox1->Items().Add("OnActivate"); }
