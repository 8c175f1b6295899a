/*
 * Turns changes of items and of the list into calls of Update: at once outside a batch, and inside
 * one as a flag that the outermost EndUpdate answers with a single Update(nullptr).
 */
#include "Collection.h"

namespace ui::core {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TCollectionItem, TPersistent)
UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TCollection, TPersistent)

void TCollectionItem::Changed() { collection_.Changed(this); }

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
    // Cleared first, so a batch opened inside Update starts with no change noted.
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
