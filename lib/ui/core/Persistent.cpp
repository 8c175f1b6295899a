/*
 * Ends the chain of ReadProperty overrides, turning a name passed down to here into a read error.
 */
#include "Persistent.h"

#include "ReadContext.h"

namespace ui::core {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TPersistent, TObject)

void TPersistent::ReadProperty(std::string_view, const TPropertyNode& property, TReadContext& context) {
    // ClassType is virtual, so the message names the object's actual class.
    context.Fail(property, "unknown property of " + std::string(ClassType().name));
}

}  // namespace ui::core
