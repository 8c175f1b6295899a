// A control's text has one home, its window: a form's caption and a combo
// box's edit text alike are read from the description under the name their
// class gives it, kept while there is no window and across a re-creation,
// and what the system or the user puts in the window is what Text answers.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "Application.h"
#include "ApplicationOnce.h"
#include "ComboBox.h"
#include "Form.h"
#include "ListBox.h"
#include "MapDescriptionSource.h"
#include "MemberTable.h"
#include "ReadError.h"
#include "Reader.h"
#include "StandardClasses.h"
#include "Utf16.h"

namespace test {
namespace {

using namespace ui::win;

class TTextForm : public TForm {
    UI_DECLARE_CLASS()
public:
    using TForm::TForm;
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("ComboBox1", ComboBox1);
        members.Field("ListBox1", ListBox1);
        TForm::DeclareMembers(members);
    }

    TComboBox* ComboBox1 = nullptr;
    TListBox* ListBox1 = nullptr;
};
UI_DEFINE_CLASS(TTextForm, TForm)

// `formLines` and `comboLines` stored among the form's and the combo box's values.
std::string Description(const std::string& formLines, const std::string& comboLines,
                        const std::string& listLines = {}) {
    return "object TextForm: TTextForm\n" + formLines + "  object ComboBox1: TComboBox\n" + comboLines +
           "  end\n  object ListBox1: TListBox\n" + listLines + "  end\nend\n";
}

std::unique_ptr<TTextForm> Load(const std::string& description) {
    InitializeApplicationOnce();
    const ui::core::test::MapDescriptionSource source({{"TTEXTFORM", description}});
    auto form = std::make_unique<TTextForm>(&Application);
    ui::core::TReader(StandardClasses(), source).Load(*form);
    return form;
}

std::string TextOfWindow(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return Narrow(text);
}

// A control with text, and the window that shows it: the combo box shows its text in its edit part.
struct TextCase {
    const char* name;
    const char* stored;  // in the description
    std::function<TWinControl&(TTextForm&)> control;
    std::function<HWND(TTextForm&)> shownIn;
};

void PrintTo(const TextCase& textCase, std::ostream* out) { *out << textCase.name; }

class WindowText : public ::testing::TestWithParam<TextCase> {
protected:
    void SetUp() override {
        form = Load(Description("  Caption = \"stored caption\"\n", "    Text = \"stored text\"\n"));
    }

    TWinControl& Control() const { return GetParam().control(*form); }
    HWND ShownIn() const { return GetParam().shownIn(*form); }

    std::unique_ptr<TTextForm> form;
};

TEST_P(WindowText, StoredValueIsKeptUntilTheWindowShowsIt) {
    const std::string stored = GetParam().stored;
    EXPECT_EQ(Control().Text(), stored);
    form->CreateNew();
    EXPECT_EQ(TextOfWindow(ShownIn()), stored);
    EXPECT_EQ(Control().Text(), stored);
}

TEST_P(WindowText, SetBeforeTheWindowExistsReachesIt) {
    Control().SetText("set early \xC3\xA9");
    EXPECT_FALSE(Control().HandleAllocated());
    form->CreateNew();
    EXPECT_EQ(TextOfWindow(ShownIn()), "set early \xC3\xA9");
}

TEST_P(WindowText, SetOnAWindowShowsAtOnce) {
    form->CreateNew();
    Control().SetText("set late");
    EXPECT_EQ(TextOfWindow(ShownIn()), "set late");
    Control().SetText("");
    EXPECT_EQ(TextOfWindow(ShownIn()), "");
    EXPECT_EQ(Control().Text(), "");
}

// What reaches the window by other means than SetText (the user typing, the
// system) is the text, and a new window gets it.
TEST_P(WindowText, WhatTheWindowGotIsKeptAcrossARecreation) {
    form->CreateNew();
    SetWindowTextW(ShownIn(), L"typed");
    EXPECT_EQ(Control().Text(), "typed");
    const HWND old = Control().Handle();
    Control().RecreateWnd();
    ASSERT_NE(Control().Handle(), old);
    EXPECT_EQ(Control().Text(), "typed");
    EXPECT_EQ(TextOfWindow(ShownIn()), "typed");
}

INSTANTIATE_TEST_SUITE_P(
    Controls, WindowText,
    ::testing::Values(TextCase{"FormCaption", "stored caption", [](TTextForm& f) -> TWinControl& { return f; },
                               [](TTextForm& f) { return f.Handle(); }},
                      TextCase{"ComboBoxText", "stored text", [](TTextForm& f) -> TWinControl& { return *f.ComboBox1; },
                               [](TTextForm& f) { return f.ComboBox1->EditHandle(); }}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Each class stores its text under its own name, and a class that names none stores no text.
struct MisnamedText {
    const char* name;
    std::string description;
    std::string property;
    const char* message;
};

void PrintTo(const MisnamedText& misnamed, std::ostream* out) { *out << misnamed.name; }

class TextStoredUnderAnotherName : public ::testing::TestWithParam<MisnamedText> {};

TEST_P(TextStoredUnderAnotherName, IsAnUnknownProperty) {
    try {
        Load(GetParam().description);
        FAIL() << "loaded without an error";
    } catch (const ui::core::EReadError& error) {
        EXPECT_EQ(error.Location().property, GetParam().property);
        EXPECT_EQ(error.Message(), GetParam().message) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, TextStoredUnderAnotherName,
                         ::testing::Values(MisnamedText{"FormText", Description("  Text = \"x\"\n", ""), "Text",
                                                        "unknown property of TTextForm"},
                                           MisnamedText{"ComboBoxCaption", Description("", "    Caption = \"x\"\n"),
                                                        "Caption", "unknown property of TComboBox"},
                                           MisnamedText{"ListBoxText", Description("", "", "    Text = \"x\"\n"),
                                                        "Text", "unknown property of TListBox"}),
                         [](const ::testing::TestParamInfo<MisnamedText>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace test
