/*
 * Paints a frame's background in the colour of the nearest form above it. The form is looked up
 * through the parents at each erase, so a repaint uses the colour the form has then. Other
 * messages go on to TWinControl.
 */
#include "Frame.h"

#include "Color.h"
#include "CustomForm.h"
#include "Painting.h"

namespace ui::win {
namespace {

// A frame shows its form's colour.
TColor ParentFormColor(const TWinControl& control) {
    for (const TWinControl* parent = control.Parent(); parent != nullptr; parent = parent->Parent())
        if (const TCustomForm* form = core::ClassCast<TCustomForm>(parent)) return form->Color();
    return clBtnFace;
}

}  // namespace

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TFrame, TWinControl)

TFrame::TFrame(core::TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 320, 240); }

void TFrame::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.exStyle |= WS_EX_CONTROLPARENT;  // Tab moves into the frame's controls
}

LRESULT TFrame::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        FillClientArea(Handle(), reinterpret_cast<HDC>(wParam), ParentFormColor(*this));
        // Nonzero tells the system that the background is already erased.
        return 1;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

}  // namespace ui::win
