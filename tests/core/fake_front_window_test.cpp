// The tests' front-window source keeps the contract of the desktop's: the program in front at
// Start, then each change once, nothing after Stop or while it is not available.
#include <gtest/gtest.h>

#include <vector>

#include "support/fake_front_window.h"

namespace zx {
namespace {

TEST(FakeFrontWindow, ReportsAsTheDesktopsSourcesDo) {
    const FrontProgram game{"C:/Games/field.exe", "field.exe", "Field", false};
    const FrontProgram ours{"C:/Program Files/Zephyrix/Zephyrix_Config.exe", "Zephyrix_Config.exe", "Setup", true};
    testing::FakeFrontWindowSource source;
    std::vector<FrontProgram> reports;
    source.Bring(game);
    source.Start([&](const FrontProgram& program) { reports.push_back(program); });
    source.Bring(game);
    source.Bring(ours);
    source.Stop();
    source.Bring(game);
    EXPECT_EQ(reports, (std::vector<FrontProgram>{game, ours}));
    EXPECT_EQ(source.Current(), game);

    source.SetAvailable(false, "no desktop");
    std::string whyNot;
    EXPECT_FALSE(source.Available(&whyNot));
    EXPECT_EQ(whyNot, "no desktop");
    source.Start([&](const FrontProgram& program) { reports.push_back(program); });
    source.Bring(ours);
    EXPECT_FALSE(source.Started());
    EXPECT_EQ(reports.size(), 2u);
}

}  // namespace
}  // namespace zx
