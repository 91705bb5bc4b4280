// The pages on screens with more device pixels than page pixels. Qt reads the device pixel ratio
// once per process (QT_SCALE_FACTOR, or the screens of the offscreen platform's configuration),
// so each test runs its body again in a child of this test program at the ratio it needs, on the
// offscreen platform or on a private Xvfb display; the parent, at ratio 1, checks what the child
// could not (its picture beside the 1x one).
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string_view>

#include "app/config_app.h"
#include "ui/skin/page_geometry.h"
#include "shell_rig.h"
#include "support/child_test.h"
#include "support/private_xvfb.h"

namespace zx {
namespace {

using testing::Click;
using testing::Mid;
using testing::MoveTo;
using testing::PointAt;
using testing::Press;
using testing::Release;
using testing::Env;
using testing::InChild;
using testing::PassesInChild;
using testing::ShellRig;

constexpr char kOut[] = "ZX_HIDPI_OUT";  // where a child leaves its pictures for the parent
const QSize kPage(kPageWidth, kPageHeight);
const QRgb kHighlight =
    qRgb(pc::kSelectionHighlightColour.red, pc::kSelectionHighlightColour.green, pc::kSelectionHighlightColour.blue);

// The mean difference per colour channel of two pictures of one size (0 to 255).
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// Brought down to page pixels as Qt would show it on a screen of ratio 1.
QImage ToPagePixels(const QImage& picture) {
    QImage down = picture.scaled(kPage, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    down.setDevicePixelRatio(1);
    return down;
}

// The device pixel of the composed page under a page point (the device pixel holding its centre).
QRgb At(const QImage& buffer, QPointF page) {
    const qreal ratio = buffer.devicePixelRatio();
    return buffer.pixel(static_cast<int>(std::floor((page.x() + 0.5) * ratio)),
                        static_cast<int>(std::floor((page.y() + 0.5) * ratio)));
}

std::vector<SkinPage*> Pages(ShellRig& rig) { return {&rig.main->PageOf<PcPage>(), &rig.main->PageOf<Ps3Page>()}; }
const char* NameOf(ShellRig& rig, SkinPage* page) { return page == &rig.main->PageOf<PcPage>() ? "pc" : "ps3"; }
std::size_t ImageCount(ShellRig& rig, SkinPage* page) {
    return page == &rig.main->PageOf<PcPage>() ? pc::PcImages.size() : ps3::Ps3Images.size();
}

// Every picture of the page is of the set of `scale`, decoded with that ratio.
void ExpectSet(ShellRig& rig, SkinPage* page, int scale) {
    EXPECT_EQ(page->SkinScale(), scale) << NameOf(rig, page);
    for (std::size_t slot = 0; slot < ImageCount(rig, page); ++slot) {
        ASSERT_NE(page->Image(slot), nullptr);
        EXPECT_EQ(page->Image(slot)->Scale(), scale) << NameOf(rig, page) << " slot " << slot;
        EXPECT_EQ(page->Image(slot)->Pixels().devicePixelRatio(), scale) << NameOf(rig, page) << " slot " << slot;
    }
}

const PageRect& LabelOf(std::string_view control) {
    for (const PcSlotInfo& slot : PcSlots)
        if (slot.control == control) return slot.labelRect;
    ADD_FAILURE() << "no label " << control;
    return PcSlots[0].labelRect;
}

int SlotOf(std::string_view control) {
    for (int slot = 0; slot < kPcSlotCount; ++slot)
        if (PcSlots[slot].control == control) return slot;
    return -1;
}

// Counts the paints a widget receives.
class Paints : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// ---- The ratios between: QT_SCALE_FACTOR 2 and 1.5 on the offscreen platform

struct Factor {
    const char* value;  // as QT_SCALE_FACTOR takes it
    qreal ratio;
};
void PrintTo(const Factor& factor, std::ostream* out) { *out << "QT_SCALE_FACTOR=" << factor.value; }

// One screen of 2400 x 1800 device pixels: at either factor the window fits on it whole.
constexpr char kLargeScreen[] = R"({"screens": [{"name": "large", "width": 2400, "height": 1800, "dpr": 1.0}]})";

class AtScaleFactor : public ::testing::TestWithParam<Factor> {
protected:
    // True in the child, at the factor, where the test's body runs; in the parent it runs the
    // child and leaves `extra` to it.
    bool RunsHere(QProcessEnvironment extra = {}) {
        if (InChild()) {
            EXPECT_EQ(qApp->devicePixelRatio(), GetParam().ratio);
            return true;
        }
        QFile config(QString::fromStdString(dir_.File("screen.json")));
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(kLargeScreen);
        config.close();
        extra.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(GetParam().value));
        EXPECT_TRUE(PassesInChild({QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + config.fileName()}, extra));
        return false;
    }
    qreal Ratio() const { return GetParam().ratio; }

    // The shell started with its window in the screen's top-left corner. Elsewhere, under a scale
    // factor, the offscreen platform delivers a pointer move without a button held displaced by
    // a share of the window's position; a real display does not (AnIconIsDraggedByThePointer...).
    static void StartAtOrigin(ShellRig& rig) {
        rig.Start();
        rig.main->move(0, 0);
        QApplication::processEvents();
    }

private:
    testing::TempDir dir_;
};

// Both pages compose into device pixels from the 2x set, decoded alone; brought down to page
// pixels, the picture is the one a page at ratio 1 composes from the 1x set.
TEST_P(AtScaleFactor, PagesComposeDevicePixelsFromTheTwoTimesSet) {
    testing::TempDir out;
    if (InChild()) {
        ASSERT_TRUE(RunsHere());
        // Only the set in use is prefetched.
        SkinSource source;
        source.Prefetch({{SkinSource::FileOf("pc_background"), {}}});
        ASSERT_TRUE(source.Prefetched(SkinSource::FileOf("pc_background"), 2).has_value());
        EXPECT_FALSE(source.Prefetched(SkinSource::FileOf("pc_background"), 1).has_value());
        EXPECT_EQ(source.Prefetched(SkinSource::FileOf("pc_background"), 2)->Pixels().size(), kPage * 2);

        ShellRig rig(false);
        rig.Start();
        for (SkinPage* page : Pages(rig)) {
            if (page == &rig.main->PageOf<Ps3Page>()) rig.main->ShowPage(MainWindow::kPs3Page);
            ASSERT_TRUE(page->isVisible());
            ExpectSet(rig, page, 2);
            page->ComposeInto(QRegion(QRect(QPoint(), kPage)));
            EXPECT_EQ(page->ComposedPicture().size(), DevicePixels(kPage, Ratio())) << NameOf(rig, page);
            EXPECT_EQ(page->ComposedPicture().devicePixelRatio(), Ratio());
            const QString file = qEnvironmentVariable(kOut) + QStringLiteral("/%1.png").arg(QLatin1String(NameOf(rig, page)));
            ASSERT_TRUE(page->ComposedPicture().save(file));
        }
        // The page left and shown again shows the same picture.
        PcPage& pc = rig.main->PageOf<PcPage>();
        ASSERT_EQ(pc.ComposedPicture().size(), DevicePixels(kPage, Ratio()));
        rig.main->ShowPage(MainWindow::kPcPage);
        QImage again = pc.ComposedPicture().convertToFormat(QImage::Format_RGB32);
        again.setDevicePixelRatio(1);
        EXPECT_EQ(again, QImage(qEnvironmentVariable(kOut) + QStringLiteral("/pc.png")).convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(rig.main->PageOf<Ps3Page>().ComposedPicture().size(), DevicePixels(kPage, Ratio()));
        return;
    }
    // The pictures at ratio 1 first: once a child has been started (a vfork-like clone) this
    // process's later threads are beyond ThreadSanitizer's view, and a shell starts threads.
    std::map<std::string, QImage> own;
    {
        ShellRig rig(false);
        rig.Start();
        // The page not shown composes at its own ratio all the same.
        EXPECT_TRUE(rig.main->PageOf<Ps3Page>().isHidden());
        EXPECT_EQ(rig.main->PageOf<Ps3Page>().ComposedPicture().size(), kPage);
        for (SkinPage* page : Pages(rig)) {
            SCOPED_TRACE(NameOf(rig, page));
            ExpectSet(rig, page, 1);
            page->ComposeInto(QRegion(QRect(QPoint(), kPage)));
            ASSERT_EQ(page->ComposedPicture().size(), kPage);
            own[NameOf(rig, page)] = page->ComposedPicture().copy();
        }
    }
    ASSERT_FALSE(RunsHere(Env({{kOut, QString::fromStdString(out.Path().string())}})));
    for (const auto& [name, picture] : own) {
        SCOPED_TRACE(name);
        const QImage device(QString::fromStdString(out.File(name + ".png")));
        ASSERT_EQ(device.size(), DevicePixels(kPage, Ratio()));
        // Drawn down twice (by Qt to 1.5, here to 1) the picture softens a little more; a page one
        // pixel off would differ by about 4.
        const double difference = MeanDifference(ToPagePixels(device), picture);
        EXPECT_LT(difference, Ratio() == 2 ? 2.0 : 3.0);
        // The measure tells pictures apart: against a blank page it is large.
        QImage blank = picture.copy();
        blank.fill(Qt::black);
        EXPECT_GT(MeanDifference(ToPagePixels(device), blank), 20.0);
    }
}

// The PC page's road at the factor: point at a label, click it, press a key; the label shows the
// key, drawn red while the capture lasts, and the block holds it.
TEST_P(AtScaleFactor, AKeyIsAssignedByPointerAndKeyboard) {
    if (!RunsHere()) return;
    ShellRig rig;
    StartAtOrigin(rig);
    ASSERT_TRUE(rig.WaitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }));
    PcPage& pc = rig.main->PageOf<PcPage>();
    const int slot = SlotOf("Dpad UP");
    ASSERT_GE(slot, 0);
    const PageRect& label = PcSlots[slot].labelRect;
    PointAt(&pc, Mid(label));
    EXPECT_EQ(pc.SelectedSlot(), slot);
    // The highlight covers the label in device pixels.
    EXPECT_EQ(At(pc.ComposedPicture(), QPointF(label.left + 1, label.top + 1)), kHighlight);
    Click(&pc, Mid(label));
    ASSERT_TRUE(pc.CaptureActive());
    QTest::keyPress(rig.main->windowHandle(), Qt::Key_A);
    QTest::keyRelease(rig.main->windowHandle(), Qt::Key_A);
    EXPECT_EQ(pc.LabelText(slot), "A");
    EXPECT_EQ(rig.PcModel().PcBlock()[slot], 0x41);
    int red = 0;
    const QImage& buffer = pc.ComposedPicture();
    const QRect device = QRectF(QRectF(ToQRect(label)).topLeft() * Ratio(), QRectF(ToQRect(label)).size() * Ratio()).toRect();
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) {
            const QRgb p = buffer.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    EXPECT_GT(red, 0) << "the label being defined is red";
    Click(&pc, Mid(label));
    EXPECT_FALSE(pc.CaptureActive());
}

// The PS3 page's road at the factor: R1 carried from key position 7 onto position 9.
TEST_P(AtScaleFactor, AnIconIsDraggedOntoAKeyPosition) {
    if (!RunsHere()) return;
    ShellRig rig;
    StartAtOrigin(rig);
    ASSERT_TRUE(rig.WaitConnected());
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.main->PageOf<Ps3Page>();
    ASSERT_EQ(page.Model().IconRects()[7], PositionRects[7]);
    const QPoint from = Mid(PositionRects[7]), to = Mid(PositionRects[9]);
    Press(&page, from.x(), from.y());
    EXPECT_EQ(page.Drag().DragIcon, 7);
    MoveTo(&page, 200, 290);
    MoveTo(&page, to.x(), to.y());
    EXPECT_EQ(page.Drag().HoverOverlay, 9);
    Release(&page, to.x(), to.y());
    EXPECT_EQ(page.Model().Ps3Block()[9], 7);
    EXPECT_EQ(page.Model().Ps3Block()[7], kPs3NoButton);
    EXPECT_EQ(page.Model().IconRects()[7], PositionRects[9]);
    // The icon is drawn where it now stands: the page there is what the icon's own
    // picture shows, not the empty box.
    const SkinImage* icon = page.Image(ps3::kIconSlot + 7);
    ASSERT_NE(icon, nullptr);
    QImage alone(DevicePixels(kPage, Ratio()), QImage::Format_RGB32);
    alone.setDevicePixelRatio(Ratio());
    alone.fill(Qt::black);
    {
        QPainter painter(&alone);
        icon->Draw(painter, ToQRect(PositionRects[9]));
    }
    const QPointF centre = QPointF(Mid(PositionRects[9]));
    EXPECT_EQ(At(page.ComposedPicture(), centre), At(alone, centre));
}

// The gauge at the factor: the marker's white band stands where the value puts it, over the
// bar's colours.
TEST_P(AtScaleFactor, TheGaugeShowsTheValue) {
    if (!RunsHere()) return;
    ShellRig rig(false);
    StartAtOrigin(rig);
    for (int value : {20, 60}) {
        SkinPage& pc = rig.main->PageOf<PcPage>();
        pc.ShowPadQuality(value);
        EXPECT_EQ(pc.Meter().MeterValue, value);
        const PageRect bar = pc::GaugeRect;
        const int y = bar.bottom - (bar.bottom - bar.top) * (value + 50) / 150;  // the marker's lower edge
        const qreal x = (bar.left + bar.right) / 2.0;
        EXPECT_EQ(At(pc.ComposedPicture(), QPointF(x, y - 1.5)), qRgb(255, 255, 255)) << value;
        const QRgb below = At(pc.ComposedPicture(), QPointF(x, y + 4));
        EXPECT_TRUE(below == qRgb(0, 150, 0) || below == qRgb(255, 0, 0)) << value << ": " << std::hex << below;
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, AtScaleFactor, ::testing::Values(Factor{"2", 2.0}, Factor{"1.5", 1.5}),
                         [](const ::testing::TestParamInfo<Factor>& info) {
                             return "x" + QString::fromLatin1(info.param.value).replace('.', '_').toStdString();
                         });

// ---- Sharpness at ratio 2

// Across the left edge of a label box, the page composed at 2x goes from the page behind to the box's
// frame within one device pixel, as drawn; the 1x picture stretched to the same pixels spreads
// that edge over a band of blended pixels.
TEST(HiDpiSharpness, ALabelEdgeTurnsWithinOneDevicePixel) {
    if (!InChild()) {
        EXPECT_TRUE(PassesInChild({}, Env({{"QT_SCALE_FACTOR", QStringLiteral("2")}})));
        return;
    }
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    ShellRig rig(false);
    rig.Start();
    PcPage& pc = rig.main->PageOf<PcPage>();
    pc.ComposeInto(QRegion(QRect(QPoint(), kPage)));
    const PageRect& box = LabelOf("Select");
    const int row = (box.top + box.bottom) / 2;

    // The colours either side of the edge, from the 1x picture: the page behind, the frame, the
    // box's fill.
    testing::RecordingBoxes boxes;
    const std::optional<SkinImage> background = LoadSkinImage(pc::PcImages[pc::kBackgroundSlot], boxes, {}, 1);
    ASSERT_TRUE(background.has_value());
    const QImage one = background->Pixels();
    ASSERT_EQ(one.size(), kPage);
    const QRgb plateaus[] = {one.pixel(box.left - 3, row), one.pixel(box.left, row), one.pixel(box.left + 3, row)};
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
               std::abs(qBlue(a) - qBlue(b)) <= 12;
    };
    ASSERT_FALSE(near(plateaus[0], plateaus[1])) << "an edge to look at";
    ASSERT_FALSE(near(plateaus[1], plateaus[2]));
    // Device pixels of the row, from 3 page pixels left of the edge to 3 right of it, that are
    // none of those colours.
    const auto blended = [&](const QImage& picture, int deviceRow) {
        int count = 0;
        for (int x = 2 * (box.left - 3); x < 2 * (box.left + 3); ++x) {
            const QRgb p = picture.pixel(x, deviceRow);
            count += !near(p, plateaus[0]) && !near(p, plateaus[1]) && !near(p, plateaus[2]);
        }
        return count;
    };
    const QImage& sharp = pc.ComposedPicture();
    ASSERT_EQ(sharp.size(), kPage * 2);
    const QImage stretched = one.scaled(kPage * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int deviceRow : {2 * row, 2 * row + 1}) {
        EXPECT_LE(blended(sharp, deviceRow), 1) << deviceRow;
        EXPECT_GE(blended(stretched, deviceRow), 2) << deviceRow;
        // The frame starts on the device pixel where its page pixel starts.
        EXPECT_TRUE(near(sharp.pixel(2 * box.left, deviceRow), plateaus[1]));
        EXPECT_TRUE(near(sharp.pixel(2 * box.left - 1, deviceRow), plateaus[0]));
    }
}

// ---- A window moving between screens of different ratios

// The offscreen platform with two screens side by side, of ratio 1 and 2.
constexpr char kTwoScreens[] = R"({"screens": [
  {"name": "one", "x": 0, "y": 0, "width": 1000, "height": 800, "dpr": 1.0},
  {"name": "two", "x": 1000, "y": 0, "width": 2000, "height": 1600, "dpr": 2.0}]})";

