/*
 * Drives a ReportTransport over a scripted port and checks both sides of a call: the 512-byte
 * record that goes out, and the result made from the reply that comes back. A test queues
 * ControlReply entries in port.replies, runs an operation, then looks at what the port recorded in
 * port.calls. Replies are used in the order they were queued, and a write that finds the queue
 * empty succeeds. The transport also reads the shared DeviceState, whose flags decide whether a
 * failed call may be repeated.
 */
#include "device/report_transport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scripted_port.h"

namespace zx {
namespace {

using testing::ControlReply;
using testing::ScriptedPort;

// Joins two bytes, low byte first: 0xBA followed by 0x03 gives 0x03BA. In the record, value lies
// at offset 0, index at 2, length at 4 and the data from 6. The caller must keep offset + 1 inside
// the vector, since operator[] checks nothing.
uint16_t Field(const std::vector<uint8_t>& in, int offset) {
    return static_cast<uint16_t>(in[offset] | (in[offset + 1] << 8));
}

class TransportTest : public ::testing::Test {
protected:
    TransportTest() { state.DeviceHandle = 42; }
    // A call that returns false with this error and brings no bytes. The last member is left
    // empty, so no byte count is forced on the reply.
    ControlReply Fail(uint32_t error) { return ControlReply{false, error, {}, {}}; }

