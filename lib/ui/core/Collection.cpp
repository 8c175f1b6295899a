#include "Collection.h"

namespace ui::core {

UI_DEFINE_ABSTRACT_CLASS(TCollectionItem, TPersistent)
UI_DEFINE_ABSTRACT_CLASS(TCollection, TPersistent)

int TCollectionItem::Index() const { return collection_.IndexOf(*this); }

void TCollectionItem::Changed() { collection_.Changed(this); }

int TCollection::IndexOf(const TCollectionItem& item) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[i].get() == &item) return i;
    return -1;
}

TCollectionItem& TCollection::Add() {
    items_.push_back(CreateItem());
    Changed(nullptr);
    return *items_.back();
}

void TCollection::Clear() {
    if (items_.empty()) return;
    items_.clear();
    Changed(nullptr);
}

void TCollection::EndUpdate() {
    if (--updateDepth_ > 0 || !changedWhileBatched_) return;
    changedWhileBatched_ = false;
    Update(nullptr);
}

void TCollection::Changed(TCollectionItem* item) {
    if (updateDepth_ > 0)
        changedWhileBatched_ = true;
    else
        Update(item);
}

}  // namespace ui::core
