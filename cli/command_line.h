// The console program's command line before CLI11 reads it.
#pragma once

#include <string>
#include <vector>

namespace zx::cli {

// Windows programs answer "/?" with their help: each "/?" where an option may stand becomes
// "--help"; not the text of --title (a window title may hold it), nor anything after "--".
// `lastFirst` is in CLI11's order, the last argument first. Only the Windows build calls this:
// elsewhere "/?" is a path like any other.
void TakeWindowsHelpSwitch(std::vector<std::string>& lastFirst);

}  // namespace zx::cli
