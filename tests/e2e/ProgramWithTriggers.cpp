// The program with a main form that, on request from outside, makes the
// library do what the program's own handlers never ask of it: apply the
// cool bar's bands, re-create the combo box's window, or re-create it as a
// drop-down list, whose own window then takes the focus. Each request is a
// registered message sent to the form (FocusTriggers.h); the form answers
// once the library is done. Everything else is the program's: its units,
// its descriptions and the entry's four calls.

#include "FocusTriggers.h"
#include "Unit1.h"
#include "VariantEntry.h"

namespace {

// Without a class of its own, the library takes it for a TForm1: it reads the
// same description and makes the same window.
class TFormWithTriggers : public TForm1 {
public:
    using TForm1::TForm1;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == triggers_.updateBands) {
            Frame21->CoolBar1->UpdateBands();
            return e2e::FocusTriggers::Done;
        }
        if (message == triggers_.recreateComboBox) {
            Frame21->ComboBox1->RecreateWnd();
            return e2e::FocusTriggers::Done;
        }
        if (message == triggers_.makeDropDownList) {
            Frame21->ComboBox1->SetStyle(ui::win::TComboBoxStyle::csDropDownList);
            return e2e::FocusTriggers::Done;
        }
        return TForm1::WndProc(message, wParam, lParam);
    }

private:
    const e2e::FocusTriggers triggers_;
};

}  // namespace

int main() { return e2e::RunWithMainForm<TFormWithTriggers>(); }
