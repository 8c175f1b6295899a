#include "CoolBar.h"

#include <commctrl.h>

#include "Color.h"
#include "OSError.h"
#include "ReadContext.h"
#include "Utf16.h"

namespace ui::win {

UI_DEFINE_CLASS(TCoolBar, TWinControl)

TCoolBar::TCoolBar(core::TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 75);
    SetAlign(TAlign::alTop);
}

void TCoolBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = REBARCLASSNAMEW;
    params.systemClass = true;
    // We place and size the rebar ourselves, like any aligned control.
    params.style |= RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
    params.exStyle |= WS_EX_CONTROLPARENT;
}

void TCoolBar::UpdateBands() {
    if (!HandleAllocated() || Loading() || Destroying() || updatingBands_) return;
    updatingBands_ = true;  // re-parenting a band's control creates windows, which calls back here
    try {
        int rebarBandCount = static_cast<int>(SendMessageW(Handle(), RB_GETBANDCOUNT, 0, 0));  // RB_GETBANDCOUNT
        for (; rebarBandCount > bands_.Count(); --rebarBandCount)
            SendMessageW(Handle(), RB_DELETEBAND, rebarBandCount - 1, 0);  // RB_DELETEBAND
        for (int i = 0; i < bands_.Count(); ++i) ApplyBand(bands_.Band(i), i, rebarBandCount);
    } catch (...) {
        updatingBands_ = false;
        throw;
    }
    updatingBands_ = false;
}

// RB_INSERTBAND for a new band, RB_SETBANDINFO for one the rebar has.
void TCoolBar::ApplyBand(TCoolBand& band, int index, int rebarBandCount) {
    TWinControl* control = band.Control();
    const bool focused = control != nullptr && control->Focused();
    if (control != nullptr) control->SetParent(this);

    std::wstring text = Widen(band.Text());
    REBARBANDINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_TEXT;
    info.fStyle = (band.Break() ? RBBS_BREAK : 0) | (band.FixedBackground() ? RBBS_FIXEDBMP : 0) |
                  (band.Visible() ? 0 : RBBS_HIDDEN);
    info.lpText = text.data();
    info.hwndChild = control != nullptr ? control->Handle() : nullptr;
    info.cyMinChild = band.MinHeight();
    info.cx = band.Width();
    info.wID = index;
    const bool inserting = index >= rebarBandCount;
    if (!SendMessageW(Handle(), inserting ? RB_INSERTBANDW : RB_SETBANDINFOW, index, reinterpret_cast<LPARAM>(&info)))
        throw EOSError((inserting ? "RB_INSERTBAND for band " : "RB_SETBANDINFO for band ") + std::to_string(index) +
                       " of " + Name());

    if (control != nullptr && band.Visible() && focused) control->SetFocus();
}

void TCoolBar::HandleCreated() { UpdateBands(); }

LRESULT TCoolBar::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The rebar paints its bands only; below them it would show no colour at all.
    if (message == WM_ERASEBKGND) FillClientArea(Handle(), reinterpret_cast<HDC>(wParam), clBtnFace);
    return TWinControl::WndProc(message, wParam, lParam);
}

void TCoolBar::ChildHandleCreated(TWinControl&) { UpdateBands(); }

void TCoolBar::Loaded() {
    TWinControl::Loaded();
    UpdateBands();
}

void TCoolBar::ControlRemoved(TControl& control) {
    for (int i = 0; i < bands_.Count(); ++i)
        if (bands_.Band(i).Control() == &control) bands_.Band(i).ForgetControl();
}

void TCoolBar::ScaleTo(const TScale& scale) {
    TWinControl::ScaleTo(scale);
    for (int i = 0; i < bands_.Count(); ++i) bands_.Band(i).ScaleTo(scale);
    UpdateBands();
}

void TCoolBar::ReadProperty(std::string_view name, const core::TPropertyNode& property,
                            const core::TReadContext& context) {
    if (name == "Bands")
        context.ReadCollection(property, bands_);
    else
        TWinControl::ReadProperty(name, property, context);
}

}  // namespace ui::win
