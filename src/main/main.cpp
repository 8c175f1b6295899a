#include "Application.h"
#include "ErrorReport.h"
#include "Unit1.h"

using ui::win::Application;

int main() {
    // An error nothing else caught, such as a broken description, is caught
    // here rather than left to the run-time: a 64-bit one aborts on it
    // without the message.
    try {
        Application.Initialize();
        Application.MainFormOnTaskBar = true;
        Application.CreateForm(Form1);
        Application.Run();
    } catch (...) {
        ui::win::ReportUnhandledError();
    }
    return 0;
}
