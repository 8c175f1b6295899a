#pragma once
// An object whose properties a stored description can set by name.

#include <string_view>

#include "DescriptionNode.h"
#include "Object.h"

namespace ui::core {

class TReadContext;

class TPersistent : public TObject {
    UI_DECLARE_CLASS()
public:
    // Sets the property `name` (the part of property.name that concerns this
    // object: "Height" for "Font.Height") from the stored value. Each class
    // handles its own names and passes the rest to its base; the base of all
    // reports the name as unknown.
    virtual void ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context);
};

}  // namespace ui::core
