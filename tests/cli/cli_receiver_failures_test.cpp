// The console's writes on a receiver that fails half-way: the command ends with exit code 1 and
// one line saying why, having printed only the changes that went in, and the receiver keeps
// whatever the failing write did not verifiably take.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/console_commands.h"
#include "device/connect.h"
#include "device/report_transport.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "cli/receiver_images.h"

namespace zx {
namespace {

// The simulated receiver, with memory writes at one offset refused as a stalled device refuses them.
class RefusingWrites : public SimReceiver {
public:
    std::optional<uint16_t> refusedOffset;

    bool Control(DeviceHandleValue handle, uint32_t code, const uint8_t* in, uint32_t inSize, uint8_t* out,
                 uint32_t outSize, uint32_t* returnedCount) override {
        if (refusedOffset && code == kSetReportIoctl && inSize >= kReportRequestSize) {
            const ReportRequest request = ReportRequest::DecodeFrom(in);
            if (request.value == kMemoryReport && request.index == *refusedOffset) {
                SetLastError(err::kInvalidFunction);
                return false;
            }
        }
        return SimReceiver::Control(handle, code, in, inSize, out, outSize, returnedCount);
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(CliReceiverFailures, AFailedWriteEndsTheCommandInOneLineAndKeepsWhatItDidNotTake) {
    const std::string commError = cli::OneLine(CommErrorText);
    enum class PcAfter { Factory, Written, NotAsWritten };
    struct Case {
        const char* what;
        std::function<void(RefusingWrites&)> fault;
        std::string reason;
        PcAfter pc;
        bool ps3BlockWritten;  // the PS3 mapping went in before the failure
    };
    const std::vector<Case> cases = {
        {"the connection's reads fail", [](RefusingWrites& r) { r.FailNextCalls(1000, err::kInvalidFunction); },
         commError, PcAfter::Factory, false},
        {"the PC block's write is refused", [](RefusingWrites& r) { r.refusedOffset = mem::kPcBlock; }, commError,
         PcAfter::Factory, false},
        {"the PC block reads back otherwise", [](RefusingWrites& r) { r.CorruptNextWrite(); }, commError,
         PcAfter::NotAsWritten, false},
        {"the PS3 mapping's write is refused", [](RefusingWrites& r) { r.refusedOffset = mem::kPs3Block; },
         Ps3FailureText, PcAfter::Written, false},
        {"the sensitivity's write is refused", [](RefusingWrites& r) { r.refusedOffset = mem::kSensitivity; },
         Ps3FailureText, PcAfter::Written, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefusingWrites receiver;
        c.fault(receiver);
        std::ostringstream out;
        std::ostringstream err;
        const ReceiverSettings target{testing::CustomPcBlock(), testing::CustomPs3()};

        const int code = cli::ApplySettings(receiver, {out, err}, SettingsParts::Whole(target), false);

        EXPECT_EQ(code, cli::kExitReceiverError);
        const std::vector<std::string> errLines = Lines(err.str());
        ASSERT_FALSE(errLines.empty());
        // One line for the failure, after the saved message of PC settings that went in.
        const bool pcWritten = c.pc == PcAfter::Written;
        EXPECT_EQ(errLines.size(), pcWritten ? 2u : 1u) << err.str();
        EXPECT_NE(errLines.back().find(c.reason), std::string::npos) << err.str();
        EXPECT_EQ(out.str().find("PC Dpad UP: ") != std::string::npos, pcWritten) << out.str();
        EXPECT_EQ(out.str().find("PS3 "), std::string::npos) << "no PS3 change is reported:\n" << out.str();

        const MemoryImage memory = receiver.Memory();
        switch (c.pc) {
            case PcAfter::Factory:
                EXPECT_EQ(testing::PcOf(memory), DefaultPcBlock());
                break;
            case PcAfter::Written:
                EXPECT_EQ(testing::PcOf(memory), testing::CustomPcBlock());
                break;
            case PcAfter::NotAsWritten:
                EXPECT_NE(testing::PcOf(memory), testing::CustomPcBlock());
                break;
        }
        const Ps3Values ps3 = testing::Ps3Of(memory);
        EXPECT_EQ(ps3.block, c.ps3BlockWritten ? testing::CustomPs3().block : FactoryPs3Block);
        EXPECT_EQ(ps3.sensitivity, kFactorySensitivity);
        EXPECT_EQ(ps3.firingPeriod, kFactoryFiringPeriod);
    }
}

}  // namespace
}  // namespace zx
