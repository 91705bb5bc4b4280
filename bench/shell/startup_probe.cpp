// Start-up of the tool, or of a minimal Qt Widgets program of the same window size that writes
// one line in the page font (so that both pay for Qt's font system), measured from the start of
// main to the end of the first paint of the first page, and the process's peak resident memory
// when it ends: the minimal program right after that paint, the tool a second later, when every
// skin picture is decoded and the PS3 page has been shown. Prints "<milliseconds> <peak kB>";
// the tool adds, in microseconds, the cost of the PS3 page's first paint after the tab switch,
// of one full PS3 compose from caches as cold as the switch found them, and of one warm compose.
// Ends with status 3 when no first paint comes in time. Used by bench/startup.sh.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "pc/key_capture.h"
#include "pc/page/pc_page.h"
#include "ps3/page/ps3_page.h"
#include "app/config_app.h"
#include "app/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point gStart;

double gFirstPaintMs = 0;

void FirstPaintDone() {
    gFirstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - gStart).count();
}

void Report() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f %ld\n", gFirstPaintMs, usage.ru_maxrss);
    std::fflush(stdout);
}

double MicrosecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Writes twice the size of the largest processor cache.
void FillCaches() {
    constexpr std::size_t kBytes = std::size_t{64} << 20;
    void* junk = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (junk != MAP_FAILED) std::memset(junk, 1, kBytes);
}

// Leaves the processor's caches holding none of the program's data, as after a while of other
// work. Another process does the writing, so that its memory stays out of this one's peak; a
// fork would instead leave every page of this one to fault on its next write.
void EvictCaches() {
    char self[] = "/proc/self/exe";
    char flag[] = "--fill-caches";
    char* args[] = {self, flag, nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args, environ) == 0) waitpid(child, nullptr, 0);
}

// Reports after the watched widget's first paint has been carried out, then runs `next`.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> next) : next_(std::move(next)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [this] {
                FirstPaintDone();
                next_();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> next_;
    bool done_ = false;
};

class MinimalWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 70, 140));
        p.setFont(zx::PageFont());
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QString::fromLatin1(zx::DefaultHintText));
    }
};

}  // namespace

int main(int argc, char** argv) {
    gStart = Clock::now();
    if (argc > 1 && std::strcmp(argv[1], "--fill-caches") == 0) return FillCaches(), 0;
    const bool minimal = argc > 1 && std::strcmp(argv[1], "--minimal") == 0;
    QApplication app(argc, argv);
    // A start that never paints (a tool that did not come up) must not hold the runs up.
    QTimer::singleShot(std::chrono::seconds(60), [] {
        std::fputs("zx_startup_probe: no first paint within 60 seconds\n", stderr);
        std::_Exit(3);
    });
    zx::MainWindow* tool = nullptr;
    FirstPaint watcher([&] {
        if (!tool) {
            Report();
            return QApplication::quit();
        }
        // The user's first switch comes well after start-up; by then nothing is left to decode.
        QTimer::singleShot(1000, [&] {
            auto& ps3 = tool->PageOf<zx::Ps3Page>();
            // The tab release shows the page and hides the other; then comes its first paint. The
            // switch and the compose it is held against start from the same cold caches: compared
            // warm with warm, or a cold switch with a warm compose, the figure says more about the
            // cache than about the page.
            ps3.show();
            tool->PageOf<zx::PcPage>().hide();
            EvictCaches();
            const double firstPaint = MicrosecondsOf([&] { ps3.RepaintNow(); });
            // The program's memory before the compose below makes an image of its own.
            Report();
            // One full compose into an image already made, as a paint composes onto the window.
            const QRegion page(0, 0, 800, 600);
            ps3.ComposeInto(page);
            EvictCaches();
            const double cold = MicrosecondsOf([&] { ps3.ComposeInto(page); });
            const double warm = MicrosecondsOf([&] { ps3.ComposeInto(page); });
            std::printf("%.0f %.0f %.0f\n", firstPaint, cold, warm);
            QApplication::quit();
        });
    });
    if (minimal) {
        MinimalWindow window;
        window.setFixedSize(800, 600);
        window.installEventFilter(&watcher);
        window.show();
        return QApplication::exec();
    }
    return zx::ConfigApp::RunMainWindow([&](zx::MainWindow& main) {
        tool = &main;
        // A keyboard-filter lock of its own: a running tool of the same user would end the PC page.
        main.PageOf<zx::PcPage>().SetHookLockName(QStringLiteral("KbdHook-probe-%1").arg(QCoreApplication::applicationPid()));
        main.PageOf<zx::PcPage>().installEventFilter(&watcher);
    });
}
