/*
 * Runs one connection to an opened receiver as a fixed series of requests and hands each result to
 * a ConnectionReads as it arrives. A failed read, or a reader that returns false, ends the series.
 * ConnectOnce puts the search for the receiver in front and collects the reads in a snapshot, all
 * on the calling thread.
 */
#include "device/connect.h"

#include <cstring>

#include "device/discovery.h"
#include "platform/text/translatable.h"

namespace zx {

const char* const Ps3FailureText = ZX_TRANSLATABLE("Messages", "Failed to access the PS3 settings in your Zephyrix!");

namespace {
// Firmware tags of receivers that do not keep PS3 settings.
constexpr const char* kOldFirmwareTags[] = {"S1.1", "S1.0"};
}  // namespace

Ps3DeviceRead ReadPs3Settings(ReportTransport& transport) {
    Ps3DeviceRead read;
    Ps3BlockBytes block{};
    read.result = transport.ReadPs3Block(block);
    // Each early return keeps what was read so far: if the sensitivity read fails, `block` is
    // filled while `sensitivity` and `firingPeriod` stay empty.
    if (read.result != kResultOk) return read;
    read.block = block;

    uint8_t byte = 0;
    read.result = transport.ReadMemory(mem::kSensitivity, 1, &byte);
    if (read.result != kResultOk) return read;
    read.sensitivity = byte;

    read.result = transport.ReadMemory(mem::kFiringPeriod, 1, &byte);
    if (read.result != kResultOk) return read;
    read.firingPeriod = byte;
    return read;
}

bool RunConnectSequence(ReportTransport& transport, DeviceState& state, bool& ready, ConnectionReads& reads,
                        ReceiverIdentity& identity) {
    (void)transport.ProbeStatus(ready);  // only `ready` counts
    if (ready) {
        Result r = transport.SendOutputReport();
        if (r == kResultOk) r = transport.EnableDevice();
        // A failed wake ends the connection only when the receiver is also marked missing;
        // otherwise the reads below are still tried and decide the outcome.
        if (r != kResultOk && state.DeviceMissing) return false;
    }

    DeviceInfoBytes info{};
    if (transport.ReadDeviceInfo(info) != kResultOk) return false;
    const char* tag = reinterpret_cast<const char*>(info.data() + mem::kFirmwareTag);
    for (const char* old : kOldFirmwareTags)
        if (std::memcmp(tag, old, kFirmwareTagSize) == 0) state.OldFirmware = true;
    identity.firmwareTag.clear();
    // The tag may fill its field without a final zero, so the size bounds the walk too. Spaces,
    // control characters and bytes from 0x7F up are dropped, not replaced.
    for (std::size_t i = 0; i < kFirmwareTagSize && tag[i] != '\0'; ++i)
        if (tag[i] > ' ' && tag[i] < 0x7F) identity.firmwareTag += tag[i];
    identity.keepsPs3Settings = !state.OldFirmware;

    PcBlockBytes block{};
    if (transport.ReadPcBlock(block) != kResultOk) return false;
    if (!reads.PcBlockRead(block)) return false;
    if (state.OldFirmware) return true;
    const Ps3DeviceRead read = ReadPs3Settings(transport);
    // The reader gets the read before its result is judged, so a partial one is delivered even
    // when the connection then counts as failed.
    return reads.Ps3SettingsRead(read) && read.result == kResultOk;
}

namespace {
// Keeps what a connection read, for a caller that takes it all at the end.
class KeptReads : public ConnectionReads {
public:
    explicit KeptReads(ReceiverSnapshot& snapshot) : snapshot_(snapshot) {}
    bool PcBlockRead(const PcBlockBytes& block) override {
        // Copied, because `block` refers to a local of RunConnectSequence that is gone once the
        // sequence returns.
        snapshot_.pcBlock = block;
        return true;
    }
    bool Ps3SettingsRead(const Ps3DeviceRead& read) override {
        snapshot_.ps3 = read;
        return true;
    }

private:
    ReceiverSnapshot& snapshot_;
};
}  // namespace

ConnectOutcome ConnectOnce(ReceiverPort& port, DeviceState& state, ReportTransport& transport,
                           ReceiverSnapshot& snapshot) {
    DeviceDiscovery discovery(port, state);
    snapshot.searchFailure = discovery.OpenDevice();
    // The handle decides, not `searchFailure`: a search that simply finds no receiver has no
    // failed step to report.
    if (state.DeviceHandle.load() == kInvalidHandle) return ConnectOutcome::NoReceiver;
    bool ready = false;
    KeptReads reads(snapshot);
    if (!RunConnectSequence(transport, state, ready, reads, snapshot.identity))
        return ConnectOutcome::ReceiverError;
    // The handle is not closed here on success or on ReceiverError; it stays in `state` for the
    // caller.
    state.DeviceConnected = true;
    return ConnectOutcome::Connected;
}

}  // namespace zx