    ScriptedPort port;
    DeviceState state;
    // Declared after port and state because it is built from both. Later changes to state are seen
    // by the transport, which the retry tests rely on.
    ReportTransport transport{port, state};
    PcBlockBytes pcBlock{};  // what WritePcBlock sends
};

TEST_F(TransportTest, ProbeStatusJudgesTheReplyByte) {
    struct Case {
        uint8_t reply;
        bool readyBefore;
        Result result;
        bool readyAfter;
    };
    // The first two rows start from the opposite flag, so a flag left alone would fail them. 0x00
    // is neither answer: the result is 1 and the flag keeps the caller's value, which is why it is
    // run from both true and false.
    const Case cases[] = {{0xAA, false, 0, true}, {0xBB, true, 0, false}, {0x00, true, 1, true}, {0x00, false, 1, false}};
    for (const Case& c : cases) {
        port.replies.push_back(ControlReply{true, 0, {c.reply}, {}});
        bool ready = c.readyBefore;
        EXPECT_EQ(transport.ProbeStatus(ready), c.result) << int(c.reply);
        EXPECT_EQ(ready, c.readyAfter) << int(c.reply);
    }
}

TEST_F(TransportTest, EachOperationSendsItsRecordUnderItsControlCode) {
    struct Case {
        const char* name;
        // The lambdas capture by reference, so each reads its buffers when the loop runs it, not
        // when the table is built.
        std::function<Result()> run;
        uint32_t code;
        uint16_t value, index, length;
        std::vector<uint8_t> data;
    };
    pcBlock.fill(0x5C);
    std::array<uint8_t, 3> three{7, 8, 9};
    std::array<uint8_t, 3> sink{};
    DeviceInfoBytes info{};
    PcBlockBytes pc{};
    bool ready = false;
    // ReadMemory and WriteMemory pass their address and length on as index and length: 0x8E and 3
    // arrive unchanged. The PC block operations take neither and must supply 0x3E and 64
    // themselves.
    const std::vector<Case> cases = {
        {"ProbeStatus", [&] { return transport.ProbeStatus(ready); }, kGetReportIoctl, 0x03BA, 0, 1, {}},
        {"SendOutputReport", [&] { return transport.SendOutputReport(); }, kSetReportIoctl, 0x0201, 0, 48,
         std::vector<uint8_t>(48, 0)},
        {"EnableDevice", [&] { return transport.EnableDevice(); }, kSetReportIoctl, 0x03F4, 0, 4, {0x42, 0x0C, 0, 0}},
        {"QuiesceDevice", [&] { return transport.QuiesceDevice(); }, kSetReportIoctl, 0x03F4, 0, 4, {0x42, 0x0B, 0, 0}},
        {"ReadDeviceInfo", [&] { return transport.ReadDeviceInfo(info); }, kGetReportIoctl, 0x03EE, 0, 16, {}},
        {"ReadMemory", [&] { return transport.ReadMemory(0x7F, 3, sink.data()); }, kGetReportIoctl, 0x03EE, 0x7F, 3, {}},
        {"WriteMemory", [&] { return transport.WriteMemory(0x8E, 3, three.data()); }, kSetReportIoctl, 0x03EE, 0x8E, 3,
         {7, 8, 9}},
        {"ReadPcBlock", [&] { return transport.ReadPcBlock(pc); }, kGetReportIoctl, 0x03EE, 0x3E, 64, {}},
        {"WritePcBlock", [&] { return transport.WritePcBlock(pcBlock); }, kSetReportIoctl, 0x03EE, 0x3E, 64,
         std::vector<uint8_t>(64, 0x5C)},
    };
    for (const Case& c : cases) {
        port.calls.clear();
        // Reads get exactly what they ask for, so every case succeeds.
        if (c.code == kGetReportIoctl) port.replies.push_back(ControlReply{true, 0, std::vector<uint8_t>(c.length, 0xAA), {}});
        EXPECT_EQ(c.run(), kResultOk) << c.name;
        // An assertion, since calls[0] is read next and must exist.
        ASSERT_EQ(port.calls.size(), 1u) << c.name;
        const auto& call = port.calls[0];
        EXPECT_EQ(call.code, c.code) << c.name;
        EXPECT_EQ(call.inSize, 512u) << c.name;
        EXPECT_EQ(call.outSize, 512u) << c.name;
        EXPECT_EQ(Field(call.in, 0), c.value) << c.name;
        EXPECT_EQ(Field(call.in, 2), c.index) << c.name;
        EXPECT_EQ(Field(call.in, 4), c.length) << c.name;
        // The read cases list no data, so this comparison passes for them without looking at the
        // record.
        EXPECT_TRUE(std::equal(c.data.begin(), c.data.end(), call.in.begin() + 6)) << c.name;
        // Six header bytes and at most 64 data bytes end at offset 70. The rest of the record must
        // stay zero.
        EXPECT_TRUE(std::all_of(call.in.begin() + 70, call.in.end(), [](uint8_t b) { return b == 0; })) << c.name;
    }
}

TEST_F(TransportTest, AReadLeavesThePreviousWritesDataInTheRecord) {
    // The bytes run from 1 to 64, none of them zero, so a record cleared between the calls would
    // show at every position.
    for (std::size_t i = 0; i < kPcBlockSize; ++i) pcBlock[i] = static_cast<uint8_t>(i + 1);
    ASSERT_EQ(transport.WritePcBlock(pcBlock), kResultOk);
    port.replies.push_back(ControlReply{true, 0, {0xAA}, {}});
    bool ready = false;
    ASSERT_EQ(transport.ProbeStatus(ready), kResultOk);
    const auto& probe = port.calls.back();
    // The probe sets its own length of 1, yet the 64 bytes behind the header are still those of
    // the write.
    EXPECT_EQ(Field(probe.in, 4), 1);
    for (std::size_t i = 0; i < kPcBlockSize; ++i) EXPECT_EQ(probe.in[6 + i], i + 1);
}

TEST_F(TransportTest, AReplyOfTheWrongLengthCopiesNothing) {
    // Thirteen bytes answer a request for fourteen. The buffer is filled with 0xEE first, so that
    // even a partial copy would be noticed.
    port.replies.push_back(ControlReply{true, 0, std::vector<uint8_t>(13, 0x11), {}});
    std::array<uint8_t, 14> buffer;
    buffer.fill(0xEE);
    EXPECT_EQ(transport.ReadMemory(0x80, 14, buffer.data()), kResultWrongCount);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0xEE; }));

    // Here the call itself succeeds, but the forced count of 63 does not match the 64 bytes sent.
    // Writes are judged by their count too.
    port.replies.push_back(ControlReply{true, 0, {}, 63u});
    EXPECT_EQ(transport.WritePcBlock(pcBlock), kResultWrongCount);
}

