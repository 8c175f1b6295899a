/*
 * Calls an event's handler with its sender, doing nothing when none is bound.
 */
#include "NotifyEvent.h"

namespace ui::core {

void Fire(const TNotifyEvent& event, TObject& sender) {
    if (event) event(&sender);
}

}  // namespace ui::core
