// Wherever the cool bar applies its band's settings, the combo box shows at
// its stored place: the band's header as wide as the combo box's left edge,
// and the combo box as wide as stored.

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <functional>

#include "Form.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "Reader.h"
#include "ResourceDescriptionSource.h"
#include "StandardClasses.h"

namespace test {
namespace {

// Left and width of the combo box's window in the cool bar, and the band's header.
std::array<LONG, 3> Placement(TFrame2& frame) {
    RECT combo;
    GetWindowRect(frame.ComboBox1->Handle(), &combo);
    MapWindowPoints(nullptr, frame.CoolBar1->Handle(), reinterpret_cast<POINT*>(&combo), 2);
    REBARBANDINFOW band{};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_HEADERSIZE;
    SendMessageW(frame.CoolBar1->Handle(), RB_GETBANDINFOW, 0, reinterpret_cast<LPARAM>(&band));
    return {combo.left, combo.right - combo.left, static_cast<LONG>(band.cxHeader)};
}

struct ApplyCase {
    const char* name;
    std::function<void(TForm1&)> apply;
    bool focusStays = true;
};

class BandApplied : public MainWindowFixture, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(BandApplied, KeepsTheComboBoxAtItsStoredPlaceAndTheFocusInIt) {
    Start();
    TFrame2& frame = *form->Frame21;
    GetParam().apply(*form);
    Settle();
    EXPECT_EQ(Placement(frame), (std::array<LONG, 3>{11, 124, 11}));
    if (GetParam().focusStays) {
        EXPECT_EQ(GetFocus(), frame.ComboBox1->EditHandle());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandApplied,
    ::testing::Values(ApplyCase{"AfterLoadingAndCreation", [](TForm1&) {}},
                      // The focused edit goes with the cool bar's window, and no window has the focus to hand back.
                      ApplyCase{"CoolBarRecreation", [](TForm1& form) { form.Frame21->CoolBar1->RecreateWnd(); },
                                false},
                      ApplyCase{"ComboBoxRecreation", [](TForm1& form) { form.Frame21->ComboBox1->RecreateWnd(); }},
                      ApplyCase{"BandUpdateWithTheSameValues",
                                [](TForm1& form) {
                                    ui::win::TCoolBand& band = form.Frame21->CoolBar1->Bands().Band(0);
                                    band.SetWidth(band.Width());
                                }},
                      ApplyCase{"BandChange",
                                [](TForm1& form) {
                                    ui::win::TCoolBand& band = form.Frame21->CoolBar1->Bands().Band(0);
                                    band.SetMinHeight(band.MinHeight() + 4);
                                }}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return info.param.name; });

// A band wider than its control leaves the rest empty; a narrower one cuts
// the control short at 4 pixels before its end, as the rebar leaves a child.
TEST_F(MainWindowFixture, TheComboBoxKeepsItsWidthInAWiderBandAndShrinksInANarrowerOne) {
    Start();
    TFrame2& frame = *form->Frame21;
    const struct {
        int frameWidth;
        std::array<LONG, 3> placement;
    } cases[] = {{200, {11, 124, 11}}, {100, {11, 85, 11}}, {139, {11, 124, 11}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frameWidth) + " wide");
        frame.SetBounds(frame.Left(), frame.Top(), c.frameWidth, frame.Height());
        Settle(20);
        EXPECT_EQ(Placement(frame), c.placement);
    }
}

// The frame's own description, shown on its own: 11 + 305 + 4 = 320.
TEST_F(MainWindowFixture, TheFramesOwnDescriptionShowsTheComboBoxAtItsStoredPlace) {
    ui::win::TForm host(&ui::win::Application);
    host.SetClientSize(400, 100);
    auto* frame = new TFrame2(&host);
    ui::core::TReader(ui::win::StandardClasses(), ui::win::ExecutableDescriptions()).Load(*frame);
    frame->SetParent(&host);
    host.CreateNew();
    host.Show();
    Settle();
    EXPECT_EQ(Placement(*frame), (std::array<LONG, 3>{11, 305, 11}));
}

}  // namespace
}  // namespace test
