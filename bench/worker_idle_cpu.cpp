// Measures the device worker's processor time while it has nothing to do: connected with report
// reading paused, and waiting for a receiver that is not there. Each state runs for the given
// seconds (10 by default); the goal is below 1% of one core.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "device/device_worker.h"
#include "platform/receiver/sim/sim_receiver.h"

namespace {

using namespace std::chrono_literals;

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The interface thread is this one; the worker's tasks run inline here when pumped.
struct InlineUi : zx::UiDispatcher {
    void Post(std::function<void()>) override {}
    bool Invoke(std::function<void()> task) override {
        task();
        return true;
    }
};

struct Pages : zx::DeviceEvents {
    void PcBlockRead(const zx::PcBlockBytes&) override {}
    void Ps3SettingsRead(const zx::Ps3DeviceRead&) override {}
    void ConnectionChanged(bool, const std::string&) override {}
    void PadQualityRead(int) override {}
    void SearchFailed(const zx::DeviceFailure& failure) override {
        std::fprintf(stderr, "search failed: %s\n", failure.step.c_str());
    }
    void ArrivalNotOpened() override { std::fputs("arrival not opened\n", stderr); }
};

double Measure(bool plugged, int seconds) {
    zx::SimOptions options;
    options.plugged = plugged;
    zx::SimReceiver sim(options);
    zx::DeviceState state;
    InlineUi ui;
    Pages pages;
    zx::ReportTransport transport(sim, state);
    zx::DeviceWorker worker(sim, state, transport, ui, pages);
    worker.Start();
    if (plugged) {
        while (!state.DeviceConnected) std::this_thread::sleep_for(10ms);
        state.ReportReadingAllowed = false;  // as while a page talks to the receiver
    }
    std::this_thread::sleep_for(200ms);
    const double before = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = ProcessCpuSeconds() - before;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    worker.Stop();
    return 100.0 * cpu / wall;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const double paused = Measure(true, seconds);
    const double absent = Measure(false, seconds);
    std::printf("worker CPU, connected with reading paused: %.3f%% of one core over %d s\n", paused, seconds);
    std::printf("worker CPU, no receiver:                   %.3f%% of one core over %d s\n", absent, seconds);
    const bool ok = paused < 1.0 && absent < 1.0;
    std::printf("%s (goal: below 1%%)\n", ok ? "within goal" : "OVER GOAL");
    return ok ? 0 : 1;
}
