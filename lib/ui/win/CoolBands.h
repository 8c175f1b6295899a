#pragma once

#include "Collection.h"
#include "CoolBand.h"

namespace ui::win {

class TCoolBar;

// The bands of a cool bar, in display order.
class TCoolBands : public core::TCollection {
    UI_DECLARE_CLASS()
public:
    explicit TCoolBands(TCoolBar& coolBar) : coolBar_(coolBar) {}

    TCoolBand& Band(int index) const { return static_cast<TCoolBand&>(Item(index)); }
    TCoolBar& CoolBar() const { return coolBar_; }

protected:
    std::unique_ptr<core::TCollectionItem> CreateItem() override;
    void Update(core::TCollectionItem* item) override;

private:
    TCoolBar& coolBar_;
};

}  // namespace ui::win
