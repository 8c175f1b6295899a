#pragma once
// A control's font as stored: height in pixels at the description's DPI
// (negative: character height without internal leading), name, style. It
// tells the control that draws with it of each change.

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "Color.h"
#include "Persistent.h"
#include "Scale.h"

namespace ui::win {

class TFont : public core::TPersistent {
    UI_DECLARE_CLASS()
public:
    explicit TFont(std::function<void()> changed) : changed_(std::move(changed)) {}
    ~TFont() override;

    TColor Color() const { return color_; }

    void ScaleTo(const TScale& scale);
    void Assign(const TFont& source);

    // Created on first use and owned by the font.
    HFONT Handle() const;

    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

private:
    void Changed();

    std::string name_ = "Tahoma";
    TScaledLength height_{-11};
    TScale scale_;
    int charset_ = DEFAULT_CHARSET;
    TColor color_ = clWindowText;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikeOut_ = false;
    mutable HFONT handle_ = nullptr;
    std::function<void()> changed_;
};

}  // namespace ui::win
