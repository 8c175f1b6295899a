#include "WinControl.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "ExceptionBoundary.h"
#include "Frame.h"
#include "OSError.h"
#include "ReadContext.h"
#include "ResetOnExit.h"
#include "Utf16.h"
#include "WindowClass.h"

namespace ui::win {
namespace {

// The child window a notification to its parent is about; null for any other
// message, and for a command from a menu or an accelerator.
HWND NotifyingChild(UINT message, LPARAM lParam) {
    if (message == WM_COMMAND || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC))
        return reinterpret_cast<HWND>(lParam);
    if (message == WM_NOTIFY) return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    return nullptr;
}

bool IsWinControl(const TControl& control) { return control.InheritsFrom(TWinControl::StaticClass()); }

// Windows keeps siblings' tab order in their z-order.
std::vector<TControl*> InTabOrder(std::vector<TControl*> controls) {
    std::stable_sort(controls.begin(), controls.end(), [](const TControl* a, const TControl* b) {
        const auto key = [](const TControl* c) { return c->TabOrder() < 0 ? INT_MAX : c->TabOrder(); };
        return key(a) < key(b);
    });
    return controls;
}

}  // namespace

UI_DEFINE_ABSTRACT_CLASS(TWinControl, TControl)

TWinControl::TWinControl(core::TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    MarkDestroying();
    for (TControl* control : controls_) control->parent_ = nullptr;
    controls_.clear();
    if (handle_ != nullptr) DestroyWindow(handle_);
}

// The control of each window is in the window's user data: read in-process,
// where a window property would cost a round trip to the window server on
// every message. The system's controls keep their own state elsewhere; a
// window that is not ours may use its user data for anything.
TWinControl* TWinControl::FromHandle(HWND window) {
    if (window == nullptr || GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&StaticWndProc))
        return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return handle_;
}

void TWinControl::HandleNeeded() {
    if (handle_ != nullptr) return;
    if (Parent() != nullptr) Parent()->HandleNeeded();  // creates this window among the parent's children
    CreateHandle();
}

void TWinControl::CreateHandle() {
    if (handle_ != nullptr) return;
    CreateWnd();
    ApplyFont();
    {
        creatingChildren_ = true;
        const core::TResetOnExit doneCreatingChildren([this] { creatingChildren_ = false; });
        for (TControl* control : InTabOrder(controls_))
            if (IsWinControl(*control)) static_cast<TWinControl*>(control)->CreateHandle();
    }
    AlignControls();
    HandleCreated();
    if (Parent() != nullptr && !Parent()->creatingChildren_) Parent()->ChildHandleCreated(*this);
}

void TWinControl::DestroyHandle() {
    if (handle_ == nullptr) return;
    for (TControl* control : controls_)
        if (IsWinControl(*control)) static_cast<TWinControl*>(control)->DestroyHandle();
    DestroyWnd();
}

void TWinControl::RecreateWnd() {
    if (handle_ == nullptr) return;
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
    params.height = Height();
    if (Parent() == nullptr) throw std::logic_error("control " + Name() + " has no parent window");
    params.parent = Parent()->Handle();
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if (!params.systemClass) RegisterWindowClass(params.className, &StaticWndProc, (params.style & WS_CHILD) == 0);
    const HWND window =
        CreateWindowExW(params.exStyle, params.className.c_str(), params.caption.c_str(), params.style, params.x,
                        params.y, params.width, params.height, params.parent, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr) throw EOSError("CreateWindowEx for " + Name());
    if (params.systemClass) {
        const auto systemProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StaticWndProc)));
        Attach(window, systemProc);
        subclassed_ = true;
    }
    TrackWindowBounds();  // the system may have adjusted them (a combo box sets its own height)
    // Children created with their parent come in tab order, each at the bottom
    // of the z-order; one created later must be put in its place.
    if (Parent() == nullptr || Parent()->creatingChildren_) return;
    HWND after = HWND_TOP;
    for (TControl* control : InTabOrder(Parent()->controls_)) {
        if (control == this) break;
        if (IsWinControl(*control) && static_cast<TWinControl*>(control)->handle_ != nullptr)
            after = static_cast<TWinControl*>(control)->handle_;
    }
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::TrackWindowBounds() {
    RECT bounds;
    GetWindowRect(handle_, &bounds);
    if ((GetWindowLongW(handle_, GWL_STYLE) & WS_CHILD) != 0)
        MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&bounds), 2);
    TControl::TrackWindowBounds(bounds);
}

void TWinControl::DestroyWnd() { DestroyWindow(handle_); }

void TWinControl::Attach(HWND window, WNDPROC defaultProc) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    handle_ = window;
    defaultProc_ = defaultProc;
}

void TWinControl::Detach() {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    if (subclassed_) SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(defaultProc_));
    subclassed_ = false;
    handle_ = nullptr;
    HandleDestroyed();
}

bool TWinControl::Showing() const { return Visible() && (Parent() == nullptr || !Parent()->HidesChild(*this)); }

