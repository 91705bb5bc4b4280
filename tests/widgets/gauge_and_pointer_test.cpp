// The pad-quality gauge's marker over the whole range of the meter on both pages, at device pixel
// ratios 1 and 2; and the pointer taking over from the keyboard (the focus mark goes, what lies
// under the pointer is chosen).
#include <gtest/gtest.h>

#include <QFile>
#include <QWindow>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "device/pad_quality.h"
#include "pc/key_capture.h"
#include "pc/pc_block.h"
#include "shell_rig.h"
#include "support/child_test.h"

namespace zx {
namespace {

using testing::Click;
using testing::MarkPixels;
using testing::Mid;
using testing::MoveTo;
using testing::PointAt;
using testing::Press;
using testing::Release;
using testing::InChild;
using testing::ShellRig;

// ---- The gauge

constexpr char kLargeScreen[] = R"({"screens": [{"name": "large", "width": 2400, "height": 1800, "dpr": 1.0}]})";

// The current test again in a child at the Qt scale factor `factor`, on one offscreen screen large
// enough for the window at that factor.
::testing::AssertionResult PassesInChildAt(const QString& factor) {
    testing::TempDir dir;
    return testing::PassesInChild(testing::OffscreenScreens(dir, kLargeScreen),
                                  testing::Env({{"QT_SCALE_FACTOR", factor}}));
}

// The device rows of the composed page that are white all across the bar: the marker's.
std::vector<int> WhiteRows(const QImage& buffer, const PageRect& bar) {
    const int ratio = qRound(buffer.devicePixelRatio());
    const QRgb white = qRgb(255, 255, 255);
    std::vector<int> rows;
    for (int y = 0; y < buffer.height(); ++y) {
        bool all = true;
        for (int x = bar.left * ratio; all && x < bar.right * ratio; ++x) all = buffer.pixel(x, y) == white;
        if (all) rows.push_back(y);
    }
    return rows;
}

// The device rows of the marker whose lower edge stands `edge` page rows below the bar's top.
std::vector<int> MarkerRows(const PageRect& bar, int edge, int ratio) {
    std::vector<int> rows;
    for (int y = (bar.top + edge - 2) * ratio; y < (bar.top + edge) * ratio; ++y) rows.push_back(y);
    return rows;
}

struct GaugePage {
    const char* name;
    SkinPage* page;
    PageRect bar;
};

class GaugeMarker : public ::testing::TestWithParam<int> {};

// Each value in turn, from the one before, through the meter's own repaint: its marker stands
// where the value puts it, the same rows below the bar's top on both pages, and the picture is
// the one a whole page painted at that value shows, with no stroke of the value before.
TEST_P(GaugeMarker, StandsWhereTheValuePutsItOnBothPagesAndLeavesNothingBehind) {
    const int ratio = GetParam();
    if (ratio != 1 && !InChild()) {
        EXPECT_TRUE(PassesInChildAt(QString::number(ratio)));
        return;
    }
    ASSERT_EQ(kPadQualityLowest, PadQualityFromAverage(0));
    ASSERT_EQ(kPadQualityHighest, PadQualityFromAverage(255));
    ASSERT_EQ(pc::GaugeRect.Height(), 128);
    ASSERT_EQ(ps3::GaugeRect.Height(), 128);

    ShellRig rig(false);
    rig.Start();
    ASSERT_EQ(rig.main->PageOf<PcPage>().devicePixelRatioF(), qreal(ratio));
    struct Step {
        int value;
        int edge;  // the marker's lower edge, in rows below the bar's top: 128 - 128 * (value + 50) / 150
    };
    // Up and down the range, the high values right after low ones and back.
    const Step steps[] = {{-50, 128}, {188, -75}, {0, 86},   {101, 0},   {100, 0},   {99, 1},   {150, -42},
                          {102, -1},  {-49, 128}, {187, -74}, {50, 43},  {188, -75}, {-50, 128}};
    const std::vector<GaugePage> pages{{"PC", &rig.main->PageOf<PcPage>(), pc::GaugeRect},
                                       {"PS3", &rig.main->PageOf<Ps3Page>(), ps3::GaugeRect}};
    for (const GaugePage& g : pages) {
        g.page == &rig.main->PageOf<PcPage>() ? rig.main->ShowPage(MainWindow::kPcPage) : rig.main->ShowPage(MainWindow::kPs3Page);
        g.page->RepaintNow();
        const testing::PaintMirror window(*g.page);
        for (const Step& s : steps) {
            const int before = g.page->Meter().MeterValue;
            // Whatever the last value drew is on the page, as after any paint of the whole page.
            g.page->RepaintNow();
            g.page->ShowPadQuality(s.value);
            ASSERT_EQ(g.page->Meter().MeterValue, s.value);
            const QImage changed = window.Picture().copy();
            const std::vector<int> rows = WhiteRows(changed, g.bar);
            EXPECT_EQ(rows, MarkerRows(g.bar, s.edge, ratio)) << g.name << " page, " << before << " to " << s.value;
            EXPECT_TRUE(changed == g.page->ComposedPicture())
                << g.name << " page, " << before << " to " << s.value << ": the meter's repaint left something behind";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, GaugeMarker, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

// ---- The pointer after keyboard use

void Key(QWindow* window, Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(window, key, mods); }

int SlotNamed(std::string_view control) {
    for (int slot = 0; slot < kPcSlotCount; ++slot)
        if (PcSlots[slot].control == control) return slot;
    ADD_FAILURE() << "no label " << control;
    return 0;
}

// The label highlight's colour inside a label's top-left corner, clear of its text.
bool Highlighted(const QImage& image, int slot) {
    const PageRect& r = PcSlots[slot].labelRect;
    const pc::Rgb c = pc::kSelectionHighlightColour;
    return image.pixel(r.left + 2, r.top + 2) == qRgb(c.red, c.green, c.blue);
}

// Tab, a click on Start (its capture starts), Backspace (the key cleared, the capture over): the
// pointer's label stays selected, the focused one is not, and a second click captures again.
// Either with the pointer brought onto Start after the Tab, or resting on it since before.
TEST(PointerAfterKeyboard, TabClickStartBackspaceKeepsStartSelectedAndTheNextClickCapturesAgain) {
    struct Road {
        const char* name;
        bool restsOnStart;  // the pointer came onto Start before the Tab
    };
    for (const Road road : {Road{"pointer brought onto Start", false}, Road{"pointer resting on Start", true}}) {
        ShellRig rig(false);
        rig.Start();
        auto& pc = rig.main->PageOf<PcPage>();
        QWindow* window = rig.main->windowHandle();
        ASSERT_NE(window, nullptr);
        const int start = SlotNamed("Start");
        const QPoint onStart = Mid(PcSlots[start].labelRect);
        if (road.restsOnStart) PointAt(&pc, onStart);

        Key(window, Qt::Key_Tab);
        ASSERT_TRUE(pc.FocusMarkShown()) << road.name;
        const int focused = pc.SelectedSlot();
        ASSERT_NE(focused, start) << road.name << ": the first Tab selects another label";
        ASSERT_EQ(pc.ItemOfSlot(focused), pc.FocusedItem()) << road.name;

        if (!road.restsOnStart) PointAt(&pc, onStart);
        Click(&pc, onStart);
        ASSERT_TRUE(pc.CaptureActive()) << road.name;
        ASSERT_EQ(pc.SelectedSlot(), start) << road.name;

        Key(window, Qt::Key_Backspace);
        EXPECT_FALSE(pc.CaptureActive()) << road.name;
        EXPECT_EQ(rig.PcModel().MainKey(start), 0) << road.name << ": Backspace cleared the key";
        EXPECT_EQ(pc.SelectedSlot(), start) << road.name << ": the pointer is still on Start";
        EXPECT_EQ(pc.HintText(), SelectHintText) << road.name;
        EXPECT_TRUE(Highlighted(pc.ComposedPicture(), start)) << road.name;
        EXPECT_FALSE(Highlighted(pc.ComposedPicture(), focused)) << road.name;
        EXPECT_FALSE(pc.FocusMarkShown()) << road.name;
        EXPECT_EQ(MarkPixels(pc.ComposedPicture(), PcSlots[focused].labelRect), 0) << road.name;

        Click(&pc, onStart);
        EXPECT_TRUE(pc.CaptureActive()) << road.name << ": the second click on Start";
        EXPECT_EQ(pc.SelectedSlot(), start) << road.name;
        EXPECT_EQ(pc.LabelText(start), "???") << road.name;
        Key(window, Qt::Key_Escape);
        ASSERT_FALSE(pc.CaptureActive()) << road.name;

        // The next Tab brings the mark back, and the keyboard's label is selected again.
        Key(window, Qt::Key_Tab);
        EXPECT_TRUE(pc.FocusMarkShown()) << road.name;
        ASSERT_GE(pc.FocusedItem(), 0) << road.name;
        EXPECT_GT(MarkPixels(pc.ComposedPicture(), pc.Item(pc.FocusedItem()).rect), 20) << road.name;
        EXPECT_EQ(pc.ItemOfSlot(pc.SelectedSlot()), pc.FocusedItem()) << road.name;
        EXPECT_TRUE(Highlighted(pc.ComposedPicture(), pc.SelectedSlot())) << road.name;
    }
}

// On either page a move of the pointer or a press hides the mark until the next Tab; a move to
// where the pointer already stands (what the window system sends when a page appears under a
// resting pointer) is no pointer use.
TEST(PointerAfterKeyboard, PointerUseHidesTheMarkOnBothPagesUntilTheNextTab) {
    enum class Use { MoveAway, Press, SamePointAgain };
    struct Case {
        const char* name;
        bool ps3;
        Use use;
        bool hides;
    };
    const Case cases[] = {
        {"PC, a move", false, Use::MoveAway, true},
        {"PC, a press", false, Use::Press, true},
        {"PC, the same point again", false, Use::SamePointAgain, false},
        {"PS3, a move", true, Use::MoveAway, true},
        {"PS3, a press", true, Use::Press, true},
        {"PS3, the same point again", true, Use::SamePointAgain, false},
    };
    for (const Case& c : cases) {
        ShellRig rig(false);
        rig.Start();
        QWindow* window = rig.main->windowHandle();
        ASSERT_NE(window, nullptr);
        SkinPage* page = &rig.main->PageOf<PcPage>();
        // Where the pointer rests: bare skin, or the PS3 page's hint line; nothing to hit.
        QPoint rest(250, 300);
        if (c.ps3) {
            Key(window, Qt::Key_Tab, Qt::ControlModifier);
            page = &rig.main->PageOf<Ps3Page>();
            ASSERT_TRUE(page->isVisible()) << c.name;
            ASSERT_TRUE(QTest::qWaitFor([&] { return page->hasFocus(); })) << c.name;
            rest = QPoint(300, 570);
            ASSERT_LT(rig.main->PageOf<Ps3Page>().Model().IconAt(rest.x(), rest.y()), 0);
            ASSERT_FALSE(ps3::CommandArea.Contains(rest.x(), rest.y()));
        }
        PointAt(page, rest);
        Key(window, Qt::Key_Tab);
        ASSERT_TRUE(page->FocusMarkShown()) << c.name;
        const PageRect item = page->Item(page->FocusedItem()).rect;
        ASSERT_GT(MarkPixels(page->ComposedPicture(), item), 20) << c.name;

        switch (c.use) {
            case Use::MoveAway: MoveTo(page, rest.x() + 10, rest.y()); break;
            case Use::Press:
                Press(page, rest.x(), rest.y());
                Release(page, rest.x(), rest.y());
                break;
            case Use::SamePointAgain: {
                QMouseEvent again(QEvent::MouseMove, QPointF(rest), QPointF(page->mapToGlobal(rest)), Qt::NoButton,
                                  Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(page, &again);
                break;
            }
        }
        EXPECT_EQ(page->FocusMarkShown(), !c.hides) << c.name;
        if (!c.hides) {
            QApplication::processEvents();
            EXPECT_GT(MarkPixels(page->ComposedPicture(), item), 20) << c.name;
            continue;
        }
        // An idle move repaints when the event loop comes to it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return MarkPixels(page->ComposedPicture(), item) == 0; })) << c.name;
        EXPECT_EQ(page->FocusedItem(), -1) << c.name << ": Enter and Space press nothing unseen";

        Key(window, Qt::Key_Tab);
        EXPECT_TRUE(page->FocusMarkShown()) << c.name;
        ASSERT_GE(page->FocusedItem(), 0) << c.name;
        EXPECT_GT(MarkPixels(page->ComposedPicture(), page->Item(page->FocusedItem()).rect), 20) << c.name;
    }
}

}  // namespace
}  // namespace zx
