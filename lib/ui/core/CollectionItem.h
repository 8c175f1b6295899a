#pragma once
// One entry of a TCollection; tells its collection when it changes.

#include "Persistent.h"

namespace ui::core {

class TCollection;

class TCollectionItem : public TPersistent {
    UI_DECLARE_CLASS()
public:
    explicit TCollectionItem(TCollection& collection) : collection_(collection) {}

protected:
    void Changed();

private:
    TCollection& collection_;
};

}  // namespace ui::core
