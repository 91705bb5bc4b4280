#include "pc/pc_block.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "device/report_transport.h"
#include "pc/key_names.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "support/recording_boxes.h"

namespace zx {
namespace {

using testing::RecordingBoxes;

const std::set<int> kUnlabelled = {4, 16, 17, 18, 19, 20, 21, 22, 25, 31};

// A block whose every byte is distinct from the defaults and from zero.
PcBlockBytes Distinct(uint8_t base) {
    PcBlockBytes b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(base + i);
    return b;
}

TEST(PcSlotTable, DefaultsAndLabels) {
    const std::array<uint8_t, 32> expected = {0x33, 0x32, 0xA0, 0x20, 0x41, 0x46, 0x54, 0x45, 0x41, 0x44, 0x57,
                                              0x53, 0x52, 0x52, 0x34, 0x31, 0x48, 0x4B, 0x4F, 0x43, 0x42, 0x41,
                                              0x4E, 0x52, 0x52, 0x47, 0x5A, 0x43, 0x4C, 0x58, 0x51, 0x46};
    EXPECT_EQ(DefaultPcKeys, expected);
    const PcBlockBytes defaults = DefaultPcBlock();
    for (int s = 0; s < kPcSlotCount; ++s) {
        EXPECT_EQ(MainKeyOf(defaults, s), expected[s]);
        EXPECT_EQ(HoldKeyOf(defaults, s), 0);
    }

    std::set<int> templates;
    for (int s = 0; s < kPcSlotCount; ++s) {
        const PcSlotInfo& slot = PcSlots[s];
        const bool labelled = !kUnlabelled.count(s);
        EXPECT_EQ(slot.HasLabel(), labelled) << s;
        EXPECT_EQ(PcSlotHasLabel(s), labelled) << s;
        EXPECT_EQ(!slot.control.empty(), labelled) << s;
        EXPECT_EQ(slot.templateControl != 0, labelled) << s;
        if (!labelled) continue;
        EXPECT_TRUE(templates.insert(slot.templateControl).second) << "template used twice: " << s;
        EXPECT_TRUE(slot.labelRect.left >= 0 && slot.labelRect.right <= 800 && slot.labelRect.top >= 0 &&
                    slot.labelRect.bottom <= 600)
            << s;
        // Overlapping labels would make one of them unreachable in places.
        for (int t = s + 1; t < kPcSlotCount; ++t) {
            const PageRect& a = slot.labelRect;
            const PageRect& b = PcSlots[t].labelRect;
            if (b.IsEmpty()) continue;
            const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(overlap) << s << " and " << t;
        }
    }
    EXPECT_EQ(templates.size(), 22u);
    EXPECT_EQ(PcSlots[15].control, "Dpad Up");
    EXPECT_EQ(PcSlots[15].templateControl, 1006);
    EXPECT_EQ(PcSlots[15].labelRect, (PageRect{18, 132, 120, 160}));
}

TEST(PcSlotTable, HitTestTakesTheFirstLabelHoldingThePoint) {
    struct Case {
        int x, y, slot;
    };
    const Case cases[] = {
        {18, 224, 0},  {119, 251, 0},  {120, 224, -1}, {18, 252, -1}, {17, 230, -1},
        {348, 367, 8}, {348, 368, 9},  {775, 92, 28},  {0, 0, -1},    {460, 139, 30},
    };
    for (const auto& c : cases) EXPECT_EQ(PcSlotAt(c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST(PcBlockOps, InitialStateShowsTheDefaultKeysAndKnowsNoReceiver) {
    DeviceState state;
    state.PcBlockSaved = Distinct(1);  // whatever was there before
    state.PcBlockLoaded = true;
    SetInitialPcState(state);
    EXPECT_EQ(state.PcBlock, DefaultPcBlock());
    EXPECT_EQ(state.PcBlockSaved, PcBlockBytes{});
    EXPECT_FALSE(state.PcBlockLoaded);
    // Nothing edited yet: an exit has nothing to lose.
    EXPECT_EQ(PcEditBase(state), DefaultPcBlock());
    EXPECT_FALSE(PcSettingsChanged(state));
    EXPECT_EQ(PcSlotLabelText(state, 2), "Shift(left)");
    EXPECT_EQ(PcSlotLabelText(state, 3), "Space");
}

struct ChangeCase {
    const char* situation;
    std::function<void(DeviceState&)> steps;
    bool changed;
};

TEST(PcBlockOps, ChangeDetection) {
    const PcBlockBytes device = Distinct(0x10);
    const ChangeCase cases[] = {
        {"at start", [](DeviceState& s) { SetInitialPcState(s); }, false},
        {"an edit before any receiver was seen",
         [](DeviceState& s) {
             SetInitialPcState(s);
             AssignPcSlot(s, 15, 0x41, 0xA2);
         },
         true},
        {"right after a connection", [&](DeviceState& s) { LoadPcBlockFromDevice(s, device); }, false},
        {"reset on a block holding the defaults",
         [](DeviceState& s) {
             LoadPcBlockFromDevice(s, DefaultPcBlock());
             ResetPcBlock(s);
         },
         false},
        {"reset on another block",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             ResetPcBlock(s);
         },
         true},
        {"reset after an edit that equals the defaults",
         [](DeviceState& s) {
             LoadPcBlockFromDevice(s, DefaultPcBlock());
             AssignPcSlot(s, 0, 0x41, 0xA2);
             AssignPcSlot(s, 0, DefaultPcKeys[0], 0);
             ResetPcBlock(s);
         },
         false},
        {"one edit",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             AssignPcSlot(s, 15, 0x41, 0xA2);
         },
         true},
        {"an edit changed back",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             AssignPcSlot(s, 15, 0x41, 0xA2);
             AssignPcSlot(s, 15, MainKeyOf(device, 15), HoldKeyOf(device, 15));
         },
         false},
        {"only a holdKey differs",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             AssignPcSlot(s, 0, MainKeyOf(device, 0), 0xA2);
         },
         true},
        {"a clear",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             ClearPcSlot(s, 7);
         },
         true},
        {"a profile equal to the current block, the device holding other bytes",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             AssignPcSlot(s, 15, 0x41, 0xA2);
             LoadPcProfileBlock(s, s.PcBlock);
         },
         true},
        {"the same profile loaded twice, the device holding other bytes",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             LoadPcProfileBlock(s, Distinct(0x50));
             LoadPcProfileBlock(s, Distinct(0x50));
         },
         true},
        {"a profile equal to what the device holds",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             AssignPcSlot(s, 15, 0x41, 0xA2);
             LoadPcProfileBlock(s, device);
         },
         false},
        {"a profile differing only in an unlabelled slot",
         [&](DeviceState& s) {
             LoadPcBlockFromDevice(s, device);
             PcBlockBytes file = device;
             file[4] ^= 0xFF;
             LoadPcProfileBlock(s, file);
         },
         true},
    };
    for (const auto& c : cases) {
        DeviceState state;
        c.steps(state);
        EXPECT_EQ(PcSettingsChanged(state), c.changed) << c.situation;
    }
}

