#pragma once
// The application object: creates the forms, runs the message loop, and
// reports errors that event handlers raise. It owns every form it creates.
// Its members are defined by job: the object and its forms in
// Application.cpp, the rest in ApplicationMessageLoop.cpp,
// ApplicationWindow.cpp (the hidden application window) and
// ApplicationErrors.cpp (an error raised while handling a message).

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Component.h"
#include "CustomForm.h"

namespace ui::win {

class TApplication : public core::TComponent {
    UI_DECLARE_CLASS()
public:
    TApplication();
    ~TApplication() override;

    // Prepares the common controls and the thread's message loops, which
    // discard a posted message that only the system may send. The hidden
    // application window is made when first needed (Handle), at the latest
    // once Run is idle. An error that nothing handles needs no preparing: its
    // report (a message, then exit code 1) is linked in (UnhandledError.cpp).
    void Initialize();

    // Read when a form becomes the main form (the first one created while
    // there is none): that form then owns the taskbar button and the
    // application window never activates.
    bool MainFormOnTaskBar = false;

    // Constructs a form of class T, loads it from its description and
    // fires its OnCreate. The first form becomes the main form. On error
    // the reference stays null, the half-built form is freed, and the error
    // goes on to the caller.
    template <class T>
    void CreateForm(T*& reference) {
        reference = nullptr;
        // Freed on error; its destructor tells this application it is gone.
        auto form = std::make_unique<T>(this);
        InitializeForm(*form);
        reference = form.release();
    }

    // Shows the main form and handles messages until Terminate.
    void Run();
    void Terminate();
    // Handles the messages already queued, then returns.
    void ProcessMessages();

    TCustomForm* MainForm() const { return mainForm_; }
    HWND Handle();
    std::string Title() const;

    // When set, reports an error raised while handling a message in place of
    // the message box (ShowException).
    std::function<void(const std::exception&)> ErrorReport;
    // Where an error raised while handling a message ends (ExceptionBoundary.h).
    void HandleException(std::exception_ptr error) noexcept;

    // For forms: ownership of windows, and activation bookkeeping.
    bool OwnsTaskbarButton(const TCustomForm& form) const;
    HWND OwnerWindowFor(const TCustomForm& form);
    // True when the focus entered `form` from no form or another form.
    bool FormActivated(TCustomForm& form);
    void FormDestroyed(TCustomForm& form);

private:
    void InitializeForm(TCustomForm& form);
    void ShowException(const std::exception& error) const;
    void ProcessMessage(MSG& message);

    HWND handle_ = nullptr;
    TCustomForm* mainForm_ = nullptr;
    TCustomForm* focusedForm_ = nullptr;  // last to receive the focus, kept while another application is active
    bool neverActivates_ = false;         // the main form owns the taskbar button
    bool terminated_ = false;
};

extern TApplication Application;

}  // namespace ui::win
