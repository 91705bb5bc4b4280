// What every connection to an opened receiver runs, for the window's worker and for a caller
// without a window alike: the status probe and wake, the device information with the firmware
// tag, then the PC block and, where the firmware keeps them, the PS3 settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "device/blocks.h"
#include "device/device_result.h"
#include "device/device_state.h"
#include "device/report_transport.h"

namespace zx {

// The words for a PS3 settings exchange that failed, for whoever tells the user: after
// CommErrorText where the mapping block's exchange failed, alone where a one-byte one did.
extern const char* const Ps3FailureText;

// What the device said during a PS3 settings load, in request order: the mapping block, then the
// sensitivity, then the firing byte. Each is present only when its read and every read before
// it succeeded; `result` is the first failure's code, or 0 (so the first setting missing is the
// step that failed).
struct Ps3DeviceRead {
    Result result = kResultOk;
    std::optional<Ps3BlockBytes> block;
    std::optional<uint8_t> sensitivity;
    std::optional<uint8_t> firingPeriod;
};

// What a connection read, one part at a time as the worker hands it over: the PC block, then the
// PS3 settings as far as they were read.
struct ConnectionRead {
    const PcBlockBytes* pcBlock = nullptr;
    const Ps3DeviceRead* ps3 = nullptr;
};

// The device half of a PS3 settings load; touches no settings model, so it runs on any thread.
Ps3DeviceRead ReadPs3Settings(ReportTransport& transport);

// Where a connection's reads go as they arrive, in this order. False: the reader is gone (the
// program is ending) and the connection stops there.
class ConnectionReads {
public:
    virtual ~ConnectionReads() = default;
    virtual bool PcBlockRead(const PcBlockBytes& block) = 0;
    // Called whatever the read's result, with as much as it reached.
    virtual bool Ps3SettingsRead(const Ps3DeviceRead& read) = 0;
};

struct ReceiverIdentity {
    std::string firmwareTag;  // printable characters only
    bool keepsPs3Settings = false;
};

// The connect sequence on the opened receiver in `state`: `ready` is what the status probe said
// (a receiver that is not ready gets no wake and sends no reports). Sets OldFirmware for
// firmware that does not keep PS3 settings. True when every read went through and was taken.
bool RunConnectSequence(ReportTransport& transport, DeviceState& state, bool& ready, ConnectionReads& reads,
                        ReceiverIdentity& identity);

// Everything a caller without a window needs of one connection: the receiver found, opened and
// read once, synchronously on the calling thread.
struct ReceiverSnapshot {
    ReceiverIdentity identity;
    PcBlockBytes pcBlock{};
    std::optional<Ps3DeviceRead> ps3;  // absent where the firmware keeps no PS3 settings
    std::optional<DeviceFailure> searchFailure;  // a step of the search for the receiver that failed
};
enum class ConnectOutcome { Connected, NoReceiver, ReceiverError };
ConnectOutcome ConnectOnce(ReceiverPort& port, DeviceState& state, ReportTransport& transport,
                           ReceiverSnapshot& snapshot);

}  // namespace zx
