/*
 * Registers the combo box, cool bar and list box classes in one registry, built on the first call
 * and shared by later callers.
 */
#include "StandardClasses.h"

#include "ComboBox.h"
#include "CoolBar.h"
#include "ListBox.h"

namespace ui::win {
namespace {

core::TClassRegistry Fill() {
    core::TClassRegistry registry;
    registry.Register(TComboBox::StaticClass());
    registry.Register(TCoolBar::StaticClass());
    registry.Register(TListBox::StaticClass());
    return registry;
}

}  // namespace

const core::TClassRegistry& StandardClasses() {
    static const core::TClassRegistry registry = Fill();
    return registry;
}

}  // namespace ui::win
