// A stored Font.Color reaches the window: the list box and the combo box's
// edit part draw their text in it, on the background they had before.

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "Application.h"
#include "ApplicationOnce.h"
#include "ComboBox.h"
#include "Form.h"
#include "ListBox.h"
#include "MapDescriptionSource.h"
#include "MemberTable.h"
#include "MessagePump.h"
#include "Reader.h"
#include "StandardClasses.h"

namespace test {
namespace {

using namespace ui::win;

// Reads a form whose list box and combo box store the same font lines, shows it, and counts pixels
// of two colours in what each control paints. SetUp builds the description from the test
// parameter, creates the form and waits until it is active. The tests then hand a window to Draw,
// which has it paint into a bitmap in memory. Each test asks for both text pixels and
// window-colour pixels, so a control that filled itself with red would fail.
class TColorForm : public TForm {
    UI_DECLARE_CLASS()
public:
    using TForm::TForm;
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("ListBox1", ListBox1);
        members.Field("ComboBox1", ComboBox1);
        TForm::DeclareMembers(members);
    }

    TListBox* ListBox1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
};
UI_DEFINE_CLASS(TColorForm, TForm)

// `font` is stored in both controls; the form keeps the default font.
std::string Description(const std::string& font) {
    return R"(object Form1: TColorForm
  ClientWidth = 300
  ClientHeight = 200
  object ListBox1: TListBox
    Left = 8
    Top = 8
    Width = 121
    Height = 97
)" + font + R"(
    Items = ("MMMMMMMM" "MMMMMMMM")
  end
  object ComboBox1: TComboBox
    Left = 140
    Top = 8
    Width = 145
    Height = 21
)" + font + R"(
    Text = "MMMMMMMM"
  end
end
)";
}

struct Drawn {
    int text = 0;        // pixels in the expected text colour
    int background = 0;  // pixels in the window colour
};

// Draws the window's client area as it paints itself, and counts two colours in it.
Drawn Draw(HWND window, COLORREF text) {
    RECT client;
    GetClientRect(window, &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = client.right;
    // The negative height asks for rows from the top down. At 32 bits a row needs no padding, so
    // the loop below can run over all pixels as one array.
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    // GDI may still hold drawing calls in a batch, and `bits` is read directly, so they have to be
    // carried out first.
    GdiFlush();
    // A COLORREF keeps red in its low byte, where the bitmap keeps blue, so the two change places:
    // RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
    const auto asPixel = [](COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    Drawn drawn;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (LONG i = 0; i < client.right * client.bottom; ++i) {
        const DWORD pixel = pixels[i] & 0xFFFFFF;
        // Only exact matches count, so the smoothed edges of glyphs add nothing to the text
        // pixels.
        if (pixel == static_cast<DWORD>(asPixel(text))) ++drawn.text;
        if (pixel == static_cast<DWORD>(asPixel(GetSysColor(COLOR_WINDOW)))) ++drawn.background;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return drawn;
}

struct ColorCase {
    const char* name;
    std::string font;  // the stored lines
    COLORREF text;
};

void PrintTo(const ColorCase& colorCase, std::ostream* out) { *out << colorCase.name; }

class StoredFontColor : public ::testing::TestWithParam<ColorCase> {
public:
    static void SetUpTestSuite() { InitializeApplicationOnce(); }

protected:
    void SetUp() override {
        const ui::core::test::MapDescriptionSource source({{"TCOLORFORM", Description(GetParam().font)}});
        form = std::make_unique<TColorForm>(&Application);
        form->Create(ui::core::TReader(StandardClasses(), source));
        form->Show();
        ASSERT_TRUE(PumpUntil([this] { return GetActiveWindow() == form->Handle(); }, "the form to be active"));
    }

    std::unique_ptr<TColorForm> form;
};

TEST_P(StoredFontColor, ListBoxDrawsItsLinesInIt) {
    const Drawn drawn = Draw(form->ListBox1->Handle(), GetParam().text);
    EXPECT_GT(drawn.text, 20);
    EXPECT_GT(drawn.background, 1000) << "the background stays the window colour";
}

TEST_P(StoredFontColor, ComboBoxEditPartDrawsItsTextInIt) {
    const Drawn drawn = Draw(form->ComboBox1->EditHandle(), GetParam().text);
    EXPECT_GT(drawn.text, 20);
    EXPECT_GT(drawn.background, 300) << "the background stays the window colour";
}

// The stored numbers are COLORREF values: 255 is 0x0000FF, full red, and 32768 is 0x008000, green
// 128. NoneStored leaves an empty line in the description and expects the same system colour as
// clWindowText.
INSTANTIATE_TEST_SUITE_P(Colors, StoredFontColor,
                         ::testing::Values(ColorCase{"Red", "    Font.Color = 255", RGB(255, 0, 0)},
                                           ColorCase{"Green", "    Font.Color = 32768", RGB(0, 128, 0)},
                                           ColorCase{"SystemWindowText", "    Font.Color = clWindowText",
                                                     GetSysColor(COLOR_WINDOWTEXT)},
                                           ColorCase{"NoneStored", "", GetSysColor(COLOR_WINDOWTEXT)}),
                         [](const ::testing::TestParamInfo<ColorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
