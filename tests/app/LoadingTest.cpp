// The program's descriptions loaded against the program's real classes.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "ListBox.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "Reader.h"
#include "ResourceDescriptionSource.h"
#include "StandardClasses.h"
#include "Utf16.h"

namespace test {
namespace {

// Loads the descriptions embedded in the running executable into the program's own form and frame
// classes and checks the component trees that result. The first tests build a root without an
// owner and pass it to Load, which joins the standard classes with the executable's resources; the
// reader gets the root object alone, with no resource name. The fixture tests check what needs a
// real window: tab order, focus and icon. They call Start before touching form, which is null
// until then.
void Load(ui::core::TComponent& root) {
    ui::core::TReader(ui::win::StandardClasses(), ui::win::ExecutableDescriptions()).Load(root);
}

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) noexcept {
    // A resource may be identified by a number, and then this argument is not a pointer to text
    // and must not be read as one.
    if (!IS_INTRESOURCE(name)) reinterpret_cast<std::set<std::string>*>(names)->insert(ui::win::Narrow(name));
    return TRUE;
}

std::set<std::string> EmbeddedDescriptions() {
    std::set<std::string> names;
    // The callback runs before this call returns, so passing the address of a local set is valid.
    EnumResourceNamesW(GetModuleHandleW(nullptr), RT_RCDATA, &CollectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

TEST(Descriptions, EveryEmbeddedDescriptionLoadsIntoItsClass) {
    const std::map<std::string, std::function<std::unique_ptr<ui::core::TComponent>()>> roots{
        {"TFORM1", [] { return std::make_unique<TForm1>(nullptr); }},
        {"TFRAME2", [] { return std::make_unique<TFrame2>(nullptr); }},
    };
    const std::set<std::string> embedded = EmbeddedDescriptions();
    for (const std::string& name : embedded) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(roots.count(name)) << "no class known for the embedded description " << name;
        const auto root = roots.at(name)();
        EXPECT_NO_THROW(Load(*root));
    }
    // Each embedded name was found in the table above, so equal counts mean that no class in the
    // table lacks a description.
    EXPECT_EQ(embedded.size(), roots.size()) << "a class above has lost its description";
}

// The instance's sizes, over the frame's, are checked on screen at every DPI.
TEST(Descriptions, TheInstanceHoldsTheProgramsComboBoxInItsOneBand) {
    TForm1 form(nullptr);
    Load(form);
    ASSERT_NE(form.Frame21, nullptr);
    TFrame2& frame = *form.Frame21;
    EXPECT_EQ(&frame.ComboBox1->ClassType(), &TComboBox::StaticClass()) << "the program's class, not the library's";
    ASSERT_EQ(frame.CoolBar1->Bands().Count(), 1);
    EXPECT_EQ(frame.CoolBar1->Bands().Band(0).Control(), frame.ComboBox1);
}

TEST(Descriptions, TheFramesOwnDescriptionIsUntouchedByTheInstance) {
    // With the form loaded first, a value that its frame instance wrote into anything shared would
    // show in the frame loaded after it.
    TForm1 form(nullptr);
    Load(form);
    TFrame2 frame(nullptr);
    Load(frame);
    EXPECT_EQ(frame.CoolBar1->Width(), 320);
    EXPECT_EQ(frame.ComboBox1->Width(), 305);
    EXPECT_EQ(frame.CoolBar1->Bands().Band(0).Width(), 314);
    EXPECT_EQ(frame.CoolBar1->Bands().Band(0).Control(), frame.ComboBox1);
    EXPECT_EQ(form.Frame21->CoolBar1->Bands().Band(0).Control(), form.Frame21->ComboBox1);
}

// Sends the whole key sequence in one call, so no other input can slip between Shift and Tab: two
// events without Shift, four with it, Shift enclosing Tab. The focus moves only once messages are
// handled, so callers must pump afterwards.
void PressTab(bool shift) {
    std::vector<INPUT> keys;
    const auto key = [&](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        keys.push_back(input);
    };
    if (shift) key(VK_SHIFT, false);
    key(VK_TAB, false);
    key(VK_TAB, true);
    if (shift) key(VK_SHIFT, true);
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

TEST_F(MainWindowFixture, FrameComesFirstInTabOrderAndTabMovesBetweenControls) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const HWND edit = form->Frame21->ComboBox1->EditHandle();
    const HWND list = form->ListBox1->Handle();
    EXPECT_EQ(GetWindow(form->Handle(), GW_CHILD), form->Frame21->Handle());
    EXPECT_EQ(GetWindow(form->Frame21->Handle(), GW_HWNDNEXT), list);
    EXPECT_EQ(GetFocus(), edit) << "the first control in tab order has the focus at start";

    // A third stop, last in tab order: with two, Tab and Shift+Tab lead to the same control.
    auto* third = new ui::win::TListBox(form);
    third->SetParent(form);
    third->SetBounds(135, 60, 60, 40);
    const HWND last = third->Handle();
    // Each step starts from the focus the step before left, so order matters and a failed step
    // ends the test. From edit: list, last, round to edit, then back round to last, list and edit.
    const struct {
        const char* keys;
        bool shift;
        HWND focus;
    } steps[] = {{"Tab", false, list},
                 {"Tab", false, last},
                 {"Tab past the last stop", false, edit},
                 {"Shift+Tab before the first stop", true, last},
                 {"Shift+Tab", true, list},
                 {"Shift+Tab", true, edit}};
    // The keys go to the foreground window, which the active form becomes
    // only once the system says so.
    ASSERT_TRUE(
        PumpUntil([&] { return GetForegroundWindow() == form->Handle(); }, "the form to be the foreground window"));
    for (const auto& step : steps) {
        PressTab(step.shift);
        ASSERT_TRUE(PumpUntil([&] { return GetFocus() == step.focus; }, "the focus to move")) << "after " << step.keys;
    }
}

TEST_F(MainWindowFixture, TheWindowShowsTheProgramsIcon) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_NE(GetClassLongPtrW(form->Handle(), GCLP_HICON), 0) << "MAINICON, as the application's windows show it";
}

}  // namespace
}  // namespace test
