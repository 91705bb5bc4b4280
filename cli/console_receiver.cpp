#include "cli/console_receiver.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "platform/receiver/make_receiver.h"
#include "platform/receiver/sim/sim_control.h"
#include "platform/receiver/sim/sim_receiver.h"

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>

#include "platform/receiver/win32/win32_text.h"
#endif

namespace zx::cli {

namespace {
// The window's application name, which names its data folder.
constexpr const char* kWindowApplicationName = "Zephyrix_Config";

std::string ApplicationDataFolder() {
#ifdef _WIN32
    PWSTR folder = nullptr;
    std::string path;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &folder)))
        path = WideToUtf8(folder);
    ::CoTaskMemFree(folder);
    // Written with forward slashes, as the window writes it.
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
#else
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return dataHome;
    const char* home = std::getenv("HOME");
    const std::string base = home && *home ? home : "";
    return base + "/.local/share";
#endif
}
}  // namespace

std::string DefaultSimStatePath() {
    const std::string folder = ApplicationDataFolder() + "/" + kWindowApplicationName;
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
    receiver.origin = {true, env.options.statePath};
    receiver.port = std::move(sim);
    return receiver;
}

}  // namespace zx::cli
