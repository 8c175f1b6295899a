// The wait that every outside test rests on covers what the program posted
// to itself while handling what the test posted, not only the test's own
// messages: a check after it sees every effect of the messages before it.

#include <gtest/gtest.h>

#include <string>

#include "HandledSoFar.h"
#include "MainWindowParts.h"
#include "ProgramUnderTest.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

TEST(HandledSoFar, CoversWhatTheHandledMessagesPostedInTurn) {
    ProgramUnderTest program;
    const MainWindowParts parts(program.WaitForMainWindow());
    ASSERT_TRUE(parts.AllFound());
    tools::Query(parts.combo, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    // Each key from the IME reaches the edit part two posts later, as a
    // character. So many of them keep the program busy for a while after
    // the first mark is handled.
    constexpr int Keys = 200;
    constexpr LPARAM KeyQ = 0x00100001;  // scan code 0x10, once
    for (int key = 0; key < Keys; ++key)
        ASSERT_TRUE(PostMessageW(parts.edit, WM_IME_KEYDOWN, 'Q', KeyQ)) << "error " << GetLastError();
    ASSERT_TRUE(HandledSoFar(program, parts.list));
    EXPECT_EQ(tools::TextOf(parts.combo), std::wstring(Keys, L'q'));
}

}  // namespace
}  // namespace e2e
