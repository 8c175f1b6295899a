#pragma once
// The application object is global and lives as long as the test program:
// each suite that shows windows initializes it, but only the first does it.

namespace test {

void InitializeApplicationOnce();

}  // namespace test
