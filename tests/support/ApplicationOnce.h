#pragma once
// The application object is global and lives as long as the test program:
// each suite that shows windows initializes it, but only the first does it.

namespace test {

void InitializeApplicationOnce();

// For a fixture whose forms the application owns: initialized, with its
// hidden window made and free to activate, as whichever test ran before
// (a main form that kept it from activating, say) left it.
void ApplicationAtTestStart();

}  // namespace test
