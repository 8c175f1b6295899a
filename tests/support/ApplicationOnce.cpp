#include "ApplicationOnce.h"

#include "Application.h"

namespace test {

void InitializeApplicationOnce() {
    static const bool initialized = [] {
        ui::win::Application.Initialize();
        return true;
    }();
    (void)initialized;
}

}  // namespace test
