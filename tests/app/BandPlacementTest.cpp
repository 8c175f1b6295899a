// Wherever the cool bar applies its band's settings, the combo box shows at
// its stored place: the band's header as wide as the combo box's left edge,
// and the combo box as wide as stored.

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <functional>
#include <ostream>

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

using Placed = std::array<LONG, 3>;

// Waits until the combo box is placed as `expected`; the failure shows where it is.
testing::AssertionResult PlacedAt(TFrame2& frame, const Placed& expected) {
    const testing::AssertionResult placed =
        PumpUntil([&] { return Placement(frame) == expected; }, "the combo box at " + testing::PrintToString(expected));
    if (!placed)
        return testing::AssertionFailure()
               << placed.message() << ", but it is at " << testing::PrintToString(Placement(frame));
    return placed;
}

struct ApplyCase {
    const char* name;
    std::function<void(TForm1&)> apply;
    bool focusStays = true;
};

void PrintTo(const ApplyCase& applyCase, std::ostream* out) { *out << applyCase.name; }

// In a frame wider than stored: there a band stretched to the frame would
// make the combo box 200 - 11 - 4 = 185 wide, not its own 124. At the stored
// width the two are the same (11 + 124 + 4 = 139).
constexpr int WideFrame = 200;

class BandApplied : public MainWindowFixture, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(BandApplied, KeepsTheComboBoxAtItsStoredPlaceAndTheFocusInIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TFrame2& frame = *form->Frame21;
    frame.SetBounds(frame.Left(), frame.Top(), WideFrame, frame.Height());
    GetParam().apply(*form);
    EXPECT_TRUE(PlacedAt(frame, {11, 124, 11}));
    if (GetParam().focusStays) {
        EXPECT_EQ(GetFocus(), frame.ComboBox1->EditHandle());
    }
}

// The placement right after the start, before any band is applied again, is
// checked from outside the process at every DPI (MonitorDpiTest).
INSTANTIATE_TEST_SUITE_P(
    Cases, BandApplied,
    ::testing::Values(
        // The focused edit goes with the cool bar's window, and no window has the focus to hand back.
        ApplyCase{"CoolBarRecreation", [](TForm1& form) { form.Frame21->CoolBar1->RecreateWnd(); }, false},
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
// the control short at 4 pixels before its end, as the rebar leaves a child;
// back at the stored width, the control has its whole width again.
TEST_F(MainWindowFixture, TheComboBoxKeepsItsWidthInAWiderBandAndShrinksInANarrowerOne) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TFrame2& frame = *form->Frame21;
    const struct {
        int frameWidth;
        Placed placement;
    } cases[] = {{WideFrame, {11, 124, 11}}, {100, {11, 85, 11}}, {139, {11, 124, 11}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frameWidth) + " wide");
        frame.SetBounds(frame.Left(), frame.Top(), c.frameWidth, frame.Height());
        EXPECT_TRUE(PlacedAt(frame, c.placement));
    }
}

// The frame's own description, shown on its own and widened past its stored
// 320: the combo box keeps its own 305, not the instance's 124, nor the
// 380 - 11 - 4 = 365 of a stretched band.
TEST_F(MainWindowFixture, TheFramesOwnDescriptionShowsTheComboBoxAtItsStoredPlace) {
    ui::win::TForm host(&ui::win::Application);
    host.SetClientSize(400, 100);
    auto* frame = new TFrame2(&host);
    ui::core::TReader(ui::win::StandardClasses(), ui::win::ExecutableDescriptions()).Load(*frame);
    frame->SetParent(&host);
    host.CreateNew();
    host.Show();
    frame->SetBounds(frame->Left(), frame->Top(), 380, frame->Height());
    EXPECT_TRUE(PlacedAt(*frame, {11, 305, 11}));
}

}  // namespace
}  // namespace test
