// The receiver the console program talks to, picked as the window picks it: the driver where the
// build has one, unless ZEPHYRIX_SIM_STATE asks for the simulator; the simulator set up from the
// same ZEPHYRIX_SIM_* variables, its memory image by default where the window keeps it. The
// control pipe and the pad samples steer a receiver that runs on; a console run does not.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "cli/console_commands.h"
#include "platform/receiver/receiver_port.h"

namespace zx::cli {

// The window's application-data folder, where its simulator keeps the memory image: on Linux
// $XDG_DATA_HOME (else ~/.local/share) and on Windows the roaming application data, each with
// the window's application name; the folder is made when missing, as the window makes it.
std::string DefaultSimStatePath();

struct ConsoleReceiver {
    std::unique_ptr<ReceiverPort> port;
    ReceiverOrigin origin;
};
// Variables that cannot be used are named on `err`, as the window names them.
ConsoleReceiver MakeConsoleReceiver(std::ostream& err);

}  // namespace zx::cli
