/*
 * These tests check the main window's frame, tabs and reaction to the receiver, then the pixels of
 * the gauge, pictures and texts the pages draw, then the single-instance claim and the About box.
 * Window tests drive a ShellRig whose worker meets the simulated receiver on its own time, so they
 * wait with QTest::qWaitFor, which keeps the event loop turning, before they look at the result.
 * Drawing tests paint into a QImage and compare pixels. Instance tests claim names made from the
 * process id, except the one that starts the real program, which runs itself again in a private
 * network namespace first.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QThread>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/about_box.h"
#include "app/build_info.h"
#include "pc/key_capture.h"
#include "ps3/ps3_pointer.h"
#include "resources/skin/skin_files.h"
#include "ui/skin/page_geometry.h"
#include "app/single_instance.h"
#include "profiles/profiles_layout.h"
#include "shell_rig.h"
#include "support/private_network.h"

namespace zx {
namespace {

using testing::Release;
using testing::ShellRig;

TEST(MainWindow, IsAFixed800By600FrameShowingThePcPageFirst) {
    ShellRig rig;
    rig.Start();
    EXPECT_EQ(rig.main->size(), QSize(800, 600));
    // Equal minimum and maximum sizes are what stop the user from resizing the frame.
    EXPECT_EQ(rig.main->minimumSize(), rig.main->maximumSize());
    EXPECT_FALSE(rig.main->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(rig.main->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The title carries the modified marker's place; unmarked it reads as it always has.
    EXPECT_EQ(rig.main->windowTitle(), "Zephyrix Pro Setup Utility[*]");
    EXPECT_FALSE(rig.main->isWindowModified());
    EXPECT_TRUE(rig.main->PageOf<PcPage>().isVisible());
    EXPECT_FALSE(rig.main->PageOf<Ps3Page>().isVisible());
    // Both pages fill the whole window at the same place, so switching is a matter of visibility
    // alone.
    EXPECT_EQ(rig.main->PageOf<PcPage>().geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(rig.main->PageOf<Ps3Page>().geometry(), QRect(0, 0, 800, 600));
    EXPECT_TRUE(rig.boxes.Shown().empty());
}

TEST(MainWindow, OpensCentredOnItsScreen) {
    ShellRig rig;
    rig.Start();
    const QPoint centre = rig.main->screen()->availableGeometry().center();
    // frameGeometry includes the window manager's frame, which may be known only after showing.
    // The allowance is the sum of both offsets: 4 across and 6 down is still accepted.
    const QPoint mine = rig.main->frameGeometry().center();
    // Within what the window frame adds once the window is shown.
    EXPECT_LE((mine - centre).manhattanLength(), 10) << mine.x() << "," << mine.y();
}

// The rig starts unplugged, so the connection comes while the page is already on screen and its
// paints can be told from the first showing.
TEST(MainWindow, AConnectionRepaintsTheWholeVisiblePcPage) {
    ShellRig rig(false);
    rig.Start();
    PcPage& pc = rig.main->PageOf<PcPage>();
    // A window that is not yet exposed gets no paint events, so the filter would have nothing to
    // see.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.main.get()));
    struct WholePaints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && static_cast<QPaintEvent*>(e)->region().contains(QRect(0, 0, 800, 600)))
                ++count;
            return false;
        }
    } whole;
    // Paints left over from showing the window are worked off before the filter is installed, so
    // they are not counted.
    QApplication::processEvents();
    pc.installEventFilter(&whole);
    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    EXPECT_TRUE(QTest::qWaitFor([&] { return whole.count > 0; }, 10000));
    pc.removeEventFilter(&whole);
}

// Only releases are sent, without a press before them, because a tab acts on the release. The
// points lie on or near the tabs' edges: on the PS3 page x = 194 is already outside the PC tab,
// while its corner at 0,22 is inside.
TEST(MainWindow, EachPageSwitchesOnAReleaseOverTheOtherPagesTab) {
    ShellRig rig;
    rig.Start();
    auto* pc = &rig.main->PageOf<PcPage>();
    auto* ps3 = &rig.main->PageOf<Ps3Page>();
    Release(pc, 100, 30);  // its own tab: nothing
    EXPECT_TRUE(pc->isVisible());
    Release(pc, 222, 22);  // the PS3 tab's corner
    EXPECT_TRUE(ps3->isVisible());
    EXPECT_FALSE(pc->isVisible());
    Release(ps3, 194, 30);  // just right of the PC tab
    EXPECT_TRUE(ps3->isVisible());
    Release(ps3, 300, 30);  // its own tab
    EXPECT_TRUE(ps3->isVisible());
    Release(ps3, 0, 22);
    EXPECT_TRUE(pc->isVisible());
    EXPECT_FALSE(ps3->isVisible());
}

TEST(MainWindow, ConnectsToAReceiverPresentAtStartAndFeedsTheVisibleGauge) {
    ShellRig rig;
    const uint8_t key = 0x5A;  // Z on Dpad UP
    // Written into the receiver's memory before Start, so the first load after connecting already
    // brings this key to the label of slot 15.
    rig.sim.WriteMemoryDirect(mem::kPcBlock + 15, &key, 1);
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.main->PageOf<PcPage>().LabelText(15) == "Z"; }));
    // The rig has the receiver report a pad quality of 150, and the visible page's meter reads
    // "100" for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.main->PageOf<PcPage>().Meter().MeterText == "100"; }));
    // The hidden page's meter is not fed: its value is still the initial 0 when the visible one
    // has been updated.
    EXPECT_EQ(rig.main->PageOf<Ps3Page>().Meter().MeterValue, 0);
    // Checked straight after the call with no waiting, so StopWorker must have ended the worker by
    // the time it returns.
    rig.main->StopWorker();
    EXPECT_FALSE(rig.main->Worker().Running());
}

TEST(MainWindow, ReactsToTheReceiversArrivalAndRemovalOnly) {
    // No receiver is plugged in, so the changes below are announcements only, and a search that
    // one of them starts finds nothing.
    ShellRig rig(false);
    rig.Start();
    struct Case {
        const char* name;
        DeviceChange change;
        bool ours;
    };
    // The first and third names are the same apart from letter case, and both must be recognised.
    // The removal comes first, so the later changes run with the device already marked missing.
    const Case cases[] = {
        {"\\\\?\\usb#vid_054c&pid_0268#x#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", DeviceChange::Removal, true},
        {"\\\\?\\usb#vid_1234&pid_5678#y#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", DeviceChange::Arrival, false},
        {"\\\\?\\USB#VID_054C&PID_0268#X#{A5DCBF10-6530-11D2-901F-00C04FB951ED}", DeviceChange::Arrival, true},
        {"\\\\?\\usb#vid_1234&pid_5678#y#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", DeviceChange::Removal, false},
        {"\\\\?\\STORAGE#Volume#1", DeviceChange::Arrival, false},
    };
    // The worker's own search at start has begun: from here on only a wake begins one.
    ASSERT_TRUE(rig.sim.WaitForServed([](const SimServed& s) { return s.deviceSets >= 1; }, std::chrono::seconds(30)));
    // The number of message boxes expected so far; it grows by one with an arrival of the receiver
    // and stays put for the other changes.
    std::size_t replugsAsked = 0;
    for (const Case& c : cases) {
        // Taken anew for each case, because the flags carry over from the cases before; a foreign
        // device must leave them as they stand, whatever that is.
        const bool missingBefore = rig.state.DeviceMissing, allowedBefore = rig.state.ReportReadingAllowed;
        const uint64_t searches = rig.sim.Served().deviceSets;
        rig.main->OnDeviceChange(c.change, c.name);
        if (!c.ours) {
            EXPECT_EQ(rig.state.DeviceMissing.load(), missingBefore) << c.name;
            EXPECT_EQ(rig.state.ReportReadingAllowed.load(), allowedBefore) << c.name;
        } else if (c.change == DeviceChange::Removal) {
            // A removal both marks the device as missing and forbids reading reports, so that
            // nothing goes on reading from a device that has gone.
            EXPECT_TRUE(rig.state.DeviceMissing) << c.name;
            EXPECT_FALSE(rig.state.ReportReadingAllowed) << c.name;
        } else {
            EXPECT_TRUE(rig.state.ReportReadingAllowed) << c.name;
        }
        // Only the receiver's arrival wakes the worker, which finds nothing to open and asks
        // for a re-plug. Any other change leaves it asleep: no wake waiting, no search begun.
        const bool wakes = c.ours && c.change == DeviceChange::Arrival;
        replugsAsked += wakes ? 1 : 0;
        if (wakes) {
            // The worker answers on its own thread and the box comes later, so this waits. The
            // other branch checks at once that no wake was left behind.
            EXPECT_TRUE(QTest::qWaitFor([&] { return rig.boxes.Shown().size() == replugsAsked; }, 30000)) << c.name;
        } else {
            EXPECT_FALSE(rig.main->Worker().ArrivalPending()) << c.name;
            EXPECT_EQ(rig.sim.Served().deviceSets, searches) << c.name;
        }
    }
    // The simulator's own plug reaches the window and the worker connects, having asked for no
    // re-plug but the arrival's.
    rig.sim.Plug();
    EXPECT_TRUE(rig.WaitConnected());
    // A real connection after the failed search adds no message, so the count stays where the
    // arrival left it.
    EXPECT_EQ(rig.boxes.Shown().size(), replugsAsked);
}

TEST(Skin, GaugeMarkerAndColoursOnThePage) {
    // A 128-pixel bar: the split truncates to row 193, the marker's lower edge to its own row.
    // The meter's area reaches 2 rows above the bar; the marker never leaves it.
    const PageRect bar{284, 108, 302, 236};
    // The area the gauge may paint in, wider than the bar and reaching from 2 rows above it to 2
    // rows below.
    const PageRect meter{282, 106, 364, 238};
    const QRgb white = qRgb(255, 255, 255), green = qRgb(0, 150, 0), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
    struct Case {
        int value;
        int markerBottom;  // first row below the 2-pixel white marker
    };
    // Values -50 to 100 cover the bar's 128 rows. Zero lies 50 * 128 / 150 = 42.67 rows above 236,
    // at 193.33, so the first row below its marker is 194. Ten lies 51.2 rows up, at 184.8, which
    // gives 185. At 100 the marker stands on rows 106 and 107, just above the bar.
    const Case cases[] = {{-50, 236}, {0, 194}, {10, 185}, {100, 108}};
    for (const Case& c : cases) {
        QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            // The inner block ends the painter before the pixels are read, so the drawing is
            // complete in the image.
            QPainter painter(&image);
            DrawPadQualityGauge(painter, bar, c.value, meter);
        }
        // The first and last columns of the bar: the marker spans the full width, and column 302
        // is already outside.
        for (int x : {284, 301}) {
            EXPECT_EQ(image.pixel(x, c.markerBottom - 1), white) << c.value;
            EXPECT_EQ(image.pixel(x, c.markerBottom - 2), white) << c.value;
            EXPECT_NE(image.pixel(x, c.markerBottom), white) << c.value;
            // White in two rows and not in the rows on either side pins the marker to exactly 2
            // pixels high.
            EXPECT_NE(image.pixel(x, c.markerBottom - 3), white) << c.value;
        }
        EXPECT_EQ(image.pixel(302, 150), black) << "right edge excluded";
        EXPECT_EQ(image.pixel(283, 150), black);
        EXPECT_EQ(image.pixel(290, 236), black) << "bottom edge excluded";
        // Rows 150 and 215 are clear of the marker in all four cases, so they show the bar's own
        // colours: green above the split, red below, whatever the value.
        EXPECT_EQ(image.pixel(290, 150), green) << c.value;
        EXPECT_EQ(image.pixel(290, 215), red) << c.value;
        // Only at 100 is the marker off the bar altogether. At 0 it covers rows 192 and 193, where
        // the colours change, and at -50 it covers the bottom row 235.
        if (c.value == 100) {
            EXPECT_EQ(image.pixel(290, 108), green);
            EXPECT_EQ(image.pixel(290, 192), green);
            EXPECT_EQ(image.pixel(290, 193), red);
            EXPECT_EQ(image.pixel(290, 235), red);
        }
    }
    // Higher values would stand above the meter's area: nothing of them is drawn there.
    for (int value : {101, 142, 188}) {
        QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            DrawPadQualityGauge(painter, bar, value, meter);
        }
        // Rows above the meter's area must stay untouched, because a repaint of the meter alone
        // would not erase anything there. ASSERT stops at the first wrong pixel instead of
        // reporting thousands.
        for (int y = 0; y < meter.top; ++y)
            for (int x = bar.left; x < bar.right; ++x) ASSERT_EQ(image.pixel(x, y), black) << value << " at " << y;
    }
}

TEST(Skin, AMeterChangeErasesEveryTraceOfTheLastValueOnBothPages) {
    // A whole page painted at a high value, then the meter alone at a low one: the picture must
    // equal a whole page painted at the low value.
    ShellRig rig(false);
    rig.Start();
    for (SkinPage* page : {static_cast<SkinPage*>(&rig.main->PageOf<PcPage>()), static_cast<SkinPage*>(&rig.main->PageOf<Ps3Page>())}) {
        // The page under test is brought to the front first, since a hidden widget gets no paint
        // events.
        page == &rig.main->PageOf<PcPage>() ? rig.main->ShowPage(MainWindow::kPcPage) : rig.main->ShowPage(MainWindow::kPs3Page);
        page->ShowPadQuality(20);
        page->RepaintNow();
        // A deep copy, independent of whatever the page composes next; it is the picture that the
        // last step has to reproduce.
        const QImage low = page->ComposedPicture().copy();
        // Installed after the low value is painted, so it starts from that picture and then takes
        // over only the regions that are really repainted.
        const testing::PaintMirror window(*page);
        page->ShowPadQuality(142);
        page->RepaintNow();
        page->ShowPadQuality(20);
        // Only the meter's rectangle is repainted. If the value 142 had left a pixel outside it,
        // that pixel would still be in the mirror and the comparison would fail.
        page->RepaintNow(page == &rig.main->PageOf<PcPage>() ? pc::MeterRect : ps3::MeterRect);
        EXPECT_EQ(window.Picture(), low) << (page == &rig.main->PageOf<PcPage>() ? "PC page" : "PS3 page");
    }
}

TEST(Skin, AMissingImageStopsThePagesSetUpAfterOneMessage) {
    testing::TempDir dir;
    // A copy of the embedded images without one that the PS3 page needs half-way through its list.
    for (const std::string n : ps3::Ps3Images)
        if (n != "ps3_icon_left") QFile::copy(QString::fromStdString(":/skin/" + n + ".png"), QString::fromStdString(dir.File(n + ".png")));
    // The PC page's and the profiles' pictures are all copied, so the one missing file is the sole
    // cause of the message.
    for (const std::string n : pc::PcImages)
        QFile::copy(QString::fromStdString(":/skin/" + n + ".png"), QString::fromStdString(dir.File(n + ".png")));
    const std::string profiles = profiles::kBackgroundPicture;
    QFile::copy(QString::fromStdString(":/skin/" + profiles + ".png"), QString::fromStdString(dir.File(profiles + ".png")));
    SkinSource source(QString::fromStdString(dir.Path().string()) + "/");
    ShellRig rig(true, source);
    rig.Start();
    // Exactly one message although more pictures follow in the list: the set-up stops at the first
    // one it cannot find.
    EXPECT_EQ(rig.boxes.Shown(), std::vector<std::string>{"Error at Finding PNG!"});
    EXPECT_FALSE(rig.main->PageOf<Ps3Page>().SetUp());
    // A page whose set-up stopped has no composed picture at all, while the PC page beside it is
    // set up as usual.
    EXPECT_TRUE(rig.main->PageOf<Ps3Page>().ComposedPicture().isNull());
    EXPECT_TRUE(rig.main->PageOf<PcPage>().SetUp());
}

// Missing and damaged are told apart. A file that is there but cannot be decoded still yields an
// image object, only with null pixels, and no box is shown.
TEST(Skin, ADamagedImageDrawsNothingAndSaysNothing) {
    testing::TempDir dir;
    QFile bad(QString::fromStdString(dir.File("pc_save.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a png");
    bad.close();
    testing::RecordingBoxes boxes;
    const auto image = LoadSkinImage("pc_save", boxes, SkinSource(QString::fromStdString(dir.Path().string()) + "/"));
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(image->Pixels().isNull());
    EXPECT_TRUE(boxes.Shown().empty());
}

// The page backgrounds come in two bands, decoded at once on two threads into one picture: the
// same pixels as the whole file. Bands that do not make one picture draw nothing.
TEST(Skin, ABackgroundInTwoBandsDecodesAsTheWholePicture) {
    for (const char* name : {"pc_background@2x.png", "ps3_background@2x.png"}) {
        SCOPED_TRACE(name);
        const SkinFile* file = FindSkinFile(name);
        ASSERT_NE(file, nullptr);
        // A zero here would mean the file is stored in one piece, and the comparison would not
        // test joining at all.
        ASSERT_GT(file->upperBand, 0u);
        QFile resource(QStringLiteral(":/skin/") + QLatin1String(name));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        // QImage comparison takes the format into account, so the plain decoding is brought to the
        // format in which opaque page pictures are held.
        const QImage whole = QImage::fromData(resource.readAll(), "PNG").convertToFormat(QImage::Format_RGB32);
        const QByteArray own(reinterpret_cast<const char*>(file->data), static_cast<qsizetype>(file->size));
        // The stored bytes are the upper band followed at once by the lower one; the last argument
        // is the length of the upper band, which tells where to cut.
        const SkinImage banded(own, {}, {}, file->scale, static_cast<qsizetype>(file->upperBand));
        QImage pixels = banded.Pixels();
        pixels.setDevicePixelRatio(1);
        EXPECT_EQ(pixels, whole);
    }
    const SkinFile* file = FindSkinFile("pc_background@2x.png");
    ASSERT_NE(file, nullptr);
    const QByteArray own(reinterpret_cast<const char*>(file->data), static_cast<qsizetype>(file->size));
    const QByteArray upper = own.left(static_cast<qsizetype>(file->upperBand));
    const QByteArray lower = own.mid(static_cast<qsizetype>(file->upperBand));
    // A sound PNG of another width, so the third bad case fails for its size and not for its
    // decoding.
    const SkinFile* narrow = FindSkinFile("pc_highlight.png");
    ASSERT_NE(narrow, nullptr);
    const QByteArray other(reinterpret_cast<const char*>(narrow->data), static_cast<qsizetype>(narrow->size));
    const struct {
        const char* name;
        QByteArray lower;
    } bad[] = {{"a lower band that is no PNG", "not a png"},
               {"a lower band cut short", lower.left(lower.size() / 2)},
               {"bands of different widths", other}};
    for (const auto& c : bad) {
        // The upper band is good in all three cases. A picture that drew just the half it could
        // decode would fail the null check.
        const SkinImage banded(upper + c.lower, {}, {}, 1, upper.size());
        EXPECT_TRUE(banded.Pixels().isNull()) << c.name;
    }
}

// Between the sets' ratios a page background is drawn from its copy drawn down alone: the 2x
// picture is let go, and decoded again, the same, when asked for. Other pictures keep theirs.
TEST(Skin, ABackgroundDrawnDownKeepsOnlyItsCopy) {
    // The ratio decides together with the picture: the same PC background is let go at 1.5 but
    // kept at 2, where its own pixels fit the device, and a highlight is kept even at 1.5.
    const struct {
        const char* name;
        qreal ratio;
        bool letGo;
    } cases[] = {{"pc_background@2x.png", 1.5, true}, {"ps3_background@2x.png", 1.25, true}, {"pc_background@2x.png", 2, false},
                 {"ps3_highlight_upper_trigger@2x.png", 1.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.ratio));
        const SkinFile* file = FindSkinFile(c.name);
        ASSERT_NE(file, nullptr);
        // fromRawData makes no copy of the bytes, so they have to outlive the picture, which may
        // decode them a second time.
        const SkinImage picture(
            QByteArray::fromRawData(reinterpret_cast<const char*>(file->data), static_cast<qsizetype>(file->size)),
            SkinImage::Placement{QPoint(file->left, file->top), QSize(file->width, file->height)}, {}, file->scale,
            static_cast<qsizetype>(file->upperBand));
        // Copied before the first draw, because drawing may drop the decoded pixels; this is the
        // reference for the second decoding.
        const QImage decoded = picture.Pixels().copy();
        const auto drawn = [&] {
            // The device image is sized in physical pixels for the ratio and then told that ratio,
            // so the painter works in page coordinates as it does on a screen.
            QImage device(DevicePixels(QSize(kPageWidth, kPageHeight), c.ratio), QImage::Format_RGB32);
            device.setDevicePixelRatio(c.ratio);
            device.fill(Qt::black);
            QPainter painter(&device);
            picture.DrawFullPage(painter);
            return device;
        };
        const QImage first = drawn();
        EXPECT_EQ(picture.HoldsPixels(), !c.letGo);
        // The second draw must look the same and must not bring the full picture back; the next
        // line checks that the pixels are held no more than before.
        EXPECT_EQ(drawn(), first);
        EXPECT_EQ(picture.HoldsPixels(), !c.letGo);
        // Asking for the pixels decodes them again if they were let go. From here on the picture
        // holds them, so this has to come after the checks on drawing.
        EXPECT_EQ(picture.Pixels(), decoded);
        EXPECT_TRUE(picture.HoldsPixels());
    }
}

TEST(Skin, EveryPictureDecodesIntoTheFormatItIsComposedIn) {
    // Opaque pictures are plain copies; full-page layers keep only the part that shows, placed
    // on the page.
    testing::RecordingBoxes boxes;
    std::vector<const char*> pictures(pc::PcImages.begin(), pc::PcImages.end());
    pictures.insert(pictures.end(), ps3::Ps3Images.begin(), ps3::Ps3Images.end());
    std::size_t layers = 0;
    for (const char* picture : pictures) {
        SCOPED_TRACE(picture);
        const auto image = LoadSkinImage(picture, boxes);
        ASSERT_TRUE(image.has_value());
        const QImage& pixels = image->Pixels();
        ASSERT_FALSE(pixels.isNull());
        const QRect whole(QPoint(), image->Natural());
        // Where the kept pixels lie on the full picture: the offset of the part cut out and the
        // size of what is stored.
        const QRect placed(image->Offset(), pixels.size());
        EXPECT_TRUE(whole.contains(placed));
        if (!pixels.hasAlphaChannel()) {
            EXPECT_EQ(pixels.format(), QImage::Format_RGB32);
            // An opaque picture has nothing to trim, so it must cover its natural size from the
            // corner at 0,0.
            EXPECT_EQ(placed, whole);
            continue;
        }
        EXPECT_EQ(pixels.format(), QImage::Format_ARGB32_Premultiplied);
        // Only pictures as large as the page go on from here. Smaller ones with transparency, such
        // as icons, are not counted as layers or checked for trimmed edges.
        if (whole.size() != QSize(kPageWidth, kPageHeight)) continue;
        ++layers;
        EXPECT_LT(placed.width() * placed.height(), kPageWidth * kPageHeight / 4);
        // Nothing but what shows: each edge of the kept part holds a pixel that shows.
        const auto shows = [&pixels](int x, int y) { return qAlpha(pixels.pixel(x, y)) != 0; };
        // One showing pixel is enough for an edge. If a whole outer row or column were
        // transparent, the part could have been cut tighter.
        bool top = false, bottom = false, left = false, right = false;
        for (int x = 0; x < pixels.width(); ++x) {
            top = top || shows(x, 0);
            bottom = bottom || shows(x, pixels.height() - 1);
        }
        for (int y = 0; y < pixels.height(); ++y) {
            left = left || shows(0, y);
            right = right || shows(pixels.width() - 1, y);
        }
        EXPECT_TRUE(top && bottom && left && right);
    }
    // One layer for each position, sensitivity choice, firing choice and command. Without this
    // count, layers that lost their transparency would slip out through the `continue` above.
    EXPECT_EQ(layers, kPs3PositionCount + ps3::SensitivityRects.size() + ps3::FiringRects.size() + ps3::kCommandCount);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(Skin, APictureSmoothedWithItsDecodingDrawsAsOneSmoothedAtItsFirstPaint) {
    const struct {
        const char* picture;
        QRect box;
    } cases[] = {{"pc_save", QRect(510, 546, 82, 30)}, {"ps3_icon_l3", QRect(10, 10, 30, 30)},
                 {"ps3_background", QRect(0, 0, 400, 300)}};
    for (const auto& c : cases) {
        QFile file(QStringLiteral(":/skin/%1.png").arg(QLatin1String(c.picture)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QImage ahead(kPageWidth, kPageHeight, QImage::Format_RGB32);
        ahead.fill(qRgb(90, 90, 90));
        QImage late = ahead;
        {
            QPainter painter(&ahead);
            // The third argument gives the size it will be drawn at, so the scaling is done along
            // with the decoding. The other picture learns its size only from Draw.
            SkinImage(bytes, std::nullopt, c.box.size()).Draw(painter, c.box);
        }
        {
            QPainter painter(&late);
            SkinImage(bytes).Draw(painter, c.box);
        }
        EXPECT_EQ(ahead, late) << c.picture;
        // Guards the comparison above: two images on which nothing was drawn would be equal as
        // well.
        EXPECT_NE(late.pixel(c.box.center()), qRgb(90, 90, 90)) << c.picture;
    }
}

TEST(Skin, APrefetchDecodesTheFirstPageAtOnceAndTheRestOnceResumed) {
    // A source that has prefetched nothing gives a cancelled future, so code that waits on it is
    // not held up.
    EXPECT_TRUE(SkinSource().AllDecoded().isCanceled());  // nothing to wait for
    SkinSource source;
    // The first list is decoded at once and the second is held back. The PC background is in both
    // to show that it is decoded once, and "none.png" does not exist and must be passed over.
    source.Prefetch({{SkinSource::FileOf("pc_background"), {}}, {QStringLiteral("none.png"), {}}},
                    {{SkinSource::FileOf("ps3_background"), {}}, {SkinSource::FileOf("pc_background"), {}}});
    ASSERT_TRUE(source.Prefetched(SkinSource::FileOf("pc_background")).has_value());
    ASSERT_TRUE(source.Prefetched(SkinSource::FileOf("ps3_background")).has_value());
    EXPECT_FALSE(source.Prefetched(QStringLiteral("none.png")).has_value());
    EXPECT_FALSE(source.Prefetched(SkinSource::FileOf("pc_save")).has_value());  // not asked for

    // The first page's picture is decoded without a word; the second page's waits for one.
    QFuture<void> decoded = source.AllDecoded();
    ASSERT_TRUE(QTest::qWaitFor([&] { return decoded.progressValue() == 1; }, 10000));
    // One of two pictures is done and the second is held, so the future cannot finish until the
    // prefetch is resumed.
    EXPECT_FALSE(decoded.isFinished());

    // A page's copy of the source loads the prefetched picture, and resumes the prefetch.
    testing::RecordingBoxes boxes;
    // Copies share the prefetched pictures and the waiting work: resuming through the copy
    // finishes the future taken from the original.
    const SkinSource copy = source;
    const auto loaded = LoadSkinImage("ps3_background", boxes, copy);
    ASSERT_TRUE(loaded.has_value());
    copy.ResumePrefetch();
    QObject receiver;
    bool onInterfaceThread = false;
    // With `receiver` as context, the continuation runs on that object's thread through its event
    // loop, so it needs the qWaitFor below to be delivered.
    decoded.then(&receiver, [&] { onInterfaceThread = QThread::currentThread() == receiver.thread(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return onInterfaceThread; }, 10000));
    EXPECT_EQ(decoded.progressValue(), 2);  // each picture once
    // The same address, not just equal pixels: the picture loaded through the copy and the
    // prefetched one are one decoding.
    EXPECT_EQ(loaded->Pixels().constBits(), source.Prefetched(SkinSource::FileOf("ps3_background"))->Pixels().constBits());
    EXPECT_EQ(loaded->Natural(), QSize(kPageWidth, kPageHeight));
}

// A page that only writes texts, through the pages' own DrawText.
class TextPage : public SkinPage {
public:
    TextPage() : SkinPage(nullptr) {}
    using SkinPage::DrawText;

protected:
    // The base class demands these three; they stay empty because the tests call nothing but
    // DrawText.
    void Compose(QPainter&) override {}
    PageRect MeterArea() const override { return {}; }
    void RunCommand(int) override {}
};

const QColor kTextGround(104, 108, 118);  // the label boxes' grey

// Writes one text on a plain ground the size of a page, so whatever differs from the ground is
// ink. A null clip means no clipping.
QImage Written(const PageRect& box, int flags, const QString& text, const QRect& clip = QRect()) {
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    image.fill(kTextGround);
    QPainter painter(&image);
    if (!clip.isNull()) painter.setClipRect(clip);
    TextPage().DrawText(painter, box, text, flags);
    return image;
}

// The smallest rectangle around the pixels that differ from the ground, including the faint ones
// at the glyphs' edges. It is empty if nothing was written.
QRect InkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kTextGround.rgb()) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(Skin, TextsAreWrittenInsideTheirBoxes) {
    constexpr int kWrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const PageRect label = PcSlots[7].labelRect;
    // The hint box cut to 130 pixels wide, which forces the default hint to wrap into more lines
    // than the box has room for.
    const PageRect narrow{ps3::HintRect.left, ps3::HintRect.top, ps3::HintRect.left + 130, ps3::HintRect.bottom};
    enum class Where { Centred, FittedInside, TopLeft };
    const struct {
        PageRect box;
        int flags;
        std::string text;
        Where where;
        int lines;
    } cases[] = {
        {label, Qt::AlignCenter, "E", Where::Centred, 1},
        {pc::MeterNumberRect, Qt::AlignCenter, "057", Where::Centred, 1},
        {label, Qt::AlignCenter, "Win(right) + Ctrl(right)", Where::FittedInside, 1},  // wider than the box
        {label, Qt::AlignCenter, "Backspace + Erase EOF", Where::FittedInside, 1},  // even at the least size
        {ps3::HintRect, kWrapped, ps3::DefaultHint, Where::TopLeft, 1},
        {narrow, kWrapped, ps3::DefaultHint, Where::TopLeft, 4},  // the last one cut off at the box
    };
    const int lineHeight = QFontMetrics(PageFont()).height();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QRect box = ToQRect(c.box);
        const QRect ink = InkOf(Written(c.box, c.flags, QString::fromStdString(c.text)));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(box.contains(ink));
        // Height stands for the number of lines: with 4 lines expected, the ink must be taller
        // than 3 line heights and at most 4 of them plus a pixel each.
        EXPECT_GT(ink.height(), (c.lines - 1) * lineHeight);
        EXPECT_LE(ink.height(), c.lines * (lineHeight + 1));  // drawText adds the font's leading
        switch (c.where) {
            case Where::Centred:
                EXPECT_LE(std::abs(ink.center().x() - box.center().x()), 1);
                // Glyphs seldom fill their line evenly above and below, so the vertical middle
                // gets a pixel more of leeway than the horizontal one.
                EXPECT_LE(std::abs(ink.center().y() - box.center().y()), 2);
                break;
            case Where::FittedInside:
                // Clear of the box's edge pixel on both sides, where a cut text reaches it.
                EXPECT_GT(ink.left(), box.left() + 1);
                EXPECT_LT(ink.right(), box.right() - 1);
                EXPECT_LE(std::abs(ink.center().x() - box.center().x()), 1);
                break;
            case Where::TopLeft:
                EXPECT_LE(ink.left() - box.left(), 2);
                EXPECT_LE(ink.top() - box.top(), 4);
                break;
        }
    }
}

// A one-line text too wide for its box is drawn in a smaller size, the largest that holds it, down
// to the least one; beyond that it loses its middle, never an end.
TEST(Skin, ATextWiderThanItsBoxIsDrawnSmallerOrLosesItsMiddle) {
    enum class Fit { AsItIs, Smaller, Shortened };
    // Four pixels less than the label's width, which leaves 2 free on each side of a centred text.
    const int width = PcSlots[7].labelRect.Width() - 4;
    const struct {
        const char* text;
        Fit fit;
    } cases[] = {
        {"E", Fit::AsItIs},
        {"Shift(left) + A", Fit::AsItIs},
        {"Ctrl(right) + PgDn", Fit::Smaller},
        {"Shift(right) + Rt Arrow", Fit::Smaller},
        {"Shift(right) + Scroll Lock", Fit::Smaller},
        {"Backspace + Erase EOF", Fit::Shortened},  // one of the few two-key texts too wide at the least size
    };
    const QFont font = PageFont();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const FittedLine fitted = FitLine(text, font, width);
        const int pixels = fitted.font.pixelSize();
        // Holds for all three outcomes: whatever is shown, in whatever size, fits the width.
        EXPECT_LE(QFontMetrics(fitted.font).horizontalAdvance(fitted.shown), width);
        EXPECT_GE(pixels, kSmallestTextPixels);
        EXPECT_EQ(fitted.font.family(), font.family());
        switch (c.fit) {
            case Fit::AsItIs:
                EXPECT_EQ(pixels, font.pixelSize());
                EXPECT_EQ(fitted.shown, text);
                break;
            case Fit::Smaller: {
                EXPECT_LT(pixels, font.pixelSize());
                EXPECT_EQ(fitted.shown, text);
                // One pixel larger must already be too wide. This catches a fit that shrinks
                // further than needed.
                QFont larger = fitted.font;
                larger.setPixelSize(pixels + 1);
                EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text), width) << "the largest size that holds it";
                break;
            }
            case Fit::Shortened: {
                EXPECT_EQ(pixels, kSmallestTextPixels);
                // The ellipsis is a single character, so counting it and splitting the shown text
                // at it are both exact.
                const QString ellipsis(QChar(0x2026));
                ASSERT_EQ(fitted.shown.count(ellipsis), 1) << fitted.shown.toStdString();
                const QString head = fitted.shown.section(ellipsis, 0, 0);
                const QString tail = fitted.shown.section(ellipsis, 1);
                // At least 4 characters stay on each side, and they must be the real beginning and
                // end of the text, so that both keys can still be recognised.
                EXPECT_GE(head.size(), 4);
                EXPECT_GE(tail.size(), 4);
                EXPECT_TRUE(text.startsWith(head));
                EXPECT_TRUE(text.endsWith(tail));
                break;
            }
        }
    }
}

TEST(Skin, APaintOfPartOfATextLeavesTheRestAsItWas) {
    const PageRect label = PcSlots[7].labelRect;
    const QString text = QStringLiteral("Shift(left) + A");
    const QImage whole = Written(label, Qt::AlignCenter, text);
    // The left half of the label, so the clip runs through the middle of the centred text.
    const QRect clip(label.left, label.top, label.Width() / 2, label.Height());
    const QImage part = Written(label, Qt::AlignCenter, text, clip);
    int inked = 0;
    for (int y = label.top; y < label.bottom; ++y)
        for (int x = label.left; x < label.right; ++x) {
            // Inside the clip the pixels equal those of the full paint; outside, the ground is
            // untouched. A text laid out to suit the clip instead of its box would shift and fail
            // here.
            const QRgb expected = clip.contains(x, y) ? whole.pixel(x, y) : kTextGround.rgb();
            ASSERT_EQ(part.pixel(x, y), expected) << x << "," << y;
            inked += part.pixel(x, y) != kTextGround.rgb();
        }
    // Without ink inside the clip the loop above would have compared blank ground only.
    EXPECT_GT(inked, 0);
}

TEST(Skin, ThePcHintSetsItsLinesAFontHeightApartAndKeepsThemInItsBox) {
    ShellRig rig(false);
    rig.Start();
    PcPage& pc = rig.main->PageOf<PcPage>();
    const PageRect& r = PcSlots[7].labelRect;
    const QPoint label((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    testing::MoveTo(&pc, 1, 599);  // a move to where the pointer already is would go unseen
    testing::MoveTo(&pc, label.x(), label.y());
    // A click on a label starts a key capture, and the hint then shows the capture text whose
    // lines are measured below.
    testing::Press(&pc, label.x(), label.y());
    Release(&pc, label.x(), label.y());
    ASSERT_EQ(pc.HintText(), CaptureHintText);  // three lines
    pc.ComposeInto(QRegion(0, 0, kPageWidth, kPageHeight));
    // Rows with white ink, in runs: one run per line (a line's descenders may leave a row blank,
    // the gap between two lines is wider).
    const QImage& page = pc.ComposedPicture();
    const QRect box = ToQRect(pc::HintRect);
    // Near-white in all three channels counts as text, which leaves out the background and the
    // paler edge pixels of the glyphs.
    const auto inked = [&page](int y, int left, int right) {
        for (int x = left; x <= right; ++x) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230) return true;
        }
        return false;
    };
    std::vector<int> lineTops;
    // Starts at 2 so that the first inked row opens a line. After that, ink, one blank row and ink
    // again is still the same line, while two blank rows in between start a new one.
    int blank = 2;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const bool now = inked(y, box.left(), box.right());
        if (now && blank >= 2) lineTops.push_back(y);
        blank = now ? 0 : blank + 1;
    }
    // Must stop here on a wrong count, since the next checks index three entries.
    ASSERT_EQ(lineTops.size(), 3u);
    const int lineHeight = QFontMetrics(PageFont()).height();
    EXPECT_EQ(lineTops[1] - lineTops[0], lineHeight);
    EXPECT_EQ(lineTops[2] - lineTops[1], lineHeight);
    // Four rows above the box and one column on either side must hold no text, which shows that
    // the hint is not merely placed well but kept in.
    for (int y = box.top() - 4; y < box.top(); ++y) EXPECT_FALSE(inked(y, box.left(), box.right())) << y;
    for (int x : {box.left() - 1, box.right() + 1})
        for (int y = box.top(); y <= box.bottom(); ++y) EXPECT_FALSE(inked(y, x, x)) << x << "," << y;
}

// The process id keeps the name apart from other test processes and the running program, and
// `what` keeps the tests of one process apart from each other.
QString PrivateInstanceName(const char* what) {
    return QStringLiteral("zephyrix-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(QString::fromLatin1(what));
}

TEST(SingleInstance, ALaterStartIsAnsweredOnlyOnceTheWindowExistsAndThenEnds) {
    const QString name = PrivateInstanceName("answer");
    InstanceClaim first = InstanceClaim::Take(name, 1000);
    ASSERT_TRUE(first.IsInstance());

    // The later start asks at once; the first answers only once it adopts its claim.
    std::atomic<int> later{-1};
    // On a thread of its own, because Take waits for the answer while this thread has to run the
    // event loop that gives it. The outcome is -1 while waiting, 1 for the instance and 0 for a
    // start that handed over.
    std::thread start([&] { later = InstanceClaim::Take(name, 20000).IsInstance() ? 1 : 0; });
    InstanceMarker marker;
    QSignalSpy shown(&marker, &InstanceMarker::showRequested);
    // The claim is moved into the marker, which can now answer the request that has been waiting.
    ASSERT_TRUE(marker.Adopt(std::move(first)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.load() != -1; }, 20000));
    start.join();
    EXPECT_EQ(later.load(), 0) << "the later start handed over and ends";
    // One later start asks for the window once, so exactly one signal is expected.
    EXPECT_EQ(shown.count(), 1);
}

TEST(SingleInstance, AStartMeetingAnInstanceThatGoesAwayRunsAsTheInstance) {
    // Whether the later start's request arrives before the holder goes or after, it must end up
    // the instance rather than hand over to a process that is no longer there.
    const auto laterStart = [](const QString& name, std::atomic<int>& outcome) {
        // The name is copied into the thread, but `outcome` is held by reference, so the atomic
        // has to live until the thread has been joined.
        return std::thread([name, &outcome] { outcome = InstanceClaim::Take(name, 20000).IsInstance() ? 1 : 0; });
    };

    // A holder that ends before its window ever existed.
    const QString name = PrivateInstanceName("gone");
    // Held in an optional so that reset can end the claim at a chosen moment, as a process that
    // exits would.
    std::optional<InstanceClaim> holder(InstanceClaim::Take(name, 1000));
    ASSERT_TRUE(holder->IsInstance());
    std::atomic<int> later{-1};
    std::thread start = laterStart(name, later);
    holder.reset();
    start.join();
    EXPECT_EQ(later.load(), 1);

    // A window that closes with a request still unanswered.
    const QString closing = PrivateInstanceName("closing");
    InstanceMarker marker;
    ASSERT_TRUE(marker.Adopt(InstanceClaim::Take(closing, 1000)));
    later = -1;
    // The thread object can be used again only because it was joined; assigning to one still
    // running would end the program.
    start = laterStart(closing, later);
    // No event loop runs between the start and this call, so a request that has come in is still
    // unanswered when the marker closes. The later start must then take the name itself instead of
    // waiting for an answer.
    marker.Close();
    start.join();
    EXPECT_EQ(later.load(), 1);
}

#ifdef ZX_PROGRAM_PATH
// Runs the current test again, alone, in a network namespace of its own; false when none can be
// made (the reason in `refused`).
bool RunAgainInPrivateNetwork(QString& refused) {
    // An empty command means that no namespace can be made. That is reported to the caller by
    // false and leads to a skip, not a failure.
    const QStringList unshare = testing::PrivateNetworkCommand(refused);
    if (unshare.isEmpty()) return false;
    const ::testing::TestInfo& self = *::testing::UnitTest::GetInstance()->current_test_info();
    testing::TempDir dir;
    const QString report = QString::fromStdString(dir.File("inside.json"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Tells the inner run that it is already inside, so it does the real test instead of starting
    // yet another copy of itself.
    env.insert(QString::fromLatin1(testing::kPrivateNetworkMark), QStringLiteral("1"));
    // The outer run's shard or report file is not the inner run's.
    for (const char* name : {"GTEST_OUTPUT", "GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE"})
        env.remove(QString::fromLatin1(name));
    QProcess inside;
    inside.setProcessEnvironment(env);
    inside.setProcessChannelMode(QProcess::ForwardedChannels);
    // The first word of the command is the program to start and the rest are its arguments. After
    // "--" comes this same test binary, limited to the current test and told to write a JSON
    // report.
    inside.start(unshare.first(),
                 unshare.mid(1) + QStringList{QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                                              QStringLiteral("--gtest_filter=%1.%2")
                                                  .arg(QString::fromLatin1(self.test_suite_name()),
                                                       QString::fromLatin1(self.name())),
                                              QStringLiteral("--gtest_output=json:") + report});
    // No limit of its own: ctest's timeout ends a hang, with the children.
    EXPECT_TRUE(inside.waitForFinished(-1)) << inside.errorString().toStdString();
    EXPECT_EQ(inside.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(inside.exitCode(), 0) << "the run in the private namespace failed; its output is above";
    QFile file(report);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the run in the private namespace left no report";
    // It ran this very test to its end: neither a filter that matched nothing nor a skip.
    const QJsonObject run = QJsonDocument::fromJson(file.readAll()).object();
    // The filter leaves one suite with one test, so both indexes are 0. If the report is empty
    // these lookups give an undefined value, and the two comparisons below fail.
    const QJsonValue test = run.value(QStringLiteral("testsuites"))[0][QStringLiteral("testsuite")][0];
    EXPECT_EQ(test[QStringLiteral("name")].toString().toStdString(), self.name());
    EXPECT_EQ(test[QStringLiteral("result")].toString(), QStringLiteral("COMPLETED"));
    // True even when the inner run failed: the expectations above have recorded that already.
    // False is kept for the case where there was nothing to run in.
    return true;
}

// The program itself, started twenty times at once for the same user. The instance name is an
// abstract socket, which belongs to the network namespace: in a private one no copy the user runs
// meanwhile holds it.
TEST(SingleInstance, TwentySimultaneousStartsLeaveOneInstance) {
    if (!testing::InPrivateNetwork()) {
        QString refused;
        // After a run inside the namespace, the outer test only returns; its result is whatever
        // the checks on the inner run recorded.
        if (!RunAgainInPrivateNetwork(refused))
            GTEST_SKIP() << "no private network namespace can be made: " << refused.toStdString();
        return;
    }
    {
        // The block ends this claim before the twenty starts, which would otherwise find the name
        // taken by the test itself.
        const InstanceClaim probe = InstanceClaim::Take(InstanceServerName(), 0);
        ASSERT_TRUE(probe.IsInstance()) << "the instance name is taken in what should be a private network namespace";
    }
    testing::TempDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The simulated receiver's state goes to the temporary folder, so the user's own is neither
    // read nor changed. The folder is declared before the processes and outlives them.
    env.insert(QStringLiteral("ZEPHYRIX_SIM_STATE"), QString::fromStdString(dir.File("receiver.bin")));
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 20; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(ZX_PROGRAM_PATH), {});
        starts.push_back(std::move(p));
    }
    const auto ended = [&] {
        int n = 0;
        for (const auto& p : starts) n += p->state() == QProcess::NotRunning;
        return n;
    };
    // At least 19, not exactly 19: if all twenty ended, the wait stops as well, and the check for
    // a remaining instance reports it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended() >= 19; }, 120000));
    QProcess* instance = nullptr;
    for (const auto& p : starts) {
        if (p->state() != QProcess::NotRunning) {
            EXPECT_EQ(instance, nullptr) << "a second process is still running";
            instance = p.get();
        } else {
            // A start that hands over to the instance counts as a success, so it must end normally
            // with code 0 and not by a crash.
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0);
        }
    }
    ASSERT_NE(instance, nullptr) << "no instance kept running";

    // One more start, now that the window exists: it hands over and ends.
    QProcess again;
    again.setProcessEnvironment(env);
    again.start(QStringLiteral(ZX_PROGRAM_PATH), {});
    EXPECT_TRUE(again.waitForFinished(60000));
    EXPECT_EQ(again.exitCode(), 0);
    // Being asked to show itself must not end the instance.
    EXPECT_EQ(instance->state(), QProcess::Running);
    // Killed rather than closed, as the test has no window to close it by, and then waited for so
    // that it is gone before its process object and the folder are.
    instance->kill();
    instance->waitForFinished(60000);
}
#endif

}  // namespace
}  // namespace zx

namespace zx {
namespace {

// Compares the full text with its mnemonic mark, so the licence button is found as "&Licence...".
// Returns null if no button matches.
QPushButton* ButtonCalled(QWidget& parent, const QString& text) {
    for (auto* button : parent.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

TEST(AboutBox, NamesTheProgramAndClosesOnOk) {
    AboutBox about;
    EXPECT_EQ(about.windowTitle(), "About CorvaneConfig");
    QList<QLabel*> labels = about.findChildren<QLabel*>();
    // findChildren does not promise the order on screen, so the labels are sorted from top to
    // bottom before they are checked by index.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList texts;
    for (auto* label : labels) {
        texts << label->text();
        // Measured in the label's own font: a text wider than its contents rectangle would be cut
        // off without any other sign.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString() << " is cut off";
        EXPECT_TRUE(about.rect().contains(label->geometry())) << label->text().toStdString();
    }
    // Needed before the entries are read by index; a fourth label would also fail here.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "CorvaneConfig, Version 1.0");
    EXPECT_EQ(texts[1], QStringLiteral("Version %1, revision %2")
                            .arg(QString::fromLatin1(ProgramVersion), QString::fromLatin1(BuildRevision)));
    EXPECT_EQ(QString::fromLatin1(ProgramVersion), QStringLiteral(ZX_PROJECT_VERSION)) << "project()'s version";
    // Either 7 to 40 lower-case hexadecimal digits, as a Git revision is written, or the word
    // "unknown". The anchors allow nothing before or after.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9a-f]{7,40}|unknown)$"))
                    .match(QString::fromLatin1(BuildRevision))
                    .hasMatch())
        << BuildRevision;
    EXPECT_EQ(texts[2], "Free software under the GNU GPL, version 3 or later");
    auto* ok = ButtonCalled(about, "OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(about.rect().contains(ok->geometry())) << "the button lies inside the box";
    EXPECT_TRUE(ok->isDefault()) << "Enter answers the box";
    auto* licence = ButtonCalled(about, "&Licence...");
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(about.rect().contains(licence->geometry()));
    EXPECT_FALSE(licence->geometry().intersects(ok->geometry()));
    // Shown before the click, so that the closing checked below is a real change from visible to
    // hidden.
    about.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutBox, LicenceShowsTheGplReadOnlyAndScrolls) {
    AboutBox about;
    about.show();
    QTest::mouseClick(ButtonCalled(about, "&Licence..."), Qt::LeftButton);
    // The search goes down through all descendants, so it finds the text inside the licence's own
    // window, which is a child of the About box.
    auto* text = about.findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    // window() gives the top-level widget that holds the text. Were the text placed in the About
    // box itself, this would be `about`, which the check below rules out.
    auto* licence = qobject_cast<QDialog*>(text->window());
    ASSERT_NE(licence, nullptr);
    EXPECT_NE(licence, &about) << "the licence has a window of its own";
    EXPECT_TRUE(licence->isVisible());
    EXPECT_TRUE(text->isReadOnly());
    for (const char* phrase : {"GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007",
                               "TERMS AND CONDITIONS", "END OF TERMS AND CONDITIONS"})
        EXPECT_TRUE(text->toPlainText().contains(QLatin1String(phrase))) << phrase;
    // The range of the scroll bar is set once the text has been laid out, which may need a turn of
    // the event loop after showing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text->verticalScrollBar()->maximum() > 0; }))
        << "the text is longer than the view and scrolls";
    // The GPL's longest line fits the view.
    EXPECT_LE(text->fontMetrics().horizontalAdvance(QString(78, QLatin1Char('M'))), text->viewport()->width());
    auto* close = licence->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(licence->isVisible());
    EXPECT_TRUE(about.isVisible()) << "closing the licence leaves the About box open";
    // The same dialog object is asked again afterwards, so closing it must hide it and not destroy
    // it.
    QTest::mouseClick(ButtonCalled(about, "&Licence..."), Qt::LeftButton);
    EXPECT_TRUE(licence->isVisible()) << "it opens again";
}


}  // namespace
}  // namespace zx
