#include "cli/console_commands.h"

#include <optional>
#include <ostream>
#include <system_error>
#include <utility>

#include "cli/open_window.h"
#include "device/connect.h"
#include "device/discovery.h"
#include "device/report_transport.h"
#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "pc/pc_commands.h"
#include "pc/pc_settings.h"
#include "platform/fs/std_file_system.h"
#include "ps3/ps3_commands.h"
#include "ps3/ps3_layout.h"
#include "ps3/ps3_settings.h"

namespace zx::cli {

namespace {

// Another console run keeps the receiver for a second or so; one that keeps it this long is stuck.
constexpr std::chrono::seconds kConsoleLockWait{30};

// The window answers at once from what it knows; one that does not within this is as good as gone.
constexpr std::chrono::seconds kWindowAnswerWait{5};

const char* const kWindowOpenText = "the Zephyrix window is open; close it before using the receiver from here";

// One connection for one command: the receiver found, opened and read; closed at the end.
class Connection {
public:
    explicit Connection(ReceiverPort& port) : port_(port), transport_(port, state_) {}
    ~Connection() {
        const DeviceHandleValue handle = state_.DeviceHandle.exchange(kInvalidHandle);
        if (handle != kInvalidHandle) port_.Close(handle);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // kExitDone, or the failure reported.
    int Open(const Console& console) {
        const ConnectOutcome outcome = ConnectOnce(port_, state_, transport_, snapshot_);
        if (outcome == ConnectOutcome::Connected) return kExitDone;
        // What the window would have shown on the way, in its order: a failed step of the search,
        // then a failed PS3 read.
        std::vector<std::string> shown;
        if (snapshot_.searchFailure) {
            const std::string text = SystemCallFailureText(*snapshot_.searchFailure);
            if (!text.empty()) shown.push_back(text);
        }
        if (outcome == ConnectOutcome::NoReceiver) {
            const std::string why = OneLine(shown);
            return Fail(console, kExitNoReceiver,
                        OneLine(pc::DeviceNotFoundText) + (why.empty() ? "" : " (" + why + ")"));
        }
        if (snapshot_.ps3)
            for (const std::string& message : Ps3LoadMessages(*snapshot_.ps3)) shown.push_back(message);
        const std::string why = OneLine(shown);
        return Fail(console, kExitReceiverError, why.empty() ? OneLine(CommErrorText) : why);
    }

    const ReceiverSnapshot& Snapshot() const { return snapshot_; }
    ReceiverSettings Settings() const {
        ReceiverSettings settings;
        settings.pc = snapshot_.pcBlock;
        if (snapshot_.ps3 && snapshot_.ps3->block && snapshot_.ps3->sensitivity && snapshot_.ps3->firingPeriod)
            settings.ps3 = Ps3Values{*snapshot_.ps3->block, *snapshot_.ps3->sensitivity, *snapshot_.ps3->firingPeriod};
        return settings;
    }

    // The PC page's SAVE of `block` over what the receiver holds; its message, as the page words it.
    std::pair<bool, std::string> SavePc(const PcBlockBytes& block) {
        PcSettings model;
        model.LoadFromDevice(snapshot_.pcBlock);
        model.LoadProfile(block);
        ReportReadingPause pause(transport_, state_, ReportReadingPause::Start::ByRequests,
                                 ReportReadingPause::End::WakeAndResume);
        const Result r = model.WriteVerified(transport_);
        return {r == kResultOk, OneLine(PcSaveMessage(r))};
    }
    // The PS3 page's SAVE of `values` over what the receiver holds; its messages, as the page words them.
    std::pair<bool, std::string> SavePs3(const Ps3Values& values) {
        Ps3Settings model;
        model.ApplyPs3Read(*snapshot_.ps3, Ps3LoadMode::Replace);
        model.SetValues(values);
        ReportReadingPause pause(transport_, state_, ReportReadingPause::Start::ByRequests,
                                 ReportReadingPause::End::WakeAndResume);
        const Ps3SaveResult result = model.WritePs3Settings(transport_);
        return {result.Saved(), OneLine(Ps3SaveMessages(result))};
    }

    const DeviceState& State() const { return state_; }

private:
    ReceiverPort& port_;
    DeviceState state_;
    ReportTransport transport_;
    ReceiverSnapshot snapshot_;
};

void PrintLines(const Console& console, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) console.out << line << "\n";
}

}  // namespace

int Fail(const Console& console, int code, const std::string& reason) {
    console.err << "zephyrix: " << reason << "\n";
    return code;
}

int TakeReceiverLocks(const Console& console, std::vector<UserLock>& held, const std::optional<WindowQuery>& query) {
    // Runs take turns first, so that the window's lock, taken alone, is in use only by windows.
    UserLock alone = UserLock::Take(kConsoleLockName, UserLock::Mode::Exclusive, kConsoleLockWait);
    if (alone.Result() == UserLock::Outcome::Busy)
        return Fail(console, kExitReceiverError, "another zephyrix command keeps the receiver busy");
    if (!alone.Held()) return Fail(console, kExitReceiverError, "cannot take the console's lock: " + alone.Error());
    UserLock window = UserLock::Take(kWindowLockName, UserLock::Mode::Exclusive);
    if (window.Result() == UserLock::Outcome::Busy) {
        if (query) {
            if (const std::optional<CommandOutput> answer = AskOpenWindow(*query, kWindowAnswerWait)) {
                console.out << answer->out;
                console.err << answer->err;
                return answer->exitCode;
            }
        }
        return Fail(console, kExitWindowOpen, kWindowOpenText);
    }
    if (!window.Held()) return Fail(console, kExitReceiverError, "cannot take the window's lock: " + window.Error());
    held.push_back(std::move(alone));
    held.push_back(std::move(window));
    return kExitDone;
}

int Status(ReceiverPort& port, const Console& console, const ReceiverOrigin& origin, bool json) {
    Connection connection(port);
    const int result = connection.Open(console);
    if (result != kExitDone && result != kExitNoReceiver) return result;
    const bool connected = result == kExitDone;
    const ReceiverIdentity& identity = connection.Snapshot().identity;
    ReceiverStatus status;
    status.connected = connected;
    status.firmwareTag = identity.firmwareTag;
    status.keepsPs3Settings = identity.keepsPs3Settings;
    status.simulated = origin.simulated;
    status.memoryImage = origin.memoryImage;
    console.out << StatusText(status, json);
    return result;
}

int Show(ReceiverPort& port, const Console& console, bool json) {
    Connection connection(port);
    if (const int result = connection.Open(console); result != kExitDone) return result;
    console.out << ShowText(connection.Settings(), connection.Snapshot().identity.firmwareTag, json);
    return kExitDone;
}

int ReadReceiver(ReceiverPort& port, const Console& console, ReceiverSettings& settings) {
    Connection connection(port);
    if (const int result = connection.Open(console); result != kExitDone) return result;
    settings = connection.Settings();
    return kExitDone;
}

int Export(ReceiverPort& port, const Console& console, const ReceiverOrigin& origin, const std::string& path) {
    StdFileSystem files;
    if (origin.simulated && !origin.memoryImage.empty())
        files.Reserve(origin.memoryImage, "Is the memory image the simulated receiver runs on");
    if (const std::optional<std::string> why = files.WhyNotWritable(path))
        return Fail(console, kExitBadInput, Printable(path, 200) + ": " + *why);
    Connection connection(port);
    if (const int result = connection.Open(console); result != kExitDone) return result;
    const ReceiverSettings settings = connection.Settings();
    if (const std::optional<std::string> why = SettingsFileCannotHold(settings))
        return Fail(console, kExitReceiverError, "nothing exported: " + *why);
    const std::string text = WriteSettingsFile(settings);
    // Whole or not at all, through a temporary beside the file, as profiles are written.
    if (const std::error_code ec = WriteWholeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size()))
        return Fail(console, kExitBadInput, Printable(path, 200) + ": " + ec.message());
    return kExitDone;
}

