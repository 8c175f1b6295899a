// A stored list of lines replaces the lines a control has: a frame
// instance's Items go over the frame's own, not after them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "ApplicationOnce.h"
#include "ComboBox.h"
#include "Form.h"
#include "Frame.h"
#include "MapDescriptionSource.h"
#include "MemberTable.h"
#include "Reader.h"
#include "StandardClasses.h"

namespace test {
namespace {

using namespace ui::win;

class TLinesFrame : public TFrame {
    UI_DECLARE_CLASS()
public:
    using TFrame::TFrame;
    // The name registered here is the object's name in both descriptions, and it ties the combo
    // box read from them to the pointer the test follows.
    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Field("ComboBox1", ComboBox1);
        TFrame::DeclareMembers(members);
    }

    TComboBox* ComboBox1 = nullptr;
};
UI_DEFINE_CLASS(TLinesFrame, TFrame)

class TLinesForm : public TForm {
    UI_DECLARE_CLASS()
public:
    using TForm::TForm;
    void DeclareMembers(ui::core::TMemberTable& members) override {
        // Matches the name of the inline frame in FormDescription.
        members.Field("Frame21", Frame21);
        TForm::DeclareMembers(members);
    }

    TLinesFrame* Frame21 = nullptr;
};
UI_DEFINE_CLASS(TLinesForm, TForm)

// clang-format off
const char FrameDescription[] = R"(object LinesFrame: TLinesFrame
  object ComboBox1: TComboBox
    Items = ("the frame's")
  end
end
)";

// The inherited entry changes the ComboBox1 that the frame's own description creates. Its two
// lines differ from the frame's one, so adding instead of replacing would give three lines and be
// noticed.
const char FormDescription[] = R"(object LinesForm: TLinesForm
  inline Frame21: TLinesFrame
    inherited ComboBox1: TComboBox
      Items = ("the instance's" "second")
    end
  end
end
)";
// clang-format on

TEST(StoredLines, AnInstancesItemsReplaceTheFramesOwn) {
    InitializeApplicationOnce();
    // The descriptions are keyed by class name in capitals: TLinesFrame is found as TLINESFRAME.
    const ui::core::test::MapDescriptionSource source(
        {{"TLINESFRAME", FrameDescription}, {"TLINESFORM", FormDescription}});
    auto form = std::make_unique<TLinesForm>(&Application);
    form->Create(ui::core::TReader(StandardClasses(), source));
    const ui::core::TStrings& items = form->Frame21->ComboBox1->Items();
    std::vector<std::string> lines;
    for (int i = 0; i < items.Count(); ++i) lines.push_back(items.Get(i));
    // Comparing whole vectors checks the count and the order as well as the texts, so a leftover
    // "the frame's" at either end fails the test.
    EXPECT_EQ(lines, (std::vector<std::string>{"the instance's", "second"}));
}

}  // namespace
}  // namespace test
