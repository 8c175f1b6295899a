/*
 * Supplies the class information of TObject as one shared object, built on first use.
 */
#include "Object.h"

namespace ui::core {

const TClassInfo& TObject::StaticClass() {
    static const TClassInfo info{"TObject", nullptr, nullptr};
    return info;
}

}  // namespace ui::core