// What the receiver holds changes only with a load from it or a verified save.
TEST(PcBlockOps, OnlyALoadOrAVerifiedSaveChangesWhatTheReceiverIsKnownToHold) {
    DeviceState state;
    const PcBlockBytes device = Distinct(0x10);
    LoadPcBlockFromDevice(state, device);
    AssignPcSlot(state, 0, 0x70, 0);
    ResetPcBlock(state);
    EXPECT_EQ(state.PcBlock, DefaultPcBlock());
    LoadPcProfileBlock(state, Distinct(0x80));
    EXPECT_EQ(state.PcBlock, Distinct(0x80));
    ClearPcSlot(state, 15);
    EXPECT_EQ(state.PcBlockSaved, device);

    const PcBlockBytes other = Distinct(0x30);
    TakeConnectedPcBlock(state, other);
    EXPECT_EQ(state.PcBlockSaved, other);
}

// A connection keeps each slot the user chose (its two keys together), whatever its value, and
// takes every other one from the receiver, hidden slots included.
TEST(PcBlockOps, AConnectionKeepsMarkedSlotsAndTakesTheRest) {
    const PcBlockBytes read = Distinct(0x60);
    PcBlockBytes fileEqualToFactoryInPlaces = DefaultPcBlock();
    fileEqualToFactoryInPlaces[15] = 0x58;
    struct Case {
        const char* what;
        std::function<void(DeviceState&)> edit;
        std::vector<int> kept;  // slots that keep the user's keys; -1: all 32
    };
    const Case cases[] = {
        {"no edit", [](DeviceState&) {}, {}},
        {"one capture", [](DeviceState& s) { AssignPcSlot(s, 15, 0x58, 0); }, {15}},
        {"a capture of the key the slot already had", [](DeviceState& s) { AssignPcSlot(s, 7, DefaultPcKeys[7], 0); }, {7}},
        {"a clear", [](DeviceState& s) { ClearPcSlot(s, 29); }, {29}},
        {"RESET before any receiver", [](DeviceState& s) { ResetPcBlock(s); }, {-1}},
        {"a profile equal to the factory block but in one slot",
         [&](DeviceState& s) { LoadPcProfileBlock(s, fileEqualToFactoryInPlaces); }, {-1}},
    };
    for (const Case& c : cases) {
        DeviceState state;
        SetInitialPcState(state);
        c.edit(state);
        const PcBlockBytes shown = state.PcBlock;
        TakeConnectedPcBlock(state, read);
        for (int s = 0; s < kPcSlotCount; ++s) {
            const bool all = !c.kept.empty() && c.kept.front() == -1;
            const bool kept = all || std::find(c.kept.begin(), c.kept.end(), s) != c.kept.end();
            const PcBlockBytes& from = kept ? shown : read;
            EXPECT_EQ(MainKeyOf(state.PcBlock, s), MainKeyOf(from, s)) << c.what << ", slot " << s;
            EXPECT_EQ(HoldKeyOf(state.PcBlock, s), HoldKeyOf(from, s)) << c.what << ", slot " << s;
        }
        EXPECT_EQ(state.PcBlockSaved, read) << c.what;
    }

    // The marks outlive a connection, so that a second receiver keeps them too; a verified save or
    // a load that replaces everything clears them.
    DeviceState state;
    SetInitialPcState(state);
    AssignPcSlot(state, 15, 0x58, 0);
    TakeConnectedPcBlock(state, read);
    EXPECT_TRUE(PcSettingsChanged(state));
    const PcBlockBytes second = Distinct(0x70);
    TakeConnectedPcBlock(state, second);
    EXPECT_EQ(MainKeyOf(state.PcBlock, 15), 0x58) << "still an unsaved edit";
    EXPECT_EQ(MainKeyOf(state.PcBlock, 14), MainKeyOf(second, 14)) << "a different receiver's keys";
    LoadPcBlockFromDevice(state, read);
    EXPECT_TRUE(state.PcEdited.none());
}

