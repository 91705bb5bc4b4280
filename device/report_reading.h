// The requesting side of sharing the receiver with the worker's report reads. The receiver's handle
// is synchronous: a request would wait behind a report read until the next report
// arrives, and a receiver that sends none would hold the window for good.
#pragma once

#include "device/device_state.h"
#include "platform/receiver/receiver_port.h"

namespace zx {

// Before the first of a series of requests: the worker starts no more report reads, and a read that is
// still waiting is interrupted (the worker takes that as no report). Returns once no read waits.
void PauseReportReading(DeviceState& state, ReceiverPort& port);

}  // namespace zx
