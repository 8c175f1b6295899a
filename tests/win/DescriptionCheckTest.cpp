// Stored values and what they do: a value the controls show reaches their
// windows; a description that parses but describes what the controls cannot
// be is a read error that says what and where, before any window exists.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Application.h"
#include "ApplicationOnce.h"
#include "ComboBox.h"
#include "CoolBar.h"
#include "ExpectLocation.h"
#include "Form.h"
#include "Frame.h"
#include "ListBox.h"
#include "MapDescriptionSource.h"
#include "MemberTable.h"
#include "Reader.h"
#include "StandardClasses.h"

namespace test {
namespace {

using namespace ui::win;
using ui::core::EReadError;
using ui::core::TReadErrorLocation;

// Feeds small form and frame descriptions, written here as text, through the library's reader and
// checks what comes of them. Helper functions build the texts and put an extra line at a known
// place, so that an expected error can name its exact line and column. A form goes two ways from
// there: loading fails with a read error whose location and message are compared, or loading
// succeeds, CreateNew makes the windows, and a probe function asks the system what a window shows.
// Loading and window creation are separate steps, and the error cases stop at the first. The
// classes here supply the members that the descriptions name.
class TBandFrame : public TFrame {
    UI_DECLARE_CLASS()
public:
    using TFrame::TFrame;
    // Ties the object names used in the description to the pointers below. No code here assigns
    // those pointers, yet the tests use them after a load, so a name that differs from the one in
    // the text would leave its pointer null.
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("CoolBar1", CoolBar1);
        members.Field("ComboBox1", ComboBox1);
        // Hands the table on to the base class; without this call, whatever members the base
        // declares would be missing from it.
        TFrame::DeclareMembers(members);
    }

    TCoolBar* CoolBar1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
};
UI_DEFINE_CLASS(TBandFrame, TFrame)

class TBandForm : public TForm {
    UI_DECLARE_CLASS()
public:
    using TForm::TForm;
    // The frame's cool bar and combo box are not declared here, since TBandFrame declares them
    // itself. That is why the tests reach them as Frame21->CoolBar1, and why the form's text names
    // the combo box Frame21.ComboBox1 while the frame's own text says just ComboBox1.
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("ListBox1", ListBox1);
        members.Field("Frame21", Frame21);
        TForm::DeclareMembers(members);
    }

    // Null until a load has filled it in; the probes further down dereference it unchecked, so
    // they need a loaded form.
    TListBox* ListBox1 = nullptr;
    TBandFrame* Frame21 = nullptr;
};
UI_DEFINE_CLASS(TBandForm, TForm)

// A form with a field for a component that is no control.
class TComponentForm : public TForm {
    UI_DECLARE_CLASS()
public:
    using TForm::TForm;
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("Timer1", Timer1);
        TForm::DeclareMembers(members);
    }

    // Held by the base type because the description stores a plain TComponent under this name.
    ui::core::TComponent* Timer1 = nullptr;
};
UI_DEFINE_CLASS(TComponentForm, TForm)

// Descriptions read best as they are stored.
// clang-format off
// The frame's own band carries `control` and shows image `imageIndex`.
std::string Frame(const std::string& control, const std::string& imageIndex = "-1") {
    return R"(object BandFrame: TBandFrame
  Width = 320
  Height = 44
  object CoolBar1: TCoolBar
    Width = 320
    Height = 33
    Bands = <
      item
        Control = )" + control + R"(
        ImageIndex = )" + imageIndex + R"(
        MinHeight = 21
        Width = 314
      end>
    object ComboBox1: TComboBox
      Left = 11
      Width = 305
      Height = 21
    end
  end
end
)";
}

// The instance's band list replaces the frame's: one band per control named.
std::string Form(const std::string& firstControl, const std::string& secondControl = {}) {
    std::string bands = "        item\n          Control = " + firstControl + "\n        end";
    if (!secondControl.empty()) bands += "\n        item\n          Control = " + secondControl + "\n        end";
    return R"(object Form1: TBandForm
  object ListBox1: TListBox
    Left = 8
    Top = 8
    Width = 121
    Height = 97
  end
  inline Frame21: TBandFrame
    Left = 135
    Top = 8
    Width = 139
    Align = alNone
    Height = 20
    inherited CoolBar1: TCoolBar
      Bands = <
)" + bands + R"(>
    end
  end
end
)";
}
// clang-format on

