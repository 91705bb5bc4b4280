/*
 * Walks the reversed arguments from the back, so in typed order, remembering whether the previous
 * one was --title.
 */
#include "cli/command_line.h"

namespace zx::cli {

void TakeWindowsHelpSwitch(std::vector<std::string>& lastFirst) {
    bool titleNext = false;
    for (auto it = lastFirst.rbegin(); it != lastFirst.rend(); ++it) {
        if (*it == "--") return;
        if (*it == "/?" && !titleNext) *it = "--help";
        titleNext = *it == "--title";
    }
}

}  // namespace zx::cli
