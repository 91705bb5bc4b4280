// The PS3 Setup page in the shell, driven by mouse events on the offscreen platform, with the
// simulated receiver behind it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPaintEvent>
#include <QSignalSpy>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/exit_flow.h"
#include "ps3/ps3_commands.h"
#include "ui/skin/page_geometry.h"
#include "ui/skin/skin_font.h"
#include "shell_rig.h"
#include "support/put_shown.h"
#include "support/trace_lines.h"

namespace zx {
namespace {

using testing::MoveTo;
using testing::Mid;
using testing::Press;
using testing::Release;
using testing::ShellRig;
using Lines = std::vector<std::string>;

// The tests compare whole trace lines, so the result and count fields must match as well as the
// data. A save that writes to the receiver sends this line before its first write.
const char* const kQuiesceLine = "SET value=03F4 index=0000 length=4 data=420B0000 result=0 count=4";
// Closes a save or reload made from the page, and is sent even when a save is refused for an
// incomplete mapping. A save made on the way out must not end with it.
const char* const kEnableLine = "SET value=03F4 index=0000 length=4 data=420C0000 result=0 count=4";
// The index is a position and the value is the code of the button placed there, so R1 (7) sits on
// position 0 and L3 (0) on position 2. Codes 0 to 13 appear once each, which keeps the mapping
// complete, and positions 9 to 13 match the factory block.
const Ps3BlockBytes kOtherBlock{0x07, 0x08, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};

// PageRect is read here with right and bottom exclusive, while QRect's right() and bottom() are
// inclusive. Going through this conversion keeps the two conventions from being mixed by hand.
QRect Q(const PageRect& r) { return ToQRect(r); }

// The simulator exists before the shell starts, so a test can write receiver memory between
// constructing the rig and calling Open, and the connection then loads those bytes. The page
// pointer stays null until Open has run.
struct Ps3Rig : ShellRig {
    explicit Ps3Rig(bool plugged = true) : ShellRig(plugged, SkinSource()) {}

    // Starts the shell, waits for the receiver's settings when one is plugged in, and shows this
    // page with no message and no device exchange recorded yet.
    void Open() {
        Start();
        if (sim.IsPlugged()) {
            ASSERT_TRUE(WaitConnected());
        }
        main->ShowPage(MainWindow::kPs3Page);
        page = &main->PageOf<Ps3Page>();
        ASSERT_TRUE(page->isVisible());
        // Clearing comes last because connecting also talks to the receiver. A test that then
        // finds an empty trace knows that its own actions sent nothing.
        boxes.Clear();
        ClearTrace();
    }
    // Removes the file rather than emptying it. The result is ignored because there may be no file
    // yet, and the tests count on Trace giving no lines in that state.
    void ClearTrace() { std::remove(dir.File("trace.txt").c_str()); }
    Lines Trace() const { return testing::TraceLines(dir.File("trace.txt")); }
    // Reads the mapping out of a snapshot of the simulator's memory, so it shows what the receiver
    // holds whatever the page's model says.
    Ps3BlockBytes DeviceBlock() const {
        const SimMemory m = sim.Memory();
        Ps3BlockBytes b{};
        std::copy_n(m.begin() + mem::kPs3Block, b.size(), b.begin());
        return b;
    }

