// Which receiver backend a run talks to. Windows builds reach the receiver's own driver unless
// ZEPHYRIX_SIM_STATE asks for the simulated receiver; other builds have only the simulator.
#pragma once

#include <memory>

#include "platform/receiver/receiver_port.h"

namespace zx {

enum class ReceiverBackend { Simulated, Driver };

// `simState` is the value of ZEPHYRIX_SIM_STATE, null when it is not set; an empty value counts
// as not set, as it does for the simulator's own settings.
ReceiverBackend ChooseReceiverBackend(const char* simState);
// The same, from this process's environment.
ReceiverBackend ChooseReceiverBackend();

// The driver backend of this build; null where there is none.
std::unique_ptr<ReceiverPort> MakeDriverReceiver();

}  // namespace zx
