// The console's command line before CLI11 reads it: "/?" as Windows programs take it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace zx {
namespace {

// "/?" turns into "--help" only when it is a whole argument standing where an option could. As the
// text of --title, after "--" or inside a longer argument it stays as typed. The row with
// --title's text already given shows that only the one argument after --title is exempt.
TEST(CliCommandLine, WindowsHelpSwitchBecomesHelpWhereAnOptionMayStand) {
    struct Case {
        const char* what;
        std::vector<std::string> given;  // as typed, first argument first
        std::vector<std::string> read;
    };
    const Case cases[] = {
        {"alone", {"/?"}, {"--help"}},
        {"after a command", {"profile", "/?"}, {"profile", "--help"}},
        {"after a command's command", {"rule", "add", "/?"}, {"rule", "add", "--help"}},
        {"beside other arguments", {"apply", "/?", "--dry-run"}, {"apply", "--help", "--dry-run"}},
        {"the text of --title", {"rule", "add", "game.exe", "p", "--title", "/?"},
         {"rule", "add", "game.exe", "p", "--title", "/?"}},
        {"after --title's text", {"rule", "add", "g.exe", "p", "--title", "x", "/?"},
         {"rule", "add", "g.exe", "p", "--title", "x", "--help"}},
        {"after --", {"apply", "--", "/?"}, {"apply", "--", "/?"}},
        {"inside a longer argument", {"apply", "/?x", "a/?", "--title=/?"}, {"apply", "/?x", "a/?", "--title=/?"}},
        {"other switches stay", {"/h", "-?", "/help"}, {"/h", "-?", "/help"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // CLI11 can take its arguments as a vector with the last one first, and the function under
        // test works on that order. {"profile", "/?"} goes in as {"/?", "profile"}; the result is
        // turned round again to compare it with `read`.
        std::vector<std::string> lastFirst(c.given.rbegin(), c.given.rend());
        cli::TakeWindowsHelpSwitch(lastFirst);
        std::reverse(lastFirst.begin(), lastFirst.end());
        EXPECT_EQ(lastFirst, c.read);
    }
}

}  // namespace
}  // namespace zx
