// Which receiver backend a run gets: the driver where the build has one, unless the simulator
// is asked for through ZEPHYRIX_SIM_STATE.
#include <gtest/gtest.h>

#include "platform/receiver/make_receiver.h"

namespace zx {
namespace {

TEST(ReceiverBackendChoice, AskingForTheSimulatorAlwaysGetsIt) {
    EXPECT_EQ(ChooseReceiverBackend("/tmp/receiver.bin"), ReceiverBackend::Simulated);
}

// The program opens the driver backend whenever the choice says so: the choice must never name a
// backend this build cannot make, and must take it whenever it can.
TEST(ReceiverBackendChoice, TheDriverIsChosenExactlyWhereThisBuildCanMakeIt) {
    const bool canMakeDriver = MakeDriverReceiver() != nullptr;
    EXPECT_EQ(ChooseReceiverBackend(nullptr) == ReceiverBackend::Driver, canMakeDriver);
    EXPECT_EQ(ChooseReceiverBackend("") == ReceiverBackend::Driver, canMakeDriver)
        << "set but empty counts as not set";
}

}  // namespace
}  // namespace zx