const std::string StoredFrame = Frame("ComboBox1");

// `description` with `line` stored after the first `after`.
std::string With(std::string description, const std::string& after, const std::string& line) {
    description.insert(description.find(after) + after.size(), line + "\n");
    return description;
}

// The form stores `line` among its own values.
std::string WithFormLine(const std::string& line) {
    return With(Form("Frame21.ComboBox1"), "object Form1: TBandForm\n", "  " + line);
}

// ListBox1 stores `line` among its own values.
std::string WithListBoxLine(const std::string& line) {
    return With(Form("Frame21.ComboBox1"), "    Height = 97\n", "    " + line);
}

// The form, with a client area to paint, stores `color`.
std::string WithFormColor(const std::string& color) {
    return WithFormLine("ClientWidth = 300\n  ClientHeight = 200\n  Color = " + color);
}

// Shared base of the suites here: it sets up the application that the forms are constructed with,
// and loads a form from a pair of texts.
class DescriptionCheck : public ::testing::Test {
public:
    // GoogleTest calls this once for each suite, and several suites inherit it, so the call is
    // made repeatedly in one process and has to bear that.
    static void SetUpTestSuite() { InitializeApplicationOnce(); }

protected:
    // Reads both texts into a new form without creating its window; a test that needs windows
    // calls CreateNew afterwards. The source finds a description by its class name in capitals, so
    // the keys must match TBandForm and TBandFrame. If the reader throws, the unique_ptr deletes
    // the half-loaded form and the error goes on to the caller.
    std::unique_ptr<TBandForm> Load(const std::string& form, const std::string& frame = StoredFrame) const {
        const ui::core::test::MapDescriptionSource source({{"TBANDFORM", form}, {"TBANDFRAME", frame}});
        auto root = std::make_unique<TBandForm>(&Application);
        ui::core::TReader(StandardClasses(), source).Load(*root);
        return root;
    }
};

