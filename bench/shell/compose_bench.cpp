// The cost of composing a page into an image of device pixels, as a multiple of one plain copy of
// a frame of those device pixels, 4 bytes each, measured in the same run (counter "x_copy"):
// 800 x 600 at a device pixel ratio of 1, 1600 x 1200 when run with QT_SCALE_FACTOR=2. Goals: the
// full PS3 page at most 2.0, the meter rectangle alone at most 0.2.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "support/quiet_shell.h"
#include "ps3/page/ps3_page.h"
#include "pc/page/pc_page.h"

namespace {

using Clock = std::chrono::steady_clock;

// The shell without a receiver, its pages set up and every image decoded.
struct World : zx::bench::QuietShell {
    World() {
        main->PageOf<zx::Ps3Page>().ComposeInto(QRegion(0, 0, 800, 600));  // waits for its images once
        main->PageOf<zx::PcPage>().ComposeInto(QRegion(0, 0, 800, 600));
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// Bytes of one frame of a page at the screen's device pixel ratio.
std::size_t FrameBytes() {
    const QSize device = zx::DevicePixels(QSize(800, 600), qApp->devicePixelRatio());
    return static_cast<std::size_t>(device.width()) * static_cast<std::size_t>(device.height()) * 4;
}

// Nanoseconds of one plain copy of a frame, the reference every figure is divided by.
double CopyNs() {
    static const double ns = [] {
        std::vector<uint8_t> from(FrameBytes(), 1), to(FrameBytes());
        const int rounds = 400;
        const auto start = Clock::now();
        for (int i = 0; i < rounds; ++i) {
            std::memcpy(to.data(), from.data(), to.size());
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rounds;
    }();
    return ns;
}

template <typename F>
void Measure(benchmark::State& state, F work) {
    const auto start = Clock::now();
    int64_t n = 0;
    for (auto _ : state) {
        work();
        ++n;
    }
    const double each = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(n);
    state.counters["x_copy"] = each / CopyNs();
}

void PlainFrameCopy(benchmark::State& state) {
    std::vector<uint8_t> from(FrameBytes(), 1), to(FrameBytes());
    Measure(state, [&] {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    });
}

void FullPs3Compose(benchmark::State& state) {
    auto& page = TheWorld().main->PageOf<zx::Ps3Page>();
    const QRegion all(0, 0, 800, 600);
    Measure(state, [&] { page.ComposeInto(all); });
}

void Ps3MeterCompose(benchmark::State& state) {
    auto& page = TheWorld().main->PageOf<zx::Ps3Page>();
    const QRegion meter = QRegion(zx::ToQRect(zx::ps3::MeterRect));
    Measure(state, [&] { page.ComposeInto(meter); });
}

void FullPcCompose(benchmark::State& state) {
    auto& page = TheWorld().main->PageOf<zx::PcPage>();
    const QRegion all(0, 0, 800, 600);
    Measure(state, [&] { page.ComposeInto(all); });
}

void PcMeterCompose(benchmark::State& state) {
    auto& page = TheWorld().main->PageOf<zx::PcPage>();
    const QRegion meter = QRegion(zx::ToQRect(zx::pc::MeterRect));
    Measure(state, [&] { page.ComposeInto(meter); });
}

BENCHMARK(PlainFrameCopy);
BENCHMARK(FullPs3Compose);
BENCHMARK(Ps3MeterCompose);
BENCHMARK(FullPcCompose);
BENCHMARK(PcMeterCompose);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QSize device = zx::DevicePixels(QSize(800, 600), qApp->devicePixelRatio());
    benchmark::AddCustomContext("frame", QStringLiteral("%1x%2x4").arg(device.width()).arg(device.height()).toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
