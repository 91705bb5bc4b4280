// Which receiver backend a run gets: the driver where the build has one, unless the simulator
// is asked for through ZEPHYRIX_SIM_STATE.
#include <gtest/gtest.h>

#include "platform/receiver/make_receiver.h"

namespace zx {
namespace {

TEST(ReceiverBackendChoice, AskingForTheSimulatorAlwaysGetsIt) {
    EXPECT_EQ(ChooseReceiverBackend("/tmp/receiver.bin"), ReceiverBackend::Simulated);
}

TEST(ReceiverBackendChoice, OtherwiseTheDriverWhereThisBuildHasOne) {
    const bool haveDriver = MakeDriverReceiver() != nullptr;
#ifdef _WIN32
    EXPECT_TRUE(haveDriver);
#else
    EXPECT_FALSE(haveDriver);  // the Linux build runs on the simulated receiver
#endif
    const ReceiverBackend expected = haveDriver ? ReceiverBackend::Driver : ReceiverBackend::Simulated;
    EXPECT_EQ(ChooseReceiverBackend(nullptr), expected);
    EXPECT_EQ(ChooseReceiverBackend(""), expected);  // set but empty counts as not set
}

}  // namespace
}  // namespace zx
