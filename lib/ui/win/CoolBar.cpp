#include "CoolBar.h"

#include <commctrl.h>

#include <algorithm>

#include "Color.h"
#include "OSError.h"
#include "Painting.h"
#include "ReadContext.h"

namespace ui::win {
namespace {

constexpr UINT BandStyles = RBBS_BREAK | RBBS_HIDDEN;

}  // namespace

UI_DEFINE_CLASS(TCoolBar, TWinControl)

TCoolBar::TCoolBar(core::TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 75);
    SetAlign(TAlign::alTop);
}

void TCoolBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.UseSystemClass(REBARCLASSNAMEW);
    // We place and size the rebar ourselves, like any aligned control.
    params.style |= RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
    params.exStyle |= WS_EX_CONTROLPARENT;
}

void TCoolBar::UpdateBands() {
    if (!HandleAllocated() || Loading() || Destroying()) return;
    // A band carries its control's window, made inside the bar. Making one
    // calls back here (ChildHandleCreated), and that call applies the bands.
    for (int i = 0; i < bands_.Count(); ++i) {
        TWinControl* control = bands_.Band(i).Control();
        if (control == nullptr || control->HandleAllocated()) continue;
        control->SetParent(this);
        control->HandleNeeded();
        return;
    }
    int rebarBandCount = static_cast<int>(SendMessageW(Handle(), RB_GETBANDCOUNT, 0, 0));
    for (; rebarBandCount > bands_.Count(); --rebarBandCount)
        SendMessageW(Handle(), RB_DELETEBAND, rebarBandCount - 1, 0);
    for (int i = 0; i < bands_.Count(); ++i) ApplyBand(bands_.Band(i), i, rebarBandCount);
}

// RB_INSERTBAND for a new band, RB_SETBANDINFO for one the rebar has.
void TCoolBar::ApplyBand(TCoolBand& band, int index, int rebarBandCount) {
    TWinControl* control = band.Control();
    const bool focused = control != nullptr && control->Focused();
    if (control != nullptr) control->SetParent(this);

    REBARBANDINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_HEADERSIZE;
    const bool inserting = index >= rebarBandCount;
    // Style bits the rebar set itself stay: Wine marks a header we set with
    // one, and forgets the header when a style without that bit comes. Each
    // band starts a row of its own.
    info.fStyle =
        (inserting ? 0 : RebarBandStyle(index) & ~BandStyles) | RBBS_BREAK | (band.Visible() ? 0 : RBBS_HIDDEN);
    info.hwndChild = control != nullptr ? control->Handle() : nullptr;
    // The rebar puts the child cxHeader past the band's left edge: where the control's own left edge is.
    info.cxHeader = control != nullptr ? std::max(0L, control->ExplicitBounds().left) : 0;
    info.cyMinChild = band.MinHeight();
    info.cx = band.Width();
    info.wID = index;
    if (!SendMessageW(Handle(), inserting ? RB_INSERTBANDW : RB_SETBANDINFOW, index, reinterpret_cast<LPARAM>(&info)))
        throw EOSError((inserting ? "RB_INSERTBAND for band " : "RB_SETBANDINFO for band ") + std::to_string(index) +
                       " of " + Name());
    // The rebar leaves a hidden band's child on screen.
    if (control != nullptr) control->UpdateShowing();

    if (control != nullptr && band.Visible() && focused) control->SetFocus();
}

UINT TCoolBar::RebarBandStyle(int index) {
    REBARBANDINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = RBBIM_STYLE;
    if (!SendMessageW(Handle(), RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(&info)))
        throw EOSError("RB_GETBANDINFO for band " + std::to_string(index) + " of " + Name());
    return info.fStyle;
}

void TCoolBar::HandleCreated() { UpdateBands(); }

LRESULT TCoolBar::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The rebar paints its bands only; below them it would show no colour at all.
    if (message == WM_ERASEBKGND) FillClientArea(Handle(), reinterpret_cast<HDC>(wParam), clBtnFace);
    return TWinControl::WndProc(message, wParam, lParam);
}

void TCoolBar::ChildHandleCreated(TWinControl&) { UpdateBands(); }

bool TCoolBar::HidesChild(const TWinControl& child) const {
    for (int i = 0; i < bands_.Count(); ++i)
        if (bands_.Band(i).Control() == &child) return !bands_.Band(i).Visible();
    return false;
}

void TCoolBar::Loaded() {
    TWinControl::Loaded();
    UpdateBands();
}

void TCoolBar::ControlRemoved(TControl& control) {
    for (int i = 0; i < bands_.Count(); ++i)
        if (bands_.Band(i).Control() == &control) bands_.Band(i).ForgetControl();
}

LRESULT TCoolBar::NotificationFromParent(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == RBN_CHILDSIZE) {
        KeepChildWidth(*reinterpret_cast<NMREBARCHILDSIZE*>(lParam));
        return 0;
    }
    return TWinControl::NotificationFromParent(message, wParam, lParam);
}

// RBN_CHILDSIZE: the rebar stretches a child to 4 pixels (at any DPI) short of
// its band's end; the control keeps its own width instead, where the band has room.
void TCoolBar::KeepChildWidth(NMREBARCHILDSIZE& childSize) const {
    if (childSize.wID >= static_cast<UINT>(bands_.Count())) return;
    const TWinControl* control = bands_.Band(static_cast<int>(childSize.wID)).Control();
    if (control == nullptr) return;
    const RECT stored = control->ExplicitBounds();
    RECT& child = childSize.rcChild;
    child.right = std::min(child.right, child.left + (stored.right - stored.left));
}

void TCoolBar::ScaleTo(const TScale& scale) {
    TWinControl::ScaleTo(scale);
    for (int i = 0; i < bands_.Count(); ++i) bands_.Band(i).ScaleTo(scale);
    UpdateBands();
}

void TCoolBar::ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) {
    if (name == "Bands")
        context.ReadCollection(property, bands_);
    else
        TWinControl::ReadProperty(name, property, context);
}

}  // namespace ui::win