TEST(HiDpiScreens, AWindowMovedToAScreenOfAnotherRatioTakesItsSetAndRepaints) {
    if (!InChild()) {
        testing::TempDir dir;
        QFile config(QString::fromStdString(dir.File("screens.json")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(kTwoScreens);
        config.close();
        EXPECT_TRUE(PassesInChild({QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + config.fileName()}, {}));
        return;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[0]->devicePixelRatio(), 1.0);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
    ShellRig rig(false);
    rig.Start();
    PcPage& pc = rig.main->PageOf<PcPage>();
    ASSERT_EQ(rig.main->screen(), screens[0]);
    ExpectSet(rig, &pc, 1);
    pc.ComposeInto(QRegion(QRect(QPoint(), kPage)));
    ASSERT_EQ(pc.ComposedPicture().size(), kPage);
    const QImage atOne = pc.ComposedPicture().copy();

    // Into the screen's top-left corner, where the offscreen platform places pointer moves
    // exactly (see AtScaleFactor::StartAtOrigin).
    const auto moveTo = [&](QScreen* screen) {
        rig.main->windowHandle()->setScreen(screen);
        rig.main->move(screen->geometry().topLeft());
    };
    Paints paints(pc);
    moveTo(screens[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pc.SkinScale() == 2 && paints.count > 0; }));
    ExpectSet(rig, &pc, 2);
    EXPECT_EQ(pc.ComposedPicture().size(), kPage * 2);
    pc.ComposeInto(QRegion(QRect(QPoint(), kPage)));
    EXPECT_LT(MeanDifference(ToPagePixels(pc.ComposedPicture()), atOne), 2.0);
    // The label highlight follows the set too.
    const PageRect& label = LabelOf("Select");
    PointAt(&pc, Mid(label));
    EXPECT_EQ(pc.ComposedPicture().pixel(2 * label.left + 1, 2 * label.top + 1), kHighlight);
    // Its last device pixel lies where the bitmap's last page pixel ends, the label being larger.
    const QPoint reach(label.left + std::min(label.Width(), pc::SelectionHighlightSize.width),
                       label.top + std::min(label.Height(), pc::SelectionHighlightSize.height));
    ASSERT_LT(reach.x(), label.right);
    EXPECT_EQ(pc.ComposedPicture().pixel(2 * reach.x() - 1, 2 * reach.y() - 1), kHighlight);
    EXPECT_NE(pc.ComposedPicture().pixel(2 * reach.x(), 2 * reach.y() - 1), kHighlight);

    // The page that was hidden during the move takes the set once shown.
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& ps3 = rig.main->PageOf<Ps3Page>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ps3.SkinScale() == 2; }));
    ExpectSet(rig, &ps3, 2);
    EXPECT_EQ(ps3.ComposedPicture().size(), kPage * 2);

    // And back.
    rig.main->ShowPage(MainWindow::kPcPage);
    const int before = paints.count;
    moveTo(screens[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pc.SkinScale() == 1 && paints.count > before; }));
    ExpectSet(rig, &pc, 1);
    pc.ComposeInto(QRegion(QRect(QPoint(), kPage)));
    EXPECT_EQ(pc.ComposedPicture().size(), kPage);
    EXPECT_EQ(pc.ComposedPicture().pixel(label.left + 1, label.top + 1), kHighlight);
}

