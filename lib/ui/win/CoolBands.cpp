/*
 * Makes bands tied to this collection and answers a change to it by updating the whole cool bar.
 */
#include "CoolBands.h"

#include "CoolBar.h"

namespace ui::win {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TCoolBands, core::TCollection)

std::unique_ptr<core::TCollectionItem> TCoolBands::CreateItem() { return std::make_unique<TCoolBand>(*this); }

void TCoolBands::Update(core::TCollectionItem*) { coolBar_.UpdateBands(); }

}  // namespace ui::win
