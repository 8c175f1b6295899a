#pragma once
// One band of a cool bar: the control it carries and how the rebar shows it.
// Every change, a stored one too, goes through the setters to the cool bar
// (TCoolBar::UpdateBands), which applies it to the rebar at once, or once the
// description is read and the window is made.

#include <string>

#include "CollectionItem.h"
#include "Scale.h"

namespace ui::win {

class TCoolBands;
class TWinControl;

class TCoolBand : public core::TCollectionItem {
    UI_DECLARE_CLASS()
public:
    explicit TCoolBand(TCoolBands& bands);

    TWinControl* Control() const { return control_; }
    // Throws std::invalid_argument for a control the band cannot carry.
    void SetControl(TWinControl* control);
    int Width() const { return width_.Value(); }
    void SetWidth(int width);
    int MinHeight() const { return minHeight_.Value(); }
    void SetMinHeight(int minHeight);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    void ScaleTo(const TScale& scale);
    // The control is being freed: forget it without touching the rebar.
    void ForgetControl() { control_ = nullptr; }

    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

private:
    void CheckCanCarry(const TWinControl& control) const;

    TCoolBands& bands_;
    TWinControl* control_ = nullptr;
    TScale scale_;
    TScaledLength width_{0};
    TScaledLength minHeight_{25};
    bool visible_ = true;
};

}  // namespace ui::win
