// The program's descriptions loaded against the program's real classes.

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "Reader.h"
#include "ResourceDescriptionSource.h"
#include "StandardClasses.h"
#include "Utf16.h"

namespace test {
namespace {

void Load(ui::core::TComponent& root) {
    ui::core::TReader(ui::win::StandardClasses(), ui::win::ExecutableDescriptions()).Load(root);
}

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    if (!IS_INTRESOURCE(name)) reinterpret_cast<std::set<std::string>*>(names)->insert(ui::win::Narrow(name));
    return TRUE;
}

std::set<std::string> EmbeddedDescriptions() {
    std::set<std::string> names;
    EnumResourceNamesW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(10), &CollectName,  // RT_RCDATA
                       reinterpret_cast<LONG_PTR>(&names));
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
    EXPECT_EQ(embedded.size(), roots.size()) << "a class above has lost its description";
}

TEST(Descriptions, TheInstanceValuesWinAndTheRestKeepsTheFrames) {
    TForm1 form(nullptr);
    Load(form);
    ASSERT_NE(form.ListBox1, nullptr);
    ASSERT_NE(form.Frame21, nullptr);
    TFrame2& frame = *form.Frame21;
    ASSERT_NE(frame.ComboBox1, nullptr);
    ASSERT_NE(frame.CoolBar1, nullptr);

    EXPECT_EQ(&frame.ComboBox1->ClassType(), &TComboBox::StaticClass()) << "the program's class, not the library's";
    EXPECT_EQ(frame.Name(), "Frame21");
    EXPECT_EQ((std::array{frame.Left(), frame.Top(), frame.Width(), frame.Height()}), (std::array{135, 8, 139, 44}));
    EXPECT_EQ(frame.CoolBar1->Width(), 139);
    EXPECT_EQ(frame.CoolBar1->Height(), 33);
    EXPECT_EQ(frame.CoolBar1->Align(), ui::win::TAlign::alTop);
    EXPECT_EQ((std::array{frame.ComboBox1->Left(), frame.ComboBox1->Top(), frame.ComboBox1->Width(),
                          frame.ComboBox1->Height()}),
              (std::array{11, 0, 124, 21}));
    EXPECT_EQ(frame.ComboBox1->Text(), "ComboBox1");
    EXPECT_EQ(frame.ComboBox1->Items().Count(), 0);
    EXPECT_EQ(frame.ComboBox1->Style(), ui::win::TComboBoxStyle::csDropDown);

    ASSERT_EQ(frame.CoolBar1->Bands().Count(), 1);
    const ui::win::TCoolBand& band = frame.CoolBar1->Bands().Band(0);
    EXPECT_EQ(band.Control(), frame.ComboBox1);
    EXPECT_EQ(band.Width(), 133);
    EXPECT_EQ(band.MinHeight(), 21);
    EXPECT_EQ(band.ImageIndex(), -1);
    EXPECT_TRUE(band.Visible() && band.Break() && band.FixedBackground() && band.ParentColor() && band.ParentBitmap());

    EXPECT_EQ(frame.TabOrder(), 0);
    EXPECT_EQ(form.ListBox1->TabOrder(), 1);
    const RECT explicitBounds = frame.ExplicitBounds();
    EXPECT_EQ((std::array{explicitBounds.left, explicitBounds.top, explicitBounds.right - explicitBounds.left}),
              (std::array<LONG, 3>{135, 8, 139}));
}

TEST(Descriptions, TheFramesOwnDescriptionIsUntouchedByTheInstance) {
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

TEST(Descriptions, TheFormsStoredValues) {
    TForm1 form(nullptr);
    Load(form);
    EXPECT_EQ(form.Caption(), "Form1");
    EXPECT_EQ(form.ClientSize().cx, 281);
    EXPECT_EQ(form.ClientSize().cy, 111);
    EXPECT_EQ(form.Color(), ui::win::clBtnFace);
    EXPECT_EQ(form.PixelsPerInch(), 96);
    EXPECT_EQ(form.TextHeight(), 13);
    const ui::win::TFont& font = form.Font();
    EXPECT_EQ(font.Name(), "Tahoma");
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(font.Color(), ui::win::clWindowText);
    EXPECT_FALSE(font.Bold() || font.Italic());
    EXPECT_TRUE(form.OnCreate && form.OnShow && form.OnActivate && form.OnPaint);
    EXPECT_EQ((std::array{form.ListBox1->Left(), form.ListBox1->Top(), form.ListBox1->Width(), form.ListBox1->Height(),
                          form.ListBox1->ItemHeight()}),
              (std::array{8, 8, 121, 97, 13}));
    EXPECT_EQ(form.ListBox1->Items().Count(), 0);
}

TEST_F(MainWindowFixture, FrameComesFirstInTabOrderAndTabMovesBetweenControls) {
    Start();
    const HWND edit = form->Frame21->ComboBox1->EditHandle();
    const HWND list = form->ListBox1->Handle();
    EXPECT_EQ(GetWindow(form->Handle(), GW_CHILD), form->Frame21->Handle());
    EXPECT_EQ(GetWindow(form->Frame21->Handle(), GW_HWNDNEXT), list);
    EXPECT_EQ(GetFocus(), edit) << "the first control in tab order has the focus at start";

    const auto press = [](bool shift) {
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
        Settle();
    };
    press(false);
    EXPECT_EQ(GetFocus(), list);
    press(false);
    EXPECT_EQ(GetFocus(), edit);
    press(true);
    EXPECT_EQ(GetFocus(), list);
}

TEST_F(MainWindowFixture, TheWindowShowsTheProgramsIcon) {
    Start();
    EXPECT_NE(GetClassLongPtrW(form->Handle(), GCLP_HICON), 0) << "MAINICON, as the application's windows show it";
}

}  // namespace
}  // namespace test