// One description pair that must fail to load. Both texts are given because the error may lie in
// either one; the first part of `expected` tells which.
struct Unbuildable {
    const char* name;
    std::string form;
    std::string frame;
    // In order: the description, its line and column, the path of the object, and the property.
    // The path starts at Form1 even when the error is in the frame's text. The property is empty
    // when the object itself is at fault, as with a frame stored as "object".
    TReadErrorLocation expected;
    const char* message;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name
// instead of the bytes of the struct.
void PrintTo(const Unbuildable& unbuildable, std::ostream* out) { *out << unbuildable.name; }

class UnbuildableDescription : public DescriptionCheck, public ::testing::WithParamInterface<Unbuildable> {};

// Passes when loading throws an EReadError with the expected place and wording. An exception of
// another type is not caught here, so GoogleTest reports it as a failure of the test.
TEST_P(UnbuildableDescription, IsAReadErrorSayingWhatAndWhere) {
    const Unbuildable& bad = GetParam();
    try {
        Load(bad.form, bad.frame);
        // Reached when Load returns normally; without it, a description accepted by mistake would
        // pass the test unnoticed.
        FAIL() << "loaded without an error";
    } catch (const EReadError& error) {
        // Place and wording are compared separately, so a failure shows which of the two is wrong.
        ui::core::test::ExpectLocation(error, bad.expected);
        EXPECT_EQ(error.Message(), bad.message) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, UnbuildableDescription,
    ::testing::Values(
        // The frame would go inside its own cool bar, a cycle of parents.
        Unbuildable{"BandCarriesTheFrameThatHoldsItsCoolBar",
                    Form("Frame21"),
                    StoredFrame,
                    {"TBANDFORM", {17, 21}, "Form1.Frame21.CoolBar1", "Bands[0].Control"},
                    "Frame21 holds the band's cool bar and cannot be carried by the band"},
        Unbuildable{"BandCarriesItsOwnCoolBar",
                    Form("Frame21.CoolBar1"),
                    StoredFrame,
                    {"TBANDFORM", {17, 21}, "Form1.Frame21.CoolBar1", "Bands[0].Control"},
                    "CoolBar1 is the band's own cool bar and cannot be carried by the band"},
        Unbuildable{"BandOfTheFramesOwnDescriptionCarriesItsCoolBar",
                    Form("ListBox1"),
                    Frame("CoolBar1"),
                    {"TBANDFRAME", {9, 19}, "Form1.Frame21.CoolBar1", "Bands[0].Control"},
                    "CoolBar1 is the band's own cool bar and cannot be carried by the band"},
        Unbuildable{"TwoBandsCarryOneControl",
                    Form("Frame21.ComboBox1", "Frame21.ComboBox1"),
                    StoredFrame,
                    {"TBANDFORM", {20, 21}, "Form1.Frame21.CoolBar1", "Bands[1].Control"},
                    "ComboBox1 is already the control of band 0"},
        // Any image but none (-1) would need an image list.
        Unbuildable{"BandWithAnImage",
                    Form("Frame21.ComboBox1"),
                    Frame("ComboBox1", "0"),
                    {"TBANDFRAME", {10, 22}, "Form1.Frame21.CoolBar1", "Bands[0].ImageIndex"},
                    "a band image needs an image list, which the cool bar does not have; only -1 is supported"},
        Unbuildable{"BandWithAnImageBeyondAnyList",
                    Form("Frame21.ComboBox1"),
                    Frame("ComboBox1", "-2"),
                    {"TBANDFRAME", {10, 22}, "Form1.Frame21.CoolBar1", "Bands[0].ImageIndex"},
                    "a band image needs an image list, which the cool bar does not have; only -1 is supported"},
        // What no description of the program needs is not supported, and says so.
        Unbuildable{"AlignmentOtherThanTheTop",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "    Height = 33\n", "    Align = alClient"),
                    {"TBANDFRAME", {7, 13}, "Form1.Frame21.CoolBar1", "Align"},
                    "unknown value alClient"},
        Unbuildable{"ComboBoxDropDownCount",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "      Width = 305\n", "      DropDownCount = 16"),
                    {"TBANDFRAME", {17, 23}, "Form1.Frame21.CoolBar1.ComboBox1", "DropDownCount"},
                    "unknown property of TComboBox"},
        Unbuildable{"ControlTabStop",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "      Width = 305\n", "      TabStop = False"),
                    {"TBANDFRAME", {17, 17}, "Form1.Frame21.CoolBar1.ComboBox1", "TabStop"},
                    "unknown property of TComboBox"},
        Unbuildable{"ControlParentFont",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "      Width = 305\n", "      ParentFont = True"),
                    {"TBANDFRAME", {17, 20}, "Form1.Frame21.CoolBar1.ComboBox1", "ParentFont"},
                    "unknown property of TComboBox"},
        Unbuildable{"BandBreak",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "        MinHeight = 21\n", "        Break = False"),
                    {"TBANDFRAME", {12, 17}, "Form1.Frame21.CoolBar1", "Bands[0].Break"},
                    "unknown property of TCoolBand"},
        Unbuildable{"BandText",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "        MinHeight = 21\n", "        Text = \"Tools\""),
                    {"TBANDFRAME", {12, 16}, "Form1.Frame21.CoolBar1", "Bands[0].Text"},
                    "unknown property of TCoolBand"},
        // A band draws with its cool bar's colour, and the cool bar has no bitmap.
        Unbuildable{"BandParentColor",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "        MinHeight = 21\n", "        ParentColor = True"),
                    {"TBANDFRAME", {12, 23}, "Form1.Frame21.CoolBar1", "Bands[0].ParentColor"},
                    "unknown property of TCoolBand"},
        Unbuildable{"BandParentBitmap",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "        MinHeight = 21\n", "        ParentBitmap = True"),
                    {"TBANDFRAME", {12, 24}, "Form1.Frame21.CoolBar1", "Bands[0].ParentBitmap"},
                    "unknown property of TCoolBand"},
        Unbuildable{"BandFixedBackground",
                    Form("Frame21.ComboBox1"),
                    With(StoredFrame, "        MinHeight = 21\n", "        FixedBackground = False"),
                    {"TBANDFRAME", {12, 27}, "Form1.Frame21.CoolBar1", "Bands[0].FixedBackground"},
                    "unknown property of TCoolBand"},
        // A font's face name is 1 to 31 characters: LOGFONT's, less its terminating NUL.
        Unbuildable{"FontNameEmpty",
                    WithListBoxLine("Font.Name = \"\""),
                    StoredFrame,
                    {"TBANDFORM", {7, 17}, "Form1.ListBox1", "Font.Name"},
                    "a font name has 1 to 31 characters"},
        Unbuildable{"FontNameOf32Characters",
                    WithListBoxLine("Font.Name = \"" + std::string(32, 'x') + "\""),
                    StoredFrame,
                    {"TBANDFORM", {7, 17}, "Form1.ListBox1", "Font.Name"},
                    "a font name has 1 to 31 characters"},
        // A colour stored as a number is an RGB value.
        Unbuildable{"ColorNumberBeyondWhite",
                    WithFormColor("16777216"),
                    StoredFrame,
                    {"TBANDFORM", {4, 11}, "Form1", "Color"},
                    "16777216 is outside 0..16777215"},
        // The designer's text height is checked, though this form scales by its DPI alone.
        Unbuildable{"TextHeightBelowOne",
                    WithFormLine("TextHeight = 0"),
                    StoredFrame,
                    {"TBANDFORM", {2, 16}, "Form1", "TextHeight"},
                    "0 is outside 1..1000"},
        Unbuildable{"TextHeightAboveAThousand",
                    WithFormLine("TextHeight = 1001"),
                    StoredFrame,
                    {"TBANDFORM", {2, 16}, "Form1", "TextHeight"},
                    "1001 is outside 1..1000"},
        // A standard list box's items are as high as its font, 1 to 255 pixels.
        Unbuildable{"ItemHeightBelowOne",
                    WithListBoxLine("ItemHeight = 0"),
                    StoredFrame,
                    {"TBANDFORM", {7, 18}, "Form1.ListBox1", "ItemHeight"},
                    "0 is outside 1..255"},
        Unbuildable{"FormNotScaled",
                    WithFormLine("Scaled = False"),
                    StoredFrame,
                    {"TBANDFORM", {2, 12}, "Form1", "Scaled"},
                    "unknown property of TBandForm"},
        // "object" would create the frame without reading its own description.
        Unbuildable{"FrameStoredAsAnObject",
                    R"(object Form1: TBandForm
  object ListBox1: TListBox
  end
  object Frame21: TBandFrame
  end
end
)",
                    StoredFrame,
                    {"TBANDFORM", {4, 3}, "Form1.Frame21", ""},
                    "frame TBandFrame is stored with \"object\"; use \"inline\" so that its own description is read"}),
    [](const ::testing::TestParamInfo<Unbuildable>& info) { return std::string(info.param.name); });

