#pragma once
// Events: the things a class tells its user about (OnCreate, OnClick), each
// held in a public TNotifyEvent member. A description binds one by name to a
// handler of its root (OnCreate = FormCreate, TMemberTable::Handler); code
// may set one itself. A class only names its events, in one table of
// TEventName entries: the reader binds them (TReadContext::ReadEvent), and
// the class calls Fire when one happens.
// An error a handler raises goes on to the code that fired the event: the
// layer whose code fires says where it stops (the Win32 layer: the
// application's handler, ExceptionBoundary.h).

#include <functional>
#include <string_view>

namespace ui::core {

class TObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// One event of class Owner: the name a description stores it under, and its member.
template <class Owner>
struct TEventName {
    std::string_view name;
    TNotifyEvent Owner::* handler;
};

// Calls the event's handler, if one is bound, with `sender`.
void Fire(const TNotifyEvent& event, TObject& sender);

}  // namespace ui::core
