// The program's start-up calls (src/main/main.cpp) with their moments
// recorded for startup_bench (PhaseMarks.h). It cannot run the program's own
// entry, since the marks sit between its calls; what start-up does besides
// those calls is the library's, so nothing else is copied. The form is the
// program's TForm1, watched through the virtual members a form already has,
// so the library and the shipped executable carry no instrumentation.

#include <windows.h>

#include "Application.h"
#include "PhaseProbe.h"
#include "Unit1.h"

using ui::win::Application;

namespace {

// TForm1 itself to the reader and the window system (no class information
// of its own), with marks where the window is made and first drawn and
// where the log becomes complete.
class TProbedForm1 : public TForm1 {
public:
    using TForm1::TForm1;

protected:
    void CreateWnd() override {
        PhaseProbeMark(PhaseDescriptionsRead);
        TForm1::CreateWnd();
    }

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PAINT) PhaseProbeMark(PhaseFirstPaint);
        const LRESULT result = TForm1::WndProc(message, wParam, lParam);
        if (ListBox1 != nullptr && ListBox1->HandleAllocated() && ListBox1->Items().Count() >= 3)
            PhaseProbeMark(PhaseLogComplete);
        return result;
    }
};

}  // namespace

int main() {
    PhaseProbeMark(PhaseMainEntered);
    Application.Initialize();
    PhaseProbeMark(PhaseInitialized);
    Application.MainFormOnTaskBar = true;
    TProbedForm1* form = nullptr;
    Application.CreateForm(form);
    Form1 = form;
    PhaseProbeMark(PhaseWindowsCreated);
    Application.Run();
    PhaseProbeSave();
    return 0;
}