TEST(PcBlockOps, AssignAndClearTouchOnlyLabelledSlots) {
    DeviceState state;
    const PcBlockBytes device = Distinct(0x40);
    LoadPcBlockFromDevice(state, device);
    for (int s : {-1, 4, 16, 22, 25, 31, 32}) {
        EXPECT_FALSE(AssignPcSlot(state, s, 0x41, 0xA2)) << s;
        EXPECT_FALSE(ClearPcSlot(state, s)) << s;
    }
    EXPECT_EQ(state.PcBlock, device);

    EXPECT_TRUE(AssignPcSlot(state, 30, 0x41, 0xA2));  // Start
    EXPECT_EQ(state.PcBlock[30], 0x41);
    EXPECT_EQ(state.PcBlock[62], 0xA2);
    EXPECT_EQ(PcSlotLabelText(state, 30), "Ctrl(left) + A");
    EXPECT_TRUE(ClearPcSlot(state, 30));
    EXPECT_EQ(state.PcBlock[30], 0);
    EXPECT_EQ(state.PcBlock[62], 0);
    EXPECT_EQ(PcSlotLabelText(state, 30), "???");
}

// The receiver's driver as the simulator plays it, with block reads that can be made to fail.
class ReadFailingPort : public ReceiverPort {
public:
    explicit ReadFailingPort(SimReceiver& sim) : sim_(sim) {}
    std::optional<uint32_t> failReadsWith;
    int reads = 0;
    int writes = 0;