int ApplySettings(ReceiverPort& port, const Console& console, const SettingsParts& change, bool dryRun,
                  Ps3Need ps3Need, const std::vector<std::string>& notes) {
    Connection connection(port);
    if (const int result = connection.Open(console); result != kExitDone) return result;
    const ReceiverSettings current = connection.Settings();
    SettingsParts kept = change;
    if (kept.ps3 && !current.ps3) {
        if (ps3Need == Ps3Need::Required) return Fail(console, kExitReceiverError, OneLine(ps3::FirmwareText));
        kept.ps3.reset();
    }
    for (const std::string& note : notes) {
        if (dryRun) console.out << "note: " << note << "\n";
        else console.err << "zephyrix: note: " << note << "\n";
    }
    ReceiverSettings target = WrittenOver(current, kept);
    if (!kept.pc) target.pc.reset();
    if (!kept.ps3) target.ps3.reset();
    const ReceiverSettings pcOnly{target.pc, std::nullopt};
    const ReceiverSettings ps3Only{std::nullopt, target.ps3};
    const std::vector<std::string> pcLines = DescribeChanges(current, pcOnly);
    const std::vector<std::string> ps3Lines = DescribeChanges(current, ps3Only);
    if (pcLines.empty() && ps3Lines.empty()) {
        console.out << pc::NoChangeText << "\n";
        return kExitDone;
    }
    if (dryRun) {
        PrintLines(console, pcLines);
        PrintLines(console, ps3Lines);
        return kExitDone;
    }
    // The PC and the PS3 settings are each written and the receiver enabled again as their page's
    // SAVE does (the PC block and the PS3 mapping read back and compared, the two one-byte settings
    // confirmed by their count); a write that fails ends the command with what its page would have said.
    // A save's own success message goes to standard error, as the page would have shown it.
    if (!pcLines.empty()) {
        const auto [saved, message] = connection.SavePc(*target.pc);
        if (!saved) return Fail(console, kExitReceiverError, message);
        PrintLines(console, pcLines);
        console.err << "zephyrix: " << message << "\n";
    }
    if (!ps3Lines.empty()) {
        const auto [saved, message] = connection.SavePs3(*target.ps3);
        if (!saved) return Fail(console, kExitReceiverError, message);
        PrintLines(console, ps3Lines);
        console.err << "zephyrix: " << message << "\n";
    }
    return kExitDone;
}

ReceiverSettings FactorySettings(bool pc, bool ps3) {
    ReceiverSettings settings;
    if (pc) settings.pc = DefaultPcBlock();
    if (ps3) settings.ps3 = Ps3Values{FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod};
    return settings;
}

}  // namespace zx::cli
