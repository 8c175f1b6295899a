#pragma once
// The event type of every handler a description binds: the sender, no result.

#include <functional>

namespace ui::core {

class TObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace ui::core