    bool Control(DeviceHandleValue handle, uint32_t code, const uint8_t* in, uint32_t inSize, uint8_t* out,
                 uint32_t outSize, uint32_t* returnedCount) override {
        (code == kGetReportIoctl ? reads : writes)++;
        if (code == kGetReportIoctl && failReadsWith) {
            sim_.SetLastError(*failReadsWith);
            return false;
        }
        return sim_.Control(handle, code, in, inSize, out, outSize, returnedCount);
    }
    bool OpenDeviceSet() override { return sim_.OpenDeviceSet(); }
    bool EnumDevice(uint32_t i) override { return sim_.EnumDevice(i); }
    bool GetHardwareIds(uint32_t i, uint8_t* b, uint32_t n, uint32_t* r, uint32_t* w) override {
        return sim_.GetHardwareIds(i, b, n, r, w);
    }
    bool EnumInterface(uint32_t d, uint32_t m) override { return sim_.EnumInterface(d, m); }
    bool GetInterfaceDetail(uint32_t d, uint8_t* b, uint32_t n, uint32_t* r) override {
        return sim_.GetInterfaceDetail(d, b, n, r);
    }
    void CloseDeviceSet() override { sim_.CloseDeviceSet(); }
    DeviceHandleValue Open(const std::string& path) override { return sim_.Open(path); }
    bool ReadReport(DeviceHandleValue h, uint8_t* b, uint32_t n, uint32_t* c) override {
        return sim_.ReadReport(h, b, n, c);
    }
    void InterruptReads(DeviceHandleValue h) override { sim_.InterruptReads(h); }
    bool Close(DeviceHandleValue h) override { return sim_.Close(h); }
    uint32_t LastError() const override { return sim_.LastError(); }
    void SetLastError(uint32_t e) override { sim_.SetLastError(e); }
    std::string ErrorText(uint32_t e) const override { return sim_.ErrorText(e); }
    void SetDeviceChangeListener(DeviceChangeListener l) override { sim_.SetDeviceChangeListener(l); }

private:
    SimReceiver& sim_;
};

class PcSave : public ::testing::Test {
protected:
    void SetUp() override {
        state.DeviceHandle = port.Open(SimReceiver::kInterfacePath);
        ASSERT_NE(state.DeviceHandle.load(), kInvalidHandle);
        // Connected as the worker leaves it: block loaded, receiver streaming reports.
        PcBlockBytes read{};
        ASSERT_EQ(transport.ReadPcBlock(read), kResultOk);
        LoadPcBlockFromDevice(state, read);
        ASSERT_EQ(transport.EnableDevice(), kResultOk);
        state.DeviceConnected = true;
        state.ReportReadingAllowed = true;
        port.reads = port.writes = 0;
    }

    PcBlockBytes DeviceBlock() const {
        const SimMemory m = sim.Memory();
        PcBlockBytes b{};
        std::copy(m.begin() + mem::kPcBlock, m.begin() + mem::kPcBlock + kPcBlockSize, b.begin());
        return b;
    }

    SimReceiver sim;
    ReadFailingPort port{sim};
    DeviceState state;
    RecordingBoxes boxes;
    ReportTransport transport{port, state};
};

TEST_F(PcSave, VerifiedSaveReachesTheReceiver) {
    ASSERT_EQ(DeviceBlock(), DefaultPcBlock());
    AssignPcSlot(state, 15, 0x41, 0xA2);
    AssignPcSlot(state, 2, 0x10, 0xA2);
    const PcBlockBytes before = state.PcBlock;

    EXPECT_EQ(SavePcSettings(state, transport, boxes), kResultOk);

    EXPECT_EQ(DeviceBlock(), before);
    EXPECT_EQ(state.PcBlock, before);
    EXPECT_EQ(state.PcBlockSaved, before);
    EXPECT_FALSE(PcSettingsChanged(state));
    EXPECT_TRUE(state.PcEdited.none()) << "the receiver holds it: no longer an edit to keep";
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{PcSavedText});
    // Quiesced and left so: SAVE re-enables and lets the worker read again.
    EXPECT_FALSE(sim.StreamEnabled());
    EXPECT_FALSE(state.ReportReadingAllowed);
}

