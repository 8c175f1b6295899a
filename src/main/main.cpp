/*
 * Sets up the application, creates its main form and runs it.
 */
#include "Application.h"
#include "Unit1.h"

using ui::win::Application;

int main() {
    Application.Initialize();
    Application.MainFormOnTaskBar = true;
    Application.CreateForm(Form1);
    Application.Run();
    return 0;
}
