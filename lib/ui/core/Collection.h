#pragma once
// An ordered list of items that a description stores whole: reading it
// replaces every item. Changes reach the owner through Update.

#include <memory>
#include <vector>

#include "CollectionItem.h"

namespace ui::core {

class TCollection : public TPersistent {
    UI_DECLARE_CLASS()
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TCollectionItem& Item(int index) const { return *items_.at(index); }

    TCollectionItem& Add();
    void Clear();

    // Batches changes: Update runs once, when the outermost EndUpdate ends.
    void BeginUpdate() { ++updateDepth_; }
    void EndUpdate();

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;
    // item is null when the whole collection changed.
    virtual void Update(TCollectionItem* item) { (void)item; }

private:
    friend class TCollectionItem;
    void Changed(TCollectionItem* item);

    std::vector<std::unique_ptr<TCollectionItem>> items_;
    int updateDepth_ = 0;
    bool changedWhileBatched_ = false;
};

}  // namespace ui::core