TEST_F(DescriptionCheck, ComponentThatIsNoControlIsPlacedInNoControl) {
    const ui::core::test::MapDescriptionSource source(
        {{"TCOMPONENTFORM", std::string("object Form1: TComponentForm\n  object Timer1: TComponent\n  end\nend\n")}});
    TComponentForm form(&Application);
    try {
        ui::core::TReader(StandardClasses(), source).Load(form);
        FAIL() << "loaded without an error";
    } catch (const EReadError& error) {
        ui::core::test::ExpectLocation(error, {"TCOMPONENTFORM", {2, 3}, "Form1.Timer1", ""});
        EXPECT_EQ(error.Message(), "TComponent is not a control and cannot be placed in Form1");
    }
}

// Values checked only, for what no window here shows, at each end of their range.
TEST_F(DescriptionCheck, CheckedValuesMayBeAnyOfTheirRange) {
    // These are the accepted neighbours of the refused values above: 0 and 1001 fail for
    // TextHeight while 1 and 1000 pass, and 0 fails for ItemHeight while 1 passes.
    for (const std::string& form : {WithFormLine("TextHeight = 1"), WithFormLine("TextHeight = 1000"),
                                    WithListBoxLine("ItemHeight = 1"), WithListBoxLine("ItemHeight = 255")}) {
        // The loaded form is deleted at once, as only the absence of an error counts. The
        // description is printed on failure to tell which of the four it was.
        EXPECT_NO_THROW(Load(form)) << form;
    }
}

// The font the window draws its text with, as the system made it.
TEXTMETRICW FontMetrics(HWND window) {
    // A device context from GetDC does not come with the control's font selected, so the font is
    // asked of the window and selected before measuring. The metrics describe the font the system
    // really chose, which may differ from the one requested.
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The old font goes back before the context is released, so the control's font, which this
    // function does not own, does not stay selected.
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return metrics;
}