    void Click(const QPoint& p) {
        Press(page, p.x(), p.y());
        Release(page, p.x(), p.y());
    }
    void Click(const PageRect& r) { Click(Mid(r)); }
    // The indexes used by the tests are 0 for Reset, 1 for Reload, 2 for Default, 3 for Save and 4
    // for Exit.
    void Command(int index) { Click(ps3::Commands[index].rect); }
    // A move with no mouse button held. The hint it may set is painted when the event loop gets
    // to it, as here.
    void Hover(const QPoint& p) {
        // The event is built by hand so that its button state is certain to be empty. sendEvent
        // delivers it at once, and processEvents then lets the queued repaint of the hint happen
        // before the test looks.
        QMouseEvent move(QEvent::MouseMove, p, page->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(page, &move);
        QApplication::processEvents();
    }
    // Press at `from`, move through `via`, release at the last point.
    void Drag(const QPoint& from, std::initializer_list<QPoint> via) {
        Press(page, from.x(), from.y());
        // Starting from the press point means an empty `via` gives a plain press and release in
        // one place.
        QPoint last = from;
        for (const QPoint& p : via) {
            QTest::mouseMove(page, p);
            last = p;
        }
        Release(page, last.x(), last.y());
    }
    // The whole page painted and composed anew: the current state everywhere.
    const QImage& Picture() {
        // repaint() paints before it returns, so the picture is current. The result refers to the
        // page's own picture, which later painting changes, so a test that wants to keep it must
        // take a copy.
        page->repaint();
        return page->ComposedPicture();
    }

    Ps3Page* page = nullptr;
};

// Paint events of a widget: their regions and the command held while each was composed.
class PaintRecorder : public QObject {
public:
    // The recorder filters the page's events and removes itself on destruction, so it must not
    // outlive the page. Declaring it after the rig ensures this, since locals are destroyed in
    // reverse order.
    explicit PaintRecorder(Ps3Page* page) : page_(page) { page->installEventFilter(this); }
    ~PaintRecorder() override { page_->removeEventFilter(this); }
    // An event filter runs before the widget handles the event, so the held command is sampled
    // just ahead of the painting it belongs to. The two vectors grow together and share indexes.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            regions.push_back(static_cast<QPaintEvent*>(e)->region());
            held.push_back(page_->HeldCommand());
        }
        // Returning false passes the event on. With true the page would not paint and the pictures
        // under test would go stale.
        return false;
    }
    // The union forgets how many paints there were and in what order. Tests that care about either
    // look at `regions` directly.
    QRegion All() const {
        QRegion all;
        for (const QRegion& r : regions) all += r;
        return all;
    }
    void Clear() {
        regions.clear();
        held.clear();
    }
    std::vector<QRegion> regions;
    std::vector<int> held;

private:
    Ps3Page* page_;
};

// Pixels of `a` that differ from `b` inside the region.
int Differences(const QImage& a, const QImage& b, const QRegion& region) {
    // The rectangles of a QRegion do not overlap, so a pixel is counted once even when the region
    // was joined from overlapping areas. The loops use <= because QRect's right and bottom are
    // inclusive.
    int n = 0;
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Where the page writes a command's caption over its button (a pixel lower while pressed), with
// the caption's shadow: the page's own pixels there, not the skin's.
QRegion CaptionArea(const PageCommand& c) {
    // The text is measured with the font and centring of the caption rather than taken from the
    // whole button. The margin is wider below and to the right, where the shadow and the pressed
    // offset fall.
    const QRect ink = QFontMetrics(SkinFont(c.captionPixels, true))
                          .boundingRect(Q(c.rect), Qt::AlignCenter, QString::fromLatin1(c.caption));
    return QRegion(ink.adjusted(-1, -1, 3, 3));
}

// Whether every opaque pixel of a full-page layer inside the area, but for `besides`, shows on
// the picture.
bool LayerShows(const QImage& picture, const SkinImage& layer, const PageRect& area, const QRegion& besides = {}) {
    // Counting the opaque pixels keeps the check from passing on nothing: an area that the layer
    // does not cover, or covers with translucent pixels alone, gives false.
    int opaque = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (besides.contains(QPoint(x, y))) continue;
            // A layer's image may be smaller than the page and starts at its offset, so a page
            // point has to be shifted before it is looked up in the image.
            const QPoint at = QPoint(x, y) - layer.Offset();
            // Pixels that are not fully opaque are skipped because blending with what lies beneath
            // would change their colour even when the layer is drawn correctly.
            if (!layer.Pixels().rect().contains(at) || qAlpha(layer.Pixels().pixel(at)) != 255) continue;
            ++opaque;
            if (picture.pixel(x, y) != layer.Pixels().pixel(at)) return false;
        }
    return opaque > 0;
}

// One pure white pixel is enough. Smoothed glyph edges blend with the skin and do not count.
bool HasWhite(const QImage& picture, const PageRect& area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (picture.pixel(x, y) == qRgb(255, 255, 255)) return true;
    return false;
}

// ---- the picture

TEST(Ps3Page, StartsWithoutADeviceShowingTheFactoryScalesAndEveryIconHome) {
    // With no receiver there is no mapping to load, so the icons stay on their palette places and
    // the positions show bare skin.
    Ps3Rig rig(false);
    rig.Open();
    Ps3Page& page = *rig.page;
    const Ps3Settings& model = page.Model();
    EXPECT_EQ(model.IconRects(), HomeRects);
    EXPECT_EQ(model.Sensitivity(), kSensitivityMid);
    EXPECT_EQ(model.FiringIndex(), 3);
    EXPECT_EQ(page.HeldCommand(), -1);
    EXPECT_EQ(page.Drag().DragIcon, -1);
    EXPECT_TRUE(page.HintText().isEmpty());
    EXPECT_TRUE(page.Meter().MeterText.empty());

    const QImage& picture = rig.Picture();
    const QImage& skin = page.Image(ps3::kBackgroundSlot)->Pixels();
    for (std::size_t i = 0; i < kPs3ButtonCount; ++i) {
        // Asking for more than 100 changed pixels demands a drawn icon and not a few stray pixels,
        // while a bare position must match the skin exactly.
        EXPECT_GT(Differences(picture, skin, Q(HomeRects[i])), 100) << "icon " << i << " at home";
        EXPECT_EQ(Differences(picture, skin, Q(PositionRects[i])), 0) << "position " << i << " bare";
    }
    for (int step = 0; step < 3; ++step) {
        const int changed = Differences(picture, skin, Q(ps3::SensitivityRects[step]));
        if (step == 1) {
            // The middle step is the lit one, so its knob layer must be on the picture. The other
            // two steps must look exactly like the skin.
            EXPECT_TRUE(LayerShows(picture, *page.Image(ps3::kKnobSlot + 1), ps3::SensitivityRects[1]));
        } else {
            EXPECT_EQ(changed, 0) << "sensitivity step " << step;
        }
    }
    for (int step = 0; step < kFiringStepCount; ++step) {
        if (step == 3) {
            EXPECT_TRUE(LayerShows(picture, *page.Image(ps3::kStepSlot + 3), ps3::FiringRects[3]));
        } else {
            // Neighbouring firing steps overlap, so the lit step's rectangle is cut out of the
            // others before they are required to match the skin. Without that, the light of step 3
            // would count as a change in the steps next to it.
            const QRegion unlit = QRegion(Q(ps3::FiringRects[step])) - Q(ps3::FiringRects[3]);
            EXPECT_EQ(Differences(picture, skin, unlit), 0) << "firing step " << step;
        }
    }
    for (int i = 0; i < ps3::kCommandCount; ++i) {
        const PageCommand& c = ps3::Commands[i];
        EXPECT_TRUE(LayerShows(picture, *page.Image(ps3::kCommandSlot + i), c.rect, CaptionArea(c))) << i;
        // The caption is left out so that the difference must come from the raised button itself
        // and not from the text written over it.
        EXPECT_GT(Differences(picture, skin, QRegion(Q(c.rect)) - CaptionArea(c)), 0) << "command " << i << " raised";
        // The skin leaves the caption to the page, which writes it in white.
        EXPECT_TRUE(HasWhite(picture, c.rect)) << "command " << i << "'s caption";
    }
    // Value 0: the marker's lower edge at 248 - 128 * 50 / 150 = 206.
    EXPECT_EQ(picture.pixel(719, 205), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(719, 204), qRgb(255, 255, 255));
    // The division drops the fraction: 6400 / 150 gives 42, and 248 - 42 = 206. Row 206 is the
    // first one below the marker, so 204 and 205 are white and 206 is not.
    EXPECT_NE(picture.pixel(719, 206), qRgb(255, 255, 255));
    EXPECT_EQ(Differences(picture, skin, Q(ps3::MeterNumberRect)), 0) << "empty number box";
    EXPECT_EQ(Differences(picture, skin, Q(ps3::HintRect)), 0) << "empty hint line";
    EXPECT_TRUE(rig.boxes.Shown().empty());
}

// A page shown again shows what it draws from now, whatever changed while it was shown or hidden:
// the window never gets an older picture than a full compose.
TEST(Ps3Page, ShownAgainItShowsItsCurrentStateWhateverHappenedMeanwhile) {
    // A case has one step that runs while the page is visible and one that runs after the PC page
    // has taken its place. An unset `changes` would skip the comparison with the picture from
    // before.
    const struct {
        const char* name;
        std::function<void(Ps3Rig&)> whileShown;
        std::function<void(Ps3Rig&)> whileHidden;
        std::optional<bool> changes;  // whether the page looks different from before; unset: either
    } cases[] = {
        {"nothing changed", [](Ps3Rig&) {}, [](Ps3Rig&) {}, false},
        {"changed while hidden", [](Ps3Rig&) {},
         [](Ps3Rig& rig) {
             testing::PutShown(rig.page->Model(), [&](Ps3Shown& s) { s.sensitivity = kSensitivityLow; });
             testing::PutShown(rig.page->Model(), [&](Ps3Shown& s) { s.icons[0] = PositionRects[3]; });
             rig.page->ShowPadQuality(3);  // the meter goes to the visible page only
         },
         true},
        {"part repainted while shown", [](Ps3Rig& rig) { rig.Hover({642, 560}); }, [](Ps3Rig&) {}, true},
        {"part repainted, then changed while hidden", [](Ps3Rig& rig) { rig.Hover({642, 560}); },
         [](Ps3Rig& rig) { rig.page->Model().SetFiringIndex(0); }, true},
        {"a step taken while shown, undone while hidden",
         [](Ps3Rig& rig) {
             // The step is changed and painted, so the window really holds the picture of step 0
             // when the page is hidden. The model then goes back to the factory step unseen, and
             // the page must not come back with the old step 0 picture.
             rig.page->Model().SetFiringIndex(0);
             QRect scale;
             for (const PageRect& r : ps3::FiringRects) scale |= Q(r);
             rig.page->repaint(scale);
         },
         [](Ps3Rig& rig) { rig.page->Model().SetFiringIndex(kFactoryFiringIndex); }, false},
    };
    for (const auto& c : cases) {
        Ps3Rig rig(false);
        rig.Open();
        // A copy is needed because the page goes on composing into its own picture. The mirror on
        // the next line is attached before the case changes anything.
        const QImage before = rig.page->ComposedPicture().copy();
        const testing::PaintMirror window(*rig.page);
        c.whileShown(rig);
        rig.main->ShowPage(MainWindow::kPcPage);
        c.whileHidden(rig);
        rig.main->ShowPage(MainWindow::kPs3Page);
        const QImage shown = window.Picture().copy();
        // What reached the window must equal the page's full composition. This holds for every
        // case, including those that end up looking as they did before.
        EXPECT_EQ(shown, rig.page->ComposedPicture()) << c.name;
        if (c.changes) {
            EXPECT_EQ(shown != before, *c.changes) << c.name;
        }
    }
}

// The meter pads to three digits, so 42 is written as 042. Hovering over bare skin brings up the
// default hint, which gives the hint line some text to be checked.
TEST(Ps3Page, TextsAreWhiteOnTheSkin) {
    Ps3Rig rig(false);
    rig.Open();
    rig.page->ShowPadQuality(42);
    EXPECT_EQ(rig.page->Meter().MeterText, "042");
    rig.Hover({300, 450});
    EXPECT_EQ(rig.page->HintText(), ps3::DefaultHint);
    const QImage& picture = rig.Picture();
    EXPECT_TRUE(HasWhite(picture, ps3::MeterNumberRect));
    EXPECT_TRUE(HasWhite(picture, ps3::HintRect));
}

TEST(Ps3Page, AHeldButtonShowsTheSkinsPressedLookUntilItsCommandHasFinished) {
    Ps3Rig rig(false);
    rig.Open();
    const QImage& skin = rig.page->Image(ps3::kBackgroundSlot)->Pixels();
    // Command 3 is Save. Without a receiver it answers with a message, so the effect of the
    // release can be seen without any device traffic.
    const QPoint save = Mid(ps3::Commands[3].rect);
    Press(rig.page, save.x(), save.y());
    EXPECT_EQ(rig.page->HeldCommand(), 3);
    // The skin itself carries the pressed look, and the raised button is a layer on top of it.
    // While the button is held that layer is left out, so outside the caption the picture equals
    // the bare skin.
    EXPECT_EQ(Differences(rig.Picture(), skin, QRegion(Q(ps3::Commands[3].rect)) - CaptionArea(ps3::Commands[3])), 0);
    // Save's neighbour, Exit, keeps its raised layer, so the press affects the held button and not
    // the whole row. Picture() has just repainted, so the composed picture can be read directly.
    EXPECT_GT(Differences(rig.page->ComposedPicture(), skin, Q(ps3::Commands[4].rect)), 0);

    // Released over the device picture: the command still runs.
    PaintRecorder paints(rig.page);
    // The command is chosen by the press. Where the pointer is at the release does not cancel it.
    Release(rig.page, 250, 400);
    EXPECT_EQ(rig.boxes.Shown(), Lines{ps3::NoDeviceSaveText});
    EXPECT_EQ(rig.page->HeldCommand(), -1);
    ASSERT_FALSE(paints.held.empty());
    EXPECT_EQ(paints.held.back(), -1) << "the page is repainted once the button is let go";
    EXPECT_TRUE(paints.All().contains(QRect(0, 0, 800, 600)));
    EXPECT_GT(Differences(rig.page->ComposedPicture(), skin, Q(ps3::Commands[3].rect)), 0);
}

TEST(Ps3Page, ACarriedIconGoesUnderTheButtonsAndOverTheOtherIcons) {
    Ps3Rig rig;
    rig.Open();
    const QPoint reset = Mid(ps3::Commands[0].rect);
    Press(rig.page, Mid(PositionRects[7]).x(), Mid(PositionRects[7]).y());
    // Moving to the middle of Reset puts the carried icon under the button. Each opaque pixel of
    // the button layer outside the caption must still show, which would fail if the icon were
    // drawn last.
    MoveTo(rig.page, reset.x(), reset.y());
    const QImage& picture = rig.Picture();
    EXPECT_TRUE(LayerShows(picture, *rig.page->Image(ps3::kCommandSlot), ps3::Commands[0].rect, CaptionArea(ps3::Commands[0])));

    // Over the Square icon on position 9, R1 shows and Square does not: the middle of the
    // place looks as it does once R1 has been dropped there.
    const QRect inner = Q(PositionRects[9]).adjusted(5, 5, -5, -5);
    const QPoint square = Mid(PositionRects[9]);
    // A carried icon's corner lies 12 pixels left of and above the pointer. Pointing 12 pixels
    // inside the position's corner therefore lays R1 exactly where a drop would put it, and the
    // two pictures can be compared pixel by pixel.
    MoveTo(rig.page, PositionRects[9].left + 12, PositionRects[9].top + 12);
    EXPECT_EQ(rig.page->Model().IconRects()[7], PositionRects[9]);
    EXPECT_EQ(rig.page->Drag().HoverOverlay, 9);
    // The copy preserves the picture of the carry, since the release and the next repaint change
    // the page's own image.
    const QImage carried = rig.Picture().copy(inner);
    Release(rig.page, square.x(), square.y());
    ASSERT_EQ(rig.page->Model().IconRects()[9], HomeRects[9]);
    EXPECT_EQ(rig.Picture().copy(inner), carried);
}

TEST(Ps3Page, APageWithoutItsSkinOnlySwitchesBack) {
    // The folder is declared before the rig so that it is removed after the shell which reads from
    // it is gone.
    testing::TempDir skin;
    // One PS3 image is held back, which is enough to make the page's SetUp fail. The PC images are
    // complete, so there is a working page to switch to. QFile::copy does not overwrite, so a name
    // found in both lists does no harm.
    for (const std::string n : ps3::Ps3Images)
        if (n != "ps3_icon_left") QFile::copy(QString::fromStdString(":/skin/" + n + ".png"), QString::fromStdString(skin.File(n + ".png")));
    for (const std::string n : pc::PcImages)
        QFile::copy(QString::fromStdString(":/skin/" + n + ".png"), QString::fromStdString(skin.File(n + ".png")));
    ShellRig rig(false, SkinSource{QString::fromStdString(skin.Path().string()) + "/"});
    rig.Start();
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page* page = &rig.main->PageOf<Ps3Page>();
    ASSERT_FALSE(page->SetUp());
    const QPoint exit = Mid(ps3::Commands[4].rect), icon = Mid(HomeRects[7]);
    QSignalSpy ended(rig.main.get(), &MainWindow::ended);
    // Exit and an icon are tried in turn, and neither may start anything: the window does not end,
    // no carry begins and the hint stays empty.
    Press(page, exit.x(), exit.y());
    Release(page, exit.x(), exit.y());
    Press(page, icon.x(), icon.y());
    Release(page, 300, 300);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(page->Drag().DragIcon, -1);
    EXPECT_TRUE(page->HintText().isEmpty());
    // The release alone switches the page. No press on the tab comes before it.
    Release(page, Mid(pc::TabRect).x(), Mid(pc::TabRect).y());
    EXPECT_TRUE(rig.main->PageOf<PcPage>().isVisible());
}

// ---- dragging

TEST(Ps3Page, DraggingR1FromPosition7To9SendsSquareHomeAndEmptiesPosition7) {
    Ps3Rig rig;
    rig.Open();
    Ps3Page& page = *rig.page;
    // These two checks establish the starting point: the receiver's factory block is loaded, and
    // each icon lies on the position with its own number.
    ASSERT_EQ(page.Model().Ps3Block(), FactoryPs3Block);
    ASSERT_EQ(page.Model().IconRects(), PositionRects);

    const QPoint from = Mid(PositionRects[7]), to = Mid(PositionRects[9]);
    Press(&page, from.x(), from.y());
    EXPECT_EQ(page.Drag().DragIcon, 7);
    EXPECT_EQ(page.HintText(), ps3::CarryHint);
    // The position is emptied as soon as the icon is picked up, not when it is dropped. An
    // interrupted carry therefore leaves the position without a button.
    EXPECT_EQ(page.Model().Ps3Block()[7], kPs3NoButton);
    MoveTo(&page, 200, 290);
    EXPECT_EQ(page.Drag().HoverPosition, -1);
    MoveTo(&page, to.x(), to.y());
    EXPECT_EQ(page.Drag().HoverPosition, 9);
    EXPECT_EQ(page.Drag().HoverOverlay, 9);
    Release(&page, to.x(), to.y());

    // The index is the position and the value the button. Position 9 now holds 07 and position 7
    // holds FF, and 09 appears nowhere because Square was pushed off its place. Square goes home
    // and does not take the place R1 came from.
    const Ps3BlockBytes expected{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xFF, 0x08, 0x07, 0x0A, 0x0B, 0x0C, 0x0D};
    EXPECT_EQ(page.Model().Ps3Block(), expected);
    EXPECT_EQ(page.Model().IconRects()[7], PositionRects[9]);
    EXPECT_EQ(page.Model().IconRects()[9], HomeRects[9]);
    EXPECT_EQ(page.Drag().DragIcon, -1);
    EXPECT_EQ(page.Drag().HoverPosition, -1);
    EXPECT_EQ(page.Drag().HoverOverlay, -1);
    EXPECT_EQ(page.HintText(), ps3::DefaultHint);
    EXPECT_TRUE(page.Model().Ps3HasChanges());
    EXPECT_TRUE(rig.Trace().empty()) << "nothing reaches the receiver before a save";
}

TEST(Ps3Page, PressAndReleaseOnAPlacedIconPutsItBack) {
    Ps3Rig rig;
    rig.Open();
    const QPoint p{70, 120};  // inside position 13, R3's place
    Press(rig.page, p.x(), p.y());
    // The press alone moves the icon, setting its corner 12 pixels left of and above the pointer:
    // 70 - 12 = 58 and 120 - 12 = 108. The icon is 30 pixels square, which gives 88 and 138 for
    // the other corner.
    EXPECT_EQ(rig.page->Model().IconRects()[13], (PageRect{58, 108, 88, 138}));
    EXPECT_EQ(rig.page->Model().Ps3Block()[13], kPs3NoButton);
    Release(rig.page, p.x(), p.y());
    EXPECT_EQ(rig.page->Model().Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(rig.page->Model().IconRects()[13], PositionRects[13]);
    // Changes are judged by comparing contents, so picking an icon up and putting it back leaves
    // nothing to save.
    EXPECT_FALSE(rig.page->Model().Ps3HasChanges());
}

TEST(Ps3Page, DropsOffThePositionsSendTheIconHome) {
    Ps3Rig rig;
    rig.Open();
    // From a position onto bare skin.
    rig.Drag(Mid(PositionRects[4]), {{250, 420}});
    EXPECT_EQ(rig.page->Model().Ps3Block()[4], kPs3NoButton);
    EXPECT_EQ(rig.page->Model().IconRects()[4], HomeRects[4]);
    // From home onto the palette panel, and back onto its own position.
    rig.Drag(Mid(HomeRects[4]), {{640, 380}});
    EXPECT_EQ(rig.page->Model().IconRects()[4], HomeRects[4]);
    rig.Drag(Mid(HomeRects[4]), {Mid(PositionRects[4])});
    EXPECT_EQ(rig.page->Model().Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(rig.page->Model().IconRects()[4], PositionRects[4]);
}

TEST(Ps3Page, AnIconGoesStraightFromOnePositionToAnother) {
    Ps3Rig rig;
    rig.Open();
    rig.Drag(Mid(PositionRects[0]), {Mid(PositionRects[3])});  // L3 onto Left's place
    rig.Drag(Mid(PositionRects[3]), {Mid(PositionRects[5])});  // and on onto Up's
    // The first drag puts 00 on position 3 and sends Left home, leaving FF on position 0. The
    // second moves 00 on to position 5, sends Up home and leaves FF on position 3. Left does not
    // return when its place becomes free.
    const Ps3BlockBytes expected{0xFF, 0x01, 0x02, 0xFF, 0x04, 0x00, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};
    EXPECT_EQ(rig.page->Model().Ps3Block(), expected);
    EXPECT_EQ(rig.page->Model().IconRects()[0], PositionRects[5]);
    EXPECT_EQ(rig.page->Model().IconRects()[3], HomeRects[3]);
    EXPECT_EQ(rig.page->Model().IconRects()[5], HomeRects[5]);
}

TEST(Ps3Page, AByteThatNamesNoButtonIsReplacedWithoutMovingAnyIcon) {
    Ps3Rig rig;
    Ps3BlockBytes block = FactoryPs3Block;
    // 0x20 is outside the button codes 0 to 13. It is written before Open so that it arrives with
    // the settings the page loads on connecting.
    block[9] = 0x20;
    rig.sim.WriteMemoryDirect(mem::kPs3Block, block.data(), block.size());
    rig.Open();
    ASSERT_EQ(rig.page->Model().IconRects()[9], HomeRects[9]) << "Square is on no position";
    const PageRect squareBefore = rig.page->Model().IconRects()[9];
    rig.Drag(Mid(PositionRects[7]), {Mid(PositionRects[9])});
    // The drop overwrites the odd byte like any other. No icon stands for it, so there is nothing
    // to send home and Square stays where it was.
    EXPECT_EQ(rig.page->Model().Ps3Block()[9], 7);
    EXPECT_EQ(rig.page->Model().IconRects()[7], PositionRects[9]);
    EXPECT_EQ(rig.page->Model().IconRects()[9], squareBefore);
    Ps3BlockBytes others = rig.page->Model().Ps3Block();
    // The two positions touched by the drag are set back in a copy. Comparing that copy with the
    // factory block then checks the other twelve at once.
    others[7] = 7;
    others[9] = 9;
    EXPECT_EQ(others, FactoryPs3Block) << "no other position changed";
}

// A single release has two effects here, and their order matters: the icon must be dropped while
// the page is visible, or its return home would not be painted.
TEST(Ps3Page, ReleaseOverThePcTabDropsFirstThenSwitches) {
    Ps3Rig rig;
    rig.Open();
    PaintRecorder paints(rig.page);
    const QPoint tab = Mid(pc::TabRect);
    rig.Drag(Mid(PositionRects[12]), {{120, 60}, tab});
    EXPECT_EQ(rig.page->Model().IconRects()[12], HomeRects[12]);
    EXPECT_EQ(rig.page->Model().Ps3Block()[12], kPs3NoButton);
    EXPECT_EQ(rig.page->Drag().DragIcon, -1);
    EXPECT_TRUE(rig.main->PageOf<PcPage>().isVisible());
    EXPECT_FALSE(rig.page->isVisible());
    // The return home was painted while this page still showed.
    ASSERT_FALSE(paints.regions.empty());
    // The last paint recorded on this page must cover the icon's home. That could not happen if
    // the switch had hidden the page before the drop.
    EXPECT_TRUE(paints.regions.back().contains(Q(HomeRects[12])));
}

TEST(Ps3Page, ReleaseOverAScaleWhileCarryingSendsTheIconHomeAndTakesTheStep) {
    Ps3Rig rig;
    rig.Open();
    // The release does both jobs: a scale is no position, so the icon goes home, and the step
    // under the pointer is still taken.
    rig.Drag(Mid(PositionRects[8]), {Mid(ps3::SensitivityRects[2])});
    EXPECT_EQ(rig.page->Model().IconRects()[8], HomeRects[8]);
    EXPECT_EQ(rig.page->Model().Ps3Block()[8], kPs3NoButton);
    EXPECT_EQ(rig.page->Model().Sensitivity(), kSensitivityHigh);

    rig.Drag(Mid(HomeRects[8]), {{612, 124}});
    EXPECT_EQ(rig.page->Model().IconRects()[8], HomeRects[8]);
    // The point (612, 124) lies on step 8, whose period is 10. The icon started from its home this
    // time, so the mapping does not change.
    EXPECT_EQ(rig.page->Model().FiringIndex(), 8);
    EXPECT_EQ(rig.page->Model().FiringPeriod(), 10);
}

TEST(Ps3Page, AnAbandonedCarryLeavesTheIconWhereItWasDrawn) {
    Ps3Rig rig;
    rig.Open();
    Ps3Page& page = *rig.page;
    // R1 carried from position 7 over L3's palette place, released outside the window.
    Press(&page, Mid(PositionRects[7]).x(), Mid(PositionRects[7]).y());
    MoveTo(&page, 610, 345);
    // The pointer at (610, 345) puts the corner at 610 - 12 = 598 and 345 - 12 = 333, and 30
    // pixels more give 628 and 363.
    const PageRect left{598, 333, 628, 363};
    ASSERT_EQ(page.Model().IconRects()[7], left);
    MoveTo(&page, 900, 300);  // outside the page: not seen
    Release(&page, 900, 300);
    // The release outside does not reach the page, so the carry is still open: the icon stays
    // where it was last drawn, its position stays empty and the carry hint stays up.
    EXPECT_EQ(page.Model().IconRects()[7], left);
    EXPECT_EQ(page.Drag().DragIcon, 7);
    EXPECT_EQ(page.HintText(), ps3::CarryHint);
    EXPECT_EQ(page.Model().Ps3Block()[7], kPs3NoButton);

    // L3, now lying under R1 at home, is moved home and gone from position 0 first; a press on
    // the overlap of the two picks up the lower code.
    rig.Drag(Mid(PositionRects[0]), {Mid(HomeRects[0])});
    ASSERT_EQ(page.Model().IconRects()[0], HomeRects[0]);
    ASSERT_EQ(page.Model().IconRects()[7], left) << "another carry leaves it where it lay";
    // The point lies on both L3's home and the abandoned R1. The search takes code 0 before code
    // 7, so L3 is picked up although the page still counted R1 as carried.
    Press(&page, 605, 340);
    EXPECT_EQ(page.Drag().DragIcon, 0);
    Release(&page, 250, 420);
    EXPECT_EQ(page.Model().IconRects()[0], HomeRects[0]);
    EXPECT_EQ(page.Model().IconRects()[7], left);
    // L3 and R1 are both off the positions at this point, so two positions hold no button.
    EXPECT_FALSE(page.Model().Ps3MappingComplete());

    // The one left behind can be carried again.
    rig.Drag({620, 358}, {Mid(PositionRects[7])});
    EXPECT_EQ(page.Model().IconRects()[7], PositionRects[7]);
    EXPECT_EQ(page.Model().Ps3Block()[7], 7);
}

TEST(Ps3Page, HintsFollowThePointerWithNoButtonHeld) {
    Ps3Rig rig(false);
    rig.Open();
    // The order of the steps matters because the hint over an icon depends on the step before it.
    // Moving the icon step elsewhere in the table would change the hint it must show.
    const struct {
        QPoint at;
        const char* hint;
    } steps[] = {
        {{642, 560}, ps3::Commands[3].hint},
        {{585, 500}, ps3::DefaultHint},  // between two buttons
        {{538, 500}, ps3::Commands[0].hint},
        {Mid(HomeRects[5]), ps3::Commands[0].hint},  // an icon keeps whatever was shown
        {{300, 450}, ps3::DefaultHint},
        {{734, 560}, ps3::Commands[4].hint},
        {{630, 498}, ps3::Commands[1].hint},
        {{720, 498}, ps3::Commands[2].hint},
    };
    for (const auto& s : steps) {
        rig.Hover(s.at);
        EXPECT_EQ(rig.page->HintText(), s.hint) << s.at.x() << "," << s.at.y();
    }
    // A release that runs no command shows the default hint.
    rig.Hover({642, 560});
    // The preceding hover puts up Save's hint, so the default hint can come from this release
    // alone. No button was pressed, so no command runs.
    Release(rig.page, 300, 450);
    EXPECT_EQ(rig.page->HintText(), ps3::DefaultHint);
}

TEST(Ps3Page, DraggingRepaintsOnlyTheIconsTwoAreasAndTheHighlightWhenItChanges) {
    Ps3Rig rig(false);
    rig.Open();
    Ps3Page& page = *rig.page;
    rig.Hover({300, 450});  // the default hint is up, so a release does not repaint it
    PaintRecorder paints(&page);
    const QRect pageRect(0, 0, 800, 600);
    // Repeats the page's rule for placing a carried icon: 30 pixels square with its corner 12
    // pixels left of and above the pointer.
    auto iconAt = [](const QPoint& p) { return QRect(p.x() - 12, p.y() - 12, 30, 30); };
    // The area an icon leaves is repainted with a margin of 10 pixels on each side, while the area
    // it moves to is repainted without one.
    auto trail = [](const QRect& r) { return r.adjusted(-10, -10, 10, 10); };

    // Picking up: the old and new place, and the hint that changed.
    const QPoint home = Mid(HomeRects[7]);
    Press(&page, home.x(), home.y());
    // The hint's repaint area may reach beyond the page, but a paint event is clipped to the
    // widget, so the expected area is clipped in the same way.
    EXPECT_EQ(paints.All(), (QRegion(trail(Q(HomeRects[7]))) + iconAt(home) +
                             Q(ps3::HintRepaintArea).intersected(pageRect)));

    struct Step {
        QPoint to;
        bool highlight;  // the highlight changes on this move
    };
    // The flag marks a change of highlight and not its presence. Moving about within position 9
    // repaints no highlight, while going from 9 straight to 10 does, and so does leaving 10.
    const Step steps[] = {
        {{600, 300}, false}, {{470, 290}, false}, {{331, 285}, true},  // onto position 9
        {{338, 290}, false}, {{393, 285}, true},                       // on it, then onto 10
        {{450, 200}, true},  {{452, 201}, false},                      // off, then about
    };
    QPoint at = home;
    for (const Step& s : steps) {
        paints.Clear();
        MoveTo(&page, s.to.x(), s.to.y());
        QRegion expected = QRegion(trail(iconAt(at))) + iconAt(s.to);
        if (s.highlight) expected += Q(ps3::HighlightArea);
        // The old place, the new place and the highlight must arrive in one paint event. Separate
        // events could give the same union and still show a half-finished move.
        EXPECT_EQ(paints.regions.size(), 1u) << s.to.x() << "," << s.to.y();
        EXPECT_EQ(paints.All(), expected) << s.to.x() << "," << s.to.y();
        at = s.to;
    }

    // Dropped on position 4: the place it was carried to and from, the Down icon sent home, the
    // highlight it leaves and the hint that goes back to the default.
    const QPoint target = Mid(PositionRects[4]);
    MoveTo(&page, target.x(), target.y());
    paints.Clear();
    Release(&page, target.x(), target.y());
    EXPECT_EQ(paints.All(), QRegion(Q(ps3::HighlightArea)) + Q(PositionRects[4]) + iconAt(target) +
                                Q(HomeRects[4]) + Q(ps3::HintRepaintArea).intersected(pageRect));

    // Dropped off the positions: its place and its home are painted at once, before the rest.
    Press(&page, target.x(), target.y());
    // R1 was dropped on position 4 just above, so this second carry begins there and ends on bare
    // skin.
    MoveTo(&page, 250, 420);
    paints.Clear();
    Release(&page, 250, 420);
    ASSERT_FALSE(paints.regions.empty());
    // The first paint must hold the two icon places and nothing else. It is compared on its own
    // because the union would hide the order.
    EXPECT_EQ(paints.regions.front(), QRegion(iconAt({250, 420})) + Q(HomeRects[7]));
}

// ---- scales

TEST(Ps3Page, ScaleClicksTakeAStepAndRepaintOnlyTheTwoSteps) {
    Ps3Rig rig(false);
    rig.Open();
    Ps3Page& page = *rig.page;
    rig.Hover({300, 450});
    PaintRecorder paints(&page);

    // Clicking the step that is already lit must neither change the model nor cause a paint.
    rig.Click(ps3::SensitivityRects[1]);  // Mid is lit: nothing
    EXPECT_EQ(page.Model().Sensitivity(), kSensitivityMid);
    EXPECT_TRUE(paints.regions.empty());

    rig.Click(ps3::SensitivityRects[2]);
    EXPECT_EQ(page.Model().Sensitivity(), kSensitivityHigh);
    EXPECT_EQ(paints.All(), QRegion(Q(ps3::SensitivityRects[1])) + Q(ps3::SensitivityRects[2]));

    const struct {
        int lit;
        int taken;
    } overlap[] = {{0, 1}, {1, 0}};
    // The point (610, 237) belongs to both step 0 and step 1. The step that is not lit wins, so
    // with 0 lit the click takes 1, and with 1 lit it takes 0.
    for (const auto& c : overlap) {
        page.Model().SetFiringIndex(c.lit);
        // Drops anything recorded so far, so that the regions checked below come from the click
        // alone.
        paints.Clear();
        rig.Click(QPoint(610, 237));
        EXPECT_EQ(page.Model().FiringIndex(), c.taken) << "lit " << c.lit;
        EXPECT_EQ(page.Model().FiringPeriod(), FiringPeriods[c.taken]);
        EXPECT_EQ(paints.All(), QRegion(Q(ps3::FiringRects[0])) + Q(ps3::FiringRects[1]));
    }
    EXPECT_TRUE(LayerShows(rig.Picture(), *page.Image(ps3::kStepSlot + 0), ps3::FiringRects[0]));

    // A firing byte that lights nothing: only the new step is repainted.
    testing::PutShown(page.Model(), [&](Ps3Shown& s) { s.firingPeriod = 60; });
    ASSERT_EQ(page.Model().FiringIndex(), -1);
    paints.Clear();
    rig.Click(ps3::FiringRects[5]);
    EXPECT_EQ(page.Model().FiringIndex(), 5);
    EXPECT_EQ(paints.All(), QRegion(Q(ps3::FiringRects[5])));
}

// ---- commands

TEST(Ps3Page, SaveAfterChangingOnlyTheFiringSpeedWritesOneByte) {
    Ps3Rig rig;
    rig.Open();
    PaintRecorder paints(rig.page);
    rig.Click(QPoint(612, 154));  // 8 per second
    ASSERT_EQ(rig.page->Model().FiringIndex(), 6);
    // Set to false so that finding it true after the save shows that the save turned it back on.
    rig.state.ReportReadingAllowed = false;
    rig.Command(3);
    // The firing byte is at 008E, directly after the 14 mapping bytes at 0080 to 008D. Step 6 has
    // a period of 12, sent as 0C. The unchanged mapping is not written, and the single byte is not
    // read back.
    EXPECT_EQ(rig.Trace(), (Lines{kQuiesceLine, "SET value=03EE index=008E length=1 data=0C result=0 count=1",
                                  kEnableLine}));
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_EQ(rig.page->Model().FiringPeriodSaved(), 12);
    EXPECT_EQ(rig.sim.Memory()[mem::kFiringPeriod], 12);
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
    EXPECT_FALSE(rig.page->Model().Ps3HasChanges());
    // The button was drawn pressed after the save's message, and raised at the end.
    ASSERT_GE(paints.held.size(), 2u);
    EXPECT_EQ(paints.held[paints.held.size() - 2], 3);
    EXPECT_EQ(paints.held.back(), -1);
}

TEST(Ps3Page, SaveAfterResetRefusesTheIncompleteMappingButStillEnables) {
    Ps3Rig rig;
    rig.Open();
    // Reset sends the icons home in the model and tells the receiver nothing, so the mapping is
    // incomplete when Save is pressed.
    rig.Command(0);
    EXPECT_EQ(rig.page->Model().IconRects(), HomeRects);
    EXPECT_TRUE(rig.Trace().empty()) << "Reset works on the page alone";
    rig.state.ReportReadingAllowed = false;
    rig.Command(3);
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3IncompleteText});
    // The refusal comes before the quiesce line and any write, yet the enable line is still sent
    // and report reading is allowed again. The receiver keeps its old mapping.
    EXPECT_EQ(rig.Trace(), Lines{kEnableLine});
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
    EXPECT_EQ(rig.DeviceBlock(), FactoryPs3Block);
}

TEST(Ps3Page, DefaultThenSaveWritesAndVerifiesTheFactoryMapping) {
    Ps3Rig rig;
    // The receiver starts with a mapping other than the factory one. Otherwise Default would leave
    // nothing to save and no write would appear in the trace.
    rig.sim.WriteMemoryDirect(mem::kPs3Block, kOtherBlock.data(), kOtherBlock.size());
    rig.Open();
    ASSERT_EQ(rig.page->Model().Ps3Block(), kOtherBlock);
    rig.Command(2);
    EXPECT_EQ(rig.page->Model().Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(rig.page->Model().IconRects(), PositionRects);
    rig.Command(3);
    // The mapping goes out in one write of 14 bytes and is read back with the same length before
    // the enable line. The firing period did not change, so it is not sent.
    EXPECT_EQ(rig.Trace(), (Lines{kQuiesceLine,
                                  "SET value=03EE index=0080 length=14 data=000102030405060708090A0B0C0D result=0 count=14",
                                  "GET value=03EE index=0080 length=14 data=000102030405060708090A0B0C0D result=0 count=14",
                                  kEnableLine}));
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_EQ(rig.DeviceBlock(), FactoryPs3Block);
    // The saved copy must follow the write, since it is what later changes are measured against.
    EXPECT_EQ(rig.page->Model().Ps3BlockSaved(), FactoryPs3Block);
}

// Default fills the model from constants, so it needs no receiver and shows no message, unlike
// Save and Reload.
TEST(Ps3Page, DefaultWorksWithoutADevice) {
    Ps3Rig rig(false);
    rig.Open();
    rig.Command(2);
    EXPECT_EQ(rig.page->Model().IconRects(), PositionRects);
    EXPECT_TRUE(rig.boxes.Shown().empty());
}

TEST(Ps3Page, ReloadDiscardsUnsavedDrags) {
    Ps3Rig rig;
    rig.sim.WriteMemoryDirect(mem::kPs3Block, kOtherBlock.data(), kOtherBlock.size());
    rig.Open();
    // In this mapping position 0 holds R1, so the drag moves R1 onto Square's place and sends
    // Square home. Reload has to undo both moves as well as the sensitivity step.
    rig.Drag(Mid(PositionRects[0]), {Mid(PositionRects[9])});
    rig.Click(ps3::SensitivityRects[0]);
    ASSERT_TRUE(rig.page->Model().Ps3HasChanges());
    rig.Command(1);
    EXPECT_TRUE(rig.boxes.Shown().empty());
    // Counts the exchanges of the reload alone, since neither the drag nor the scale click sends
    // anything.
    EXPECT_EQ(rig.Trace().size(), 3u);
    EXPECT_EQ(rig.page->Model().Ps3Block(), kOtherBlock);
    EXPECT_EQ(rig.page->Model().IconRects()[7], PositionRects[0]);
    EXPECT_EQ(rig.page->Model().IconRects()[9], PositionRects[9]);
    EXPECT_EQ(rig.page->Model().Sensitivity(), kSensitivityMid);
    EXPECT_FALSE(rig.page->Model().Ps3HasChanges());
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
}

TEST(Ps3Page, ReloadThatFailsShowsItsMessagesAndKeepsThePage) {
    Ps3Rig rig;
    rig.Open();
    rig.Drag(Mid(PositionRects[0]), {Mid(PositionRects[9])});
    const Ps3BlockBytes edited = rig.page->Model().Ps3Block();
    // The failure is set up after Open so that the first load succeeds and the reload meets it
    // when it asks for the mapping block.
    rig.sim.FailRequest(0x03EE, mem::kPs3Block, 5, 31);
    rig.Command(1);
    EXPECT_EQ(rig.boxes.Shown(), (Lines{CommErrorText, Ps3FailureText}));
    // The model is left alone when the read fails, so the unsaved drag survives and can still be
    // saved. Report reading must be allowed again on this path too.
    EXPECT_EQ(rig.page->Model().Ps3Block(), edited);
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
}

TEST(Ps3Page, SaveAndReloadRefuseWithoutADeviceOrWithOldFirmware) {
    {
        // The inner scope takes this shell down before the second one is built.
        Ps3Rig rig(false);
        rig.Open();
        rig.Command(3);
        rig.Command(1);
        EXPECT_EQ(rig.boxes.Shown(), (Lines{ps3::NoDeviceSaveText, ps3::NoDeviceReloadText}));
    }
    Ps3Rig rig;
    const char oldTag[4] = {'S', '1', '.', '0'};
    // The old version tag has to be in the receiver's memory before Open, because the firmware is
    // judged while connecting.
    rig.sim.WriteMemoryDirect(8, reinterpret_cast<const uint8_t*>(oldTag), 4);
    rig.Open();
    ASSERT_TRUE(rig.state.OldFirmware);
    EXPECT_EQ(rig.page->Model().IconRects(), HomeRects) << "nothing was loaded";
    // Default completes the mapping, so the refusals that follow must be due to the firmware and
    // not to missing buttons.
    rig.Command(2);
    PaintRecorder paints(rig.page);
    rig.Command(3);
    rig.Command(1);
    EXPECT_EQ(rig.boxes.Shown(), (Lines{ps3::FirmwareText, ps3::FirmwareText}));
    EXPECT_TRUE(rig.Trace().empty());
    EXPECT_TRUE(paints.All().contains(QRect(0, 0, 800, 600)));
}

// `answer` says both what the question box replies and whether it may appear, while `result` says
// how the window ends. An empty `result` means the program keeps running with its changes intact.
struct ExitCase {
    const char* name;
    bool plugged;
    bool oldFirmware;
    bool ps3Change;
    bool pcChange;
    std::optional<BoxAnswer> answer;  // nothing: no question expected
    std::optional<ExitResult> result;  // nothing: the program goes on
};

TEST(Ps3Page, ExitAsksOnlyWhenThereIsSomethingToSaveAndSavesThisPageFirst) {
    // The same answer means different things. Without a receiver, Yes leaves and No stays. With
    // one, Yes saves, No leaves without saving and Cancel stays. On old firmware PS3 changes alone
    // raise no question, since they could not be saved.
    const ExitCase cases[] = {
        {"no device, nothing changed", false, false, false, false, std::nullopt, ExitResult::NothingUnsaved},
        {"no device, changes kept", false, false, true, false, BoxAnswer::No, std::nullopt},
        {"no device, changes left", false, false, true, true, BoxAnswer::Yes, ExitResult::LeftUnsaved},
        {"nothing changed", true, false, false, false, std::nullopt, ExitResult::NothingUnsaved},
        {"old firmware, PS3 only", true, true, true, false, std::nullopt, ExitResult::NothingUnsaved},
        {"yes", true, false, true, true, BoxAnswer::Yes, ExitResult::Saved},
        {"no", true, false, true, false, BoxAnswer::No, ExitResult::LeftUnsaved},
        {"cancel", true, false, true, true, BoxAnswer::Cancel, std::nullopt},
        {"old firmware, PC too, yes", true, true, true, true, BoxAnswer::Yes, ExitResult::Saved},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ps3Rig rig(c.plugged);
        if (c.oldFirmware) {
            const char oldTag[4] = {'S', '1', '.', '0'};
            rig.sim.WriteMemoryDirect(8, reinterpret_cast<const uint8_t*>(oldTag), 4);
        }
        rig.Open();
        if (c.oldFirmware) testing::PutShown(rig.page->Model(), [&](Ps3Shown& s) { s.icons = PositionRects; });  // so the drag below works alike
        if (c.ps3Change) {  // R1 and Square change places
            // With the icons on positions, this sends Square home and the next drag puts it on
            // position 7, so the mapping stays complete and can be saved. Without a receiver there
            // is no icon on position 7 to pick up, and the second drag alone makes the change.
            rig.Drag(Mid(PositionRects[7]), {Mid(PositionRects[9])});
            rig.Drag(Mid(HomeRects[9]), {Mid(PositionRects[7])});
        }
        if (c.pcChange) rig.PcModel().AssignSlot(0, 0x5A, 0);
        // Starts as true so that finding it false after a save on exit shows that the save stopped
        // report reading and left it stopped.
        rig.state.ReportReadingAllowed = true;
        // The answer is queued before the command because the question is put and answered while
        // the click is being handled.
        if (c.answer) rig.boxes.QueueAnswer(*c.answer);
        QSignalSpy ended(rig.main.get(), &MainWindow::ended);
        rig.Command(4);

        const char* question = c.plugged ? ExitQuestionText : ExitUnpluggedText;
        EXPECT_EQ(rig.boxes.Asked(), c.answer ? Lines{question} : Lines{});
        if (!c.result) {
            EXPECT_EQ(ended.count(), 0);
            EXPECT_TRUE(rig.page->Model().Ps3HasChanges());
            EXPECT_TRUE(rig.Trace().empty());
            continue;
        }
        ASSERT_EQ(ended.count(), 1);
        // The first front() is the first emission of the signal and the second is its first
        // argument.
        EXPECT_EQ(ended.front().front().value<ExitResult>(), *c.result);
        const Lines trace = rig.Trace();
        // Writes are expected for a Yes with a receiver plugged in. A Yes without one just leaves,
        // so its trace must be empty like the others.
        if (c.answer != BoxAnswer::Yes || !c.plugged) {
            EXPECT_TRUE(trace.empty());
            continue;
        }
        // Yes: the PS3 settings (unless the firmware keeps none), then the PC block; no enable after.
        std::vector<std::string> indexes;
        for (const std::string& line : trace)
            if (line.rfind("SET value=03EE", 0) == 0) indexes.push_back(line.substr(15, 10));
        EXPECT_EQ(indexes, c.oldFirmware ? Lines{"index=003E"} : (Lines{"index=0080", "index=003E"}));
        EXPECT_NE(trace.back(), kEnableLine);
        EXPECT_FALSE(rig.state.ReportReadingAllowed);
        // After the exchange R1 (7) is on position 9. Old firmware is sent no PS3 block, so the
        // receiver still holds the factory value 9 there.
        EXPECT_EQ(rig.DeviceBlock()[9], c.oldFirmware ? 9 : 7);
    }
}

}  // namespace
}  // namespace zx
