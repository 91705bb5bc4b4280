// What one step of a drag costs on the PS3 page (the pointer move with the repaint it carries out
// at once) beside one paint of the whole page, on the offscreen platform without a receiver; with
// QT_SCALE_FACTOR=2, of the page at 1600 x 1200 device pixels ("px" counts page pixels).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>

#include <memory>

#include "support/quiet_shell.h"
#include "ps3/page/ps3_page.h"


namespace {

// The shell on screen with the PS3 page shown, every image decoded and painted once.
struct World : zx::bench::QuietShell {
    World() {
        main->show();
        main->ShowPage(zx::MainWindow::kPs3Page);
        QApplication::processEvents();
        Page().repaint();
    }
    zx::Ps3Page& Page() { return main->PageOf<zx::Ps3Page>(); }
};

// Made at the first benchmark, ended before the application object: a shown window must not
// outlive it.
std::unique_ptr<World>& WorldHolder() {
    static std::unique_ptr<World> world;
    return world;
}

World& TheWorld() {
    if (!WorldHolder()) WorldHolder() = std::make_unique<World>();
    return *WorldHolder();
}

// Carries R1 out of the palette for the length of a benchmark, and home again after it.
class Carry {
public:
    explicit Carry(zx::Ps3Page& page) : page_(page) {
        page_.OnLButtonDown(home_);
        QApplication::processEvents();  // the pick-up's hint is painted before timing starts
    }
    ~Carry() {
        page_.OnMouseMove(true, home_);
        page_.OnLButtonUp(home_);
    }

private:
    zx::Ps3Page& page_;
    const QPoint home_{zx::HomeRects[7].left + 15, zx::HomeRects[7].top + 15};
};

// Counts the pixels the page paints, for the figures' "px" counter.
class PaintedPixels : public QObject {
public:
    explicit PaintedPixels(QWidget& page) : page_(page) { page_.installEventFilter(this); }
    ~PaintedPixels() override { page_.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += double(r.width()) * r.height();
        return false;
    }
    double pixels = 0;

private:
    QWidget& page_;
};

void DragBetween(benchmark::State& s, const QPoint& a, const QPoint& b) {
    zx::Ps3Page& page = TheWorld().Page();
    Carry carry(page);
    if (page.Drag().DragIcon < 0) {
        s.SkipWithError("no icon is carried");
        return;
    }
    PaintedPixels painted(page);
    const QPoint points[2] = {a, b};
    int i = 0;
    for (auto _ : s) {
        page.OnMouseMove(true, points[i]);
        i ^= 1;
    }
    s.counters["px"] = benchmark::Counter(painted.pixels, benchmark::Counter::kAvgIterations);
}

// A few pixels at a time over bare skin: the icon's old place (50 x 50) and new one (30 x 30).
void BM_Ps3DragStep(benchmark::State& s) { DragBetween(s, {230, 400}, {234, 403}); }
BENCHMARK(BM_Ps3DragStep)->Unit(benchmark::kMicrosecond);

// Every step goes onto or off key position 9, so the highlight area (640 x 600) is repainted
// too: the dearest step a drag has.
void BM_Ps3DragStepChangingHighlight(benchmark::State& s) { DragBetween(s, {331, 285}, {331, 305}); }
BENCHMARK(BM_Ps3DragStepChangingHighlight)->Unit(benchmark::kMicrosecond);

void BM_Ps3FullPagePaint(benchmark::State& s) {
    zx::Ps3Page& page = TheWorld().Page();
    PaintedPixels painted(page);
    for (auto _ : s) page.repaint();
    s.counters["px"] = benchmark::Counter(painted.pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Ps3FullPagePaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    WorldHolder().reset();
    return 0;
}
