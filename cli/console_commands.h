// What the console program's commands do with the receiver, apart from its command line: each
// finds, opens and reads the receiver once (ConnectOnce) and writes with the pages' own saves.
// Results go to `out`; a failure is one line on `err` and the command's exit code.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/lock/user_lock.h"
#include "platform/receiver/receiver_port.h"
#include "settings_file/receiver_report.h"
#include "settings_file/settings_file.h"

namespace zx::cli {

using ::zx::ExitCode;
using ::zx::kExitDone;
using ::zx::kExitReceiverError;
using ::zx::kExitBadInput;
using ::zx::kExitNoReceiver;
using ::zx::kExitWindowOpen;

struct Console {
    std::ostream& out;
    std::ostream& err;
};

// Prints "zephyrix: <reason>" on `err` and returns `code`.
int Fail(const Console& console, int code, const std::string& reason);

using ::zx::OneLine;

// How the receiver is reached, for status.
struct ReceiverOrigin {
    bool simulated = false;
    std::string memoryImage;  // the simulator's memory image
};

// Held for as long as a command talks to the receiver: the console's lock (another run finishes
// first), then the window's, alone (refused while any window holds it). kExitDone once both are held.
// With `query`, a window that holds it is asked instead: what it answers is printed, and its exit
// status returned with nothing held; a window that does not answer is refused as any other.
int TakeReceiverLocks(const Console& console, std::vector<UserLock>& held,
                      const std::optional<WindowQuery>& query = std::nullopt);

int Status(ReceiverPort& port, const Console& console, const ReceiverOrigin& origin, bool json);
int Show(ReceiverPort& port, const Console& console, bool json);
// What the receiver holds, read as show reads it; kExitDone, or the failure reported.
int ReadReceiver(ReceiverPort& port, const Console& console, ReceiverSettings& settings);
// Writes only onto a regular file or a new name, never onto the simulator's own memory image.
int Export(ReceiverPort& port, const Console& console, const ReceiverOrigin& origin, const std::string& path);

// Where the PS3 settings of what is to be applied are dropped: never (the receiver must keep PS3
// settings), or on a receiver whose firmware keeps none.
enum class Ps3Need { Required, IfKept };
// Writes what differs between the receiver and the given parts written over what it holds, PC
// first, each as its page's SAVE does, and prints a line per setting it changed; with `dryRun`
// prints what would change and writes nothing. `notes` (what the file's reader settled) go before
// those lines, on standard output for a dry run and as warnings on standard error otherwise.
int ApplySettings(ReceiverPort& port, const Console& console, const SettingsParts& change, bool dryRun,
                  Ps3Need ps3Need = Ps3Need::Required, const std::vector<std::string>& notes = {});

// The factory PC block, the factory PS3 settings, or both.
ReceiverSettings FactorySettings(bool pc, bool ps3);

}  // namespace zx::cli
