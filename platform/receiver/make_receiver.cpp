/*
 * Keeps the choice of backend apart from making it: the overload with a parameter decides from its
 * argument alone, the other feeds it the environment, and MakeDriverReceiver depends on the build
 * platform without consulting that choice.
 */
#include "platform/receiver/make_receiver.h"

#include <cstdlib>

#ifdef _WIN32
#include "platform/receiver/win32/win32_receiver.h"
#endif

namespace zx {

namespace {
#ifdef _WIN32
constexpr bool kHaveDriver = true;
#else
constexpr bool kHaveDriver = false;
#endif
}  // namespace

ReceiverBackend ChooseReceiverBackend(const char* simState) {
    const bool simulatorAsked = simState != nullptr && *simState != '\0';
    return kHaveDriver && !simulatorAsked ? ReceiverBackend::Driver : ReceiverBackend::Simulated;
}

ReceiverBackend ChooseReceiverBackend() { return ChooseReceiverBackend(std::getenv("ZEPHYRIX_SIM_STATE")); }

std::unique_ptr<ReceiverPort> MakeDriverReceiver() {
#ifdef _WIN32
    return std::make_unique<Win32Receiver>();
#else
    return nullptr;
#endif
}

}  // namespace zx
