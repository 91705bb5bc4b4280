// Measures following's switch: from a new program in front to the verified write of its profile
// done on the simulated receiver, with no dwell and no interval, in the window's pages. The fronts
// alternate between a game and another program, whose profiles differ in one key; the median of
// the switches (20 by default) is the figure, the goal at most 150 ms.
//   zx_following_switch [switches]
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pc/pc_block.h"
#include "pc/page/pc_page.h"
#include "profiles/page/profile_following.h"
#include "support/fake_front_window.h"
#include "support/quiet_shell.h"

namespace {

constexpr int kDpadUp = 15;
constexpr int kDeadlineMs = 30000;  // only a failing run waits this long

// Runs the event loop until `done`, at most kDeadlineMs.
template <typename F>
bool WaitFor(F done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kDeadlineMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "following switch: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int switches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    zx::bench::QuietShell shell(true);
    zx::PcSettings& pc = shell.main->PageOf<zx::PcPage>().Model();
    if (!WaitFor([&] { return shell.state.DeviceConnected.load() && pc.Loaded() && !pc.PcLabelsStale(); }))
        return Fail("the receiver was never read");

    zx::testing::FakeFrontWindowSource front;
    zx::ProfileFollowing following(&front, shell.profiles.filePath(QStringLiteral("following")).toStdString(),
                                   zx::FollowTimes{std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    const auto save = [&](const std::string& name, uint8_t key) {
        zx::PcBlockBytes block = zx::DefaultPcBlock();
        block[kDpadUp] = key;
        std::string why;
        if (!following.SaveProfile(name, zx::SettingsParts::Whole({block, std::nullopt}), &why))
            Fail(why);
    };
    const uint8_t deskKey = zx::DefaultPcBlock()[kDpadUp];
    const uint8_t gameKey = deskKey == 0x5A ? 0x5B : 0x5A;
    save("Desk", deskKey);
    save("Game", gameKey);
    zx::RuleSet rules;
    rules.rules.push_back({zx::ProgramRule::Kind::Program, "game", {}, "Game"});
    rules.defaultProfile = "Desk";
    std::string why;
    if (!following.SetRules(rules, &why)) return Fail(why);
    front.Bring({"/usr/bin/editor", "editor", "editor", false});
    following.Attach(*shell.main);
    if (!following.Following()) return Fail("following does not run");
    if (!WaitFor([&] { return following.HeldProfile() == std::optional<std::string>("Desk"); }))
        return Fail("the receiver never held Desk");

    std::vector<double> ms;
    for (int i = 0; i < switches; ++i) {
        const bool game = i % 2 == 0;
        const uint8_t want = game ? gameKey : deskKey;
        const int writes = following.WriteCount();
        QElapsedTimer timer;
        timer.start();
        front.Bring(game ? zx::FrontProgram{"/usr/games/game", "game", "game", false}
                         : zx::FrontProgram{"/usr/bin/editor", "editor", "editor", false});
        if (!WaitFor([&] { return following.WriteCount() > writes; })) return Fail("no switch was written");
        ms.push_back(timer.nsecsElapsed() / 1e6);
        if (shell.sim->Memory()[zx::mem::kPcBlock + kDpadUp] != want)
            return Fail("the receiver does not hold the profile written");
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    std::printf("following switch, front change to verified write: median %.1f ms, min %.1f ms, max %.1f ms over %d\n",
                median, ms.front(), ms.back(), switches);
    const bool ok = median <= 150.0;
    std::printf("%s (goal: at most 150 ms)\n", ok ? "within goal" : "OVER GOAL");
    return ok ? 0 : 1;
}