// The colour the window erases its background with, over one that no case expects.
COLORREF BackgroundColor(HWND window) {
    // The window paints into a small bitmap in memory, so the result does not depend on the window
    // being visible or uncovered.
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    // Made compatible with the screen, not with `dc`: a new memory context holds a monochrome
    // bitmap, and one made to match it could not hold colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    // Marks the pixel that is read back. If the window erased nothing, RGB(1, 2, 3) would come
    // back and the black cases would fail, where a blank bitmap might have passed for black.
    SetPixel(dc, 1, 1, RGB(1, 2, 3));
    SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const COLORREF color = GetPixel(dc, 1, 1);
    // A bitmap cannot be deleted while it is selected into a context, so the old one is put back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return color;
}

// One description pair that must load, a probe to run on the form once its windows exist, and the
// probe's expected answer. Weights, flags, colours and lengths are all given as long so that one
// table can hold them.
struct StoredValue {
    const char* name;
    std::string form;
    std::string frame;
    std::function<long(TBandForm&)> shown;  // what the form's windows show of the value
    long expected;
};

void PrintTo(const StoredValue& value, std::ostream* out) { *out << value.name; }

class StoredValueEffect : public DescriptionCheck, public ::testing::WithParamInterface<StoredValue> {};

TEST_P(StoredValueEffect, ReachesTheWindow) {
    const StoredValue& value = GetParam();
    // Keeps the form alive until the probe is done, since the probe sends messages to its windows.
    const auto form = Load(value.form, value.frame);
    // Makes the windows, which loading alone does not. Show is not called, so whether the form is
    // visible afterwards comes from its stored value.
    form->CreateNew();
    EXPECT_EQ(value.shown(*form), value.expected);
}

// The font the list box was given, as it was asked for.
LOGFONTW ListBoxLogFont(TBandForm& form) {
    // GetObjectW returns the font's description as it was requested, while the text metrics tell
    // what the system picked for it. A face name of 31 times "x" can be read back this way
    // whatever font stands in for it.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(form.ListBox1->Handle(), WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font;
}
long ListBoxFontWeight(TBandForm& form) { return FontMetrics(form.ListBox1->Handle()).tmWeight; }
// The metrics mark an italic font with some nonzero value, not necessarily 1; the comparison turns
// it into the 1 that the table expects. The underline and strike-out probes do the same.
long ListBoxFontItalic(TBandForm& form) { return FontMetrics(form.ListBox1->Handle()).tmItalic != 0; }
long ListBoxFontUnderlined(TBandForm& form) { return FontMetrics(form.ListBox1->Handle()).tmUnderlined != 0; }
long ListBoxFontStruckOut(TBandForm& form) { return FontMetrics(form.ListBox1->Handle()).tmStruckOut != 0; }
// The charset the window's font asks for: on a system whose own charset is
// ANSI, the font made for DEFAULT_CHARSET is ANSI too.
long ListBoxFontCharset(TBandForm& form) { return ListBoxLogFont(form).lfCharSet; }
long ListBoxFontNameLength(TBandForm& form) {
    // The count stops at LF_FACESIZE, 32, so a name that lost its terminating NUL would give 32
    // and not the expected 31, and nothing past the array is read.
    return static_cast<long>(wcsnlen(ListBoxLogFont(form).lfFaceName, LF_FACESIZE));
}
long FormBackground(TBandForm& form) { return static_cast<long>(BackgroundColor(form.Handle())); }
// The frame's description stores no colour, so the black expected here can come only from the form
// around it.
long FrameBackground(TBandForm& form) { return static_cast<long>(BackgroundColor(form.Frame21->Handle())); }
long FormShown(TBandForm& form) { return IsWindowVisible(form.Handle()) != FALSE; }

// The height at the stored DPI that the cool bar takes back when its alignment is undone.
long CoolBarHeightUnaligned(TBandForm& form) {
    // The cool bar is first released from its alignment, which gives it back its explicit bounds,
    // and its window is measured after that. The window's height is in pixels at the current DPI,
    // so Unapply converts it back to stored units: at a scale of 3/2, a stored 40 would be 60
    // pixels and come back as 40.
    TCoolBar& bar = *form.Frame21->CoolBar1;
    bar.SetAlign(TAlign::alNone);
    RECT window;
    GetWindowRect(bar.Handle(), &window);
    return bar.Scale().Unapply(window.bottom - window.top);
}