TEST_F(PcSave, UnlabelledBytesGoToTheReceiverAsTheyAre) {
    PcBlockBytes device = DeviceBlock();
    for (int s : kUnlabelled) {
        device[s] = static_cast<uint8_t>(0xE0 + s);
        device[32 + s] = static_cast<uint8_t>(0x90 + s);
    }
    LoadPcBlockFromDevice(state, device);
    for (int s = 0; s < kPcSlotCount; ++s) AssignPcSlot(state, s, 0x5A, 0xA4);
    ASSERT_EQ(SavePcSettings(state, transport, boxes), kResultOk);
    for (int s : kUnlabelled) {
        EXPECT_EQ(DeviceBlock()[s], device[s]) << s;
        EXPECT_EQ(DeviceBlock()[32 + s], device[32 + s]) << s;
    }
}

TEST_F(PcSave, FailedWriteShowsOneMessageAndReadsNothingBack) {
    const PcBlockBytes saved = state.PcBlockSaved;
    const PcBlockBytes deviceBefore = DeviceBlock();
    AssignPcSlot(state, 15, 0x41, 0);
    sim.FailNextCalls(2, err::kDevNotExist);  // the quiesce (not looked at), then the write

    EXPECT_EQ(SavePcSettings(state, transport, boxes), err::kDevNotExist);

    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{CommErrorText});
    EXPECT_EQ(port.reads, 0);
    EXPECT_EQ(state.PcBlockSaved, saved);
    EXPECT_TRUE(PcSettingsChanged(state));
    EXPECT_EQ(DeviceBlock(), deviceBefore);
    EXPECT_FALSE(state.ReportReadingAllowed);
}

TEST_F(PcSave, FailedReadBackShowsOneMessage) {
    const PcBlockBytes saved = state.PcBlockSaved;
    AssignPcSlot(state, 15, 0x41, 0);
    port.failReadsWith = err::kFileNotFound;  // ends a block read at once

    EXPECT_EQ(SavePcSettings(state, transport, boxes), err::kFileNotFound);

    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{CommErrorText});
    EXPECT_EQ(port.reads, 1);
    EXPECT_EQ(state.PcBlockSaved, saved);
    EXPECT_TRUE(PcSettingsChanged(state));
}

TEST_F(PcSave, ReadBackThatDiffersIsReportedAndNotTakenAsSaved) {
    const PcBlockBytes saved = state.PcBlockSaved;
    AssignPcSlot(state, 15, 0x41, 0);
    sim.CorruptNextWrite();

    EXPECT_EQ(SavePcSettings(state, transport, boxes), kResultMismatch);

    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{CommErrorText});
    EXPECT_EQ(state.PcBlockSaved, saved);
    EXPECT_TRUE(PcSettingsChanged(state));
    EXPECT_TRUE(state.PcEdited.test(15)) << "still the user's, for the next receiver too";
    EXPECT_NE(DeviceBlock(), state.PcBlock);

    // The save can be repeated and then succeeds.
    boxes.Clear();
    EXPECT_EQ(SavePcSettings(state, transport, boxes), kResultOk);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{PcSavedText});
    EXPECT_EQ(DeviceBlock(), state.PcBlock);
    EXPECT_FALSE(PcSettingsChanged(state));
}

TEST(PcBlockOps, UnlabelledSlotsSurviveEverythingButResetAndProfileLoad) {
    DeviceState state;
    PcBlockBytes device = Distinct(0x21);
    LoadPcBlockFromDevice(state, device);
    auto unlabelledMatch = [&](const PcBlockBytes& expected) {
        for (int s : kUnlabelled)
            if (state.PcBlock[s] != expected[s] || state.PcBlock[32 + s] != expected[32 + s]) return false;
        return true;
    };
    for (int s = 0; s < kPcSlotCount; ++s) AssignPcSlot(state, s, 0x41, 0xA2);
    for (int s = 0; s < kPcSlotCount; ++s) ClearPcSlot(state, s);
    EXPECT_TRUE(unlabelledMatch(device));

    ResetPcBlock(state);
    EXPECT_TRUE(unlabelledMatch(DefaultPcBlock()));

    const PcBlockBytes file = Distinct(0x70);
    LoadPcProfileBlock(state, file);
    EXPECT_TRUE(unlabelledMatch(file));
}

}  // namespace
}  // namespace zx