// ---- The window icon

TEST(HiDpiIcon, TheWindowGetsEverySizeTheSkinDraws) {
    ShellRig rig(false);
    rig.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.main->windowIcon().isNull(); }));
    const QList<QSize> sizes = rig.main->windowIcon().availableSizes();
    for (int size : {16, 32, 48, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    // Each size is its own picture, not the largest brought down.
    const QImage small = rig.main->windowIcon().pixmap(QSize(16, 16)).toImage();
    const QImage large = rig.main->windowIcon().pixmap(QSize(256, 256)).toImage();
    EXPECT_NE(small.convertToFormat(QImage::Format_ARGB32),
              large.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32));
}

// ---- On an X display at QT_SCALE_FACTOR 2

// True in the child that runs the current test on a private X display large enough for the
// doubled window; see testing::RunsOnPrivateDisplay.
bool RunsOnDoubledDisplay() {
    testing::TempDir data;
    const QString dir = QString::fromStdString(data.Path().string());
    testing::PrivateDisplay display("2000x1500x24", {"xdotool"});
    display.env = Env({{"QT_SCALE_FACTOR", QStringLiteral("2")},
                       {"XDG_DATA_HOME", dir},
                       {"ZEPHYRIX_SIM_STATE", dir + QStringLiteral("/receiver.bin")}});
    return testing::RunsOnPrivateDisplay(display);
}

