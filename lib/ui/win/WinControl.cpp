/*
 * Keeps a control and the window that shows it in step, though the window may be made late,
 * destroyed and made again while the control lives on. Asking for the handle creates missing
 * ancestors first; each new window then gets its kept state and font, creates its children's
 * windows and aligns them. Bounds, visibility and font set on the control go out to the window,
 * and bounds the system settles are read back. While handle_ is null such changes stay in the
 * control, and creation applies them.
 */
#include "WinControl.h"

#include <algorithm>
#include <stdexcept>

#include "OSError.h"
#include "ResetOnExit.h"
#include "TabOrder.h"
#include "Utf16.h"
#include "WindowClass.h"

namespace ui::win {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TWinControl, TControl)

TWinControl::TWinControl(core::TComponent* owner) : TControl(owner) {}

// The children are unlinked, not deleted, so that none keeps a pointer to a parent that is gone.
TWinControl::~TWinControl() {
    MarkDestroying();
    for (TControl* control : controls_) control->parent_ = nullptr;
    controls_.clear();
    if (handle_ != nullptr) DestroyWindow(handle_);
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return handle_;
}

void TWinControl::HandleNeeded() {
    if (handle_ != nullptr) return;
    // The parent's CreateHandle may already have made this window, and the call below then returns
    // at once.
    if (Parent() != nullptr) Parent()->HandleNeeded();  // creates this window among the parent's children
    CreateHandle();
}

void TWinControl::CreateHandle() {
    if (handle_ != nullptr) return;
    CreateWnd();
    for (TKeptWindowState* state : keptStates_) state->GiveToWindow();
    ApplyFont();
    {
        creatingChildren_ = true;
        // Cleared even when a child's creation throws; left set, it would make later children skip
        // their placing in tab order and the notice to the parent.
        const core::TResetOnExit doneCreatingChildren([this] { creatingChildren_ = false; });
        for (TControl* control : InTabOrder(controls_))
            if (TWinControl* child = core::ClassCast<TWinControl>(control)) child->CreateHandle();
    }
    AlignControls();
    HandleCreated();
    if (Parent() != nullptr && !Parent()->creatingChildren_) Parent()->ChildHandleCreated(*this);
}

// Children go first: DestroyWindow takes all descendant windows with it, and their kept state must
// be read before that. RecreateWnd needs handle_ to be null afterwards, or CreateHandle would do
// nothing.
void TWinControl::DestroyHandle() {
    if (handle_ == nullptr) return;
    for (TControl* control : controls_)
        if (TWinControl* child = core::ClassCast<TWinControl>(control)) child->DestroyHandle();
    for (TKeptWindowState* state : keptStates_) state->TakeFromWindow();
    DestroyWindow(handle_);
}

void TWinControl::RecreateWnd() {
    if (handle_ == nullptr) return;
    // Asked before the window goes, since the new one does not inherit the focus. A focused child
    // window does not count here.
    const bool focused = Focused();
    DestroyHandle();
    CreateHandle();
    if (focused) ::SetFocus(handle_);
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.className = Widen(ClassType().name);
    params.style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (Showing()) params.style |= WS_VISIBLE;
    if (tabStop_) params.style |= WS_TABSTOP;
    params.x = Left();
    params.y = Top();
    params.width = Width();
    params.height = WindowHeight();
    if (Parent() == nullptr) throw std::logic_error("control " + Name() + " has no parent window");
    params.parent = Parent()->Handle();
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if (!params.systemClass) RegisterWindowClass(params.className, &StaticWndProc, (params.style & WS_CHILD) == 0);
    // Passing `this` lets the window procedure find the control during creation. handle_ must be
    // set by the time TrackWindowBounds reads it.
    const HWND window =
        CreateWindowExW(params.exStyle, params.className.c_str(), nullptr, params.style, params.x, params.y,
                        params.width, params.height, params.parent, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr) throw EOSError("CreateWindowEx for " + Name());
    if (params.systemClass) Subclass(window);
    TrackWindowBounds();  // the system may have adjusted them (a combo box sets its own height)
    // Children created with their parent come in tab order, each at the bottom
    // of the z-order; one created later must be put in its place.
    if (Parent() != nullptr && !Parent()->creatingChildren_) PlaceInTabOrder(*this);
}

