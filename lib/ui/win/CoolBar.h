#pragma once
// The system's rebar control with a collection of bands. Applying a band's
// settings asks the band's control whether it holds the focus first, and
// gives the focus back afterwards, since re-parenting can take it away.
// A band's control shows at its own left edge and width: the band's header
// spans up to it, and the rest of the band stays empty. It shows and hides
// with its band.

#include <windows.h>

#include <commctrl.h>

#include "CoolBands.h"
#include "WinControl.h"

namespace ui::win {

class TCoolBar : public TWinControl {
    UI_DECLARE_CLASS()
public:
    explicit TCoolBar(core::TComponent* owner);

    TCoolBands& Bands() { return bands_; }
    // Applies every band's settings to the rebar (when its window exists and loading is done).
    void UpdateBands();

    void ScaleTo(const TScale& scale) override;
    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void HandleCreated() override;
    void ChildHandleCreated(TWinControl& child) override;
    bool HidesChild(const TWinControl& child) const override;
    void ControlRemoved(TControl& control) override;
    LRESULT NotificationFromParent(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Loaded() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyBand(TCoolBand& band, int index, int rebarBandCount);
    UINT RebarBandStyle(int index);
    void KeepChildWidth(NMREBARCHILDSIZE& childSize) const;

    TCoolBands bands_{*this};
};

}  // namespace ui::win
