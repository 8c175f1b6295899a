/*
 * Waits for the program to work through its message queue by posting a new value as the data of
 * the list box's first item and polling until it reads back. The rounds run one after another
 * under a single deadline, so later rounds get only the time that earlier ones left.
 */
#include "HandledSoFar.h"

#include <chrono>
#include <thread>

#include "TestTimeScale.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Posts a mark behind everything posted so far and waits, until `deadline`,
// for the list box to hold it. `timeout`, the whole wait, names it in a failure.
testing::AssertionResult MarkHandled(const ProgramUnderTest& program, HWND list, std::chrono::milliseconds timeout,
                                     Clock::time_point deadline, const std::function<void()>& meanwhile) {
    // Static, so each mark differs from those of earlier calls, and an old one still in the list
    // box cannot pass for the new one.
    static LPARAM token = 0x10000;
    ++token;
    if (!PostMessageW(list, LB_SETITEMDATA, 0, token))
        return testing::AssertionFailure() << "cannot post to the list box: error " << GetLastError();
    auto next = Clock::now() + std::chrono::milliseconds(100);
    DWORD_PTR data = 0;
    bool answers = false;
    while (Clock::now() < deadline) {
        if (const auto exitCode = program.WaitForExit(std::chrono::milliseconds(0)))
            return testing::AssertionFailure() << "the program ended with code " << *exitCode;
        // A sent message overtakes posted ones, so this reads the old data until the mark is
        // handled. On an empty list box there is no item to mark, and the wait runs out.
        answers = SendMessageTimeoutW(list, LB_GETITEMDATA, 0, 0, SMTO_ABORTIFHUNG, 1000, &data) != 0;
        if (answers && static_cast<LPARAM>(data) == token) return testing::AssertionSuccess();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (meanwhile && Clock::now() > next) {
            meanwhile();
            next = Clock::now() + std::chrono::milliseconds(100);
        }
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "the posted messages were not handled within " << timeout.count() / 1000 << " s (the list box ";
    if (answers)
        failure << "answers, item data " << data << ")";
    else
        failure << "does not answer)";
    return failure;
}

}  // namespace

testing::AssertionResult HandledSoFar(const ProgramUnderTest& program, HWND list,
                                      const std::function<void()>& meanwhile) {
    const auto timeout = tools::Scaled(std::chrono::seconds(10));
    const auto deadline = Clock::now() + timeout;
    // Each round's mark goes behind whatever was posted while the round before was being handled.
    for (int generation = 0; generation < PostedGenerations; ++generation)
        if (testing::AssertionResult handled = MarkHandled(program, list, timeout, deadline, meanwhile); !handled)
            return handled;
    return testing::AssertionSuccess();
}

}  // namespace e2e
