/*
 * Picks the receiver for a console run and gives the default path of the simulator's memory image.
 * A driver that yields no port falls through to the simulator, so the port returned is set either
 * way.
 */
#include "cli/console_receiver.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "platform/fs/user_folders.h"
#include "platform/receiver/make_receiver.h"
#include "platform/receiver/sim/sim_control.h"
#include "platform/receiver/sim/sim_receiver.h"

namespace zx::cli {

std::string DefaultSimStatePath() {
    const std::string folder = UserFolderPath(UserFolder::Data) + "/" + kWindowApplicationName;
    std::error_code ignored;  // a folder that cannot be made leaves the simulator on its factory image
    std::filesystem::create_directories(std::filesystem::u8path(folder), ignored);
    return folder + "/receiver.bin";
}

ConsoleReceiver MakeConsoleReceiver(std::ostream& err) {
    ConsoleReceiver receiver;
    if (ChooseReceiverBackend() == ReceiverBackend::Driver) receiver.port = MakeDriverReceiver();
    if (receiver.port) return receiver;
    const SimEnvironment env = ReadSimEnvironment(DefaultSimStatePath());
    if (!env.problems.empty()) err << env.problems;
    auto sim = std::make_unique<SimReceiver>(env.options);
    if (env.pad) sim->SetPadQuality(env.pad);
    // The path travels with the port so that Export can refuse to write over the memory image; a
    // driver keeps the default origin, not simulated.
    receiver.origin = {true, env.options.statePath};
    receiver.port = std::move(sim);
    return receiver;
}

}  // namespace zx::cli
