// A console run's question to the open window, over the channel later starts of the window use to
// find it: the abstract local socket "Zephyrix Pro-<uid>" on Linux, the named pipe
// \\.\pipe\Zephyrix Pro-<user name> on Windows.
#pragma once

#include <chrono>
#include <optional>

#include "settings_file/receiver_report.h"

namespace zx::cli {

// The window's answer; none where no window listens, or none answers within `wait`.
std::optional<CommandOutput> AskOpenWindow(const WindowQuery& query, std::chrono::milliseconds wait);

}  // namespace zx::cli
