#pragma once
// The system's rebar control with a collection of bands. Applying a band's
// settings asks the band's control whether it holds the focus first, and
// gives the focus back afterwards, since re-parenting can take it away.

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
    void ReadProperty(std::string_view name, const core::TPropertyNode& property,
                      const core::TReadContext& context) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void HandleCreated() override;
    void ChildHandleCreated(TWinControl& child) override;
    void ControlRemoved(TControl& control) override;
    void Loaded() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyBand(TCoolBand& band, int index, int rebarBandCount);

    TCoolBands bands_{*this};
    bool updatingBands_ = false;
};

}  // namespace ui::win