// A window that hides while it holds the focus hands it on in tab order:
// keys would go on reaching it unseen.
void TWinControl::UpdateShowing() {
    if (handle_ == nullptr) return;
    const bool showing = Showing();
    const HWND focus = GetFocus();
    const bool losesFocus = !showing && focus != nullptr && (focus == handle_ || IsChild(handle_, focus));
    ShowWindow(handle_, showing ? SW_SHOW : SW_HIDE);
    if (!losesFocus) return;
    const HWND root = GetAncestor(handle_, GA_ROOT);
    const HWND next = GetNextDlgTabItem(root, handle_, FALSE);
    ::SetFocus(next != nullptr && next != handle_ ? next : root);
}

bool TWinControl::Focused() const { return HandleAllocated() && GetFocus() == handle_; }

void TWinControl::SetFocus() { ::SetFocus(Handle()); }

void TWinControl::InsertControl(TControl& control) {
    controls_.push_back(&control);
    if (handle_ != nullptr && IsWinControl(control)) {
        auto& child = static_cast<TWinControl&>(control);
        if (child.handle_ != nullptr) {
            ::SetParent(child.handle_, handle_);
            child.UpdateShowing();  // the old parent may have hidden it
        } else {
            child.CreateHandle();
        }
    }
    if (control.Align() != TAlign::alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl& control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    control.parent_ = nullptr;
    ControlRemoved(control);
}

SIZE TWinControl::ClientSize() const {
    RECT client{0, 0, Width(), Height()};
    if (handle_ != nullptr) GetClientRect(handle_, &client);
    return {client.right, client.bottom};
}

void TWinControl::AlignControls() {
    const SIZE client = ClientSize();
    int top = 0;
    for (TControl* control : controls_) {
        if (!control->Visible() || control->Align() != TAlign::alTop) continue;
        const int height = control->Height();
        control->PlaceAligned({0, top, client.cx, top + height});
        top += height;
    }
}

void TWinControl::ScaleTo(const TScale& scale) {
    TControl::ScaleTo(scale);
    for (TControl* control : controls_) control->ScaleTo(scale);
    AlignControls();
}

void TWinControl::BoundsChanged() {
    if (handle_ != nullptr)
        SetWindowPos(handle_, nullptr, Left(), Top(), Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    AlignControls();
}

void TWinControl::VisibleChanged() {
    UpdateShowing();
    if (Parent() != nullptr) Parent()->AlignControls();
}

void TWinControl::FontChanged() {
    ApplyFont();
    for (TControl* control : controls_)
        if (control->ParentFont()) control->FontChanged();
}

void TWinControl::ApplyFont() {
    if (handle_ != nullptr) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(EffectiveFont().Handle()), TRUE);
}

void TWinControl::InsertChild(core::TComponent& child, const core::TObjectNode& node,
                              const core::TReadContext& context) {
    if (!child.InheritsFrom(TControl::StaticClass()))
        context.Fail(node, std::string(child.ClassType().name) + " is not a control and cannot be placed in " +
                               core::Excerpt(Name()));
    // Only an inline instance reads the frame's own description; "object" would leave it empty.
    if (child.InheritsFrom(TFrame::StaticClass()) && node.kind != core::TObjectKind::Inline)
        context.Fail(node, std::string("frame ") + child.ClassType().name +
                               " is stored with \"object\"; use \"inline\" so that its own description is read");
    static_cast<TControl&>(child).SetParent(this);
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGED) {
        const LRESULT result = DefaultHandler(message, wParam, lParam);
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        if ((position->flags & (SWP_NOSIZE | SWP_NOMOVE)) != (SWP_NOSIZE | SWP_NOMOVE)) TrackWindowBounds();
        if ((position->flags & SWP_NOSIZE) == 0) AlignControls();
        return result;
    }
    // Only the child's own parent passes a notification on: a container such as
    // the rebar hands its children's to its parent, which must not do it again.
    TWinControl* child = FromHandle(NotifyingChild(message, lParam));
    if (child != nullptr && child->Parent() == this) return child->NotificationFromParent(message, wParam, lParam);
    return DefaultHandler(message, wParam, lParam);
}

LRESULT TWinControl::NotificationFromParent(UINT message, WPARAM wParam, LPARAM lParam) {
    return Parent()->DefaultHandler(message, wParam, lParam);
}

LRESULT TWinControl::InFontColor(WPARAM dc, LRESULT background) const {
    SetTextColor(reinterpret_cast<HDC>(dc), ColorToRGB(EffectiveFont().Color()));
    return background;
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(defaultProc_, handle_, message, wParam, lParam);
}

LRESULT CALLBACK TWinControl::StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FromHandle(window);
    if (control == nullptr && message == WM_NCCREATE) {
        control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        control->Attach(window, DefWindowProcW);
    }
    if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const LRESULT result = control->DefaultHandler(message, wParam, lParam);
        control->Detach();
        return result;
    }
    LRESULT result = 0;
    CallGuarded([&] { result = control->WndProc(message, wParam, lParam); });
    return result;
}

}  // namespace ui::win
