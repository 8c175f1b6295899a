// A drop-down combo box's list drops into the room its window was given
// beyond its box: the system takes any height above the box's as that room,
// at creation and at each resize. An empty list, as the program's is, shows
// just that room; it must be there for every window the control makes and
// after every resize the library does.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <ostream>

#include "Application.h"
#include "ComboBox.h"
#include "Dpi.h"
#include "Form.h"
#include "HostForm.h"

namespace test {
namespace {

using namespace ui::win;
constexpr int ListLines = 8;  // the lines the library gives a dropped-down list room for

class ComboBoxDropDown : public HostForm {
public:
    void TearDown() override {
        delete secondForm;
        HostForm::TearDown();
    }

    // The system would send it on a move to a monitor of that DPI.
    void MoveToDpi(int dpi) {
        RECT suggested;
        GetWindowRect(form->Handle(), &suggested);
        SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }

    TComboBox& InASecondForm() {
        secondForm = new TForm(&Application);
        auto* combo = new TComboBox(secondForm);
        combo->SetParent(secondForm);
        combo->SetBounds(8, 8, 100, 21);
        secondForm->CreateNew();
        secondForm->Show();
        return *combo;
    }

    TForm* secondForm = nullptr;
};

struct RoomCase {
    const char* name;
    // What happens to the shown combo box; gives the one to look at.
    std::function<TComboBox&(ComboBoxDropDown&, TComboBox&)> after;
};

void PrintTo(const RoomCase& room, std::ostream* out) { *out << room.name; }

class DropDownRoom : public ComboBoxDropDown, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(DropDownRoom, HoldsTheListsLines) {
    auto& shown = Add<TComboBox>(8, 8, 100, 21);
    ASSERT_NO_FATAL_FAILURE(Show());
    TComboBox& combo = GetParam().after(*this, shown);
    const HWND window = combo.Handle();
    // Both Wines answer CB_OKAY (0), where the documented success is nonzero;
    // a message that did not arrive leaves the rectangle empty.
    RECT dropped{};
    SendMessageW(window, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const auto lineHeight = SendMessageW(window, CB_GETITEMHEIGHT, 0, 0);
    ASSERT_GT(lineHeight, 0);
    EXPECT_GE(dropped.bottom - dropped.top, ListLines * lineHeight) << "a line is " << lineHeight << " px high";
}

INSTANTIATE_TEST_SUITE_P(Windows, DropDownRoom,
                         ::testing::Values(RoomCase{"FirstWindow",
                                                    [](ComboBoxDropDown&, TComboBox& c) -> TComboBox& { return c; }},
                                           RoomCase{"Recreated",
                                                    [](ComboBoxDropDown&, TComboBox& c) -> TComboBox& {
                                                        c.RecreateWnd();
                                                        return c;
                                                    }},
                                           RoomCase{"RecreatedForAnotherStyle",
                                                    [](ComboBoxDropDown&, TComboBox& c) -> TComboBox& {
                                                        c.SetStyle(TComboBoxStyle::csDropDownList);
                                                        return c;
                                                    }},
                                           RoomCase{"InASecondFormAfterTheFirstsRecreation",
                                                    [](ComboBoxDropDown& f, TComboBox& c) -> TComboBox& {
                                                        c.RecreateWnd();
                                                        return f.InASecondForm();
                                                    }},
                                           RoomCase{"SizedTallerThanItsBox",
                                                    [](ComboBoxDropDown&, TComboBox& c) -> TComboBox& {
                                                        c.SetBounds(8, 8, 100, 30);
                                                        return c;
                                                    }},
                                           RoomCase{"MovedToAnotherDpi",
                                                    [](ComboBoxDropDown& f, TComboBox& c) -> TComboBox& {
                                                        f.MoveToDpi(144);
                                                        return c;
                                                    }}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) { return info.param.name; });

}  // namespace
}  // namespace test
