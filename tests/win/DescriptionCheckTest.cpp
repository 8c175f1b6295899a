// Descriptions that parse but describe what the controls cannot be: each is
// a read error that says what and where, before any window exists.

#include <gtest/gtest.h>

#include <windows.h>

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

class TBandFrame : public TFrame {
    UI_DECLARE_CLASS()
public:
    using TFrame::TFrame;
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("CoolBar1", CoolBar1);
        members.Field("ComboBox1", ComboBox1);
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
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("ListBox1", ListBox1);
        members.Field("Frame21", Frame21);
        TForm::DeclareMembers(members);
    }

    TListBox* ListBox1 = nullptr;
    TBandFrame* Frame21 = nullptr;
};
UI_DEFINE_CLASS(TBandForm, TForm)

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

class DescriptionCheck : public ::testing::Test {
public:
    static void SetUpTestSuite() { InitializeApplicationOnce(); }

protected:
    std::unique_ptr<TBandForm> Load(const std::string& form, const std::string& frame = StoredFrame) const {
        const ui::core::test::MapDescriptionSource source({{"TBANDFORM", form}, {"TBANDFRAME", frame}});
        auto root = std::make_unique<TBandForm>(&Application);
        ui::core::TReader(StandardClasses(), source).Load(*root);
        return root;
    }
};

struct Unbuildable {
    const char* name;
    std::string form;
    std::string frame;
    TReadErrorLocation expected;
    const char* message;
};

void PrintTo(const Unbuildable& unbuildable, std::ostream* out) { *out << unbuildable.name; }

class UnbuildableDescription : public DescriptionCheck, public ::testing::WithParamInterface<Unbuildable> {};

TEST_P(UnbuildableDescription, IsAReadErrorSayingWhatAndWhere) {
    const Unbuildable& bad = GetParam();
    try {
        Load(bad.form, bad.frame);
        FAIL() << "loaded without an error";
    } catch (const EReadError& error) {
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
        Unbuildable{"FormNotScaled",
                    With(Form("Frame21.ComboBox1"), "object Form1: TBandForm\n", "  Scaled = False"),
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

// Any other windowed control of the form may ride in a band: it moves into the cool bar.
TEST_F(DescriptionCheck, BandMayCarryAnOrdinaryControlOfTheForm) {
    const auto form = Load(Form("ListBox1"));
    form->CreateNew();
    EXPECT_EQ(form->ListBox1->Parent(), form->Frame21->CoolBar1);
    EXPECT_EQ(GetParent(form->ListBox1->Handle()), form->Frame21->CoolBar1->Handle());
}

TEST_F(DescriptionCheck, NoControlGoesInsideItself) {
    const auto form = Load(Form("Frame21.ComboBox1"));
    TBandFrame& frame = *form->Frame21;
    EXPECT_THROW(frame.SetParent(&frame), std::invalid_argument);
    EXPECT_THROW(frame.SetParent(frame.CoolBar1), std::invalid_argument);
    EXPECT_EQ(frame.Parent(), form.get());
    EXPECT_THROW(form->Frame21->CoolBar1->Bands().Band(0).SetControl(&frame), std::invalid_argument);
    EXPECT_EQ(frame.CoolBar1->Bands().Band(0).Control(), frame.ComboBox1);
}

}  // namespace
}  // namespace test