void TWinControl::TrackWindowBounds() {
    RECT bounds;
    GetWindowRect(handle_, &bounds);
    // Bounds are kept in the parent's client coordinates: a left edge at 300 on the screen, in a
    // parent whose client area starts at 250, becomes 50.
    if ((GetWindowLongW(handle_, GWL_STYLE) & WS_CHILD) != 0)
        MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&bounds), 2);
    // Stops the realigning below from repeating once window and control agree.
    if (EqualRect(&bounds, &bounds_)) return;
    TControl::TrackWindowBounds(bounds);
    // An aligned control's place is its parent's to give: moved by anything
    // else (a message posted to its window, say), it goes back; a height of
    // its own it keeps.
    if (Align() != TAlign::alNone && Parent() != nullptr) Parent()->AlignControls();
}

bool TWinControl::Showing() const { return Visible() && (Parent() == nullptr || !Parent()->HidesChild(*this)); }

// A window that hides while it holds the focus hands it on in tab order:
// keys would go on reaching it unseen.
void TWinControl::UpdateShowing() {
    if (handle_ == nullptr) return;
    const bool showing = Showing();
    // Read before hiding, so that the test sees where the focus was, in this window or in one
    // inside it.
    const HWND focus = GetFocus();
    const bool losesFocus = !showing && focus != nullptr && (focus == handle_ || IsChild(handle_, focus));
    ShowWindow(handle_, showing ? SW_SHOW : SW_HIDE);
    if (!losesFocus) return;
    const HWND root = GetAncestor(handle_, GA_ROOT);
    // With no other tab stop the search can come back to this window or find none; the root window
    // then takes the focus.
    const HWND next = GetNextDlgTabItem(root, handle_, FALSE);
    ::SetFocus(next != nullptr && next != handle_ ? next : root);
}

bool TWinControl::Focused() const { return HandleAllocated() && GetFocus() == handle_; }

void TWinControl::SetFocus() { ::SetFocus(Handle()); }

// The control's parent must already be set if a window is to be created here, since CreateParams
// throws without one.
void TWinControl::InsertControl(TControl& control) {
    controls_.push_back(&control);
    TWinControl* child = core::ClassCast<TWinControl>(&control);
    if (handle_ != nullptr && child != nullptr) {
        if (child->handle_ != nullptr) {
            ::SetParent(child->handle_, handle_);
            child->UpdateShowing();  // the old parent may have hidden it
        } else {
            child->CreateHandle();
        }
    }
    if (control.Align() != TAlign::alNone) AlignControls();
}

// Only the link is cut: a window the control has is not destroyed here.
void TWinControl::RemoveControl(TControl& control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    control.parent_ = nullptr;
    ControlRemoved(control);
}

// Aligning comes last, when this control and its children all have their new sizes.
void TWinControl::ScaleTo(const TScale& scale) {
    TControl::ScaleTo(scale);
    for (TControl* control : controls_) control->ScaleTo(scale);
    AlignControls();
}

void TWinControl::BoundsChanged() {
    if (handle_ != nullptr)
        SetWindowPos(handle_, nullptr, Left(), Top(), Width(), WindowHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
    AlignControls();
}

void TWinControl::VisibleChanged() {
    UpdateShowing();
    if (Parent() != nullptr) Parent()->AlignControls();
}

// Goes down the tree only through children that use their parent's font; one with its own font
// shields those below it.
void TWinControl::FontChanged() {
    ApplyFont();
    for (TControl* control : controls_)
        if (control->ParentFont()) control->FontChanged();
}

void TWinControl::ApplyFont() {
    // The window only borrows the font handle, which TFont owns; TRUE makes it redraw at once.
    if (handle_ != nullptr) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(EffectiveFont().Handle()), TRUE);
}

}  // namespace ui::win