TEST_F(TransportTest, AFailedCallWithLastErrorZeroCountsAsSuccess) {
    // With error 0 the false return is ignored and the count decides: 16 bytes are accepted and
    // copied, 15 give kResultWrongCount.
    port.replies.push_back(ControlReply{false, 0, std::vector<uint8_t>(16, 0x33), {}});
    DeviceInfoBytes info{};
    EXPECT_EQ(transport.ReadDeviceInfo(info), kResultOk);
    EXPECT_EQ(info[15], 0x33);
    port.replies.push_back(ControlReply{false, 0, std::vector<uint8_t>(15, 0x33), {}});
    EXPECT_EQ(transport.ReadDeviceInfo(info), kResultWrongCount);
}

TEST_F(TransportTest, RetryRulesPerErrorClass) {
    struct Case {
        const char* op;
        uint32_t error;
        Result result;     // after one failure, then success if repeated
        std::size_t calls;
    };
    // Rule A (QuiesceDevice, WritePcBlock): 1-6 and 55 end, others repeat.
    // Rule B (ReadPcBlock): only 1 and 2 end. No retry elsewhere.
    const Case cases[] = {
        {"WritePcBlock", 55, 55, 1}, {"WritePcBlock", 5, 5, 1},    {"WritePcBlock", 31, 0, 2},
        {"QuiesceDevice", 6, 6, 1},  {"QuiesceDevice", 1167, 0, 2}, {"ReadPcBlock", 55, 0, 2},
        {"ReadPcBlock", 6, 0, 2},    {"ReadPcBlock", 2, 2, 1},     {"ReadPcBlock", 1, 1, 1},
        {"EnableDevice", 31, 31, 1}, {"ReadMemory", 31, 31, 1},    {"SendOutputReport", 1167, 1167, 1},
    };
    for (const Case& c : cases) {
        port.calls.clear();
        // A case that ends at its first failure leaves the second reply unused. Without clearing,
        // that reply would answer the next case.
        port.replies.clear();
        port.replies.push_back(Fail(c.error));
        // ReadPcBlock needs exactly 64 bytes for its repeated call to succeed.
        port.replies.push_back(ControlReply{true, 0, std::vector<uint8_t>(64, 0), {}});
        PcBlockBytes block{};
        uint8_t byte = 0;
        // An op name that matches no branch leaves 0 here, and the call count then exposes it.
        Result r = 0;
        const std::string op = c.op;
        if (op == "WritePcBlock") r = transport.WritePcBlock(pcBlock);
        if (op == "QuiesceDevice") r = transport.QuiesceDevice();
        if (op == "ReadPcBlock") r = transport.ReadPcBlock(block);
        if (op == "EnableDevice") r = transport.EnableDevice();
        if (op == "ReadMemory") r = transport.ReadMemory(0x7F, 1, &byte);
        if (op == "SendOutputReport") r = transport.SendOutputReport();
        EXPECT_EQ(r, c.result) << op << " error " << c.error;
        EXPECT_EQ(port.calls.size(), c.calls) << op << " error " << c.error;
    }
}

