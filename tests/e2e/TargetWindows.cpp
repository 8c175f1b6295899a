/*
 * Collects the windows of a thread as named targets and turns window handles into readable names
 * for test messages. AllTargets polls until MissingWindows finds a window of each expected class,
 * then names every window through NameFor and adds the thread itself. NameOf looks a handle up in
 * that list and falls back on Describe.
 */
#include "TargetWindows.h"

#include <chrono>
#include <cstdio>

#include "TestTimeScale.h"
#include "ThreadWindows.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

// Were one missing, the test would post to fewer windows than it claims.
struct ExpectedWindow {
    const wchar_t* windowClass;
    const char* what;
};
constexpr ExpectedWindow ExpectedWindows[] = {
    {L"TApplication", "the hidden application window"},
    {L"TForm1", "the form"},
    {L"ListBox", "the event log"},
    {L"TFrame2", "the frame"},
    {L"ReBarWindow32", "the rebar"},
    {L"ComboBox", "the combo box"},
    {L"Edit", "the combo box's edit part"},
    {L"ComboLBox", "the combo box's drop-down list"},
    {L"OleMainThreadWndClass", "COM's message-only apartment window, which the IME support makes"},
    {L"IME", "the thread's IME window"},
};

std::string MissingWindows(const std::vector<HWND>& windows) {
    std::string missing;
    for (const ExpectedWindow& expected : ExpectedWindows) {
        bool found = false;
        for (const HWND window : windows) found = found || tools::HasClass(window, expected.windowClass);
        if (!found) missing += "\n  " + std::string(expected.what) + " (" + Narrow(expected.windowClass) + ")";
    }
    return missing;
}

std::string Describe(HWND window) {
    char handle[32];
    std::snprintf(handle, sizeof(handle), " %p", static_cast<void*>(window));
    return Narrow(tools::ClassNameOf(window)) + handle;
}

std::string NameFor(HWND window, const std::vector<Target>& named) {
    const std::wstring windowClass = tools::ClassNameOf(window);
    std::string name = Narrow(windowClass);
    for (const ExpectedWindow& expected : ExpectedWindows)
        if (tools::HasClass(window, expected.windowClass)) name = std::string(expected.what) + " (" + name + ")";
    // Windows of a class already in the list get a number: with two of the class named before it,
    // the count reaches 3 and the name ends in " #3". The first one stays without a number.
    int sameClass = 1;
    for (const Target& target : named) sameClass += tools::HasClass(window, target.windowClass) ? 1 : 0;
    return sameClass == 1 ? name : name + " #" + std::to_string(sameClass);
}

}  // namespace

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    // Control characters below 0x20 become '?' too, so a line break cannot split a name. A
    // character that takes two UTF-16 units gives two question marks.
    for (const wchar_t c : text) narrow += c >= 0x20 && c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

testing::AssertionResult AllTargets(DWORD threadId, std::vector<Target>& targets) {
    std::string missing;
    const auto deadline = std::chrono::steady_clock::now() + tools::Scaled(std::chrono::seconds(10));
    // The windows are looked for at least once, whatever the deadline, and `missing` keeps the
    // result of the last look for the failure message.
    do {
        missing = MissingWindows(WindowsOfThread(threadId));
        if (missing.empty()) break;
        Sleep(50);
    } while (std::chrono::steady_clock::now() < deadline);
    if (!missing.empty()) return testing::AssertionFailure() << "the program's thread has no" << missing;
    // NameFor sees the targets added so far, which is what its numbering counts; entries the
    // caller left in the list would count as well.
    for (const HWND window : WindowsOfThread(threadId))
        targets.push_back({window, tools::ClassNameOf(window), NameFor(window, targets)});
    // The null handle stands for the thread, so NameOf(nullptr) on this list gives "the thread".
    targets.push_back({nullptr, {}, "the thread"});
    return testing::AssertionSuccess();
}

std::string NameOf(HWND window, const std::vector<Target>& targets) {
    for (const Target& target : targets)
        if (target.window == window) return target.name;
    return Describe(window);
}

}  // namespace e2e