// xdotool's answer to one command; fails the test when it does not run.
QByteArray Xdotool(const QStringList& args) {
    QProcess xdotool;
    xdotool.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), args);
    EXPECT_TRUE(xdotool.waitForFinished(30000)) << args.join(' ').toStdString();
    EXPECT_EQ(xdotool.exitCode(), 0) << args.join(' ').toStdString();
    return xdotool.readAllStandardOutput();
}

// The window as the program makes it (ConfigApp::RunMainWindow, without the single-instance
// claim that a test beside this one may hold): the X server sees 1600 x 1200 pixels.
TEST(HiDpiOnX11, TheProgramsWindowHasTwiceThePagePixels) {
    if (!RunsOnDoubledDisplay()) return;
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    QByteArray geometry;
    MainWindow* window = nullptr;
    ConfigApp::RunMainWindow([&](MainWindow& main) {
        window = &main;
        main.PageOf<PcPage>().SetHookLockName(QStringLiteral("KbdHook-test-%1").arg(QCoreApplication::applicationPid()));
        QObject::connect(&main.PageOf<PcPage>(), &SkinPage::firstPainted, &main, [&] {
            geometry = Xdotool({QStringLiteral("getwindowgeometry"), QString::number(window->winId())});
            window->End(ExitResult::NothingUnsaved);
        }, Qt::QueuedConnection);
    });
    EXPECT_TRUE(geometry.contains("Geometry: 1600x1200")) << geometry.constData();
}

// R1 carried from key position 7 onto position 9 by the X server's own pointer events, sent at
// the doubled device positions of the page points.
TEST(HiDpiOnX11, AnIconIsDraggedByThePointerAtDevicePositions) {
    if (!RunsOnDoubledDisplay()) return;
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.main.get()));
    ASSERT_TRUE(rig.WaitConnected());
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.main->PageOf<Ps3Page>();
    ASSERT_EQ(page.Model().IconRects()[7], PositionRects[7]);
    const QString window = QString::number(rig.main->winId());
    const auto pointTo = [&](QPoint p) {
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(2 * p.x()),
                 QString::number(2 * p.y())});
    };
    const QPoint from = Mid(PositionRects[7]), to = Mid(PositionRects[9]);
    pointTo(from);
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Drag().DragIcon == 7; }));
    pointTo({200, 290});
    pointTo(to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Drag().HoverOverlay == 9; }));
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Drag().DragIcon == -1; }));
    EXPECT_EQ(page.Model().Ps3Block()[9], 7);
    EXPECT_EQ(page.Model().Ps3Block()[7], kPs3NoButton);
    EXPECT_EQ(page.Model().IconRects()[7], PositionRects[9]);
}

}  // namespace
}  // namespace zx