TEST_F(TransportTest, RepetitionsGiveUpAfterTheBoundOrWhenTheDeviceIsGone) {
    // The queue must hold at least kMaxAttempts + 2 failures, because the two single calls further
    // down use up what the first read leaves.
    for (int i = 0; i < 200; ++i) port.replies.push_back(Fail(31));
    PcBlockBytes block{};
    EXPECT_EQ(transport.ReadPcBlock(block), 31u);
    EXPECT_EQ(port.calls.size(), static_cast<std::size_t>(kMaxAttempts));

    port.calls.clear();
    // WritePcBlock would normally repeat error 31. The flag does not prevent the first attempt,
    // only those after it.
    state.DeviceMissing = true;
    EXPECT_EQ(transport.WritePcBlock(pcBlock), 31u);
    EXPECT_EQ(port.calls.size(), 1u);

    port.calls.clear();
    // Cleared so that StopRequested alone has to end the repetition.
    state.DeviceMissing = false;
    state.StopRequested = true;
    EXPECT_EQ(transport.ReadPcBlock(block), 31u);
    EXPECT_EQ(port.calls.size(), 1u);
}

TEST_F(TransportTest, WritePcBlockTakesTheBlockAfreshAtEveryAttempt) {
    pcBlock.fill(1);
    port.replies.push_back(Fail(31));
    port.replies.push_back(Fail(31));
    uint8_t next = 1;
    // Runs during each call, after that call's record was taken: the first attempt carries 1, then
    // the block becomes 2 for the second and 3 for the third. The third finds no queued reply and
    // succeeds.
    port.onControl = [&] { pcBlock.fill(++next); };
    ASSERT_EQ(transport.WritePcBlock(pcBlock), kResultOk);
    ASSERT_EQ(port.calls.size(), 3u);
    EXPECT_EQ(port.calls[0].in[6], 1);
    EXPECT_EQ(port.calls[1].in[6 + 63], 2);
    EXPECT_EQ(port.calls[2].in[6], 3);
}

TEST_F(TransportTest, VerifiedPs3WriteReturnsEachFailure) {
    Ps3BlockBytes block{};
    for (uint8_t k = 0; k < 14; ++k) block[k] = k;
    struct Case {
        const char* name;
        std::vector<ControlReply> replies;
        Result result;
        std::size_t calls;
    };
    Ps3BlockBytes lastDiffers = block;
    // Only the final byte differs, 0x77 instead of 13, so a comparison that stopped early would
    // miss it.
    lastDiffers[13] = 0x77;
    // The first reply serves the write and the second the read-back. A failed write ends the
    // operation after one call; otherwise the result comes from the read-back: its error, 1 for a
    // wrong count, or 2 for different bytes.
    const std::vector<Case> cases = {
        {"good", {ControlReply{}, ControlReply{true, 0, {block.begin(), block.end()}, {}}}, 0, 2},
        {"last byte differs", {ControlReply{}, ControlReply{true, 0, {lastDiffers.begin(), lastDiffers.end()}, {}}}, 2, 2},
        {"read-back fails", {ControlReply{}, Fail(31)}, 31, 2},
        {"read-back short", {ControlReply{}, ControlReply{true, 0, std::vector<uint8_t>(13, 0), {}}}, 1, 2},
        {"write fails", {Fail(5)}, 5, 1},
    };
    for (const Case& c : cases) {
        port.calls.clear();
        port.replies.assign(c.replies.begin(), c.replies.end());
        EXPECT_EQ(transport.WritePs3BlockVerified(block), c.result) << c.name;
        EXPECT_EQ(port.calls.size(), c.calls) << c.name;
    }
}

TEST_F(TransportTest, AFailedPs3BlockReadLeavesTheBlock) {
    port.replies.push_back(Fail(31));
    Ps3BlockBytes block;
    block.fill(0xEE);
    EXPECT_EQ(transport.ReadPs3Block(block), 31u);
    EXPECT_EQ(block[0], 0xEE);
}

TEST(CommErrorText, KeepsTheReceiversWording) {
    // Compared character by character, including the two spaces before the line break.
    EXPECT_EQ(std::string(CommErrorText),
              "An error occurred during communicate with the device,  \r\nre-plug in the device and re-start the "
              "software, if you still have the same error, please contact our technical support.");
}

}  // namespace
}  // namespace zx
