#pragma once
// The program's entry (src/main) for a variant whose main form is of a class
// of its own: the same four calls, which the variant cannot take from the
// entry itself, since that one creates a TForm1.

#include "Application.h"

namespace e2e {

template <class MainForm>
int RunWithMainForm() {
    ui::win::Application.Initialize();
    ui::win::Application.MainFormOnTaskBar = true;
    MainForm* form = nullptr;
    ui::win::Application.CreateForm(form);
    ui::win::Application.Run();
    return 0;
}

}  // namespace e2e
