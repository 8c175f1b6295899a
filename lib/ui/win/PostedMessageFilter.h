#pragma once
// Any process on the desktop can post a message to our windows, with any
// parameters. The system only ever sends a message whose parameter points
// into the receiver's memory, and then with a valid pointer: posted, such a
// message comes from a broken or hostile process, and reading it would fault.
// The same holds for a timer message that names a procedure, and for the
// calls COM delivers to the thread's apartment window.

namespace ui::win {

// Turns such a posted message into WM_NULL in every message loop of the
// calling thread (ours, a message box's, a window move's) before it is
// dispatched. Throws EOSError if the system refuses.
void DiscardForgedPostedMessages();

}  // namespace ui::win
