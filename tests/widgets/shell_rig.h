// The shell as the program builds it, with the simulated receiver and recording message boxes
// and file dialogs in place of the platform's.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <memory>

#include "pc/page/pc_page.h"
#include "platform/fs/std_file_system.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "ps3/page/ps3_page.h"
#include "app/main_window.h"
#include "support/fake_front_window.h"
#include "support/recording_boxes.h"
#include "support/temp_dir.h"

namespace zx::testing {

struct ShellRig {
    explicit ShellRig(bool plugged = true, SkinSource skin = {}, std::vector<PageKind> pages = ProgramPages())
        : sim(Options(plugged)) {
        context = std::make_unique<PageContext>(
            PageContext{state, sim, transport, boxes, dialogs, files, ui, std::move(skin), &front, dir.File("profiles")});
        sim.SetPadQuality(150);
        main = std::make_unique<MainWindow>(*context, std::move(pages));
        // A keyboard-filter lock of this test process's own, apart from a running tool's.
        main->PageOf<PcPage>().SetHookLockName(QStringLiteral("KbdHook-test-%1").arg(QCoreApplication::applicationPid()));
    }
    ~ShellRig() { main.reset(); }

    SimOptions Options(bool plugged) {
        SimOptions o;
        o.plugged = plugged;
        o.reportInterval = std::chrono::milliseconds(1);
        o.tracePath = dir.File("trace.txt");
        o.statePath = dir.File("receiver.bin");
        return o;
    }
    // Runs the main window's initialisation and shows it, as start-up does.
    void Start() {
        main->SetUp();
        main->show();
        QApplication::processEvents();
    }
    // The PC page's model: the block it shows and what the receiver holds.
    PcSettings& PcModel() { return main->PageOf<PcPage>().Model(); }
    bool WaitConnected(int ms = 5000) {
        return QTest::qWaitFor([&] { return state.DeviceConnected.load(); }, ms);
    }

    TempDir dir;
    FakeFrontWindowSource front;
    DeviceState state;
    RecordingBoxes boxes;
    ScriptedFileDialogs dialogs;
    StdFileSystem files;
    SimReceiver sim;
    ReportTransport transport{sim, state};
    QtUiDispatcher ui;
    std::unique_ptr<PageContext> context;
    std::unique_ptr<MainWindow> main;
};

// What the window holds of a page, painted region by region as the window gets it: what the page
// composes onto the window. It starts from the whole page, so that a region a paint left out
// shows what was there before.
class PaintMirror : public QObject {
public:
    explicit PaintMirror(SkinPage& page) : page_(page), picture_(page.ComposedPicture().copy()) {
        page_.installEventFilter(this);
    }
    ~PaintMirror() override { page_.removeEventFilter(this); }
    const QImage& Picture() const { return picture_; }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || busy_) return false;
        const QRegion region = static_cast<QPaintEvent*>(event)->region();
        busy_ = true;
        // The page's own paint first, inside this paint event, then the same pixels here.
        static_cast<QObject&>(page_).event(event);
        busy_ = false;
        page_.ComposeInto(region);
        QPainter painter(&picture_);
        painter.setClipRegion(region);
        painter.drawImage(0, 0, page_.LastComposed());
        return true;
    }

private:
    SkinPage& page_;
    QImage picture_;
    bool busy_ = false;
};

// A left click's halves at a page point, as the window system delivers them.
inline void Press(QWidget* page, int x, int y) { QTest::mousePress(page, Qt::LeftButton, {}, QPoint(x, y)); }
inline void Release(QWidget* page, int x, int y) { QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(x, y)); }
inline void MoveTo(QWidget* page, int x, int y) { QTest::mouseMove(page, QPoint(x, y)); }
inline void Click(QWidget* page, QPoint p) {
    Press(page, p.x(), p.y());
    Release(page, p.x(), p.y());
}
// The pointer onto a page point, coming from elsewhere: a move to where the pointer already
// stands produces no event.
inline void PointAt(QWidget* page, QPoint p) {
    MoveTo(page, p.x() == 1 ? 2 : 1, 599);
    MoveTo(page, p.x(), p.y());
}
inline QPoint Mid(const PageRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// What the simulated receiver's memory holds of a block.
template <typename Block>
Block HeldBlock(const SimReceiver& sim, uint16_t offset) {
    const SimMemory m = sim.Memory();
    Block b{};
    std::copy_n(m.begin() + offset, b.size(), b.begin());
    return b;
}
inline PcBlockBytes HeldPcBlock(const SimReceiver& sim) { return HeldBlock<PcBlockBytes>(sim, mem::kPcBlock); }
inline Ps3BlockBytes HeldPs3Block(const SimReceiver& sim) { return HeldBlock<Ps3BlockBytes>(sim, mem::kPs3Block); }

// Pixels of the focus mark's colour just outside an item.
inline int MarkPixels(const QImage& image, const PageRect& r) {
    int count = 0;
    for (int x = r.left - 4; x < r.right + 4; ++x)
        for (int y : {r.top - 3, r.bottom + 2}) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 150 && c.blue() < 120) ++count;
        }
    return count;
}

}  // namespace zx::testing