// White is stored once by name and once as 16777215, which is 255 in each of the three channels
// and the highest number accepted. In ExplicitHeight the cool bar stores both Height = 33 and
// ExplicitHeight = 40; expecting 40 shows that the explicit height wins once the alignment is
// undone. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, StoredValueEffect,
    ::testing::Values(
        StoredValue{"FontStyleBold", WithListBoxLine("Font.Style = [fsBold]"), StoredFrame, ListBoxFontWeight, FW_BOLD},
        StoredValue{"FontStyleItalic", WithListBoxLine("Font.Style = [fsItalic]"), StoredFrame, ListBoxFontItalic, 1},
        StoredValue{"FontStyleUnderline", WithListBoxLine("Font.Style = [fsUnderline]"), StoredFrame,
                    ListBoxFontUnderlined, 1},
        StoredValue{"FontStyleStrikeOut", WithListBoxLine("Font.Style = [fsStrikeOut]"), StoredFrame,
                    ListBoxFontStruckOut, 1},
        StoredValue{"FontCharsetAnsi", WithListBoxLine("Font.Charset = ANSI_CHARSET"), StoredFrame, ListBoxFontCharset,
                    ANSI_CHARSET},
        StoredValue{"FontCharsetSymbol", WithListBoxLine("Font.Charset = SYMBOL_CHARSET"), StoredFrame,
                    ListBoxFontCharset, SYMBOL_CHARSET},
        StoredValue{"FontNameOf31Characters", WithListBoxLine("Font.Name = \"" + std::string(31, 'x') + "\""),
                    StoredFrame, ListBoxFontNameLength, 31},
        StoredValue{"ColorBlack", WithFormColor("clBlack"), StoredFrame, FormBackground, RGB(0, 0, 0)},
        StoredValue{"ColorWhite", WithFormColor("clWhite"), StoredFrame, FormBackground, RGB(255, 255, 255)},
        StoredValue{"ColorBtnText", WithFormColor("clBtnText"), StoredFrame, FormBackground,
                    static_cast<long>(GetSysColor(COLOR_BTNTEXT))},
        StoredValue{"ColorNumberWhite", WithFormColor("16777215"), StoredFrame, FormBackground, RGB(255, 255, 255)},
        StoredValue{"FrameShowsTheFormsColor", WithFormColor("clBlack"), StoredFrame, FrameBackground, RGB(0, 0, 0)},
        StoredValue{"FormVisible", WithFormLine("Visible = True"), StoredFrame, FormShown, 1},
        StoredValue{"FormNotVisible", WithFormLine("Visible = False"), StoredFrame, FormShown, 0},
        StoredValue{"ExplicitHeight", Form("Frame21.ComboBox1"),
                    With(StoredFrame, "    Height = 33\n", "    ExplicitHeight = 40"), CoolBarHeightUnaligned, 40}),
    [](const ::testing::TestParamInfo<StoredValue>& info) { return std::string(info.param.name); });

// Any other windowed control of the form may ride in a band: it moves into the cool bar.
TEST_F(DescriptionCheck, BandMayCarryAnOrdinaryControlOfTheForm) {
    // The list box is stored as a child of the form, and the band of the frame inside that form
    // names it; the band's claim decides the parent.
    const auto form = Load(Form("ListBox1"));
    form->CreateNew();
    // The control's parent and its window's parent are checked separately, as one could change
    // without the other.
    EXPECT_EQ(form->ListBox1->Parent(), form->Frame21->CoolBar1);
    EXPECT_EQ(GetParent(form->ListBox1->Handle()), form->Frame21->CoolBar1->Handle());
}

// Covers in code what the error cases cover in descriptions. The frame holds CoolBar1, so the
// frame may not go into itself, into that cool bar, or into one of its bands; each would close a
// circle of parents.
TEST_F(DescriptionCheck, NoControlGoesInsideItself) {
    const auto form = Load(Form("Frame21.ComboBox1"));
    TBandFrame& frame = *form->Frame21;
    EXPECT_THROW(frame.SetParent(&frame), std::invalid_argument);
    EXPECT_THROW(frame.SetParent(frame.CoolBar1), std::invalid_argument);
    // A refused call must leave things as they were: the frame is still in the form, and below,
    // the band still carries its combo box.
    EXPECT_EQ(frame.Parent(), form.get());
    EXPECT_THROW(form->Frame21->CoolBar1->Bands().Band(0).SetControl(&frame), std::invalid_argument);
    EXPECT_EQ(frame.CoolBar1->Bands().Band(0).Control(), frame.ComboBox1);
}

}  // namespace
}  // namespace test
